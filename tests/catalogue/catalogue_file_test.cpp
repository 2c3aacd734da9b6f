/*
 * These tests pin down how catalogue text becomes topic trees, and the exact message given for
 * text that breaks the format. Most hand a string straight to ParseCatalogue, so they need no
 * files, and compare either the returned structure or the text of the error. The last two go
 * through the data directory instead, a setting that outlives a single call, so each sets it
 * before reading and sets it again at its end.
 */
#include "catalogue/catalogue_file.h"
#include "platform/files.h"
#include "platform/test_support.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using platform::Cp;
using platform::MessageOf;

// Two spaces of indent make one level, and help: and gra: lines belong to the topic above them,
// one step further right. The first topic line ends in \r\n while the others end in \n, so both
// endings are covered by one text.
const char* const kCatalogue =
    "# comment\n"
    "version: 240|Математика. Тренажёр ЕГЭ\n"
    "\n"
    "[training]\n"
    "0 --- Алгебра\r\n"
    "  help: algebra.hlp\n"
    "  1 A01 Степени\n"
    "    help: A01.hlp\n"
    "    gra: Gra\\A01\\powers.gra\n"
    "    gra: Gra\\A01\\rootsv2.gra\n"
    "  1 A02 Корни\n"
    "0 --- Геометрия\n"
    "[exam]\n"
    "0 ЕГЭ Экзамен\n"
    "  1 A01 Степени\n"
    "    gra: Gra\\A01\\powers.gra\n"
    "  1 A02 Корни\n";

TEST(CatalogueFileTest, ReadsVersionAndBothTrees) {
    const TCatalogueFile file = ParseCatalogue(kCatalogue, "catalogue.txt");
    EXPECT_EQ(file.Version, Cp("240|Математика. Тренажёр ЕГЭ"));
    // The size is asserted, not just expected, because the lines below index into the vector and
    // must not run on a shorter one.
    ASSERT_EQ(file.Training.size(), 4u);
    // The expected heading has no trailing \r, although its line in the text ends in \r\n.
    EXPECT_EQ(file.Training[0].Heading, Cp("0 --- Алгебра"));
    EXPECT_EQ(file.Training[0].HelpName, "algebra.hlp");
    EXPECT_EQ(file.Training[1].Level, 1);
    EXPECT_EQ(file.Training[1].Grammars, (std::vector<std::string>{"Gra\\A01\\powers.gra", "Gra\\A01\\rootsv2.gra"}));
    EXPECT_TRUE(file.Training[2].Grammars.empty());
    EXPECT_EQ(file.Training[3].Level, 0);
    // The parsed list is flat, with a level on each topic; TopicTree nests it. Here one topic at
    // level 0 is followed by two at level 1, giving one root with two children.
    const auto exam = TopicTree(file.Exam);
    ASSERT_EQ(exam.size(), 1u);
    ASSERT_EQ(exam[0].Children.size(), 2u);
    EXPECT_EQ(exam[0].Children[1].Entry.Heading, Cp("1 A02 Корни"));
}

TEST(CatalogueFileTest, MalformedLinesAreNamed) {
    // The file name in the message is the second argument of ParseCatalogue, and the fault follows
    // on a new line.
    const std::string base = "Не найден или неправильно раскодирован файл catalogue.txt !!!\n";
    // Line numbers count from 1 and include the version and section lines. The first topic must be
    // at level 0, and "    1 B" after "0 A" fails because it jumps from level 0 to 2. Where a
    // topic is too deep and a gra: line follows it, the earlier line is the one reported. Grades
    // must rise strictly, so 30 30 80 is refused.
    struct TCase {
        const char* Text;
        const char* Fault;
    } const cases[] = {
        {"[training]\n0 A\n", "нет строки version:"},
        {"version: 1|x\n0 A\n", "Строка 2: тема вне разделов [training] и [exam]"},
        {"version: 1|x\n[other]\n", "Строка 2: неизвестный раздел"},
        {"version: 1|x\n[training]\n 0 A\n", "Строка 3: отступ не кратен двум пробелам"},
        {"version: 1|x\n[training]\n0 A\n    1 B\n", "Строка 4: тема глубже предыдущей больше чем на уровень"},
        {"version: 1|x\n[training]\n  0 A\n", "Строка 3: тема глубже предыдущей больше чем на уровень"},
        {"version: 1|x\n[training]\ngra: a.gra\n", "Строка 3: help: или gra: без темы"},
        {"version: 1|x\n[training]\n  0 A\n  gra: a.gra\n", "Строка 3: тема глубже предыдущей больше чем на уровень"},
        {"version: 1|x\n[training]\n0 A\ngra: a.gra\n", "Строка 4: help: или gra: должна стоять правее своей темы"},
        {"version: 1|x\n[training]\n0 A\n  help: a\n  help: b\n", "Строка 5: у темы второй файл помощи"},
        {"version: 1|x\n[training]\n0 A\n  gra:\n", "Строка 4: пустое имя файла"},
        {"version: 1|x\n[training]\n0 A \xe2\x88\x9e\n", "Строка 3: символ вне кодовой страницы 1251"},
        {"version: 1|x\n[training]\n0 A\n  gra: Gra\\..\\..\\Keys.txt\n", "Строка 4: путь ведёт за пределы дерева данных"},
        {"version: 1|x\n[exam]\n0 A\n  gra: +../x.gra\n", "Строка 4: путь ведёт за пределы дерева данных"},
        {"version: 1|x\n[training]\n0 A\n  gra: /etc/passwd\n", "Строка 4: путь ведёт за пределы дерева данных"},
        {"version: 1|x\n[training]\n0 A\n  help: \\x.hlp\n", "Строка 4: путь ведёт за пределы дерева данных"},
        {"version: 1|x\n[training]\n0 A\n  help: ..\\..\\x.hlp\n", "Строка 4: путь ведёт за пределы дерева данных"},
        {"version: 1|x\ngrade: 30 55\n", "Строка 2: grade: ждёт три числа от 1 до 100 по возрастанию"},
        {"version: 1|x\ngrade: 30 30 80\n", "Строка 2: grade: ждёт три числа от 1 до 100 по возрастанию"},
        {"version: 1|x\ngrade: 30 55 101\n", "Строка 2: grade: ждёт три числа от 1 до 100 по возрастанию"},
        {"version: 1|x\ngrade: 30 55 80 90\n", "Строка 2: grade: ждёт три числа от 1 до 100 по возрастанию"},
        {"version: 1|x\ngrade: 30 5x 80\n", "Строка 2: grade: ждёт три числа от 1 до 100 по возрастанию"},
    };
    for (const auto& c : cases) EXPECT_EQ(MessageOf([&] { ParseCatalogue(c.Text, "catalogue.txt"); }), base + c.Fault) << c.Text;
}

TEST(CatalogueFileTest, GradeThresholdsAreTheTeachersOrNone) {
    // Without a grade: line the optional stays empty, so callers can tell that no thresholds were
    // given.
    EXPECT_FALSE(ParseCatalogue(kCatalogue, "c").GradeThresholds);
    // Repeated and trailing spaces are accepted, and 100 is still inside the range.
    const auto grades = ParseCatalogue("version: 1|x\ngrade:  20 50  100 \n", "c").GradeThresholds;
    ASSERT_TRUE(grades);
    EXPECT_EQ(*grades, (std::array<int, 3>{20, 50, 100}));
}

TEST(CatalogueFileTest, TooManyTopics) {
    std::string text = "version: 1|x\n[training]\n";
    for (int i = 0; i <= 100; ++i) text += "0 A" + std::to_string(i) + "\n";
    EXPECT_NE(MessageOf([&] { ParseCatalogue(text, "c"); }).find("Строка 103: больше 100 тем в дереве"), std::string::npos);
}

TEST(CatalogueFileTest, SizeBounds) {
    const std::string base = "Не найден или неправильно раскодирован файл c !!!\n";
    const std::string head = "version: 1|x\n[training]\n0 A\n";
    // The prefix counts towards the limit: 7 bytes before the name and 1000 in it make a line of
    // 1007.
    EXPECT_EQ(MessageOf([&] { ParseCatalogue(head + "  gra: " + std::string(1000, 'x') + "\n", "c"); }),
              base + "Строка 4: строка длиннее 1000 байт");
    // The added # line is also longer than 1000 bytes, yet the size of the whole text is what must
    // be reported, so that check has to come before the one on line length.
    EXPECT_EQ(MessageOf([&] { ParseCatalogue(head + std::string(kMaxCatalogueSize, '#'), "c"); }), base + "файл больше 1 МБ");
}

TEST(CatalogueFileTest, MissingFile) {
    platform::SetDataDirectory("/nonexistent-orbelin");
    EXPECT_EQ(MessageOf([] { GetVer(); }),
              "Не найден или неправильно раскодирован файл catalogue.txt !!!\nфайл не найден или не читается");
    platform::SetDataDirectory("");
}

// The catalogues of the content folder read without a fault.
TEST(CatalogueFileTest, ContentCataloguesParse) {
    const char* source = std::getenv("ORBELIN_SOURCE_DIR");
    // The variable must be set in the environment; without it the test fails rather than being
    // skipped.
    ASSERT_NE(source, nullptr);
    for (const char* subject : {"math", "russian"}) {
        platform::SetDataDirectory(std::string(source) + "/content/" + subject);
        // A subject folder without a catalogue is passed over, not counted as a failure.
        if (!platform::FileExists(kCatalogueFileName)) continue;
        EXPECT_NO_THROW(FillTreeViewForKelt()) << subject;
        EXPECT_FALSE(FillTreeViewForVorbit().empty()) << subject;
    }
    platform::SetDataDirectory("");
}

} // namespace
