#pragma once
#include "platform/stateful_canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QPainter>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace platform::qt {

// A canvas over a QPainter on an image it owns (96 dots per inch). Texts
// are measured with QFontMetrics; the face "Symbo2" draws Symbol codes as
// their Unicode glyphs, in a line box as tall as the classic Symbol font's
// (the layout's offsets for symbols are tuned to it). The image may be
// resized; the state stays.
//
// A formula switches face and size at almost every glyph, and the same
// short texts come back in every formula: each face, size and style keeps
// its font, metrics and line box, and each text in it its width, ink and
// shaped glyphs, so a text is converted and shaped once.
class TQtCanvas : public TStatefulCanvas {
public:
    TQtCanvas(int width, int height);
    ~TQtCanvas() override;

    void Resize(int width, int height);
    const QImage& Image();
    // Ends painting so the image can be read or saved; painting resumes at
    // the next drawing call.
    void Flush();
    // Draws onto another surface (a printer's or a PDF page, in vector
    // form) until called with null; measuring stays on the image, so a
    // layout made here draws the same there.
    void PaintOn(QPainter* painter);

    int TextWidth(const std::string& text) override;
    int TextHeight(const std::string& text) override;
    TRect InkBounds(const std::string& text) override;
    void TextOut(int x, int y, const std::string& text) override;
    void Line(int x1, int y1, int x2, int y2) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void FillRect(int left, int top, int right, int bottom) override;
    void Polygon(const std::vector<TPoint>& points) override;
    // Pictures are decoded once per file and kept (for every canvas).
    std::unique_ptr<TPicture> LoadPicture(const std::string& hostPath) override;
    void DrawPicture(int x, int y, int width, int height, const TPicture& picture) override;

private:
    struct TShapedText {
        int Width = 0;
        std::optional<QRect> Ink;
        std::optional<QList<QGlyphRun>> Glyphs; // relative to the baseline
    };
    struct TFace {
        TFace(const QFont& font, QPaintDevice* device, bool symbol);
        QFont Font;
        QFontMetrics Metrics;
        int Ascent = 0;
        int LineHeight = 0;
        std::unordered_map<std::string, TShapedText> Texts;
        std::string Name;
        int Size = 0;
        std::uint8_t Style = 0;
    };

    void FontChanged() override;
    QPainter& Painter();
    TFace& Face();
    TShapedText& Shaped(const std::string& text);
    QString Unicode(const std::string& text) const;
    // The own painter's pen is set only when it changes: a formula draws
    // glyph after glyph in one colour, and a new pen costs as much as a
    // glyph. Another painter's state is its owner's: set every time.
    void UseTextPen(QPainter& p);
    void ApplyPen(QPainter& p);
    void ApplyBrush(QPainter& p) const;
    struct TPenState {
        TColor Colour;
        int Width = 0; // 0: the text pen
        bool operator==(const TPenState&) const = default;
    };
    std::optional<TPenState> PainterPen;

    QImage Surface;
    std::unique_ptr<QPainter> ActivePainter;
    QPainter* OtherPainter = nullptr;
    // A handful of faces, searched by size and style first: cheaper than a
    // keyed lookup at every switch between the text and the symbol face.
    std::vector<std::unique_ptr<TFace>> Faces;
    TFace* CurrentFace = nullptr;
    std::pair<const std::string, TShapedText>* LastShaped = nullptr;
    const TFace* LastShapedFace = nullptr;
};

} // namespace platform::qt
