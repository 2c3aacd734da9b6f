// orbelin-tool render: lays a marked-up text out as a screen view would and
// writes the picture; --dump lists the layout objects.
#include "formula/formula_layout.h"
#include "formula/common_object.h"
#include "formula/glyphs.h"
#include "platform/files.h"
#include "platform/qt/qt_canvas.h"
#include "platform/text.h"
#include "tools/command.h"
#include "tools/offscreen_gui.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>

namespace {

const char* kHelp =
    "usage: orbelin-tool render [--size N] [--width W] [--out FILE.png] [--dump] [--data DIR] (--text MARKUP | FILE)\n"
    "Lays the UTF-8 markup out as a screen view does (white background,\n"
    "navy text in the views' text face, black formulas, text and formula\n"
    "size N, 14 by default; with --width, lines wider than W pixels break as\n"
    "in a view W pixels wide) and writes a PNG (render.png by default). --dump prints the objects in list order, tab-separated: class,\n"
    "kind, text, left, top, width, height, axis. --data names the data tree whose\n"
    "Fonts and Picture folders are used (the staged math tree by default).\n"
    "Line feeds of the input become line ends. A markup error prints the\n"
    "system's message and exits 1.\n";

struct TOptions {
    int Size = 14;
    // 0 leaves lines unbroken; a positive value sets both the wrapping width and the least width
    // of the picture.
    int Width = 0;
    std::string Out = "render.png";
    bool Dump = false;
    std::string DataDir;
    std::string Markup; // UTF-8
};

// Puts a carriage return before each line feed that lacks one, then drops the line ends at the
// very end. "a\nb" and "a\r\nb" both become "a\r\nb", and "a\n\n" becomes "a", so the last newline
// of a text file adds no empty line to the picture.
std::string WithLineEnds(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
        out += text[i];
    }
    while (out.size() >= 2 && out.compare(out.size() - 2, 2, "\r\n") == 0) out.resize(out.size() - 2);
    return out;
}

// Fills o from left to right, so a repeated option keeps its last value. An option that needs a
// value but stands last fails its hasValue test and ends in the final branch: a closing --size is
// reported as an unexpected argument. A bare word counts as the FILE only while no markup has been
// given.
bool ParseOptions(const std::vector<std::string>& args, TOptions& o, std::string& error) {
    bool haveMarkup = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const bool hasValue = i + 1 < args.size();
        if (a == "--size" && hasValue) {
            o.Size = std::atoi(args[++i].c_str());
        } else if (a == "--width" && hasValue) {
            o.Width = std::atoi(args[++i].c_str());
        } else if (a == "--out" && hasValue) {
            o.Out = args[++i];
        } else if (a == "--data" && hasValue) {
            o.DataDir = args[++i];
        } else if (a == "--dump") {
            o.Dump = true;
        } else if (a == "--text" && hasValue) {
            o.Markup = args[++i];
            haveMarkup = true;
        } else if (!a.empty() && a[0] != '-' && !haveMarkup) {
            // Binary mode hands the line ends over as they are in the file; WithLineEnds does the
            // converting later, the same way for a FILE and for --text.
            std::ifstream in(a, std::ios::binary);
            if (!in) {
                error = "cannot read " + a;
                return false;
            }
            o.Markup.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            haveMarkup = true;
        } else {
            error = "unexpected argument " + a;
            return false;
        }
    }
    if (!haveMarkup) error = "give --text MARKUP or a FILE";
    return haveMarkup;
}

void DumpObjects(formula::TFormulaLayout& layout) {
    formula::TMyTree& tree = layout.Tree();
    for (int i = 0; i < tree.ObjectCount(); ++i) {
        const formula::TCommonObject& o = *tree.ObjectAt(i);
        // A line end object is written with visible escapes, otherwise it would split its own row
        // of the tab-separated list.
        std::string text = o.Text == "\r\n" ? "\\r\\n" : o.Text;
        std::cout << formula::ClassName(o) << '\t' << o.Kind << '\t' << platform::ToUtf8(text) << '\t' << o.Left << '\t'
                  << o.Top << '\t' << o.Width << '\t' << o.Height << '\t' << o.Axis << '\n';
    }
}

// The trainer's views start text in navy and formulas in black; the colour
// markers of a text line toggle against navy, so the picture only matches
// the views with the same start. Text is set in the views' face.
void UseViewSettings(formula::GlobalStruct& settings, int points) {
    settings.TextColor = platform::kNavy;
    settings.FormulaColor = platform::kBlack;
    settings.TextFontName = formula::TextFaceFor(points);
}

// Lays the text out once on a small canvas to learn its size, then resizes the canvas and paints.
// Usage errors return before any Qt object is built.
int Render(const std::vector<std::string>& args) {
    TOptions o;
    std::string error;
    if (!ParseOptions(args, o, error)) return UsageError("render", error);
    const std::string markup = platform::FromUtf8(WithLineEnds(o.Markup));

    // Declared ahead of the canvas and the layout, so it is built before them and destroyed after
    // them: Qt's font work needs a living QGuiApplication.
    const TOffscreenGui gui(o.DataDir);
    if (!gui.SymbolFontLoaded()) std::cerr << "orbelin-tool render: no Fonts\\Symbo2.ttf in the data tree\n";

    // The size is only a start. The layout needs a canvas before it gets the text, while the
    // picture's real size is known only afterwards.
    platform::qt::TQtCanvas canvas(16, 16);
    formula::TFormulaLayout layout;
    layout.SetCanvas(&canvas);
    layout.SetTextSize(o.Size);
    layout.SetFormulaSize(o.Size);
    // The text face depends on the size, which is read back from the layout, so this must follow
    // SetTextSize.
    UseViewSettings(layout.Settings(), layout.TextSize());
    // Takes off the same 5 pixels that are added to the content width below: --width 200 wraps at
    // 195.
    layout.Settings().WrapWidth = o.Width > 0 ? o.Width - 5 : 0;
    // Installed before SetText so that messages about the markup have somewhere to go. They are
    // written to stderr, which leaves stdout to the rows of --dump.
    layout.Settings().ShowMessage = [](const std::string& text, const std::string& caption) {
        std::cerr << platform::ToUtf8(caption) << ' ' << platform::ToUtf8(text) << '\n';
    };
    layout.SetText(markup);
    if (o.Dump) DumpObjects(layout);
    // The picture is never narrower than --width but grows for content that could not be broken.
    // Content 120 wide gives 125 without --width and 200 with --width 200; content 230 wide gives
    // 235 in both cases.
    const int w = std::max(layout.ContentWidth() + 5, o.Width), h = layout.ContentHeight() + 5;
    canvas.Resize(w, h);
    // The background is painted after the resize, to cover the final area, and before Redraw,
    // which would otherwise have its objects painted over.
    canvas.SetBrushColor(layout.Settings().BackColor);
    canvas.FillRect(0, 0, w, h);
    layout.Redraw(0, 0, h);
    if (!canvas.Image().save(QString::fromStdString(o.Out), "PNG")) return Fail("cannot write " + o.Out);
    return 0;
}

TCommandRegistration registration({"render", "lay a marked-up text out and write a PNG", kHelp, Render});

} // namespace
