/*
 * Lays a marked-up text out on a small offscreen canvas and collects the messages this raises
 * instead of showing them.
 */
#include "tools/lint_layout.h"

#include "formula/formula_layout.h"
#include "platform/error.h"
#include "platform/qt/qt_canvas.h"
#include "tools/offscreen_gui.h"

// Gui stands before Canvas, so the application exists when the canvas is made and outlasts it.
struct TLintLayout::TImpl {
    explicit TImpl(const std::string& dataDir) : Gui(dataDir) {}
    TOffscreenGui Gui;
    platform::qt::TQtCanvas Canvas{16, 16};
};

TLintLayout::TLintLayout(const std::string& dataDir) : Impl_(std::make_unique<TImpl>(dataDir)) {}
TLintLayout::~TLintLayout() = default;

bool TLintLayout::Available() const { return true; }

std::vector<std::string> TLintLayout::Faults(const std::string& text) {
    std::vector<std::string> faults;
    formula::TFormulaLayout layout;
    layout.SetCanvas(&Impl_->Canvas);
    // Errors arrive two ways, through this callback and as the TError caught below; both land in
    // one list.
    layout.Settings().ShowMessage = [&faults](const std::string& message, const std::string&) { faults.push_back(message); };
    try {
        layout.SetText(text);
    } catch (const TError& error) {
        faults.push_back(error.Message());
    }
    return faults;
}
