/*
 * Joins three stored texts under marker lines and splits them again without looking into them; the
 * merge functions work on the decoded forms. They bring the target up to the larger count instead
 * of summing, which is what makes a repeated merge harmless.
 */
#include "stats/progress_bundle.h"

#include "platform/error.h"

#include <algorithm>

namespace {

const std::string kHeader = "Orbelin progress bundle 1\n";
const char* const kParts[] = {"[progress]\n", "[history]\n", "[exams]\n"};

} // namespace

std::string EncodeBundle(const TProgressBundle& bundle) {
    return kHeader + kParts[0] + bundle.Progress + kParts[1] + bundle.History + kParts[2] + bundle.Exams;
}

TProgressBundle DecodeBundle(const std::string& text) {
    std::size_t at[3];
    std::size_t from = kHeader.size();
    if (text.compare(0, kHeader.size(), kHeader) != 0) throw TError(DamagedProgressMessage());
    for (int k = 0; k < 3; ++k) {
        // Each marker is sought behind the one before, so their order is fixed. The first match
        // counts, so a part must not contain the marker that follows it.
        at[k] = text.find(kParts[k], from);
        if (at[k] == std::string::npos) throw TError(DamagedProgressMessage());
        from = at[k] + std::char_traits<char>::length(kParts[k]);
    }
    const auto part = [&](int k) {
        // In an encoded bundle the first marker stands at 26, after the header, and is 11 long, so
        // the first part begins at 37. Two markers in a row give an empty part.
        const std::size_t begin = at[k] + std::char_traits<char>::length(kParts[k]);
        return text.substr(begin, (k < 2 ? at[k + 1] : text.size()) - begin);
    };
    return {part(0), part(1), part(2)};
}

void MergeCounters(TTopicCounters& into, const TTopicCounters& from) {
    for (std::size_t k = 0; k < into.Size() && k < from.Size(); ++k) {
        const TTopicCounter mine = into[k], theirs = from[k];
        // Only the shortfall is added: 5 right here and 8 there adds 3, while 8 here and 5 there
        // adds 0.
        into.Add(k, {std::max(0, theirs.Right - mine.Right), std::max(0, theirs.Wrong - mine.Wrong)});
    }
}

void MergeHistory(TProgressHistory& into, const TProgressHistory& from, const std::vector<std::string>& codes) {
    for (const TProgressHistory::TDay& day : from.Days())
        for (const std::string& code : codes) {
            // Counts are raised one answer at a time, from 2 to 5 in three calls. Topics outside
            // codes are not carried over.
            const TTopicCounter mine = into.At(day.Date, code), theirs = from.At(day.Date, code);
            for (int n = mine.Right; n < theirs.Right; ++n) into.Count(day.Date, code, true);
            for (int n = mine.Wrong; n < theirs.Wrong; ++n) into.Count(day.Date, code, false);
        }
}

std::vector<TExamHistoryEntry> MergeExams(std::vector<TExamHistoryEntry> into, const std::vector<TExamHistoryEntry>& from) {
    for (const TExamHistoryEntry& entry : from)
        if (std::find(into.begin(), into.end(), entry) == into.end()) into.push_back(entry);
    // The date form sorts as plain text. Exams of the same minute with different scores are both
    // kept, those already in into first.
    std::stable_sort(into.begin(), into.end(), [](const auto& a, const auto& b) { return a.When < b.When; });
    return into;
}
