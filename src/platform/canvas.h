#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The drawing surface the core measures and draws on. Texts and font names
// are CP1251; sizes are in points, positions and measures in pixels of the
// surface. The face "Symbo2" takes its texts in the classic Symbol encoding
// (112 is pi, 242 the integral sign, 236..238 and 252..254 the bracket
// pieces, 239 their vertical extension); an implementation draws each code as its Unicode glyph.
// The face "Symbo2 Text" takes the same codes and draws them from the formula
// face "Times New Roman", in that face's line box.
namespace platform {

struct TColor {
    std::uint8_t R = 0, G = 0, B = 0;
    friend bool operator==(const TColor&, const TColor&) = default;
};

inline constexpr TColor kNavy{0, 0, 128};
inline constexpr TColor kBlue{0, 0, 255};
inline constexpr TColor kRed{255, 0, 0};
inline constexpr TColor kBlack{0, 0, 0};
inline constexpr TColor kWhite{255, 255, 255};
inline constexpr TColor kGreen{0, 128, 0};
inline constexpr TColor kPurple{128, 0, 128};
inline constexpr TColor kGray{128, 128, 128};

// Font style: a set of these bits.
enum TFontStyleBit : std::uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

enum class TBrushStyle { Solid, Clear };

struct TPoint {
    int X = 0, Y = 0;
};

struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// A picture loaded from a file by a canvas; only that canvas draws it.
class TPicture {
public:
    virtual ~TPicture() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
};

class TCanvas {
public:
    virtual ~TCanvas() = default;

    virtual void SetFontName(const std::string& name) = 0;
    virtual std::string FontName() const = 0;
    virtual void SetFontSize(int points) = 0;
    virtual int FontSize() const = 0;
    virtual void SetFontStyle(std::uint8_t style) = 0;
    virtual std::uint8_t FontStyle() const = 0;
    virtual void SetFontColor(TColor color) = 0;
    virtual TColor FontColor() const = 0;

    virtual void SetBrushColor(TColor color) = 0;
    virtual TColor BrushColor() const = 0;
    virtual void SetBrushStyle(TBrushStyle style) = 0;
    virtual TBrushStyle BrushStyle() const = 0;

    virtual void SetPenColor(TColor color) = 0;
    virtual TColor PenColor() const = 0;
    virtual void SetPenWidth(int width) = 0;
    virtual int PenWidth() const = 0;

    // Measures in the current font.
    virtual int TextWidth(const std::string& text) = 0;
    virtual int TextHeight(const std::string& text) = 0;
    // Where the ink of a text in the current font lies, relative to the
    // text's top-left corner; the whole box unless the surface knows better.
    virtual TRect InkBounds(const std::string& text) { return {0, 0, TextWidth(text), TextHeight(text)}; }
    // Text with its top-left corner at (x, y); the background is filled with
    // the brush unless the brush is clear.
    virtual void TextOut(int x, int y, const std::string& text) = 0;

    // A line from (x1, y1) to (x2, y2) in the pen, the end point excluded;
    // a zero-length line is a dot of the pen's width.
    virtual void Line(int x1, int y1, int x2, int y2) = 0;
    // A rectangle framed in the pen and filled with the brush, right and
    // bottom edges excluded.
    virtual void Rectangle(int left, int top, int right, int bottom) = 0;
    // A rectangle filled with the brush colour, no frame.
    virtual void FillRect(int left, int top, int right, int bottom) = 0;
    // A polygon filled with the brush and framed in the pen.
    virtual void Polygon(const std::vector<TPoint>& points) = 0;

    // Loads a picture file (host path); null when it cannot be read.
    virtual std::unique_ptr<TPicture> LoadPicture(const std::string& hostPath) = 0;
    // Draws the picture scaled into the box at (x, y) of width by height.
    virtual void DrawPicture(int x, int y, int width, int height, const TPicture& picture) = 0;
};

} // namespace platform
