#pragma once
#include "formula/common_actions.h"
#include "formula/formula_layout.h"
#include "platform/test_canvas.h"
#include "platform/text.h"

#include <stdexcept>
#include <string>
#include <vector>

// Lays a UTF-8 markup out on the test canvas and finds its objects.
struct TLaidOut {
    platform::TTestCanvas Canvas;
    formula::TFormulaLayout Layout;

    // With a wrap width, lines break as in a view that wide.
    explicit TLaidOut(const std::string& utf8Markup, int size = 14, int wrapWidth = 0) {
        Layout.SetCanvas(&Canvas);
        Layout.SetFormulaSize(size);
        Layout.SetTextSize(size);
        Layout.Settings().WrapWidth = wrapWidth;
        Layout.Settings().TextColor = platform::kNavy; // as the views start text
        Layout.SetText(platform::Cp(utf8Markup));
    }

    formula::TMyTree& Tree() { return Layout.Tree(); }

    // The n-th object (from 0) whose class is T.
    template <class T>
    T& Nth(int n = 0) {
        for (int i = 0; i < Tree().ObjectCount(); ++i)
            if (auto* o = dynamic_cast<T*>(Tree().ObjectAt(i)); o && n-- == 0) return *o;
        throw std::runtime_error("no such object");
    }

    std::vector<std::string> Classes() {
        std::vector<std::string> names;
        for (int i = 0; i < Tree().ObjectCount(); ++i) names.push_back(formula::ClassName(*Tree().ObjectAt(i)));
        return names;
    }
};
