#pragma once
#include "platform/stateful_canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <memory>
#include <optional>

namespace platform::qt {

// A canvas over a QPainter on an image it owns (96 dots per inch). Texts
// are measured with QFontMetrics; the face "Symbo2" draws Symbol codes as
// their Unicode glyphs, in a line box as tall as the classic Symbol font's
// (the layout's offsets for symbols are tuned to it). The image may be
// resized; the state stays.
class TQtCanvas : public TStatefulCanvas {
public:
    TQtCanvas(int width, int height);
    ~TQtCanvas() override;

    void Resize(int width, int height);
    const QImage& Image();
    // Ends painting so the image can be read or saved; painting resumes at
    // the next drawing call.
    void Flush();

    int TextWidth(const std::string& text) override;
    int TextHeight(const std::string& text) override;
    TRect InkBounds(const std::string& text) override;
    void TextOut(int x, int y, const std::string& text) override;
    void Line(int x1, int y1, int x2, int y2) override;
    void Rectangle(int left, int top, int right, int bottom) override;
    void FillRect(int left, int top, int right, int bottom) override;
    void Polygon(const std::vector<TPoint>& points) override;
    std::unique_ptr<TPicture> LoadPicture(const std::string& hostPath) override;
    void DrawPicture(int x, int y, int width, int height, const TPicture& picture) override;

private:
    void FontChanged() override;
    QPainter& Painter();
    const QFont& Font();
    const QFontMetrics& Metrics();
    QString Unicode(const std::string& text) const;
    int Ascent();
    int LineHeight();
    void ApplyPen(QPainter& p) const;
    void ApplyBrush(QPainter& p) const;

    QImage Surface;
    std::unique_ptr<QPainter> ActivePainter;
    std::optional<QFont> CachedFont;
    std::optional<QFontMetrics> CachedMetrics;
};

} // namespace platform::qt
