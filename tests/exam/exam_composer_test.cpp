/*
 * Tests how an exam is put together from a catalogue's exam tree: topics become list entries, each
 * entry picks one of its candidate grammars in rotation, and the chosen grammar yields a task.
 * Some tests parse a small tree written in place, others read a fixture directory that also holds
 * the grammar files. Rotation lasts as long as its composer, so tests that count uses compose
 * several exams with a single one. The random seed is fixed before each test.
 */
#include "catalogue/catalogue_file.h"
#include "exam/exam_composer.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/test_support.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

using platform::Cp;
using platform::MessageOf;

std::string Fixture(const std::string& subject) { return std::string(ORBELIN_EXAM_TEST_DATA) + "/" + subject; }

// The exam tree of a catalogue text (UTF-8).
std::vector<TopicEntry> ExamTree(const std::string& catalogue) {
    // Supplies the version line, so that the tests can give just the [exam] section.
    return ParseCatalogue("version: 1|x\n" + catalogue, "test").Exam;
}

class ExamComposerTest : public ::testing::Test {
protected:
    void SetUp() override { platform::FixRandomSeed(11); }

    // The composer of a fixture tree, its data directory made current.
    TExamComposer Fixed(const std::string& subject) {
        // Must come before ReadCatalogue, which takes no path. The setting outlives the composer,
        // and grammar files named in the tree are found through it too.
        platform::SetDataDirectory(Fixture(subject));
        return TExamComposer(ReadCatalogue().Exam);
    }
};

std::vector<std::string> Grammars(const TGrammatiksTeacher& exam) {
    std::vector<std::string> names;
    for (const TExamTask& task : exam.Tasks) names.push_back(task.Grammar);
    return names;
}

TEST_F(ExamComposerTest, ListMergesEqualTextsAndCandidatesFollowTheBranch) {
    // Tree positions count the root as 0: the first A01 is 1, its branch 2, the second A01 3 and
    // A02 4.
    TExamComposer composer(ExamTree("[exam]\n0 ЕГЭ\n  1 A01 Первая\n    gra: a.gra\n    2 A01 Ветка\n      gra: b.gra\n"
                                    "  1 A01 Первая\n    gra: c.gra\n  1 A02 Вторая\n"));
    composer.AddEntry(composer.Tree()[1].Heading, 1);
    composer.AddEntry(composer.Tree()[3].Heading, 3);
    composer.AddEntry(composer.Tree()[4].Heading, 4);
    ASSERT_EQ(composer.List().size(), 2u);
    // Entries 1 and 3 have the same heading and became one with a count of 2, which leaves A02 as
    // the second entry.
    EXPECT_EQ(composer.List()[0].Count, 2);
    EXPECT_EQ(composer.List()[1].Number, 2);
    const auto candidates = composer.Candidates(1);
    ASSERT_EQ(candidates.size(), 2u); // its own and its child's, not the next sibling's
    EXPECT_EQ(candidates[1].GrammarFile, "b.gra");
    EXPECT_EQ(candidates[1].NodeText, composer.Tree()[2].Heading);
    // A02 names no grammar and has no children.
    EXPECT_TRUE(composer.Candidates(4).empty());
}

TEST_F(ExamComposerTest, ComposesOneTaskPerTopicInTreeOrder) {
    TExamComposer composer = Fixed("math");
    std::vector<int> progress;
    // Packs both numbers into one, which works while the total is below 10: 13 means 1 of 3 done.
    composer.SetProgress([&](int done, int total) { progress.push_back(done * 10 + total); });
    TGrammatiksTeacher exam;
    composer.ComposeAll(exam);
    ASSERT_EQ(exam.Tasks.size(), 3u);
    EXPECT_EQ(exam.TaskCount, 3);
    EXPECT_EQ(exam.CountSum, 3);
    EXPECT_EQ(exam.Tasks[1].Code, "A02");
    EXPECT_EQ(platform::ToUtf8(exam.Tasks[1].Text), "Вычтите 1 из 10.");
    ASSERT_EQ(exam.Tasks[1].Answers.Answers.size(), 1u);
    EXPECT_EQ(exam.Tasks[1].Answers.Answers[0].Value, "9");
    EXPECT_EQ(exam.Tasks[2].Code, "B01");
    EXPECT_EQ(exam.Tasks[2].Grammar, "Gra\\prod.gra"); // loaded without its "+"
    // Progress is reported once before the first task (0 of 3) and then after each task.
    EXPECT_EQ(progress, (std::vector<int>{3, 13, 23, 33}));
    // ComposeAll fills the list itself and leaves it empty, so the next call starts afresh.
    EXPECT_TRUE(composer.List().empty());
}

TEST_F(ExamComposerTest, GrammarsRotateFromOneExamToTheNext) {
    // Created outside the loop, because a new composer for each exam would start the rotation
    // again.
    TExamComposer composer = Fixed("math");
    std::map<std::string, int> used;
    for (int exam = 0; exam < 3; ++exam) {
        TGrammatiksTeacher tasks;
        composer.ComposeAll(tasks);
        ++used[tasks.Tasks[0].Grammar];
    }
    EXPECT_EQ(used, (std::map<std::string, int>{{"Gra\\sum1.gra", 1}, {"Gra\\sum2.gra", 1}, {"Gra\\sum3.gra", 1}}));
    // Uses takes the entry's place in the list and the grammar's place among its candidates; the
    // counts stay after the list is emptied.
    for (int p = 0; p < 3; ++p) EXPECT_EQ(composer.Uses(0, p), 1);
}

// The rotation goes on past any count of uses: one grammar and three.
TEST_F(ExamComposerTest, GrammarsRotatePastAThousandUses) {
    TExamComposer composer = Fixed("math");
    // Generate makes tasks for just the entries added here. 1002 tasks over three grammars give
    // 334 each, while the single grammar of the other entry takes all 1002.
    composer.AddEntry(composer.Tree()[1].Heading, 1, 1002);
    composer.AddEntry(composer.Tree()[3].Heading, 3, 1002);
    TGrammatiksTeacher exam;
    composer.Generate(exam);
    EXPECT_EQ(exam.Tasks.size(), 2004u);
    for (int p = 0; p < 3; ++p) EXPECT_EQ(composer.Uses(0, p), 334);
    EXPECT_EQ(composer.Uses(1, 0), 1002);
}

// Entry i reads the weights of training topic i + 1.
TEST_F(ExamComposerTest, AHeavierGrammarComesAsOftenAsItWeighs) {
    TExamComposer composer = Fixed("math");
    std::vector<int> asked;
    // Weights 2, 1 and 1 add up to 4, so four exams make one full round, in which the first
    // grammar comes twice.
    composer.SetWeights([&](int topic, int position) {
        asked.push_back(topic);
        return topic == 1 && position == 0 ? 2 : 1;
    });
    std::map<std::string, int> used;
    for (int exam = 0; exam < 4; ++exam) {
        TGrammatiksTeacher tasks;
        composer.ComposeAll(tasks);
        ++used[tasks.Tasks[0].Grammar];
    }
    EXPECT_EQ(used, (std::map<std::string, int>{{"Gra\\sum1.gra", 2}, {"Gra\\sum2.gra", 1}, {"Gra\\sum3.gra", 1}}));
    EXPECT_EQ(asked.front(), 1);
}

TEST_F(ExamComposerTest, TasksAfterTheFirstA28TaskShareItsText) {
    TExamComposer composer = Fixed("russian");
    composer.SetRussian(true);
    std::map<std::string, int> texts;
    for (int exam = 0; exam < 4; ++exam) {
        TGrammatiksTeacher tasks;
        composer.ComposeAll(tasks);
        const std::vector<std::string> names = Grammars(tasks);
        ASSERT_EQ(names.size(), 4u);
        // The last four characters are ".gra", so the fifth from the end is the text's digit: '2'
        // in Gra\A28text2.gra.
        const char text = names[1][names[1].size() - 5]; // Gra\A28textN.gra
        // The task before A28 is left out of the comparison; only those after it are tied to the
        // text.
        EXPECT_EQ(names[2], std::string("Gra\\B02text") + text + ".gra");
        EXPECT_EQ(names[3], std::string("Gra\\C01text") + text + ".gra");
        ++texts[names[1]];
    }
    // Without this, a composer that used the same text every time would pass as well.
    EXPECT_EQ(texts.size(), 2u); // both texts came up
}

// B02 has a third grammar: the rotation reaches it within three exams
// unless the A28 text position holds it to the first two.
TEST_F(ExamComposerTest, OnlyTheRussianEditionHoldsTheListsToTheText) {
    platform::SetDataDirectory(Fixture("russian"));
    for (const bool russian : {false, true}) {
        TExamComposer composer(ExamTree("[exam]\n0 ЕГЭ\n  1 A28 Текст\n    gra: Gra\\A28text1.gra\n    gra: Gra\\A28text2.gra\n"
                                        "  1 B02 Три\n    gra: Gra\\B02text1.gra\n    gra: Gra\\B02text2.gra\n"
                                        "    gra: Gra\\stress1.gra\n"));
        composer.SetRussian(russian);
        int third = 0;
        // B02 has three grammars, so three exams are just enough for a free rotation to reach the
        // last one once.
        for (int exam = 0; exam < 3; ++exam) {
            TGrammatiksTeacher tasks;
            composer.ComposeAll(tasks);
            third += tasks.Tasks[1].Grammar == "Gra\\stress1.gra";
        }
        EXPECT_EQ(third, russian ? 0 : 1) << (russian ? "Russian" : "other");
    }
}

TEST_F(ExamComposerTest, AFailureEndsTheGenerationAndKeepsThePreviousExam) {
    platform::SetDataDirectory(Fixture("russian"));
    // In the first two cases a good topic comes before the bad one, so the failure strikes when
    // one task could already have been made. The third tree has a root and no topics.
    const std::pair<const char*, const char*> cases[] = {
        {"[exam]\n0 ЕГЭ\n  1 A01 Есть\n    gra: Gra\\stress1.gra\n  1 A02 Нет файла\n    gra: Gra\\missing.gra\n",
         "Не найден файл: Gra\\missing.gra"},
        {"[exam]\n0 ЕГЭ\n  1 A01 Есть\n    gra: Gra\\stress1.gra\n  1 A02 Пусто\n",
         "У темы экзамена нет ни одной грамматики: 1 A02 Пусто"},
        {"[exam]\n0 ЕГЭ\n", "В дереве экзамена нет ни одной темы"},
    };
    for (const auto& [catalogue, message] : cases) {
        TExamComposer composer(ExamTree(catalogue));
        TGrammatiksTeacher exam;
        // A recognisable old exam, which must come through the failed call unchanged.
        exam.Tasks.resize(1);
        exam.Tasks[0].Code = "old";
        EXPECT_EQ(MessageOf([&] { composer.ComposeAll(exam); }), message);
        ASSERT_EQ(exam.Tasks.size(), 1u);
        EXPECT_EQ(exam.Tasks[0].Code, "old");
        // The list is emptied on failure too, so entries of the failed exam cannot leak into the
        // next.
        EXPECT_TRUE(composer.List().empty());
    }
}

// The second text leaves a shorter list after A28 without a grammar.
TEST_F(ExamComposerTest, AListShorterThanTheTextPositionFails) {
    platform::SetDataDirectory(Fixture("russian"));
    TExamComposer composer(ExamTree("[exam]\n0 ЕГЭ\n  1 A28 Текст\n    gra: Gra\\A28text1.gra\n    gra: Gra\\A28text2.gra\n"
                                    "  1 B02 Короче\n    gra: Gra\\B02text1.gra\n"));
    composer.SetRussian(true);
    std::vector<std::string> messages;
    // Two runs of one composer go through both texts: with the first, B02 has its grammar; with
    // the second, it has none at that position.
    for (int run = 0; run < 2; ++run) {
        TGrammatiksTeacher exam;
        messages.push_back(MessageOf([&] { composer.ComposeAll(exam); }));
    }
    // Which text comes first is left to chance, so the messages are compared in sorted order. "no
    // error" is what MessageOf gives when nothing was thrown, and its Latin letters sort before
    // the Cyrillic ones.
    std::sort(messages.begin(), messages.end());
    EXPECT_EQ(messages, (std::vector<std::string>{"no error", "У темы экзамена нет грамматики для текста номер 2: 1 B02 Короче"}));
}

} // namespace
