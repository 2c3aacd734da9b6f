/*
 * Measures each text row when it is added, then hands the block a callback that draws it at a
 * given y.
 */
#include "tools/worksheet_style.h"

#include "platform/text.h"

#include <QFontMetrics>
#include <QPainter>

namespace worksheet_style {

QFont Font(int pixels, bool bold) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

int TextRowHeight(const QFont& font, const QString& text, int width) {
    // The very tall rectangle leaves width as the only practical limit, so the height follows from
    // the wrapping.
    return QFontMetrics(font).boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text).height() + 12;
}

// The reference points into the vector, so adding another block may invalidate it.
TPaperBlock& NewPaperBlock(std::vector<TPaperBlock>& blocks, const QString& footer, int gap) {
    blocks.push_back({});
    blocks.back().Footer = footer;
    blocks.back().Gap = gap;
    return blocks.back();
}

void AddTextRow(TPaperBlock& block, const QFont& font, const QString& text, int pageWidth, int x, Qt::Alignment align) {
    const int width = pageWidth - x;
    const int height = TextRowHeight(font, text, width);
    // Copies font and text, so painting doesn't depend on the caller's arguments still existing.
    block.Add(height, [=](QPainter& p, int y) {
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QRect(x, y, width, height), align | Qt::TextWordWrap, text);
    });
}

} // namespace worksheet_style
