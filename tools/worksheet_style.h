#pragma once
#include "platform/qt/qt_text.h"
#include "tools/worksheet_pages.h"

#include <QFont>
#include <QString>
#include <string>
#include <vector>

// The look of a printed sheet, shared by its parts: sizes in pixels of the
// 300-dpi page (11 pt text, as on an exam paper) and the plain-text rows.
namespace worksheet_style {

inline constexpr int kMarkupSize = 34; // the layout's points, measured at 96 dpi
inline constexpr int kBody = 46;
inline constexpr int kSmall = 38;
inline constexpr int kHeading = 58;
inline constexpr int kTitle = 67;
inline constexpr int kNumberColumn = 170;
inline constexpr int kFooter = 90;
inline constexpr int kRuled = 84;
inline constexpr int kBoxHeight = 100;
inline constexpr int kBoxWidth = 1000;
inline constexpr int kPromptWidth = 620;
inline constexpr int kGridCell = 72;

using platform::qt::Utf;
QFont Font(int pixels, bool bold = false);
// The height of a text wrapped at width, with its gap.
int TextRowHeight(const QFont& font, const QString& text, int width);

TPaperBlock& NewPaperBlock(std::vector<TPaperBlock>& blocks, const QString& footer, int gap = 0);
// A row of plain text from x to the page's right edge.
void AddTextRow(TPaperBlock& block, const QFont& font, const QString& text, int pageWidth, int x = 0,
                Qt::Alignment align = Qt::AlignLeft);

} // namespace worksheet_style
