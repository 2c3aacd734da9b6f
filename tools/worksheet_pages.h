#pragma once
#include <QString>
#include <functional>
#include <vector>

class QPainter;
class TPdfPages;

// The pieces of a printed sheet and their placing on pages. A block is a
// stack of rows (a line of text, an answer box, a row of the key table);
// a block stays on one page unless it may split or is taller than a page,
// and a heading stays with the block after it.
struct TPaperRow {
    int Height = 0;
    std::function<void(QPainter&, int y)> Draw;
};

struct TPaperBlock {
    std::vector<TPaperRow> Rows;
    bool Splits = false;       // may continue on the next page between rows
    bool KeepWithNext = false; // a heading
    bool NewPage = false;      // starts a page of its own
    QString Footer;            // what the footer of its pages says
    int Gap = 0;               // space below it

    int Height() const;
    void Add(int height, std::function<void(QPainter&, int y)> draw) { Rows.push_back({height, std::move(draw)}); }
};

// Places the blocks on pages of the PDF, each page with its footer: the
// block's footer text and the page's number within that footer's run.
class TPaperPages {
public:
    TPaperPages(int pageHeight, int footerHeight);

    void Place(const std::vector<TPaperBlock>& blocks);
    int PageCount() const { return static_cast<int>(Pages.size()); }
    // Where a placed row went: its page from 0, its top there, the page's
    // number within its footer's run; a page of -1 when it was not placed.
    struct TPlacement {
        int Page = -1;
        int Y = 0;
        int Number = 0;
    };
    TPlacement Placed(const TPaperRow& row) const;
    // Every page into the PDF; footer draws the bottom of each.
    void Output(TPdfPages& pdf, const std::function<void(QPainter&, const QString& footer, int page)>& footer) const;

private:
    struct TPlaced {
        const TPaperRow* Row;
        int Y;
    };
    struct TPage {
        std::vector<TPlaced> Rows;
        QString Footer;
        int Number = 0; // within its footer's run, from 1
    };

    void StartPage(const QString& footer);
    bool Fits(int height) const { return Y + height <= Bottom; }
    int NeededAfter(const std::vector<TPaperBlock>& blocks, std::size_t i) const;

    int Bottom;
    int Y = 0;
    std::vector<TPage> Pages;
};
