/*
 * Keeps verdict counts in a map keyed by date and topic code, and turns them to and from text
 * lines. The map sorts by date first, so a walk over it meets the days in order, and the day
 * totals are built on that. Counting, adding and reading a line sum into an entry, while joining
 * takes the larger side.
 */
#include "stats/progress_history.h"

#include "stats/st1_file.h"

#include <algorithm>

namespace {

// Checks the form alone, not the calendar. The fixed width with leading zeros makes text order the
// same as day order.
bool IsDate(const std::string& date) {
    if (date.size() != 10 || date[4] != '-' || date[7] != '-') return false;
    for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
        if (date[i] < '0' || date[i] > '9') return false;
    return true;
}

} // namespace

void TProgressHistory::Count(const std::string& date, const std::string& code, bool right) {
    AddCounts(Counts_[{date, code}], right ? TTopicCounter{1, 0} : TTopicCounter{0, 1});
}

void TProgressHistory::Add(const TProgressHistory& other) {
    for (const auto& [key, counter] : other.Counts_) AddCounts(Counts_[key], counter);
}

std::map<std::string, TTopicCounter> TProgressHistory::Join(const TProgressHistory& other) {
    std::map<std::string, TTopicCounter> grown;
    for (const auto& [key, counter] : other.Counts_) {
        TTopicCounter& mine = Counts_[key];
        // The growth must be taken before mine is overwritten. With 3 right and 1 wrong here
        // against 5 and 0 there, it grows by 2 and 0 and the entry becomes 5 and 1.
        TTopicCounter& growth = grown[key.second];
        AddCounts(growth, {std::max(0, counter.Right - mine.Right), std::max(0, counter.Wrong - mine.Wrong)});
        mine = {std::max(mine.Right, counter.Right), std::max(mine.Wrong, counter.Wrong)};
    }
    return grown;
}

std::vector<TProgressHistory::TDay> TProgressHistory::Days() const {
    std::vector<TDay> days;
    for (const auto& [key, counter] : Counts_) {
        // The topics of one day are neighbours in the map, so comparing with the last day added is
        // enough.
        if (days.empty() || days.back().Date != key.first) days.push_back({key.first, 0, 0});
        days.back().Right = SaturatedSum(days.back().Right, counter.Right);
        days.back().Wrong = SaturatedSum(days.back().Wrong, counter.Wrong);
    }
    return days;
}

TTopicCounter TProgressHistory::At(const std::string& date, const std::string& code) const {
    const auto found = Counts_.find({date, code});
    return found == Counts_.end() ? TTopicCounter{} : found->second;
}

std::string TProgressHistory::EncodeLines() const {
    std::string text;
    for (const auto& [key, counter] : Counts_)
        text += key.first + '\t' + key.second + '\t' + std::to_string(counter.Right) + '\t' +
                std::to_string(counter.Wrong) + '\n';
    return text;
}

bool TProgressHistory::ReadLine(const std::vector<std::string>& fields) {
    TTopicCounter read;
    // Every check comes before the map is touched; a repeated day and code adds to its entry.
    if (fields.size() != 4 || !IsDate(fields[0]) || !ReadStatNumber(fields[2], read.Right) ||
        !ReadStatNumber(fields[3], read.Wrong) || read.Right < 0 || read.Wrong < 0)
        return false;
    AddCounts(Counts_[{fields[0], fields[1]}], read);
    return true;
}
