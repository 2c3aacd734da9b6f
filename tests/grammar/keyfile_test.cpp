/*
 * Checks the key file reader on small texts and then on the repository's own key file.
 * TKeyFile::Parse takes the text and a name used only in messages here, and reports errors of form
 * with their line; Key is then asked for a name and an expected length and reports a missing key,
 * a wrong length or a zero byte. A text can therefore parse well and still fail when a key is
 * fetched.
 */
#include "platform/keyfile.h"
#include "platform/test_support.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>

namespace {

using platform::MessageOf;
using platform::TKeyFile;

// An indented line continues the hex bytes of the key above it, and hex digits may be in either
// case. Between quotes the value is taken literally, with its spaces and "=".
TEST(KeyFileTest, HexOverSeveralLinesAndQuotedText) {
    const auto file = TKeyFile::Parse("# comment\nA = 01 ff\n  10 Ab\n\nSig = \"a b=c\"\n", "k.txt");
    EXPECT_EQ(file.Key("A", 4), std::string("\x01\xff\x10\xab", 4));
    EXPECT_EQ(file.Key("Sig", 5), "a b=c");
}

TEST(KeyFileTest, MalformedFilesNameTheLine) {
    struct TCase {
        const char* Text;
        const char* Message;
    } const cases[] = {
        {"A = 0g\n", "Неправильный файл ключей k.txt, строка 1: неправильные шестнадцатеричные байты"},
        {"A = 012\n", "Неправильный файл ключей k.txt, строка 1: неправильные шестнадцатеричные байты"},
        {"\n  01 02\n", "Неправильный файл ключей k.txt, строка 2: продолжение без имени ключа"},
        {"A 01\n", "Неправильный файл ключей k.txt, строка 1: ожидается \"имя = значение\""},
        {"S = \"ab\n", "Неправильный файл ключей k.txt, строка 1: не закрыта кавычка"},
        {"A = 01\nA = 02\n", "Неправильный файл ключей k.txt, строка 2: ключ A задан дважды"},
    };
    for (const auto& c : cases) EXPECT_EQ(MessageOf([&] { TKeyFile::Parse(c.Text, "k.txt"); }), c.Message) << c.Text;
}

TEST(KeyFileTest, KeyChecks) {
    // Z has the requested length of 2, so its failure below can only come from the zero byte,
    // which Parse itself accepts.
    const auto file = TKeyFile::Parse("A = 01 02\nZ = 01 00\n", "k.txt");
    EXPECT_EQ(MessageOf([&] { file.Key("B", 2); }), "Нет ключа B в файле ключей k.txt");
    EXPECT_EQ(MessageOf([&] { file.Key("A", 3); }), "Ключ A в файле ключей k.txt имеет длину 2 байт вместо 3");
    EXPECT_EQ(MessageOf([&] { file.Key("Z", 2); }), "Ключ Z в файле ключей k.txt содержит нулевой байт");
    EXPECT_EQ(MessageOf([&] { TKeyFile::Read("/nonexistent/Keys.txt"); }), "Не найден файл ключей /nonexistent/Keys.txt");
}

// The committed key file holds every key the system reads.
TEST(KeyFileTest, RepositoryKeysAreWellFormed) {
    const char* source = std::getenv("ORBELIN_SOURCE_DIR");
    // The test must stop here when the variable is not set, because building a std::string from a
    // null pointer is undefined.
    ASSERT_NE(source, nullptr);
    const auto file = TKeyFile::Read(std::string(source) + "/content/keys.txt");
    // Key already refuses a wrong length or a zero byte, so each call here is a check in itself.
    EXPECT_EQ(file.Key("KeyA", 1001).size(), 1001u);
    EXPECT_EQ(file.Key("KeyB", 318).size(), 318u);
    EXPECT_EQ(file.Key("Signature", 19).size(), 19u);
    // The statistics keys are letters and digits, so their files stay text.
    for (char c : file.Key("stat1", 167)) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << c;
    // This key is held to a narrower set than stat1: upper-case letters fail. The cast is needed
    // because the cctype functions are undefined for negative char values.
    for (char c : file.Key("stat2", 176)) {
        EXPECT_TRUE(std::islower(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c))) << c;
    }
}

} // namespace
