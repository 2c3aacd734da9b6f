/*
 * Checks the statistics file, which holds four lines a row (code, name and two counts), enciphered
 * with a key and stored with CR LF line ends. The helpers build such bytes from plain text, so the
 * encoder is compared with an independent result and the decoder can be fed malformed rows. The
 * later tests go through real files and check which names a save writes and which leftover
 * temporaries it clears.
 */
#include "stats/st1_file.h"

#include "platform/error.h"
#include "platform/files.h"
#include "platform/test_support.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <chrono>

#include <filesystem>
#include <fstream>

using platform::Cp;

namespace {

const std::string kKey = "Zq7\nKm";

// Enciphers first and then puts a carriage return before each line feed of the result. The other
// way round, the returns would be enciphered along with the text.
std::string StoredForm(const std::string& plain) {
    std::string stored;
    for (char c : CipherStatText(plain, kKey)) {
        if (c == '\n') stored += '\r';
        stored += c;
    }
    return stored;
}

// Turns the exception into its message so that cases compare as strings; "accepted" differs from
// the expected message, so a malformed text that decodes fails the test.
std::string FormatError(const std::string& bytes) {
    try {
        DecodeStatFile(bytes, kKey);
    } catch (const TError& e) {
        return e.Message();
    }
    return "accepted";
}

} // namespace

TEST(StatFile, WritesFourEncipheredLinesPerRowWithCrLf) {
    const std::vector<TStatRow> rows = {{"A01", Cp("Дроби"), 3, 0}, {"B12", "x", 0, 12}};
    const std::string plain = "A01\n" + Cp("Дроби") + "\n3\n0\nB12\nx\n0\n12\n";
    EXPECT_EQ(EncodeStatFile(rows, kKey), StoredForm(plain));
    // The same call with the same key undoes the cipher, so there is no separate function to
    // decipher.
    EXPECT_EQ(CipherStatText(CipherStatText(plain, kKey), kKey), plain);
}

TEST(StatFile, ReadsBackWhatItWrote) {
    std::vector<TStatRow> rows;
    // The counts i and 2 * i differ from row 1 on, so reading them in the wrong order would show.
    for (int i = 0; i < 12; ++i) rows.push_back({"C" + std::to_string(10 + i), Cp("Тема ") + std::to_string(i), i, 2 * i});
    const TStatFileContents read = DecodeStatFile(EncodeStatFile(rows, kKey), kKey);
    EXPECT_EQ(read.Rows, rows);
    // LastRow is an index from zero: 11 for these 12 rows.
    EXPECT_EQ(read.LastRow, rows.size() - 1);
}

TEST(StatFile, RejectsMalformedText) {
    const std::string message = Cp("Неправильный формат файла статистики !");
    const struct {
        const char* name;
        std::string plain;
    } cases[] = {
        {"empty file", ""},
        {"count not a number", "A01\nname\n3x\n0\n"},
        {"empty count", "A01\nname\n\n0\n"},
        {"row cut short", "A01\nname\n3\n"},
        {"last row far from the end", "A01\nname\n3\n0\nB02\nlonger name"},
    };
    // Each case is put in proper stored form first, so the refusal comes from its rows and not
    // from the cipher or the line ends.
    for (const auto& c : cases) EXPECT_EQ(FormatError(StoredForm(c.plain)), message) << c.name;
}

TEST(StatFile, KeepsAHundredRowsOfALongerFile) {
    std::string plain;
    // 105 rows are no error: reading succeeds and keeps kMaxStatRows of them.
    for (int i = 0; i < 105; ++i) plain += "A01\nn\n1\n1\n";
    EXPECT_EQ(DecodeStatFile(StoredForm(plain), kKey).Rows.size(), kMaxStatRows);
}

TEST(StatFile, SavesAndOpensAFile) {
    const auto dir = std::filesystem::temp_directory_path() / "orbelin_stats_test";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "s.st1").string();
    const std::vector<TStatRow> rows = {{"A01", Cp("Дроби"), 1, 2}};
    ASSERT_TRUE(SaveStatFile(path, rows, kKey));
    EXPECT_EQ(OpenStatFile(path, kKey).Rows, rows);
    // A save that fails returns false, while opening an absent file throws, so a caller has to
    // handle the two differently.
    EXPECT_FALSE(SaveStatFile((dir / "missing" / "s.st1").string(), rows, kKey));
    EXPECT_THROW(OpenStatFile((dir / "absent.st1").string(), kKey), TError);
    std::filesystem::remove_all(dir);
}

// The learner's name is written as chosen: another letter case is another
// file, a backslash is part of the name; a save of the trainer cut short
// before is cleared, anyone else's file and a save in flight stay.
TEST(StatFile, SavesExactlyTheChosenName) {
    const platform::TTempDir temp("stats-names");
    const auto& dir = temp.Path();
    const std::vector<TStatRow> rows = {{"A01", "x", 1, 0}};
    // This needs a file system that tells letter case apart; elsewhere Stats.st1 and stats.st1
    // would be the same file.
    std::ofstream(dir / "Stats.st1") << "kept";
    std::ofstream(dir / "old.st1.orbelin-a1b2c3.tmp") << "cut short";
    // The stream above is a temporary closed at the end of its statement, so its write cannot
    // renew the time set here.
    std::filesystem::last_write_time(dir / "old.st1.orbelin-a1b2c3.tmp",
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    // Has the same name pattern as the old one but a fresh time, so age alone must keep it.
    std::ofstream(dir / "now.st1.orbelin-a1b2c3.tmp") << "in flight";
    for (const char* other : {"notes.tmp", "notes.st1.tmp", "x.st1.orbelin-long-suffix.tmp"}) {
        std::ofstream(dir / other) << "not ours";
        // These are as old as the cleared file, so only their names can keep them.
        std::filesystem::last_write_time(dir / other, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    }
    ASSERT_TRUE(SaveStatFile((dir / "stats.st1").string(), rows, kKey));
    ASSERT_TRUE(SaveStatFile((dir / "a\\b.st1").string(), rows, kKey));
    std::string kept;
    std::getline(std::ifstream(dir / "Stats.st1"), kept);
    EXPECT_EQ(kept, "kept");
    EXPECT_EQ(OpenStatFile((dir / "stats.st1").string(), kKey).Rows, rows);
    EXPECT_EQ(OpenStatFile((dir / "a\\b.st1").string(), kKey).Rows, rows);
    // Had the backslash been taken as a separator, the save would have aimed at a folder named a.
    EXPECT_FALSE(std::filesystem::exists(dir / "a"));
    EXPECT_FALSE(std::filesystem::exists(dir / "old.st1.orbelin-a1b2c3.tmp"));
    for (const char* kept : {"now.st1.orbelin-a1b2c3.tmp", "notes.tmp", "notes.st1.tmp", "x.st1.orbelin-long-suffix.tmp"})
        EXPECT_TRUE(std::filesystem::exists(dir / kept)) << kept;
}
