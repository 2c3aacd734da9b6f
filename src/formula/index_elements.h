#pragma once
#include "formula/common_actions.h"

namespace formula {

// "Low" and "x{{i}": the index half below the base's bottom.
class TLowActions : public TCommonActions {
public:
    using TCommonActions::TCommonActions;
    void Measure(GlobalStruct& settings) override;
    void Draw(GlobalStruct& settings, int dx, int dy) override { DrawOperands(settings, dx, dy); }
};

// "DownIndex": the index bottom-aligned with the base.
class TDownIndexActions : public TCommonActions {
public:
    using TCommonActions::TCommonActions;
    void Measure(GlobalStruct& settings) override;
    void Draw(GlobalStruct& settings, int dx, int dy) override { DrawOperands(settings, dx, dy); }
};

// "Index": piece 2 with an upper (piece 0) and a lower (piece 1) index on
// its right; "Index2" puts them on its left.
class TIndexActions : public TCommonActions {
public:
    using TCommonActions::TCommonActions;
    void Measure(GlobalStruct& settings) override;
    void Draw(GlobalStruct& settings, int dx, int dy) override { DrawOperands(settings, dx, dy); }

protected:
    virtual bool IndicesOnLeft() const { return false; }
};

class TIndex2Actions : public TIndexActions {
public:
    using TIndexActions::TIndexActions;

protected:
    bool IndicesOnLeft() const override { return true; }
};

} // namespace formula
