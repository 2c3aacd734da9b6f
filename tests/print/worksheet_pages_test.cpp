#include "tools/worksheet_pages.h"

#include <gtest/gtest.h>

namespace {

// Pages of 100 pixels below which 10 stay for the footer.
constexpr int kPage = 100, kFooter = 10;

TPaperBlock Block(std::vector<int> rows, const char* footer = "v1") {
    TPaperBlock block;
    for (int height : rows) block.Add(height, {});
    block.Footer = QString::fromLatin1(footer);
    return block;
}

TPaperBlock Heading(int height) {
    TPaperBlock block = Block({height});
    block.KeepWithNext = true;
    return block;
}

struct TCase {
    const char* Name;
    std::vector<TPaperBlock> Blocks;
    // Page of each block's first and last row.
    std::vector<std::pair<int, int>> Pages;
};

// A block that does not fit goes to the next page whole; a heading goes
// with it (or with the first row of a block that may split); only a block
// taller than a page breaks where it may not.
TEST(WorksheetPagesTest, BlocksKeepTogether) {
    auto splitting = Block({20, 20, 20, 20});
    splitting.Splits = true;
    auto newPage = Block({10});
    newPage.NewPage = true;
    const std::vector<TCase> cases = {
        {"fits", {Block({40}), Block({40})}, {{0, 0}, {0, 0}}},
        {"moves whole", {Block({50}), Block({30, 20})}, {{0, 0}, {1, 1}}},
        {"heading moves along", {Block({60}), Heading(10), Block({30})}, {{0, 0}, {1, 1}, {1, 1}}},
        {"heading keeps a first row", {Block({50}), Heading(10), splitting}, {{0, 0}, {0, 0}, {0, 1}}},
        {"heading without room for a row", {Block({65}), Heading(10), splitting}, {{0, 0}, {1, 1}, {1, 1}}},
        {"too tall breaks", {Block({10}), Block({60, 60})}, {{0, 0}, {1, 2}}},
        {"new page", {Block({10}), newPage}, {{0, 0}, {1, 1}}},
        {"other footer", {Block({10}), Block({10}, "v2")}, {{0, 0}, {1, 1}}},
    };
    for (const TCase& c : cases) {
        TPaperPages pages(kPage, kFooter);
        pages.Place(c.Blocks);
        for (std::size_t b = 0; b < c.Blocks.size(); ++b) {
            EXPECT_EQ(pages.Placed(c.Blocks[b].Rows.front()).Page, c.Pages[b].first) << c.Name << ", block " << b;
            EXPECT_EQ(pages.Placed(c.Blocks[b].Rows.back()).Page, c.Pages[b].second) << c.Name << ", block " << b;
        }
    }
}

// Page numbers count within a footer's run: each variant from 1.
TEST(WorksheetPagesTest, NumbersRestartWithTheFooter) {
    const std::vector<TPaperBlock> blocks = {Block({80}), Block({80}), Block({80}, "v2")};
    TPaperPages pages(kPage, kFooter);
    pages.Place(blocks);
    EXPECT_EQ(pages.PageCount(), 3);
    EXPECT_EQ(pages.Placed(blocks[1].Rows[0]).Number, 2);
    EXPECT_EQ(pages.Placed(blocks[2].Rows[0]).Number, 1);
    EXPECT_EQ(pages.Placed(blocks[2].Rows[0]).Y, 0);
}

} // namespace
