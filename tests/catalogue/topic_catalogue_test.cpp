/*
 * Checks how the topic catalogue turns a selected node into a grammar to run. The entries form a
 * flat list in tree order, where a branch is a node plus the deeper entries right after it.
 * SetCurrent marks a node, Confirm turns it into the range First to Last, and ChooseGrammar then
 * draws from that range, so the tests make the calls in this order. Weights in the file names
 * steer the draw, and a missing help name is taken from an entry higher up.
 */
#include "catalogue/topic_catalogue.h"
#include "platform/random.h"
#include "platform/test_support.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using platform::Cp;
using platform::MessageOf;

// 0 part (help p.hlp)
//   1 topic one (help t1.hlp)
//     2 leaf
//   3 topic two, documents only
//     4 leaf, documents only
//   5 topic three
// 6 other part
std::vector<TopicEntry> Entries() {
    // The last field is the level and the first the help name. The number opening a heading is the
    // points for the topic; the final entry has a letter there to provoke a read error.
    return {
        {"p.hlp", Cp("0 --- Часть"), {}, 0},
        {"t1.hlp", "1 A01 one", {"a.gra", "bv2.gra"}, 1},
        {"", "2 A02 leaf", {"c.gra"}, 2},
        {"", "1 A03 two", {"x.doc"}, 1},
        {"", "1 A04 leaf", {"y.DOC"}, 2},
        {"", "3 A05 three", {"d.gra"}, 1},
        {"", "x A06 bad points", {}, 0},
    };
}

TEST(TopicCatalogueTest, Weights) {
    struct TCase {
        const char* Name;
        int Weight;
    } const cases[] = {{"a.gra", 1}, {"av1.gra", 1}, {"av2.gra", 2}, {"av9.gra", 9}, {"aV3.gra", 1}, {"v5.gra", 5}, {".gra", 1}};
    // A digit counts as a weight when it follows a small v right before the extension. So av9.gra
    // weighs 9, while aV3.gra and a name without a digit weigh 1.
    for (const auto& c : cases) EXPECT_EQ(TTopicCatalogue::GrammarWeight(c.Name), c.Weight) << c.Name;
}

TEST(TopicCatalogueTest, WeightTwoIsPickedTwiceAsOften) {
    platform::SeedRandom(2024);
    TTopicCatalogue catalogue(Entries());
    std::map<std::string, int> picked;
    // The weights 1 and 2 add up to 3, so 300 picks make 100 full rounds: 200 for bv2.gra and 100
    // for a.gra. Exact equality would not hold for independent random draws.
    for (int i = 0; i < 300; ++i) ++picked[catalogue.PickGrammar(1)];
    EXPECT_EQ(picked["bv2.gra"], 200);
    EXPECT_EQ(picked["a.gra"], 100);
    EXPECT_EQ(catalogue.PickGrammar(0), Cp("Нет Грамматик"));
}

TEST(TopicCatalogueTest, ConfirmSelectsTheBranch) {
    TTopicCatalogue catalogue(Entries());
    EXPECT_FALSE(catalogue.Confirm());
    EXPECT_EQ(catalogue.First(), -10);
    struct TCase {
        // Entry 0 spans 0 to 5 because entry 6 is back at level 0; entry 1 ends at 2 because entry
        // 3 is on its own level.
        int Current, First, Last;
    } const cases[] = {{0, 0, 5}, {1, 1, 2}, {2, 2, 2}, {5, 5, 5}, {6, 6, 6}};
    for (const auto& c : cases) {
        catalogue.SetCurrent(c.Current);
        EXPECT_TRUE(catalogue.Confirm());
        EXPECT_EQ(catalogue.First(), c.First) << c.Current;
        EXPECT_EQ(catalogue.Last(), c.Last) << c.Current;
    }
}

TEST(TopicCatalogueTest, ChooseGrammar) {
    TTopicCatalogue catalogue(Entries());
    EXPECT_EQ(MessageOf([&] { catalogue.ChooseGrammar(); }), "Пользователем не выбрана ни одна тема");
    catalogue.SetCurrent(2);
    catalogue.Confirm();
    const SelectGrammatik choice = catalogue.ChooseGrammar();
    EXPECT_EQ(choice.Topic, 2);
    EXPECT_EQ(choice.GrammarFile, "c.gra");
    // The points digit is cut from the heading, but the space after it stays.
    EXPECT_EQ(choice.Title, " A02 leaf");
    EXPECT_EQ(choice.HelpName, "t1.hlp"); // from the parent
    // Entry 5 is at level 1, so its help comes from entry 0. The t1.hlp of entry 1 belongs to a
    // sibling and must not be taken.
    catalogue.SetCurrent(5);
    catalogue.Confirm();
    EXPECT_EQ(catalogue.ChooseGrammar().HelpName, "p.hlp"); // from a more distant ancestor
}

TEST(TopicCatalogueTest, DocumentsOnlyForASingleNode) {
    TTopicCatalogue catalogue(Entries());
    // The branch of entry 3 also holds entry 4, and with more than one node documents do not
    // count. Selected alone, entry 4 does yield its document. The capital extension shows that
    // case is ignored.
    catalogue.SetCurrent(3);
    catalogue.Confirm();
    EXPECT_EQ(MessageOf([&] { catalogue.ChooseGrammar(); }), "В этом файле меню в выбранной теме нет подключённых грамматик");
    catalogue.SetCurrent(4);
    catalogue.Confirm();
    EXPECT_EQ(catalogue.ChooseGrammar().GrammarFile, "y.DOC");
}

TEST(TopicCatalogueTest, CodeAndPoints) {
    TTopicCatalogue catalogue(Entries());
    std::vector<std::string> errors;
    catalogue.SetErrorHandler([&](const std::string& message) { errors.push_back(platform::ToUtf8(message)); });
    EXPECT_EQ(catalogue.TopicCount(), 7);
    EXPECT_EQ(catalogue.TopicCode(5), "A05 three");
    EXPECT_EQ(catalogue.TopicCode(-1), "");
    EXPECT_EQ(catalogue.TopicPoints(5), 3);
    // An index of -1 means no topic and gives 0 silently, whereas unreadable points give 0 and one
    // call of the handler.
    EXPECT_EQ(catalogue.TopicPoints(-1), 0);
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(catalogue.TopicPoints(6), 0);
    EXPECT_EQ(errors, std::vector<std::string>{"Ошибка чтения баллов за тему"});
}

} // namespace
