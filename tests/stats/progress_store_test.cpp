#include "stats/progress_store.h"

#include "platform/test_support.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

const std::vector<std::string> kCodes = {"---", "A01", "B01"};
const std::string kDay = "2026-12-22";

std::string Read(const fs::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

void Write(const fs::path& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// A trainer's run: load, then one verdict after another, each saved.
struct TRun {
    explicit TRun(const fs::path& folder) : Store(folder.string(), "math") { Store.Load(kCodes, Counters); }
    bool Answer(std::size_t topic, bool right) {
        Counters.Count(topic, right);
        Store.CountVerdict(kDay, kCodes[topic], right);
        return Store.Save(Counters, kCodes);
    }
    TProgressStore Store;
    TTopicCounters Counters;
};

std::size_t FilesIn(const fs::path& folder) {
    std::size_t count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder)) ++count;
    return count;
}

} // namespace

// Two trainers on one home folder: every verdict of both is kept.
TEST(ProgressStore, TwoTrainersAddUp) {
    const platform::TTempDir temp("progress-two");
    TRun first(temp.Path()), second(temp.Path());
    for (int k = 0; k < 15; ++k) {
        ASSERT_TRUE(first.Answer(1, false));
        ASSERT_TRUE(second.Answer(1, false));
    }
    ASSERT_TRUE(second.Answer(2, true));
    EXPECT_EQ(second.Counters[1].Wrong, 30);
    TRun next(temp.Path());
    EXPECT_EQ(next.Counters[1].Wrong, 30);
    EXPECT_EQ(next.Counters[2].Right, 1);
    EXPECT_EQ(next.Store.History().At(kDay, "A01").Wrong, 30);
    // Counters emptied by a save of the statistics stay empty, but for the
    // verdicts the other trainer gave since; the history stays.
    second.Counters.Zero();
    ASSERT_TRUE(second.Store.Save(second.Counters, kCodes));
    ASSERT_TRUE(first.Answer(2, false));
    TRun after(temp.Path());
    EXPECT_EQ(after.Counters[1].Wrong, 0);
    EXPECT_EQ(after.Counters[2].Right, 0);
    EXPECT_EQ(after.Counters[2].Wrong, 1);
    EXPECT_EQ(after.Store.History().At(kDay, "A01").Wrong, 30);
}

// Counters and history go in one file by one rename, so a kill leaves
// both or neither; the two files of earlier runs are read and joined.
TEST(ProgressStore, OneFileHoldsCountersAndHistory) {
    const platform::TTempDir temp("progress-one");
    Write(temp.Path() / "math-progress.txt", "Orbelin progress 1\n1\tA01\t2\t1\n");
    Write(temp.Path() / "math-history.txt", "Orbelin history 1\n2026-12-21\tA01\t2\t1\n");
    {
        TRun run(temp.Path());
        EXPECT_EQ(run.Counters[1].Right, 2);
        EXPECT_EQ(run.Store.History().At("2026-12-21", "A01").Right, 2);
        ASSERT_TRUE(run.Answer(1, true));
    }
    EXPECT_FALSE(fs::exists(temp.Path() / "math-history.txt"));
    const platform::TTempDir copy("progress-copy");
    fs::copy_file(temp.Path() / "math-progress.txt", copy.Path() / "math-progress.txt");
    TRun run(copy.Path());
    EXPECT_EQ(run.Counters[1].Right, 3);
    EXPECT_EQ(run.Store.History().At("2026-12-21", "A01").Right, 2);
    EXPECT_EQ(run.Store.History().At(kDay, "A01").Right, 1);
}

// A kill in the middle of saving leaves counters and history in step: one
// rename writes both.
TEST(ProgressStore, KillLeavesCountersAndHistoryInStep) {
    const platform::TTempDir temp("progress-kill");
    int seen = 0;
    for (int round = 0; round < 10; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            TRun run(temp.Path());
            for (;;) run.Answer(1, false);
        }
        // Until the child has saved more verdicts than the last round left.
        for (;;) {
            TTopicCounters counters;
            TProgressStore(temp.Path().string(), "math").Load(kCodes, counters);
            if (counters[1].Wrong > seen + 2) break;
            ::usleep(1000);
        }
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        TRun after(temp.Path());
        EXPECT_EQ(after.Counters[1].Wrong, after.Store.History().At(kDay, "A01").Wrong);
        EXPECT_GT(after.Counters[1].Wrong, seen);
        seen = after.Counters[1].Wrong;
    }
}

// One damaged line costs that line alone; the file is set aside as it was
// and the lines that read are written back at once.
TEST(ProgressStore, DamagedLineIsDroppedAndTheRestKept) {
    const platform::TTempDir temp("progress-damaged");
    const std::string damaged = "Orbelin progress 2\n1\tA01\t4\t1\n2\tB01\tmany\t1\nOrbelin history 1\n" + kDay +
                                "\tA01\t4\t1\n";
    Write(temp.Path() / "math-progress.txt", damaged);
    TProgressStore store(temp.Path().string(), "math");
    TTopicCounters counters;
    const TProgressStore::TLoadReport report = store.Load(kCodes, counters);
    EXPECT_EQ(report.Dropped, 1u);
    EXPECT_TRUE(report.Rewritten);
    ASSERT_EQ(report.SetAside.size(), 1u);
    EXPECT_EQ(Read(report.SetAside[0]), damaged);
    EXPECT_EQ(counters[1].Right, 4);
    EXPECT_EQ(store.History().At(kDay, "A01").Right, 4);
    TRun next(temp.Path());
    EXPECT_EQ(next.Counters[1].Right, 4);
    EXPECT_EQ(next.Counters[2].Wrong, 0);
    EXPECT_EQ(next.Store.History().At(kDay, "A01").Wrong, 1);
}

// A full disk keeps the file as it was and says so; the verdicts wait in
// memory and go out with the first save that has room.
TEST(ProgressStore, FullDiskKeepsTheFile) {
    const platform::TTempDir temp("progress-full");
    const fs::path folder = temp.Path() / "full";
    fs::create_directories(folder);
    if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0)
        GTEST_SKIP() << "no small file system could be mounted here (needs root)";
    struct TUnmount {
        const fs::path& Folder;
        ~TUnmount() { ::umount2(Folder.c_str(), MNT_DETACH); }
    } unmount{folder};
    TRun run(folder);
    ASSERT_TRUE(run.Answer(1, true));
    const std::string before = Read(folder / "math-progress.txt");
    {
        std::ofstream filler(folder / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), static_cast<std::streamsize>(block.size())) && filler.flush()) {
        }
    }
    const std::size_t files = FilesIn(folder);
    EXPECT_FALSE(run.Answer(1, false));
    EXPECT_FALSE(run.Answer(2, true));
    EXPECT_EQ(Read(folder / "math-progress.txt"), before);
    EXPECT_EQ(FilesIn(folder), files); // no temporary left behind
    fs::remove(folder / "filler");
    ASSERT_TRUE(run.Answer(2, true));
    TRun next(folder);
    EXPECT_EQ(next.Counters[1].Wrong, 1);
    EXPECT_EQ(next.Counters[2].Right, 2);
    EXPECT_EQ(next.Store.History().At(kDay, "B01").Right, 2);
}
