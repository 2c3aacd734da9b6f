#pragma once
#include "formula/common_object.h"
#include "formula/glyphs.h"

#include <vector>

namespace formula {

// An element of a formula. Arguments()[0] is the argument the element
// occupies, the others are its operands. Measure works relative to
// argument 0; Place makes the positions absolute.
class TCommonActions : public TCommonObject {
public:
    TCommonActions(std::string text, std::vector<TArgument*> arguments, platform::TCanvas* canvas, int size);

    // Entry i of the argument list; raises "Вылез за края списка" outside it.
    TArgument* ArgumentAt(int i) const;
    int ArgumentCount() const { return static_cast<int>(Arguments.size()); }

    // Adds the absolute position of argument 0 to the element and to
    // arguments 1 ... n.
    void PlaceOperands(int n);

    void Place(GlobalStruct&, TMyTree&) override { PlaceOperands(ArgumentCount() - 1); }
    void Highlight(GlobalStruct&, platform::TColor) override {}

    std::vector<TArgument*> Arguments;

protected:
    TArgument& Parent() const { return *ArgumentAt(0); }
    TArgument& Operand(int i) const { return *ArgumentAt(i); }
    void MeasureOperands(GlobalStruct& settings);
    void DrawOperands(GlobalStruct& settings, int dx, int dy);
    // The element's own text at its place, then its operands.
    void DrawTextAndOperands(GlobalStruct& settings, int dx, int dy);
    // An element that fills argument 0 stands where argument 0 stands.
    void PlaceAtParent();
    // The box of argument 0, the whole element with its operands.
    void SetParentBox(int width, int height, int axis);
};

// A formula without operators: one leaf shown as its text (or the empty set).
class TTextAsFormula : public TCommonActions {
public:
    TTextAsFormula(std::string text, std::vector<TArgument*> arguments, platform::TCanvas* canvas, int size);

    void Draw(GlobalStruct& settings, int dx, int dy) override;
    void Measure(GlobalStruct& settings) override;
    void Place(GlobalStruct&, TMyTree&) override { PlaceAtParent(); }
    void Highlight(GlobalStruct& settings, platform::TColor color) override;
};

// The layout of an infix element: left operand, glyph, right operand,
// aligned on their axes with a gap of (s - 6) / 2 on each side.
class TBinaryLayout : public TCommonActions {
public:
    void Measure(GlobalStruct& settings) override;
    void Draw(GlobalStruct& settings, int dx, int dy) override;
    void Place(GlobalStruct&, TMyTree&) override { PlaceOperands(2); }

protected:
    // unaryVariant: without a left operand the first gap is dropped.
    TBinaryLayout(std::string text, std::vector<TArgument*> arguments, platform::TCanvas* canvas, int size,
                  bool unaryVariant);
    virtual TBox OperatorBox() = 0;
    // (x, y) is the top-left corner of the operator box on the surface.
    virtual void DrawOperator(GlobalStruct& settings, int x, int y) = 0;
    // Exponents and limits are spaced tighter than the main line.
    virtual int Gap() const { return InScript ? Size / 6 : (Size - 6) / 2; }
    // The gaps before and after the operator between two operands.
    virtual int GapBefore(const TArgument&, const TArgument&) const { return Gap(); }
    virtual int GapAfter(const TArgument&, const TArgument&) const { return Gap(); }
    // Between a sign without left operand and its operand: close, as a
    // textbook sets -x or ±x.
    virtual int UnaryGap() const { return Size / 12; }

private:
    bool UnaryVariant;
    bool InScript = false;
};

// "+", "=", ">", "<", ",", ";": the character between the operands.
class TBinaryActions : public TBinaryLayout {
public:
    TBinaryActions(std::string text, std::vector<TArgument*> arguments, platform::TCanvas* canvas, int size);
    void Highlight(GlobalStruct& settings, platform::TColor color) override;

protected:
    TBox OperatorBox() override;
    void DrawOperator(GlobalStruct& settings, int x, int y) override;
    int GapBefore(const TArgument& left, const TArgument& right) const override;
    int GapAfter(const TArgument& left, const TArgument& right) const override;
    int UnaryGap() const override;
};

} // namespace formula
