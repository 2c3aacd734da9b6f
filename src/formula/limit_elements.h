#pragma once
#include "formula/common_actions.h"

namespace formula {

// "Lim": the keyword as written, piece 0 centred below it, piece 1 after it.
class TLimActions : public TCommonActions {
public:
    using TCommonActions::TCommonActions;
    void Measure(GlobalStruct& settings) override;
    void Draw(GlobalStruct& settings, int dx, int dy) override { DrawTextAndOperands(settings, dx, dy); }
};

// "Aims": piece 0, an arrow, piece 1.
class TAimsActions : public TCommonActions {
public:
    using TCommonActions::TCommonActions;
    void Measure(GlobalStruct& settings) override;
    void Draw(GlobalStruct& settings, int dx, int dy) override;
};

// A large sign (sum, integral) with limits above and below (pieces 0 and
// 1) and piece 2 after it.
class TBigOperatorActions : public TCommonActions {
public:
    using TCommonActions::TCommonActions;
    void Measure(GlobalStruct& settings) override;
    void Draw(GlobalStruct& settings, int dx, int dy) override;
    void Place(GlobalStruct&, TMyTree&) override;

protected:
    virtual TBox SignBox() = 0;
    virtual void DrawSign(int x, int y) = 0;
    virtual int GapAfter(bool limitsWider) const = 0;
    virtual int LimitShift() const { return 0; }
    virtual std::string SignKind() const = 0;
    virtual unsigned char SignGlyph() const = 0;
};

// "Summ": the sum sign at twice the size.
class TSummActions : public TBigOperatorActions {
public:
    using TBigOperatorActions::TBigOperatorActions;

protected:
    TBox SignBox() override;
    void DrawSign(int x, int y) override;
    int GapAfter(bool) const override { return 5; }
    std::string SignKind() const override { return "Summ"; }
    unsigned char SignGlyph() const override { return gSum; }
};

// "Integral": the integral sign at twice the size, widened.
class TIntegralActions : public TBigOperatorActions {
public:
    using TBigOperatorActions::TBigOperatorActions;

protected:
    TBox SignBox() override;
    void DrawSign(int x, int y) override;
    int GapAfter(bool limitsWider) const override;
    int LimitShift() const override { return Size > 23 ? 1 : 0; }
    std::string SignKind() const override { return "Integral"; }
    unsigned char SignGlyph() const override { return gIntegral; }
    int Widening() const;
};

// "AreaIntegral": two integral signs, the second 8 pixels (two thirds of a
// sign at large sizes) right of the first, with a ring across them.
class TAreaIntegralActions : public TIntegralActions {
public:
    using TIntegralActions::TIntegralActions;

protected:
    TBox SignBox() override;
    void DrawSign(int x, int y) override;
    std::string SignKind() const override { return "AreaIntegral"; }
    int SecondSignOffset(int signWidth) const;
};

// "AfterInt": piece 2, a bar, the limits at its top and bottom right.
class TAfterIntActions : public TCommonActions {
public:
    using TCommonActions::TCommonActions;
    void Measure(GlobalStruct& settings) override;
    void Draw(GlobalStruct& settings, int dx, int dy) override;

    int BarThickness = 0;
};

} // namespace formula
