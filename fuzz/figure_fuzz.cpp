// A figure source on arbitrary bytes: the commands or the line's message,
// never a crash, and every value within the bounds the drawing converts.
#include "platform/error.h"
#include "tools/figure_source.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<TFigureCommand> commands;
    try {
        commands = ParseFigure(std::string(reinterpret_cast<const char*>(data), size));
    } catch (const TError&) {
        return 0;
    }
    bool sized = false;
    for (const TFigureCommand& command : commands) {
        for (double v : command.Values)
            if (!std::isfinite(v) || std::fabs(v) > kFigureMaxCoordinate) std::abort();
        if (command.Name == "size") {
            sized = true;
            if (command.Values.size() != 2 || command.Values[0] < 1 || command.Values[1] > kFigureMaxSide) std::abort();
        }
        if (command.Name == "font" && (command.Values[0] < 1 || command.Values[0] > kFigureMaxFont)) std::abort();
        if (command.Name == "pen" && (command.Values[0] < 0 || command.Values[0] > kFigureMaxPen)) std::abort();
    }
    if (!sized) std::abort();
    return 0;
}
