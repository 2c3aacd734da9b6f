/*
 * Draws and measures the core's texts and shapes with QPainter, on the canvas's own image or on a
 * painter lent through PaintOn. The font settings select a cached TFace, which keeps each text's
 * width and, once asked for, its ink box and glyphs, so measuring and drawing share the work.
 * Painter() opens a painter on the image when needed, and Flush() ends it before the image is
 * replaced or handed out. PainterPen remembers the last pen set, to spare the own painter repeated
 * changes.
 */
#include "platform/qt/qt_canvas.h"

#include "platform/qt/api_font.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/symbol_font.h"
#include "platform/text.h"

#include <QDateTime>
#include <QFileInfo>
#include <QPolygon>
#include <QTextLayout>
#include <mutex>

namespace platform::qt {

namespace {

constexpr int kDotsPerMeter = 3780; // 96 dots per inch

QColor ToQt(TColor c) { return QColor(c.R, c.G, c.B); }

class TQtPicture : public TPicture {
public:
    explicit TQtPicture(QImage image) : Image(std::move(image)) {}
    int Width() const override { return Image.width(); }
    int Height() const override { return Image.height(); }
    QImage Image;
};

bool IsSymbolFace(const std::string& name) { return name == "Symbo2"; }
// Symbol codes drawn in the formula face's own line box.
bool IsTextSymbolFace(const std::string& name) { return name == "Symbo2 Text"; }
// Both faces take Symbol codes, but only "Symbo2" gets the Symbol line box in Face().
bool IsSymbolEncoded(const std::string& name) { return IsSymbolFace(name) || IsTextSymbolFace(name); }
QString FamilyOf(const std::string& name) {
    return FamilyForFace(IsTextSymbolFace(name) ? std::string("Times New Roman") : platform::ToUtf8(name));
}

// Line box of the classic Symbol font, in ems: ascent and full height.
constexpr double kSymbolAscent = 1.005;
constexpr double kSymbolHeight = 1.225;

constexpr std::size_t kMaxKeptTexts = 4096;

} // namespace

TQtCanvas::TQtCanvas(int width, int height) { Resize(width, height); }

TQtCanvas::~TQtCanvas() { Flush(); }

// The painter must end before its image is replaced. A side of 0 would give a null image that
// cannot be painted on, hence at least 1. Earlier drawing is lost.
void TQtCanvas::Resize(int width, int height) {
    Flush();
    Surface = QImage(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    Surface.setDotsPerMeterX(kDotsPerMeter);
    Surface.setDotsPerMeterY(kDotsPerMeter);
    Surface.fill(Qt::white);
}

const QImage& TQtCanvas::Image() {
    Flush();
    return Surface;
}

// A new QPainter starts with its default pen, so the remembered one is dropped along with the old
// painter.
void TQtCanvas::Flush() {
    ActivePainter.reset();
    PainterPen.reset();
}

// Null returns the drawing to the own image. The remembered pen belonged to another painter and is
// forgotten. The canvas does not delete the lent painter.
void TQtCanvas::PaintOn(QPainter* painter) {
    OtherPainter = painter;
    PainterPen.reset();
}

QPainter& TQtCanvas::Painter() {
    if (OtherPainter) return *OtherPainter;
    if (!ActivePainter) {
        ActivePainter = std::make_unique<QPainter>(&Surface);
        ActivePainter->setRenderHint(QPainter::TextAntialiasing);
    }
    return *ActivePainter;
}

// Makes the next Face() look up name, size and style again; the cached faces stay.
void TQtCanvas::FontChanged() { CurrentFace = nullptr; }

TQtCanvas::TFace::TFace(const QFont& font, QPaintDevice* device, bool symbol) : Font(font), Metrics(font, device) {
    const double pixels = Font.pointSizeF() * 96.0 / 72.0;
    Ascent = symbol ? static_cast<int>(kSymbolAscent * pixels + 0.5) : Metrics.ascent();
    LineHeight = symbol ? static_cast<int>(kSymbolHeight * pixels + 0.5) : Metrics.height();
}

TQtCanvas::TFace& TQtCanvas::Face() {
    if (CurrentFace) return *CurrentFace;
    for (const auto& face : Faces)
        if (face->Size == Size && face->Style == Style && face->Name == Name) return *(CurrentFace = face.get());
    QFont f(FamilyOf(Name));
    // Qt needs a point size above 0. The cache key below keeps the size as asked, so that the
    // search above finds the face again.
    f.setPointSize(std::max(Size, 1));
    f.setBold(Style & fsBold);
    f.setItalic(Style & fsItalic);
    f.setUnderline(Style & fsUnderline);
    f.setStrikeOut(Style & fsStrikeOut);
    f.setHintingPreference(QFont::PreferNoHinting);
    auto face = std::make_unique<TFace>(f, &Surface, IsSymbolFace(Name));
    face->Name = Name;
    face->Size = Size;
    face->Style = Style;
    Faces.push_back(std::move(face));
    CurrentFace = Faces.back().get();
    return *CurrentFace;
}

TQtCanvas::TShapedText& TQtCanvas::Shaped(const std::string& text) {
    TFace& face = Face();
    // A piece is drawn and then measured: the second asks for the same text.
    if (LastShaped && LastShapedFace == &face && LastShaped->first == text) return LastShaped->second;
    // A long help text brings many one-off texts; they are not worth keeping.
    if (face.Texts.size() > kMaxKeptTexts) face.Texts.clear();
    // The reference returned from here lasts until this face's texts are cleared, so take it anew
    // instead of holding it across calls for other texts.
    auto [entry, added] = face.Texts.try_emplace(text);
    if (added) entry->second.Width = face.Metrics.horizontalAdvance(Unicode(text));
    LastShaped = &*entry;
    LastShapedFace = &face;
    return entry->second;
}

QString TQtCanvas::Unicode(const std::string& text) const {
    return IsSymbolEncoded(Name) ? SymbolToUnicode(text) : Utf(text);
}

int TQtCanvas::TextWidth(const std::string& text) { return Shaped(text).Width; }

// The height is that of the line box and does not depend on the letters; only an empty text has
// none.
int TQtCanvas::TextHeight(const std::string& text) { return text.empty() ? 0 : Face().LineHeight; }

TRect TQtCanvas::InkBounds(const std::string& text) {
    TShapedText& shaped = Shaped(text);
    if (!shaped.Ink) shaped.Ink = Face().Metrics.tightBoundingRect(Unicode(text));
    const QRect& r = *shaped.Ink;
    const int ascent = Face().Ascent;
    // Qt measures from the baseline, and QRect's right and bottom are the last pixels inside. With
    // ascent 16, ink of top -11 and bottom -1 becomes 5 to 16, the end excluded.
    return {r.left(), r.top() + ascent, r.right() + 1, r.bottom() + 1 + ascent};
}

// The glyphs as the painter would shape them for drawText, with their
// positions taken relative to the baseline.
void TQtCanvas::TextOut(int x, int y, const std::string& text) {
    TShapedText& shaped = Shaped(text);
    TFace& face = Face();
    if (!shaped.Glyphs) {
        QTextLayout layout(Unicode(text), face.Font, &Surface);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        // Set before the line is checked, so a text without a valid line is not laid out again
        // each time.
        shaped.Glyphs.emplace();
        if (line.isValid()) {
            line.setPosition(QPointF(0, 0));
            for (QGlyphRun run : line.glyphRuns()) {
                QList<QPointF> positions = run.positions();
                // Glyph positions count from the top of the layout's line. With the baseline at 0
                // the cached runs can be drawn anywhere, also under the Symbol ascent, which
                // differs from the layout's.
                for (QPointF& p : positions) p.ry() -= line.ascent();
                run.setPositions(positions);
                shaped.Glyphs->append(run);
            }
        }
    }
    QPainter& p = Painter();
    if (BrushKind == TBrushStyle::Solid) p.fillRect(x, y, shaped.Width, face.LineHeight, ToQt(Brush));
    UseTextPen(p);
    const QPointF baseline(x, y + face.Ascent);
    for (const QGlyphRun& run : *shaped.Glyphs) p.drawGlyphRun(baseline, run);
}

void TQtCanvas::UseTextPen(QPainter& p) {
    // Width 0 marks a text pen; ApplyPen uses at least 1, so neither is taken for the other at
    // equal colours. On a lent painter the pen is set every time, as its owner may change it.
    const TPenState wanted{FontColour, 0};
    if (!OtherPainter && PainterPen == wanted) return;
    p.setPen(ToQt(FontColour));
    PainterPen = wanted;
}

void TQtCanvas::ApplyPen(QPainter& p) {
    const TPenState wanted{Pen, std::max(PenW, 1)};
    if (!OtherPainter && PainterPen == wanted) return;
    PainterPen = wanted;
    QPen pen(ToQt(Pen));
    pen.setWidth(std::max(PenW, 1));
    // Flat ends keep a wide line from reaching past its end points.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
}

void TQtCanvas::ApplyBrush(QPainter& p) const {
    if (BrushKind == TBrushStyle::Clear) p.setBrush(Qt::NoBrush);
    else p.setBrush(ToQt(Brush));
}

void TQtCanvas::Line(int x1, int y1, int x2, int y2) {
    QPainter& p = Painter();
    const int w = std::max(PenW, 1);
    if (x1 == x2 && y1 == y2) {
        // The dot is centred: width 3 at (10, 10) covers 9 to 11 both ways.
        p.fillRect(x1 - w / 2, y1 - w / 2, w, w, ToQt(Pen));
        return;
    }
    // A pen of width w covers the w pixels starting at the line, as the
    // layout's offsets expect.
    const bool slanted = x1 != x2 && y1 != y2;
    // A lent painter may come with antialiasing on, so it is set for straight lines too; the own
    // painter has it off between calls.
    if (slanted || OtherPainter) p.setRenderHint(QPainter::Antialiasing, slanted);
    ApplyPen(p);
    const double shift = (w % 2 == 1) ? 0.5 : 0.0;
    // Straight lines shift only across their direction, so their length stays: at width 1, (2, 5)
    // to (9, 5) runs along y 5.5 and leaves pixel 9 out.
    const double ox = (y1 == y2) ? 0.0 : shift + (w - 1) / 2;
    const double oy = (x1 == x2) ? 0.0 : shift + (w - 1) / 2;
    p.drawLine(QPointF(x1 + ox, y1 + oy), QPointF(x2 + ox, y2 + oy));
    if (slanted) p.setRenderHint(QPainter::Antialiasing, false);
}

void TQtCanvas::Rectangle(int left, int top, int right, int bottom) {
    QPainter& p = Painter();
    if (BrushKind == TBrushStyle::Solid) p.fillRect(left, top, right - left, bottom - top, ToQt(Brush));
    const int w = std::max(PenW, 1);
    const QColor c = ToQt(Pen);
    // The frame is four filled strips inside the box, so the painter's pen stays as remembered.
    // For 0 to 10 at width 1 the last column is 9.
    p.fillRect(left, top, right - left, w, c);
    p.fillRect(left, bottom - w, right - left, w, c);
    p.fillRect(left, top, w, bottom - top, c);
    p.fillRect(right - w, top, w, bottom - top, c);
}

void TQtCanvas::FillRect(int left, int top, int right, int bottom) {
    // The brush colour is used even when the brush style is Clear.
    Painter().fillRect(left, top, right - left, bottom - top, ToQt(Brush));
}

void TQtCanvas::Polygon(const std::vector<TPoint>& points) {
    QPolygon poly;
    for (const auto& pt : points) poly << QPoint(pt.X, pt.Y);
    QPainter& p = Painter();
    p.setRenderHint(QPainter::Antialiasing, true);
    ApplyPen(p);
    ApplyBrush(p);
    p.drawPolygon(poly);
    p.setRenderHint(QPainter::Antialiasing, false);
}

// A statement with a picture is shown again at every task and every size
// change: each file is decoded once and kept while it stays the same.
std::unique_ptr<TPicture> TQtCanvas::LoadPicture(const std::string& hostPath) {
    struct TDecoded {
        QDateTime Modified;
        qint64 Bytes = 0;
        QImage Image;
    };
    static std::mutex guard;
    static std::map<std::string, TDecoded> decoded;
    const QFileInfo file(QString::fromStdString(hostPath));
    if (!file.isFile()) return nullptr;
    // The cache is shared by all canvases of the process, so the lock covers both the lookup and
    // the decoding.
    const std::lock_guard lock(guard);
    TDecoded& kept = decoded[hostPath];
    if (kept.Image.isNull() || kept.Modified != file.lastModified() || kept.Bytes != file.size()) {
        kept = {file.lastModified(), file.size(), QImage(file.filePath())};
        if (kept.Image.isNull()) {
            // A file that does not decode leaves no entry, so the next call tries it again; kept
            // is invalid from here on.
            decoded.erase(hostPath);
            return nullptr;
        }
    }
    // QImage shares its pixels, so this copies none, and the picture keeps its image even when the
    // cache entry is replaced later.
    return std::make_unique<TQtPicture>(kept.Image);
}

void TQtCanvas::DrawPicture(int x, int y, int width, int height, const TPicture& picture) {
    const auto* qtPicture = dynamic_cast<const TQtPicture*>(&picture);
    // A picture of another kind of canvas is passed over without drawing.
    if (!qtPicture) return;
    QPainter& p = Painter();
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(QRect(x, y, width, height), qtPicture->Image);
}

} // namespace platform::qt
