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

// The box of a formula beginning at `begin` in the list: the root argument
// of the element after it.
const TCommonObject* FormulaBox(const TMyTree& tree, int begin) {
    const auto* element = dynamic_cast<const TCommonActions*>(tree.ObjectAt(begin + 1));
    return element ? element->ArgumentAt(0) : nullptr;
}

// Height and axis of the line that starts at `from` when it is broken at
// the wrap width: the boxes that fit and the first that does not (a text
// keeps its first words, a formula that moves to the next line is left
// out), up to the next line end. A safe bound: a box counted here may yet
// move to the next line, never the other way round.
void MeasureWrappedLine(const GlobalStruct& s, const TMyTree& tree, int from, int& height, int& axis) {
    height = axis = 0;
    int x = s.LeftMargin;
    for (int i = from; i < tree.ObjectCount() && x < s.WrapWidth; ++i) {
        const TCommonObject* o = tree.ObjectAt(i);
        if (As<const TEndString>(o)) break;
        const TCommonObject* box = As<const TText>(o) ? o : nullptr;
        if (As<const TBeginFormula>(o)) {
            box = FormulaBox(tree, i);
            const bool moves = box && x > s.LeftMargin && x + box->Width >= s.WrapWidth &&
                               (s.Mode != lmPrinter || box->Width + s.LeftMargin < s.WrapWidth);
            if (moves) break;
        }
        if (!box) continue;
        height = std::max(height, box->Height);
        axis = std::max(axis, box->Axis);
        x += box->Width;
    }
}

// Places a box into the current line. With a wrap width (the printer's page,
// a wrapping view's width) a box that does not fit, together with the
// `trail` that must stay with it, starts a new line first when `mayBreak`; on the printer a box wider than the page is then cut to
// it, on the screen it keeps its width, so the view scrolls to its end.
// Returns false when a line end was inserted before `placed` (the box is
// placed when the pass reaches it again).
bool PlaceBox(GlobalStruct& s, TMyTree& tree, TCommonObject& box, TCommonObject& placed, TEndString*& lineBreak,
              bool mayBreak, int trail = 0) {
    int w = box.Width;
    const bool full = s.PenX + w + trail >= s.WrapWidth || s.LineFull;
    s.LineFull = false;
    if (s.WrapWidth > 0 && full && s.PenX > s.LeftMargin && mayBreak && s.LineEnd) {
        auto end = std::make_unique<TEndString>(placed.Canvas, placed.Size);
        TEndString* e = end.get();
        e->Width = s.WrapWidth;
        e->Height = s.LineEnd->NextLineHeight;
        e->Axis = s.LineEnd->NextLineAscent;
        e->NextLineWidth = s.WrapWidth; // its Place measures the line it opens
        s.LineEnd->NextLineWidth = s.WrapWidth;
        lineBreak = e;
        e->Index = placed.Index;
        tree.InsertObject(placed.Index, std::move(end));
        e->Place(s, tree);
        tree.Renumber();
        return false;
    }
    if (s.Mode == lmPrinter && s.WrapWidth > 0 && s.PenX + w >= s.WrapWidth) w = s.WrapWidth - s.PenX - 5;
    box.Left = s.PenX;
    s.PenX += w;
    box.Top = s.AxisY - box.Axis;
    s.ContentRight = std::max(s.ContentRight, s.PenX);
    s.ContentBottom = std::max(s.ContentBottom, box.Top + box.Height);
    return true;
}

bool IsMarker(char c) { return c == '*' || c == '#' || c == '$'; }

bool HasMarkers(const std::string& text) { return text.find_first_of("*#$") != std::string::npos; }

// The marker that, from navy, gives the colour the markers of `text` leave
// (drawing starts every stretch in navy and ends it there); empty for navy.
std::string MarkerLeftOpen(const std::string& text) {
    char open = 0;
    for (char c : text)
        if (IsMarker(c)) open = open ? 0 : c;
    return open ? std::string(1, open) : std::string();
}

} // namespace

void AddToLine(GlobalStruct& s, int width, int height, int axis) {
    s.LineAscent = std::max(s.LineAscent, axis);
    s.LineHeight = std::max(s.LineHeight, height);
    s.LineWidthSum += width;
}

TEndString::TEndString(platform::TCanvas* canvas, int size) : TCommonObject("\r\n", canvas, size) { Role = kRole; }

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

void TEndString::Place(GlobalStruct& s, TMyTree& tree) {
    if (s.WrapWidth > 0 && s.LineEnd && s.LineEnd != this) {
        // The line closed here may be the last piece of a broken one.
        Height = s.LineEnd->NextLineHeight;
        Axis = s.LineEnd->NextLineAscent;
    }
    if (s.WrapWidth > 0 && s.LeftMargin + NextLineWidth >= s.WrapWidth)
        MeasureWrappedLine(s, tree, Index + 1, NextLineHeight, NextLineAscent);
    s.PenX = s.LeftMargin;
    s.LineFull = false;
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

TText::TText(std::string text, platform::TCanvas* canvas, int size) : TCommonObject(std::move(text), canvas, size) {
    Role = kRole;
}

void TText::Measure(GlobalStruct& s) {
    Canvas->SetFontSize(Size);
    if (s.Mode == lmPrinter && (Contains(Text, kTicket) || Contains(Text, kPrintTask) ||
                                Contains(Text, kPrintAnswer) || Contains(Text, kPrintSolution))) {
        Canvas->SetFontStyle(s.TextStyle | platform::fsBold);
        if (Contains(Text, kTicket)) Canvas->SetFontSize(Size + Size / 2);
    }
    Width = IsHeaderLine(s, Text) ? Canvas->TextWidth(Text) : PiecesWidth(Text);
    Height = Canvas->TextHeight(Text);
    Canvas->SetFontStyle(s.TextStyle);
    Canvas->SetFontSize(Size);
    Axis = Height / 2;
    Kind = "Text";
    FontName = Canvas->FontName();
    AddToLine(s, Width, Height, Axis);
}

// Text glued to the formula before it (a comma, a closing word) keeps its
// first word on the formula's line.
void TText::Place(GlobalStruct& s, TMyTree& tree) {
    const bool glued = !Text.empty() && Text[0] != ' ' && As<TEndFormula>(tree.ObjectAt(Index - 1));
    // The words after a split start the next line.
    if (Continues && s.PenX > s.LeftMargin) {
        PlaceBox(s, tree, *this, *this, LineBreak, true, s.WrapWidth);
        return;
    }
    bool splits = false;
    if (s.WrapWidth > 0 && s.PenX + Width >= s.WrapWidth) splits = SplitToFit(s, tree, glued || s.PenX <= s.LeftMargin);
    const bool mayBreak = !glued && (s.Mode != lmPrinter || splits || Width + s.LeftMargin < s.WrapWidth);
    if (PlaceBox(s, tree, *this, *this, LineBreak, mayBreak) && EndsLine) s.LineFull = true;
}

// A stretch too wide for the rest of its line keeps the words that fit (at
// least its first when `keepFirstWord`) and hands the others to a new
// stretch after it, which starts in the colour they had. Returns whether the
// stretch can be split at all; when no word fits the line it stays whole
// (its line is then broken before it).
bool TText::SplitToFit(GlobalStruct& s, TMyTree& tree, bool keepFirstWord) {
    if (IsHeaderLine(s, Text)) return false;
    Canvas->SetFontName(FontName);
    Canvas->SetFontStyle(s.TextStyle);
    Canvas->SetFontSize(Size);
    // A stretch that fits without its trailing spaces ends its line: they
    // would only widen the content. A stretch that is split keeps them, as
    // its last words and what follows them share the next line.
    if (const std::size_t end = Text.find_last_not_of(' '); end != std::string::npos && end + 1 < Text.size()) {
        const std::string trimmed = Text.substr(0, end + 1);
        if (s.PenX + PiecesWidth(trimmed) < s.WrapWidth) {
            Text = trimmed;
            Width = PiecesWidth(Text);
            EndsLine = true;
            return true;
        }
    }
    std::size_t cut = std::string::npos;
    bool splittable = false;
    for (std::size_t at = Text.find(' ', 1); at != std::string::npos; at = Text.find(' ', at + 1)) {
        if (Text.find_first_not_of(' ', at) == std::string::npos) break;
        splittable = true;
        if (s.PenX + PiecesWidth(Text.substr(0, at)) < s.WrapWidth || (keepFirstWord && cut == std::string::npos))
            cut = at;
        else
            break;
    }
    if (cut == std::string::npos) return splittable;
    const std::string head = Text.substr(0, cut);
    auto rest = std::make_unique<TText>(MarkerLeftOpen(head) + Text.substr(cut + 1), Canvas, Size);
    rest->Height = Height;
    rest->Axis = Axis;
    rest->Kind = Kind;
    rest->FontName = FontName;
    rest->Continues = true;
    rest->Width = PiecesWidth(rest->Text);
    Text = head;
    Width = PiecesWidth(Text);
    tree.InsertObject(Index + 1, std::move(rest));
    tree.Renumber();
    return true;
}

int TText::GluedWordWidth() {
    Canvas->SetFontName(FontName);
    Canvas->SetFontSize(Size);
    return PiecesWidth(Text.substr(0, Text.find(' ')));
}

// Colour markers are not drawn, so they take no width.
int TText::PiecesWidth(const std::string& text) { return Pieces(text, 0, 0, false); }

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
    Pieces(Text, x, y, true);
}

int TText::Pieces(const std::string& text, int x, int y, bool draw) {
    const int start = x;
    const std::string face = Canvas->FontName();
    // Numbers take the formulas' face, standing on the text's baseline.
    const bool ownNumberFace = face != kFormulaFace;
    int numberDrop = 0;
    if (ownNumberFace && draw) {
        const int textBaseline = Canvas->InkBounds("1").Bottom;
        Canvas->SetFontName(kFormulaFace);
        numberDrop = textBaseline - Canvas->InkBounds("1").Bottom;
        Canvas->SetFontName(face);
    }
    std::string piece;
    bool number = false;
    auto flush = [&] {
        if (piece.empty()) return;
        if (number) Canvas->SetFontName(kFormulaFace);
        if (draw) Canvas->TextOut(x, number ? y + numberDrop : y, piece);
        x += Canvas->TextWidth(piece);
        if (number) Canvas->SetFontName(face);
        piece.clear();
    };
    for (char c : text) {
        if (!IsMarker(c)) {
            const bool digit = ownNumberFace && c >= '0' && c <= '9';
            if (digit != number) {
                flush();
                number = digit;
            }
            piece += c;
            continue;
        }
        flush();
        if (!draw) continue;
        const platform::TColor other = c == '*' ? platform::kBlue : c == '#' ? platform::kRed : platform::kBlack;
        Canvas->SetFontColor(Canvas->FontColor() == platform::kNavy ? other : platform::kNavy);
    }
    flush();
    if (draw && HasMarkers(text)) Canvas->SetFontColor(platform::kNavy);
    return x - start;
}

TBeginFormula::TBeginFormula(platform::TCanvas* canvas, int size) : TCommonObject("$<", canvas, size) { Role = kRole; }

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
    if (!Root) return;
    const int trail = s.WrapWidth > 0 ? GluedWordWidth(tree) : 0;
    PlaceBox(s, tree, *Root, *this, LineBreak, s.Mode != lmPrinter || Root->Width + s.LeftMargin < s.WrapWidth, trail);
}

// A formula and the punctuation glued to it break as one: the width of the
// first word of a text that follows the formula without a space.
int TBeginFormula::GluedWordWidth(const TMyTree& tree) const {
    int end = Index + 1;
    while (end < tree.ObjectCount() && !As<const TEndFormula>(tree.ObjectAt(end))) ++end;
    auto* text = As<TText>(tree.ObjectAt(end + 1));
    if (!text || text->Text.empty() || text->Text[0] == ' ') return 0;
    return text->GluedWordWidth();
}

TEndFormula::TEndFormula(platform::TCanvas* canvas, int size) : TCommonObject(">$", canvas, size) { Role = kRole; }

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
