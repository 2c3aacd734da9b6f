#pragma once
#include <QGuiApplication>
#include <memory>
#include <string>

namespace platform::qt {
class TApiFont;
}

// What a drawing command needs without a screen: the offscreen platform, a
// private runtime folder (so stderr keeps to the command's messages), the
// data tree (the staged math tree when none is given) and its two fonts.
class TOffscreenGui {
public:
    explicit TOffscreenGui(const std::string& dataDir);
    ~TOffscreenGui();

    // False when the data tree has no symbol font.
    bool SymbolFontLoaded() const;

private:
    int Argc = 1;
    char Name[16] = "orbelin-tool";
    char* Argv[2] = {Name, nullptr};
    std::unique_ptr<QGuiApplication> App;
    std::unique_ptr<platform::qt::TApiFont> Symbol;
    std::unique_ptr<platform::qt::TApiFont> Sans;
};
