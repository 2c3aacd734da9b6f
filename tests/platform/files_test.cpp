/*
 * Checks how the platform layer maps backslash paths onto a data directory, which paths it accepts
 * as content, and how it replaces files. The Files fixture gives each test a temporary tree with
 * one small file in Gra\Alg and makes it the data directory, so relative names resolve there.
 * IsTreePath is tested without the fixture, as it is given nothing but the path text.
 */
#include "platform/files.h"
#include "platform/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

class Files : public ::testing::Test {
protected:
    void SetUp() override {
        fs::create_directories(dir / "Gra" / "Alg");
        // The explicit length 3 keeps the zero byte; built from the literal alone, the string
        // would end after "a".
        std::ofstream(dir / "Gra" / "Alg" / "t1.gra", std::ios::binary) << std::string("a\0b", 3);
        platform::SetDataDirectory(dir.string());
    }
    // The data directory is set outside the fixture object, so it is reset here rather than left
    // pointing at this test's folder.
    void TearDown() override { platform::SetDataDirectory(""); }
    platform::TTempDir Temp{"files"};
    // Refers into Temp, so it has to be declared after it.
    const fs::path& dir = Temp.Path();
};

TEST_F(Files, BackslashPathsResolveAgainstTheDataDirectory) {
    std::string bytes;
    ASSERT_TRUE(platform::ReadFileBytes("Gra\\Alg\\t1.gra", bytes));
    EXPECT_EQ(bytes, std::string("a\0b", 3));
    EXPECT_TRUE(platform::FileExists("gra\\ALG\\T1.GRA")); // written for a case-blind file system
    EXPECT_FALSE(platform::FileExists("Gra\\missing.gra"));
    EXPECT_FALSE(platform::ReadFileBytes("Gra\\missing.gra", bytes));
}

TEST(TreePath, ContentPathsStayInTheTree) {
    // Dots count only as a complete path component: "a..b.png" and "..x" are ordinary names.
    for (const char* inside : {"Gra\\B01\\t.gra", "B03.hlp", "a..b.png", "..x\\y", "Gra/./t.gra"})
        EXPECT_TRUE(platform::IsTreePath(inside)) << inside;
    // A ".." component is refused even where the path would not climb above the tree, as in
    // "a/..".
    for (const char* outside : {"", "..", "..\\Keys.txt", "Gra\\..\\..\\etc\\passwd", "Gra/../../x", "/etc/passwd",
                                "\\etc\\passwd", "C:\\x.gra", "Gra\\..", "a/.."})
        EXPECT_FALSE(platform::IsTreePath(outside)) << outside;
}

TEST_F(Files, FolderIsNoFile) {
    std::string bytes = "kept";
    for (const char* folder : {"Gra\\", "Gra\\Alg", "Gra", ""}) {
        EXPECT_FALSE(platform::ReadFileBytes(folder, bytes)) << folder;
        EXPECT_FALSE(platform::FileExists(folder)) << folder;
    }
}

TEST_F(Files, AtomicWriteReplacesTheWholeFile) {
    ASSERT_TRUE(platform::WriteFileAtomically("stat.st1", "first"));
    ASSERT_TRUE(platform::WriteFileAtomically("stat.st1", "second"));
    std::string bytes;
    ASSERT_TRUE(platform::ReadFileBytes("stat.st1", bytes));
    EXPECT_EQ(bytes, "second");
    // A missing parent folder makes the write fail.
    EXPECT_FALSE(platform::WriteFileAtomically("no\\such\\dir\\x.st1", "x"));
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(dir)) ++files;
    // The iterator does not descend, so Gra counts once and its contents not at all.
    EXPECT_EQ(files, 2u); // Gra and stat.st1: no temporary left
}

// A link planted where a temporary of a fixed name would go is never
// written through, and the saved file is a file, not the link.
TEST_F(Files, PlantedLinksAreNotFollowed) {
    const platform::TTempDir outside("files-outside");
    const fs::path victim = outside.Path() / "victim";
    std::ofstream(victim) << "victim";
    fs::create_symlink(victim, dir / "stat.st1.tmp");
    ASSERT_TRUE(platform::WriteFileAtomically("stat.st1", "saved"));
    std::string bytes;
    // The victim lies outside the data directory, hence the read by host path.
    ASSERT_TRUE(platform::ReadHostFileBytes(victim.string(), bytes));
    EXPECT_EQ(bytes, "victim");
    // symlink_status looks at the entry itself; status would follow a link and report its regular
    // target.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / "stat.st1")));
    // Second case: the link sits at the destination name itself and has to be replaced, with its
    // target untouched.
    fs::create_symlink(victim, dir / "link.st1");
    ASSERT_TRUE(platform::WriteFileAtomically("link.st1", "saved"));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir / "link.st1")));
    ASSERT_TRUE(platform::ReadHostFileBytes(victim.string(), bytes));
    EXPECT_EQ(bytes, "victim");
}

// Reads find a name of another letter case; writes never take it for theirs.
TEST_F(Files, WritesKeepTheExactLetterCase) {
    ASSERT_TRUE(platform::WriteFileAtomically("Gra\\Alg\\T1.GRA", "new"));
    std::string bytes;
    // Both spellings now exist side by side, and the exact match wins: the old bytes come back,
    // not "new".
    ASSERT_TRUE(platform::ReadFileBytes("Gra\\Alg\\t1.gra", bytes));
    EXPECT_EQ(bytes, std::string("a\0b", 3));
    EXPECT_TRUE(fs::exists(dir / "Gra" / "Alg" / "T1.GRA"));
}
