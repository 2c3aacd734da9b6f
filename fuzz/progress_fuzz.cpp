// The progress file, the history file of earlier runs and a saved progress
// file from elsewhere on arbitrary bytes: every count read is 0 or more,
// what is written back reads again as the same, with nothing dropped, and
// merging a saved file a second time adds nothing.
#include "stats/progress_bundle.h"
#include "stats/progress_file.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

void ExpectCounts(const TTopicCounters& counters) {
    for (std::size_t t = 0; t < counters.Size(); ++t)
        if (counters[t].Right < 0 || counters[t].Wrong < 0) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::vector<std::string> codes = {"---", "A01", "A02", "B01", "B01", "C05"};
    const std::string text(reinterpret_cast<const char*>(data), size);
    const TProgressContents read = DecodeProgress(text, codes);
    ExpectCounts(read.Counters);
    for (const auto& day : read.History.Days())
        if (day.Right < 0 || day.Wrong < 0) std::abort();
    const std::string written = EncodeProgress(read.Counters, codes, read.History);
    const TProgressContents again = DecodeProgress(written, codes);
    if (again.Dropped != 0 || !again.WithHistory || EncodeProgress(again.Counters, codes, again.History) != written)
        std::abort();
    TProgressBundle bundle;
    if (DecodeBundle(text, codes, bundle)) {
        TProgressContents local = DecodeProgress(text.substr(text.size() / 2), codes);
        std::vector<std::string> exams;
        MergeBundle(local, exams, bundle, codes);
        ExpectCounts(local.Counters);
        const TMergeReport again = MergeBundle(local, exams, bundle, codes);
        if (again.Verdicts != 0 || again.Exams != 0) std::abort();
        TProgressBundle reread;
        if (!DecodeBundle(EncodeBundle(bundle, codes), codes, reread) || reread.Exams != bundle.Exams ||
            reread.Progress.History.EncodeLines() != bundle.Progress.History.EncodeLines())
            std::abort();
    }
    std::size_t dropped = 0;
    const TProgressHistory history = DecodeHistoryFile(text, dropped);
    for (const auto& day : history.Days())
        if (day.Right < 0 || day.Wrong < 0) std::abort();
    return 0;
}
