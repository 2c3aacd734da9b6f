#include "formula/line_objects.h"

#include "formula/common_actions.h"
#include "formula/glyphs.h"
#include "formula/my_tree.h"
#include "platform/text.h"

#include <algorithm>
#include <memory>

namespace formula {

namespace {

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

const std::string kSolutionHeader = platform::Cp("--- ПУТЬ РЕШЕНИЯ ---");
const std::string kHelpHeader = platform::Cp("--- ПОМОЩЬ ---");
const std::string kTaskHeader = platform::Cp("--- ЗАДАЧА ---");
const std::string kTicket = platform::Cp("    БИЛЕТ №");
const std::string kPrintTask = platform::Cp("----- ЗАДАЧА №");
const std::string kPrintAnswer = platform::Cp("----- ОТВЕТ №");
const std::string kPrintSolution = platform::Cp("----- ПУТЬ РЕШЕНИЯ №");

bool IsHeaderLine(const GlobalStruct& settings, const std::string& text) {
    return Contains(text, kSolutionHeader) || Contains(text, kHelpHeader) ||
           (settings.Mode == lmPrinter && Contains(text, kTaskHeader));
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Places a box into the current line; on the printer a box that does not
// fit starts a new line first. Returns false when a line end was inserted
// before `placed` (the box is placed when the pass reaches it again).
bool PlaceBox(GlobalStruct& s, TMyTree& tree, TCommonObject& box, TCommonObject& placed, TEndString*& lineBreak) {
    int w = box.Width;
    if (s.Mode == lmPrinter && s.PenX + w >= s.WrapWidth) {
        if (w + s.LeftMargin < s.WrapWidth && s.LineEnd) {
            auto end = std::make_unique<TEndString>(placed.Canvas, placed.Size);
            TEndString* e = end.get();
            e->Width = s.WrapWidth;
            e->Height = s.LineEnd->NextLineHeight;
            e->Axis = s.LineEnd->NextLineAscent;
            e->NextLineHeight = s.LineEnd->NextLineHeight;
            e->NextLineAscent = s.LineEnd->NextLineAscent;
            e->NextLineWidth = s.WrapWidth;
            s.LineEnd->NextLineWidth = s.WrapWidth;
            lineBreak = e;
            tree.InsertObject(placed.Index, std::move(end));
            e->Place(s, tree);
            tree.Renumber();
            return false;
        }
        w = s.WrapWidth - s.PenX - 5;
    }
    box.Left = s.PenX;
    s.PenX += w;
    box.Top = s.AxisY - box.Axis;
    s.ContentRight = std::max(s.ContentRight, s.PenX);
    s.ContentBottom = std::max(s.ContentBottom, box.Top + box.Height);
    return true;
}

} // namespace

void AddToLine(GlobalStruct& s, int width, int height, int axis) {
    s.LineAscent = std::max(s.LineAscent, axis);
    s.LineHeight = std::max(s.LineHeight, height);
    s.LineWidthSum += width;
}

TEndString::TEndString(platform::TCanvas* canvas, int size) : TCommonObject("\r\n", canvas, size) {}

void TEndString::Measure(GlobalStruct& s) {
    Axis = s.LineAscent;
    Height = s.LineHeight;
    Width = s.LineWidthSum;
    if (s.LineEnd) {
        s.LineEnd->NextLineAscent = s.LineAscent;
        s.LineEnd->NextLineHeight = s.LineHeight;
        s.LineEnd->NextLineWidth = s.LineWidthSum;
    }
    s.LastLineAscent = s.LineAscent;
    s.LineAscent = s.LineHeight = s.LineWidthSum = 0;
    s.LineEnd = this;
}

void TEndString::Place(GlobalStruct& s, TMyTree&) {
    s.PenX = s.LeftMargin;
    if (s.Mode == lmPrinter) {
        s.AxisY = NextLineAscent;
        PageTop = s.PageY;
        s.PageY += Height + 10;
        if (s.PageY + NextLineHeight >= s.PageHeight) {
            s.PageY = 0;
            s.PageCount += 1;
            PageNumber = s.PageCount;
        }
    } else {
        s.AxisY += Height + NextLineAscent - Axis + 10;
    }
    s.LineEnd = this;
}

TText::TText(std::string text, platform::TCanvas* canvas, int size) : TCommonObject(std::move(text), canvas, size) {}

void TText::Measure(GlobalStruct& s) {
    Canvas->SetFontSize(Size);
    if (s.Mode == lmPrinter && (Contains(Text, kTicket) || Contains(Text, kPrintTask) ||
                                Contains(Text, kPrintAnswer) || Contains(Text, kPrintSolution))) {
        Canvas->SetFontStyle(s.TextStyle | platform::fsBold);
        if (Contains(Text, kTicket)) Canvas->SetFontSize(Size + Size / 2);
    }
    // Colour markers are not drawn, so they take no width.
    const bool marked = !IsHeaderLine(s, Text) && Text.find_first_of("*#$") != std::string::npos;
    Width = marked ? MarkedPieces(0, 0, false) : Canvas->TextWidth(Text);
    Height = Canvas->TextHeight(Text);
    Canvas->SetFontStyle(s.TextStyle);
    Canvas->SetFontSize(Size);
    Axis = Height / 2;
    Kind = "Text";
    FontName = Canvas->FontName();
    AddToLine(s, Width, Height, Axis);
}

void TText::Place(GlobalStruct& s, TMyTree& tree) { PlaceBox(s, tree, *this, *this, LineBreak); }

void TText::Draw(GlobalStruct& s, int dx, int dy) {
    const int x = Left - dx, y = Top - dy;
    if (IsHeaderLine(s, Text)) {
        ReplaceAll(Text, "|", ";");
        ReplaceAll(Text, "-------", "");
        Canvas->SetFontStyle(s.TextStyle | platform::fsBold);
        Canvas->SetFontSize(Size + Size / 3);
        Canvas->TextOut(x, y, Text);
        Canvas->SetFontStyle(s.TextStyle);
        return;
    }
    ReplaceAll(Text, "|", ";");
    Canvas->SetFontSize(Size);
    if (Text.find_first_of("*#$") == std::string::npos) Canvas->TextOut(x, y, Text);
    else MarkedPieces(x, y, true);
}

int TText::MarkedPieces(int x, int y, bool draw) {
    const int start = x;
    std::string piece;
    auto flush = [&] {
        if (draw) Canvas->TextOut(x, y, piece);
        x += Canvas->TextWidth(piece);
        piece.clear();
    };
    for (char c : Text) {
        if (c != '*' && c != '#' && c != '$') {
            piece += c;
            continue;
        }
        if (!piece.empty()) flush();
        if (!draw) continue;
        const platform::TColor other = c == '*' ? platform::kBlue : c == '#' ? platform::kRed : platform::kBlack;
        Canvas->SetFontColor(Canvas->FontColor() == platform::kNavy ? other : platform::kNavy);
    }
    if (!piece.empty()) flush();
    if (draw) Canvas->SetFontColor(platform::kNavy);
    return x - start;
}

TBeginFormula::TBeginFormula(platform::TCanvas* canvas, int size) : TCommonObject("$<", canvas, size) {}

void TBeginFormula::Measure(GlobalStruct& s) {
    Canvas->SetFontName(kFormulaFace);
    Canvas->SetFontStyle(s.FormulaStyle);
}

void TBeginFormula::Draw(GlobalStruct& s, int dx, int dy) {
    Canvas->SetFontName(kFormulaFace);
    Canvas->SetFontStyle(s.FormulaStyle);
    Canvas->SetFontColor(s.FormulaColor);
    Canvas->SetBrushColor(s.FormulaBackColor);
    if (s.Transparent == 0 && Root) {
        Canvas->SetBrushStyle(platform::TBrushStyle::Solid);
        Canvas->FillRect(Root->Left - dx, Root->Top - dy, Root->Left + Root->Width - dx, Root->Top + Root->Height - dy);
    }
    Canvas->SetBrushStyle(platform::TBrushStyle::Clear);
}

void TBeginFormula::Place(GlobalStruct& s, TMyTree& tree) {
    auto* element = dynamic_cast<TCommonActions*>(s.CurrentObject);
    if (!element) return;
    Root = element->ArgumentAt(0);
    if (Root) PlaceBox(s, tree, *Root, *this, LineBreak);
}

TEndFormula::TEndFormula(platform::TCanvas* canvas, int size) : TCommonObject(">$", canvas, size) {}

void TEndFormula::Measure(GlobalStruct& s) {
    Canvas->SetFontName(s.TextFontName);
    Canvas->SetFontStyle(s.TextStyle);
    auto* element = dynamic_cast<TCommonActions*>(s.CurrentObject);
    TArgument* root = element ? element->ArgumentAt(0) : nullptr;
    if (root) AddToLine(s, root->Width, root->Height, root->Axis);
}

void TEndFormula::Draw(GlobalStruct& s, int, int) {
    Canvas->SetFontName(s.TextFontName);
    Canvas->SetFontStyle(s.TextStyle);
    Canvas->SetFontColor(s.TextColor);
    Canvas->SetBrushColor(s.TextBackColor);
    Canvas->SetBrushStyle(s.Transparent > 0 ? platform::TBrushStyle::Clear : platform::TBrushStyle::Solid);
}

} // namespace formula
