/*
 * Tests an XOR stream cipher, the file readers built on it and the conversion of source text, all
 * with fixed test keys. A file is a 19-byte signature followed by the body, enciphered as one
 * stream from position zero, and the readers decipher it and split it there. Each CryptTest works
 * in a temporary folder of its own.
 */
#include "grammar/crypt.h"
#include "grammar/source.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"
#include "test_keys.h"

#include <gtest/gtest.h>

namespace {

class CryptTest : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = Dir.File(name);
        // EXPECT is used because ASSERT cannot appear in a function that returns a value.
        EXPECT_TRUE(platform::WriteFileAtomically(path, bytes));
        return path;
    }

    TTempDir Dir{"crypt"};
    TCrypt Crypt{TestKeys()};
};

TEST_F(CryptTest, EncipherTwiceGivesTheText) {
    std::string text;
    // Covers every byte value, zero included, and is longer than both key periods, so each key
    // wraps at least once.
    for (int i = 0; i < 2000; ++i) text += static_cast<char>(i % 256);
    EXPECT_NE(Crypt.Encipher(text), text);
    EXPECT_EQ(Crypt.Encipher(Crypt.Encipher(text)), text);
}

TEST_F(CryptTest, StreamIsBothKeysFromPositionZero) {
    const TCipherKeys keys = TestKeys();
    // Enciphering zeros lays the key stream bare, since XOR with zero changes nothing.
    const std::string zeros(1100, '\0');
    const std::string stream = Crypt.Encipher(zeros);
    // The positions lie on both sides of each wrap. At 1001, for example, KeyA is back at index 0
    // while KeyB is at 47.
    for (std::size_t p : {0u, 317u, 318u, 1000u, 1001u, 1099u})
        EXPECT_EQ(stream[p], static_cast<char>(keys.KeyA[p % 1001] ^ keys.KeyB[p % 318])) << p;
}

TEST_F(CryptTest, HeaderAndBodySplitAtTheSignature) {
    const std::string file = Write("g.gra", Crypt.Encipher(TestKeys().Signature + "body"));
    EXPECT_EQ(Crypt.ReadHeader(file), TestKeys().Signature);
    EXPECT_EQ(Crypt.ReadBody(file), "body");
    EXPECT_EQ(Crypt.ReadVerified(file), "body");
}

TEST_F(CryptTest, ShortFiles) {
    // Nineteen bytes fill the header exactly and leave an empty body. A shorter file is returned
    // whole as the header, without an error.
    const std::string exact = Write("exact", Crypt.Encipher(std::string(19, 'x')));
    EXPECT_EQ(Crypt.ReadHeader(exact), std::string(19, 'x'));
    EXPECT_EQ(Crypt.ReadBody(exact), "");
    const std::string shorter = Write("short", Crypt.Encipher("abc"));
    EXPECT_EQ(Crypt.ReadHeader(shorter), "abc");
    EXPECT_EQ(Crypt.ReadBody(shorter), "");
}

TEST_F(CryptTest, ZeroByteInTheFileIsKept) {
    // A plain byte equal to the stream byte enciphers to zero.
    std::string plain = TestKeys().Signature + "a?b";
    // Index 20 is the question mark, after 19 signature bytes and the letter a. XOR of a byte with
    // itself gives zero.
    plain[20] = Crypt.Encipher(std::string(21, '\0'))[20];
    const std::string file = Write("zero", Crypt.Encipher(plain));
    std::string raw;
    ASSERT_TRUE(platform::ReadFileBytes(file, raw));
    EXPECT_EQ(raw[20], '\0');
    // A reader that treated the file as a zero-terminated string would cut the body short after
    // its first letter.
    EXPECT_EQ(Crypt.ReadBody(file), plain.substr(19));
}

TEST_F(CryptTest, Failures) {
    // A folder, as "HelpForTeam\" for a topic without help, reads like a missing file.
    for (const std::string& unreadable : {Dir.File("missing.gra"), Dir.Path().string(), Dir.Path().string() + "/"}) {
        // Member pointers let each of the three readers meet each unreadable path, and all must
        // report the same message.
        for (const auto& read : {&TCrypt::ReadHeader, &TCrypt::ReadBody, &TCrypt::ReadVerified}) {
            try {
                (Crypt.*read)(unreadable);
                ADD_FAILURE() << unreadable;
            } catch (const TError& e) {
                EXPECT_EQ(e.Message(), platform::Cp("Ошибка открытия файла!"));
            }
        }
    }
    // The false signature is also 19 bytes long, so only its content can cause the rejection.
    const std::string foreign = Write("foreign", Crypt.Encipher("OTHER-SIGNATURE-xyzbody"));
    try {
        Crypt.ReadVerified(foreign);
        ADD_FAILURE();
    } catch (const TError& e) {
        EXPECT_EQ(e.Message(), platform::Cp("Неправильный ключ"));
    }
}

// The trainer's cipher reads the key file of its data tree.
TEST(DataTreeKeysTest, ReadFromTheDataDirectory) {
    TTempDir dir("data-keys");
    platform::SetDataDirectory(dir.File(""));
    // The folder holds no key file yet, so the default constructor must fail.
    EXPECT_THROW(TCrypt(), TError);
    const TCipherKeys keys = TestKeys();
    std::string text = "Signature = \"" + keys.Signature + "\"\n";
    for (const auto& [name, bytes] : {std::pair{"KeyA", keys.KeyA}, std::pair{"KeyB", keys.KeyB}}) {
        text += std::string(name) + " =";
        // Writes each byte as two hex digits, high half first, so 0xA7 becomes " a7". The mask
        // keeps the index within 0 to 15 even where char is signed.
        for (const char c : bytes) text += " " + std::string(1, "0123456789abcdef"[(c >> 4) & 15]) + "0123456789abcdef"[c & 15];
        text += "\n";
    }
    // The relative name resolves to the data directory set above, where the default constructor
    // then finds it.
    ASSERT_TRUE(platform::WriteFileAtomically("Keys.txt", text));
    EXPECT_EQ(TCrypt().Encipher("abc"), TCrypt(keys).Encipher("abc"));
    // The data directory is shared by the whole process, so it is reset before the temporary
    // folder goes away.
    platform::SetDataDirectory("");
}

TEST(SourceTest, BecomesCp1251WithCrLfBehindTheSignature) {
    const TCrypt crypt(TestKeys());
    // The byte order mark is dropped, a lone LF becomes CR LF and an existing CR LF is not
    // doubled. The literal is split because the digit 0 would otherwise be read as part of the hex
    // escape.
    EXPECT_EQ(SourceToPlain("\xEF\xBB\xBF" "0*\nПример\r\nb"), "0*\r\n" + platform::Cp("Пример") + "\r\nb");
    // A blank line inside the text stays, while the line end closing the last line is removed.
    EXPECT_EQ(SourceToPlain("a\n\nb\n"), "a\r\n\r\nb");
    EXPECT_EQ(crypt.Encipher(EncipherSource(crypt, "a\nb\n")), TestKeys().Signature + "a\r\nb");
    EXPECT_THROW(SourceToPlain("\xE2\x88\x9E"), TError); // no CP1251 form
}

} // namespace
