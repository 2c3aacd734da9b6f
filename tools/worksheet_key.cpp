/*
 * Turns the answers of all variants into blocks of a printed table, appended to the same list that
 * the variants' own pages come from. It first measures the widest word of any key to decide how
 * many variants fit side by side, then cuts the variants into bands of that many and gives each
 * band a title and a grid. Nothing is painted here: each row stores a closure that draws it once
 * the pages have been placed.
 */
#include "tools/worksheet_key.h"

#include "tools/worksheet_style.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

using namespace worksheet_style;

void AddKeyTable(std::vector<TPaperBlock>& blocks, const std::vector<TPaperVariant>& variants, const QString& edition,
                 int pageWidth) {
    const QString footer = QString::fromUtf8("Ответы");
    const QFont font = Font(kSmall);
    const QFontMetrics metrics(font);
    // Starts from a heading with a two-digit number, so short keys do not make the columns
    // narrower than their titles.
    int widest = metrics.horizontalAdvance(QString::fromUtf8("Вариант 10"));
    for (const TPaperVariant& v : variants)
        for (const TPaperTask& task : v.Tasks)
            for (const QString& word : Utf(task.Key).split(QLatin1Char(' ')))
                widest = std::max(widest, metrics.horizontalAdvance(word));
    const int cellWidth = widest + 30;
    // The upper bound must not be below 1, so variants may not be empty. With 1900 units of room
    // and cells of 300, six columns fit; four variants bring that down to 4, and each is then
    // widened to 475.
    const std::size_t perBand =
        std::clamp<std::size_t>(static_cast<std::size_t>((pageWidth - kNumberColumn) / cellWidth), 1, variants.size());
    const int width = (pageWidth - kNumberColumn) / static_cast<int>(perBand);
    for (std::size_t first = 0; first < variants.size(); first += perBand) {
        const std::size_t last = std::min(first + perBand, variants.size());
        // Finished before the next block is appended, since growth of the vector may move its
        // elements.
        TPaperBlock& title = NewPaperBlock(blocks, footer, 10);
        title.NewPage = first == 0;
        title.KeepWithNext = true;
        AddTextRow(title, Font(kHeading, true), edition + QString::fromUtf8(". Ответы"), pageWidth);
        // A band goes whole to the next page rather than lose its header
        // row; only a band taller than a page breaks.
        TPaperBlock& table = NewPaperBlock(blocks, footer, 60);
        const auto addRow = [&](const QString& head, const std::vector<QString>& cells, bool bold) {
            // The margins match the drawing below: 8 units on each side of the text and 4 above
            // and below it.
            int height = kGridCell - 20;
            for (const QString& cell : cells) height = std::max(height, TextRowHeight(font, cell, width - 16) + 8);
            // Captures by value, because the row is drawn after this function and its locals are
            // gone.
            table.Add(height, [=](QPainter& p, int y) {
                p.setPen(QPen(Qt::black, 2));
                p.setFont(Font(kSmall, true));
                p.drawRect(0, y, kNumberColumn, height);
                p.drawText(QRect(0, y, kNumberColumn, height), Qt::AlignCenter, head);
                p.setFont(Font(kSmall, bold));
                for (std::size_t c = 0; c < cells.size(); ++c) {
                    const int left = kNumberColumn + static_cast<int>(c) * width;
                    p.drawRect(left, y, width, height);
                    p.drawText(QRect(left + 8, y + 4, width - 16, height - 8),
                               Qt::AlignCenter | Qt::TextWordWrap, cells[c]);
                }
            });
        };
        std::vector<QString> heads;
        for (std::size_t v = first; v < last; ++v) heads.push_back(QString::fromUtf8("Вариант %1").arg(variants[v].Number));
        addRow(QString::fromUtf8("Задание"), heads, true);
        // Rows follow the first variant of the band and match tasks by position; a variant with
        // fewer tasks gets an empty cell.
        for (std::size_t t = 0; t < variants[first].Tasks.size(); ++t) {
            std::vector<QString> cells;
            for (std::size_t v = first; v < last; ++v)
                cells.push_back(t < variants[v].Tasks.size() ? Utf(variants[v].Tasks[t].Key) : QString());
            addRow(Utf(variants[first].Tasks[t].Number), cells, false);
        }
    }
}
