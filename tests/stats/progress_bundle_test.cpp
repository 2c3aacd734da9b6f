#include "stats/progress_bundle.h"
#include "stats/progress_store.h"

#include "platform/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

const std::vector<std::string> kCodes = {"A01", "B01", "B01"};
const std::string kExam1 = "2026-12-20T10:00\t20\t30\t4";
const std::string kExam2 = "2026-12-21T10:00\t25\t30\t5";

struct TSide {
    std::vector<std::tuple<std::string, std::string, int, int>> Days; // date, code, right, wrong
    std::vector<TTopicCounter> Counters;
    std::vector<std::string> Exams;
};

TProgressContents Contents(const TSide& side) {
    TProgressContents contents;
    contents.Counters.Resize(kCodes.size());
    for (std::size_t t = 0; t < side.Counters.size(); ++t) contents.Counters.Set(t, side.Counters[t]);
    for (const auto& [date, code, right, wrong] : side.Days) {
        for (int k = 0; k < right; ++k) contents.History.Count(date, code, true);
        for (int k = 0; k < wrong; ++k) contents.History.Count(date, code, false);
    }
    contents.WithHistory = true;
    return contents;
}

TProgressBundle Bundle(const TSide& side) { return {"math", Contents(side), side.Exams}; }

} // namespace

// What a merge adds: only what this machine lacks, the same file twice adds nothing.
TEST(ProgressBundle, MergeAddsOnlyWhatIsLacking) {
    struct TCase {
        const char* Name;
        TSide Local, File;
        TTopicCounter A01Day1, B01Day1, A01Counter, B01Counter;
        std::size_t Verdicts, Exams;
    };
    const std::string d1 = "2026-12-20", d2 = "2026-12-21";
    const TCase cases[] = {
        {"empty machine takes all", {}, {{{d1, "A01", 3, 1}}, {{3, 1}}, {kExam1}}, {3, 1}, {}, {3, 1}, {}, 4, 1},
        {"the same file adds nothing", {{{d1, "A01", 3, 1}}, {{3, 1}}, {kExam1}}, {{{d1, "A01", 3, 1}}, {{3, 1}}, {kExam1}},
         {3, 1}, {}, {3, 1}, {}, 0, 0},
        {"an older copy of this machine adds nothing", {{{d1, "A01", 5, 2}}, {{5, 2}}, {kExam1, kExam2}},
         {{{d1, "A01", 3, 1}}, {{3, 1}}, {kExam1}}, {5, 2}, {}, {5, 2}, {}, 0, 0},
        {"another machine's days and topics add up", {{{d1, "A01", 2, 0}}, {{2, 0}}, {kExam1}},
         {{{d2, "A01", 1, 1}, {d1, "B01", 0, 4}}, {{1, 1}, {0, 4}}, {kExam2}}, {2, 0}, {0, 4}, {3, 1}, {0, 4}, 6, 1},
        {"the same day and topic keeps the larger", {{{d1, "A01", 2, 3}}, {{2, 3}}, {}},
         {{{d1, "A01", 4, 1}}, {{4, 1}}, {}}, {4, 3}, {}, {4, 3}, {}, 2, 0},
        {"verdicts already saved there stay out of the counters", {}, {{{d1, "B01", 6, 2}}, {{}, {1, 0}}, {}},
         {}, {6, 2}, {}, {1, 0}, 8, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TProgressContents local = Contents(c.Local);
        std::vector<std::string> exams = c.Local.Exams;
        const TMergeReport report = MergeBundle(local, exams, Bundle(c.File), kCodes);
        EXPECT_EQ(report.Verdicts, c.Verdicts);
        EXPECT_EQ(report.Exams, c.Exams);
        EXPECT_EQ(local.History.At(d1, "A01"), c.A01Day1);
        EXPECT_EQ(local.History.At(d1, "B01"), c.B01Day1);
        EXPECT_EQ(local.Counters[0], c.A01Counter);
        EXPECT_EQ(local.Counters[1], c.B01Counter); // the first topic of its code
        EXPECT_EQ(local.Counters[2], TTopicCounter{});
        EXPECT_TRUE(std::is_sorted(exams.begin(), exams.end()));
        // Merging the same file again changes nothing.
        const TProgressContents once = local;
        const std::vector<std::string> examsOnce = exams;
        EXPECT_EQ(MergeBundle(local, exams, Bundle(c.File), kCodes).Verdicts, 0u);
        EXPECT_EQ(local.History.EncodeLines(), once.History.EncodeLines());
        EXPECT_EQ(local.Counters[0], once.Counters[0]);
        EXPECT_EQ(exams, examsOnce);
    }
}

TEST(ProgressBundle, ReadsBackWhatItWritesAndRefusesOtherText) {
    const TProgressBundle written = Bundle({{{"2026-12-20", "B01", 2, 1}}, {{}, {2, 1}}, {kExam1, kExam2}});
    TProgressBundle read;
    ASSERT_TRUE(DecodeBundle(EncodeBundle(written, kCodes), kCodes, read));
    EXPECT_EQ(read.Subject, "math");
    EXPECT_EQ(read.Progress.Counters[1], (TTopicCounter{2, 1}));
    EXPECT_EQ(read.Progress.History.EncodeLines(), written.Progress.History.EncodeLines());
    EXPECT_EQ(read.Exams, written.Exams);
    EXPECT_EQ(read.Progress.Dropped, 0u);
    for (const std::string text : {"", "Orbelin progress 2\nOrbelin history 1\n", "Orbelin saved progress 1\nmath\n",
                                   "\xcf\xf0\xe8\xe2\xe5\xf2\n"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(DecodeBundle(text, kCodes, read));
    }
}

// Two machines' folders: a file carried from one to the other and back.
TEST(ProgressBundle, CarriedBetweenFoldersCountsEachVerdictOnce) {
    const platform::TTempDir home("bundle-home"), school("bundle-school");
    TProgressStore atHome(home.Path().string(), "math"), atSchool(school.Path().string(), "math");
    TTopicCounters homeCounters, schoolCounters;
    atHome.Load(kCodes, homeCounters);
    atSchool.Load(kCodes, schoolCounters);
    std::ofstream(home.Path() / "math-exams.txt") << "Orbelin exams 1\n" << kExam1 << "\n";
    homeCounters.Count(0, true);
    atHome.CountVerdict("2026-12-20", "A01", true);
    schoolCounters.Count(1, false);
    atSchool.CountVerdict("2026-12-21", "B01", false);

    const std::string fromHome = atHome.ExportBundle(homeCounters, kCodes);
    for (int k = 0; k < 2; ++k) {
        const TProgressStore::TImportReport report = atSchool.ImportBundle(fromHome, schoolCounters, kCodes);
        EXPECT_EQ(report.Result, TProgressStore::TImportReport::TResult::Merged);
        EXPECT_EQ(report.Added.Verdicts, k == 0 ? 1u : 0u);
    }
    const std::string fromSchool = atSchool.ExportBundle(schoolCounters, kCodes);
    EXPECT_EQ(atHome.ImportBundle(fromSchool, homeCounters, kCodes).Added.Verdicts, 1u);

    for (auto* counters : {&homeCounters, &schoolCounters}) {
        EXPECT_EQ((*counters)[0], (TTopicCounter{1, 0}));
        EXPECT_EQ((*counters)[1], (TTopicCounter{0, 1}));
    }
    EXPECT_EQ(atHome.History().EncodeLines(), atSchool.History().EncodeLines());
    TProgressStore reread(school.Path().string(), "math");
    TTopicCounters rereadCounters;
    reread.Load(kCodes, rereadCounters);
    EXPECT_EQ(rereadCounters[0], (TTopicCounter{1, 0}));
    std::ifstream exams(school.Path() / "math-exams.txt");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(exams), {}), "Orbelin exams 1\n" + kExam1 + "\n");

    TProgressStore russian(school.Path().string(), "russian");
    EXPECT_EQ(russian.ImportBundle(fromHome, rereadCounters, kCodes).Result,
              TProgressStore::TImportReport::TResult::OtherSubject);
}

// A folder that cannot be written still lets the learner carry the run away.
TEST(ProgressBundle, SavedFromMemoryWhenTheFolderIsNotWritable) {
    const platform::TTempDir temp("bundle-unwritable");
    std::ofstream(temp.Path() / "file") << "x";
    TProgressStore store((temp.Path() / "file" / "folder").string(), "math");
    TTopicCounters counters;
    store.Load(kCodes, counters);
    counters.Count(1, true);
    store.CountVerdict("2026-12-20", "B01", true);
    TProgressBundle read;
    ASSERT_TRUE(DecodeBundle(store.ExportBundle(counters, kCodes), kCodes, read));
    EXPECT_EQ(read.Progress.Counters[1], (TTopicCounter{1, 0}));
    EXPECT_EQ(read.Progress.History.At("2026-12-20", "B01"), (TTopicCounter{1, 0}));
}
