#pragma once
#include "formula/common_actions.h"

#include <cstdint>
#include <optional>

namespace formula {

// Infix elements drawn with a glyph of Symbol codes: relations and signs
// from the formula face, so that they match "+" and "=" in weight; the
// partial sign from the symbol face.
class TSymbolBinaryActions : public TBinaryLayout {
public:
    struct TGlyphRule {
        unsigned char Measured;
        unsigned char Drawn;
        bool Unary;           // without a left operand the first gap is dropped
        bool FromTextFace = true;
    };
    TSymbolBinaryActions(std::string text, std::vector<TArgument*> arguments, platform::TCanvas* canvas, int size,
                         TGlyphRule rule);

protected:
    TBox OperatorBox() override;
    void DrawOperator(GlobalStruct& settings, int x, int y) override;

    TGlyphRule Rule;
};

// "у", "т", "б", "м": less or equal, greater or equal.
class TBigSmallActions : public TSymbolBinaryActions {
public:
    TBigSmallActions(std::string text, std::vector<TArgument*> arguments, platform::TCanvas* canvas, int size);
};

// "ю": not equal.
class TNeRavnoActions : public TSymbolBinaryActions {
public:
    TNeRavnoActions(std::string text, std::vector<TArgument*> arguments, platform::TCanvas* canvas, int size);
};

// "ё": plus-minus.
class TPlusMinusActions : public TSymbolBinaryActions {
public:
    TPlusMinusActions(std::string text, std::vector<TArgument*> arguments, platform::TCanvas* canvas, int size);
};

// "ъ": element of.
class TPrinadlejitActions : public TSymbolBinaryActions {
public:
    TPrinadlejitActions(std::string text, std::vector<TArgument*> arguments, platform::TCanvas* canvas, int size);
};

// "_I_": perpendicular.
class TPerpendicularnoActions : public TSymbolBinaryActions {
public:
    TPerpendicularnoActions(std::string text, std::vector<TArgument*> arguments, platform::TCanvas* canvas,
                            int size);
};

// "Dif": "d" between two pieces, the partial sign with three or more.
class TDifActions : public TSymbolBinaryActions {
public:
    TDifActions(std::string text, std::vector<TArgument*> arguments, platform::TCanvas* canvas, int size);
    void Measure(GlobalStruct& settings) override;
    // "dx" is written close, as one symbol.
    int GapAfter(const TArgument&, const TArgument&) const override { return 0; }

protected:
    void DrawOperator(GlobalStruct& settings, int x, int y) override;
};

// "-": a stroke as wide as the plus sign, at the height of its bar; a
// sign without left operand stands close to its operand.
class TMinusActions : public TBinaryLayout {
public:
    TMinusActions(std::string text, std::vector<TArgument*> arguments, platform::TCanvas* canvas, int size);

protected:
    TBox OperatorBox() override;
    void DrawOperator(GlobalStruct& settings, int x, int y) override;
    // Before a fraction the sign keeps clear of the bar it stands level with.
    int UnaryGap() const override;
};

// "*": a centred dot, no gaps; left out where a book leaves it out.
class TMultiplyActions : public TBinaryLayout {
public:
    TMultiplyActions(std::string text, std::vector<TArgument*> arguments, platform::TCanvas* canvas, int size);
    void Highlight(GlobalStruct& settings, platform::TColor color) override;
    bool DotShown() const;
    // What the right factor opens with, which decides how a book joins it.
    enum class TFactorStart : std::int8_t { Letter, Number, Name };

protected:
    TBox OperatorBox() override;
    void DrawOperator(GlobalStruct& settings, int x, int y) override;
    int Gap() const override { return 0; }

private:
    // Read once: the factors are fixed when the node is built, and
    // measuring and drawing ask again.
    TFactorStart Start() const;
    mutable std::optional<TFactorStart> Start_;
};

// "II": parallel, the text "||".
class TParalelnoActions : public TBinaryLayout {
public:
    TParalelnoActions(std::string text, std::vector<TArgument*> arguments, platform::TCanvas* canvas, int size);

protected:
    TBox OperatorBox() override;
    void DrawOperator(GlobalStruct& settings, int x, int y) override;
};

} // namespace formula
