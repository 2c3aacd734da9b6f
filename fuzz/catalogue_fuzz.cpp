// The catalogue reader on arbitrary text: a catalogue within the table
// bounds or its message, never a crash.
#include "catalogue/catalogue_file.h"
#include "platform/error.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const TCatalogueFile file =
            ParseCatalogue(std::string_view(reinterpret_cast<const char*>(data), size), "catalogue.txt");
        for (const auto* tree : {&file.Training, &file.Exam}) {
            if (tree->size() > kMaxTopics) std::abort();
            for (const TopicEntry& entry : *tree)
                if (entry.Grammars.size() > kMaxGrammars) std::abort();
            TopicTree(*tree);
        }
    } catch (const TError&) {
    }
    return 0;
}
