#pragma once
#include "platform/stateful_canvas.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// A deterministic canvas for tests: every character of any font is
// size / 2 pixels wide (at least 1) and every non-empty text is `size`
// pixels high; drawing calls are recorded, not painted.
namespace platform {

struct TCanvasCall {
    std::string Op; // "Text", "Line", "Rectangle", "FillRect", "Polygon", "Picture"
    int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    std::string Text;
    std::string Font;
    int Size = 0;
    TColor Color;       // font colour for text, pen colour for lines, brush for fills
    int PenWidth = 0;
    std::uint8_t Style = 0;
};

class TTestPicture : public TPicture {
public:
    TTestPicture(int w, int h) : W(w), H(h) {}
    int Width() const override { return W; }
    int Height() const override { return H; }

private:
    int W, H;
};

class TTestCanvas : public TStatefulCanvas {
public:
    std::vector<TCanvasCall> Calls;

    static int CharWidth(int size) { return size / 2 > 0 ? size / 2 : 1; }

    int TextWidth(const std::string& text) override { return static_cast<int>(text.size()) * CharWidth(Size); }
    int TextHeight(const std::string& text) override { return text.empty() ? 0 : Size; }
    void TextOut(int x, int y, const std::string& text) override { Record("Text", x, y, 0, 0, text, FontColour); }
    void Line(int x1, int y1, int x2, int y2) override { Record("Line", x1, y1, x2, y2, "", Pen); }
    void Rectangle(int l, int t, int r, int b) override { Record("Rectangle", l, t, r, b, "", Brush); }
    void FillRect(int l, int t, int r, int b) override { Record("FillRect", l, t, r, b, "", Brush); }
    void Polygon(const std::vector<TPoint>& points) override {
        std::string coords;
        for (const auto& p : points) coords += std::to_string(p.X) + "," + std::to_string(p.Y) + " ";
        Record("Polygon", 0, 0, 0, 0, coords, Brush);
    }

    // A PNG file gives its own size, any other readable file 100 by 100.
    std::unique_ptr<TPicture> LoadPicture(const std::string& hostPath) override {
        std::ifstream in(hostPath, std::ios::binary);
        if (!in) return nullptr;
        const std::string head((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (head.size() >= 24 && head.compare(1, 3, "PNG") == 0) {
            auto be = [&](int at) {
                int v = 0;
                for (int i = 0; i < 4; ++i) v = v * 256 + static_cast<unsigned char>(head[at + i]);
                return v;
            };
            return std::make_unique<TTestPicture>(be(16), be(20));
        }
        return std::make_unique<TTestPicture>(100, 100);
    }
    void DrawPicture(int x, int y, int w, int h, const TPicture&) override { Record("Picture", x, y, x + w, y + h, "", Brush); }

    int CountOf(const std::string& op) const {
        int n = 0;
        for (const auto& c : Calls) n += c.Op == op;
        return n;
    }

private:
    void Record(const char* op, int x1, int y1, int x2, int y2, const std::string& text, TColor colour) {
        Calls.push_back({op, x1, y1, x2, y2, text, Name, Size, colour, PenW, Style});
    }
};

} // namespace platform
