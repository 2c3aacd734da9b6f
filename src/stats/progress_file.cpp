/*
 * Turns the topic counters and the per-day history into tab-separated text and back, without
 * touching the disk. Both decoders go through Records, which checks the header and the four-field
 * shape, and ReadCounter, which checks the two counts; a failed check ends in Damaged, which
 * throws. The results are built aside and handed over after the last line has passed, so a damaged
 * text gives no half-read counts.
 */
#include "stats/progress_file.h"

#include "platform/error.h"
#include "platform/text.h"
#include "stats/st1_file.h"
#include "stats/stat_rows.h"

#include <sstream>

namespace {

// Records compares the whole first line with these texts, so changing one makes files already
// written read as damaged.
const std::string kProgressHeader = "Orbelin progress 1";
const std::string kHistoryHeader = "Orbelin history 1";

[[noreturn]] void Damaged() { throw TError(DamagedProgressMessage()); }

// Starts with one empty field and opens another at each tab, so empty fields are kept: "a", tab,
// tab, "b" gives three fields. Records relies on this when it counts four.
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields(1);
    for (char c : line) {
        if (c == '\t') fields.emplace_back();
        else fields.back() += c;
    }
    return fields;
}

// The lines after the header; a missing header or a line of the wrong shape
// marks the file damaged.
std::vector<std::vector<std::string>> Records(const std::string& text, const std::string& header) {
    std::istringstream lines(text);
    std::string line;
    // An empty text fails here too, as there is no first line to read.
    if (!std::getline(lines, line) || line != header) Damaged();
    std::vector<std::vector<std::string>> records;
    while (std::getline(lines, line)) {
        if (line.empty()) continue;
        records.push_back(SplitTabs(line));
        if (records.back().size() != 4) Damaged();
    }
    return records;
}

TTopicCounter ReadCounter(const std::vector<std::string>& fields) {
    TTopicCounter counter;
    // Negative counts are refused as damage, like text that is not a number.
    if (!ReadStatNumber(fields[2], counter.Right) || !ReadStatNumber(fields[3], counter.Wrong) || counter.Right < 0 ||
        counter.Wrong < 0)
        Damaged();
    return counter;
}

// The fixed width with leading zeros matters: it makes the text order of the map keys the order of
// the days.
bool IsDate(const std::string& date) {
    if (date.size() != 10 || date[4] != '-' || date[7] != '-') return false;
    for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
        if (date[i] < '0' || date[i] > '9') return false;
    return true;
}

std::string Line(const std::string& first, const std::string& code, const TTopicCounter& counter) {
    return first + '\t' + code + '\t' + std::to_string(counter.Right) + '\t' + std::to_string(counter.Wrong) + '\n';
}

} // namespace

const std::string& DamagedProgressMessage() {
    static const std::string message = platform::Cp("Файл прогресса повреждён");
    return message;
}

std::string EncodeProgress(const TTopicCounters& counters, const std::vector<std::string>& codes) {
    std::string text = kProgressHeader + '\n';
    for (std::size_t topic = 0; topic < counters.Size(); ++topic) {
        const TTopicCounter& counter = counters[topic];
        // Topics without answers are left out; DecodeProgress starts from zero counts, so they
        // need no line.
        if (counter.Right == 0 && counter.Wrong == 0) continue;
        text += Line(std::to_string(topic), topic < codes.size() ? codes[topic] : std::string(), counter);
    }
    return text;
}

void DecodeProgress(const std::string& text, const std::vector<std::string>& codes, TTopicCounters& counters) {
    counters.Resize(codes.size()); // a damaged file leaves every count at 0
    // Filled in place of counters because a later line may still throw.
    TTopicCounters read;
    read.Resize(codes.size());
    for (const auto& fields : Records(text, kProgressHeader)) {
        const TTopicCounter counter = ReadCounter(fields);
        std::int32_t index = -1;
        if (!ReadStatNumber(fields[0], index)) Damaged();
        // codes.size() stands for "not found" and keeps the search below running. With codes A1,
        // B2, B2, a line "2, B2" stays with topic 2 by its index, while "7, B2" falls to topic 1,
        // the first match.
        std::size_t topic = codes.size();
        if (index >= 0 && static_cast<std::size_t>(index) < codes.size() && codes[static_cast<std::size_t>(index)] == fields[1])
            topic = static_cast<std::size_t>(index);
        for (std::size_t k = 0; k < codes.size() && topic == codes.size(); ++k)
            if (codes[k] == fields[1]) topic = k;
        if (topic < codes.size()) read.Add(topic, counter);
    }
    counters = read;
}

void TProgressHistory::Count(const std::string& date, const std::string& code, bool right) {
    TTopicCounter& counter = Counts_[{date, code}];
    ++(right ? counter.Right : counter.Wrong);
}

// The map sorts by date and then code, so the entries of one day are neighbours and comparing with
// the last day is enough. Two topics of one date with 2/1 and 3/0 become one day with 5/1.
std::vector<TProgressHistory::TDay> TProgressHistory::Days() const {
    std::vector<TDay> days;
    for (const auto& [key, counter] : Counts_) {
        if (days.empty() || days.back().Date != key.first) days.push_back({key.first, 0, 0});
        days.back().Right += counter.Right;
        days.back().Wrong += counter.Wrong;
    }
    return days;
}

TTopicCounter TProgressHistory::At(const std::string& date, const std::string& code) const {
    // Looks up with find, as operator[] would add an empty entry that Days and Encode then list.
    const auto found = Counts_.find({date, code});
    return found == Counts_.end() ? TTopicCounter{} : found->second;
}

std::string TProgressHistory::Encode() const {
    std::string text = kHistoryHeader + '\n';
    for (const auto& [key, counter] : Counts_) text += Line(key.first, key.second, counter);
    return text;
}

TProgressHistory TProgressHistory::Decode(const std::string& text) {
    TProgressHistory history;
    for (const auto& fields : Records(text, kHistoryHeader)) {
        if (!IsDate(fields[0])) Damaged();
        TTopicCounter& counter = history.Counts_[{fields[0], fields[1]}];
        const TTopicCounter read = ReadCounter(fields);
        // Lines that repeat a day and topic are added up: 3/1 and 2/0 give 5/1.
        counter.Right += read.Right;
        counter.Wrong += read.Wrong;
    }
    return history;
}
