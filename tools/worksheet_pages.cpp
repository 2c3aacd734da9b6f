/*
 * Spreads blocks of rows over pages from top to bottom and later paints them. Place walks the
 * blocks in order, opens pages as needed and records for each row its page and top; Output then
 * replays those records through each row's closure. The records hold pointers to the rows, so the
 * blocks must stay alive and unchanged from Place until Output is done.
 */
#include "tools/worksheet_pages.h"

#include "print/qt/pdf_pages.h"

#include <QPainter>
#include <numeric>

// The gap is the starting value of the sum: rows of 40 and 60 with a gap of 20 give 120.
int TPaperBlock::Height() const {
    return std::accumulate(Rows.begin(), Rows.end(), Gap, [](int sum, const TPaperRow& row) { return sum + row.Height; });
}

TPaperPages::TPaperPages(int pageHeight, int footerHeight) : Bottom(pageHeight - footerHeight) {}

void TPaperPages::StartPage(const QString& footer) {
    // Only the last page is compared, so a new footer text starts again from 1.
    const int number = !Pages.empty() && Pages.back().Footer == footer ? Pages.back().Number + 1 : 1;
    Pages.push_back({{}, footer, number});
    Y = 0;
}

// What must fit below a block for it to stay on this page: a heading
// takes its block along, or that block's first row when it splits.
int TPaperPages::NeededAfter(const std::vector<TPaperBlock>& blocks, std::size_t i) const {
    int needed = blocks[i].Height();
    // Follows a chain of headings up to the first block that is not one, or to a block that opens
    // its own page anyway.
    for (std::size_t k = i; blocks[k].KeepWithNext && k + 1 < blocks.size() && !blocks[k + 1].NewPage; ++k) {
        const TPaperBlock& next = blocks[k + 1];
        needed += next.Splits && !next.Rows.empty() ? next.Rows.front().Height : next.Height();
        if (!next.KeepWithNext) break;
    }
    return needed;
}

void TPaperPages::Place(const std::vector<TPaperBlock>& blocks) {
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const TPaperBlock& block = blocks[i];
        const bool pageIsEmpty = Pages.empty() || Pages.back().Rows.empty();
        if (Pages.empty() || block.NewPage || block.Footer != Pages.back().Footer) StartPage(block.Footer);
        else if (!pageIsEmpty && !block.Splits && !Fits(NeededAfter(blocks, i))) StartPage(block.Footer);
        for (const TPaperRow& row : block.Rows) {
            // Only a block taller than a page breaks when it may not.
            if (!Fits(row.Height) && !Pages.back().Rows.empty()) StartPage(block.Footer);
            Pages.back().Rows.push_back({&row, Y});
            Y += row.Height;
        }
        // Added without a check: if it passes the bottom, the next row finds no room and opens a
        // page.
        Y += block.Gap;
    }
}

// Compares addresses, so a copy of a placed row is not found.
TPaperPages::TPlacement TPaperPages::Placed(const TPaperRow& row) const {
    for (std::size_t p = 0; p < Pages.size(); ++p)
        for (const TPlaced& placed : Pages[p].Rows)
            if (placed.Row == &row) return {static_cast<int>(p), placed.Y, Pages[p].Number};
    return {};
}

void TPaperPages::Output(TPdfPages& pdf,
                         const std::function<void(QPainter&, const QString& footer, int page)>& footer) const {
    for (const TPage& page : Pages)
        pdf.OutputPage([&](QPainter& painter) {
            for (const TPlaced& placed : page.Rows) placed.Row->Draw(painter, placed.Y);
            footer(painter, page.Footer, page.Number);
        });
}
