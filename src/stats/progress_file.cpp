/*
 * Stores topic counters and their history as tab-separated lines, with a header line before each
 * section, and reads them back. Decoding cuts the text into lines and fields, hands each line to
 * the reader of its section and counts the ones refused. The caller's list of codes decides where
 * a counter belongs, so the stored positions are only a hint. A text with counters alone is
 * accepted too, and DecodeHistoryFile reads one with history alone.
 */
#include "stats/progress_file.h"

#include "stats/st1_file.h"

#include <algorithm>
#include <sstream>

namespace {

const std::string kProgressHeader = "Orbelin progress 2";
const std::string kCountersOnlyHeader = "Orbelin progress 1";
const std::string kHistoryHeader = "Orbelin history 1";

// Empty fields are kept, at the end as well, so the result is one longer than the number of tabs:
// "a<TAB><TAB>" gives three fields and an empty line gives one.
std::vector<std::string> SplitTabs(const std::string& line) {
    std::vector<std::string> fields(1);
    for (char c : line) {
        if (c == '\t') fields.emplace_back();
        else fields.back() += c;
    }
    return fields;
}

// The non-empty lines of the text, a carriage return of another system cut.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) lines.push_back(line);
    }
    return lines;
}

// False for a line of another shape.
bool ReadCounterLine(const std::vector<std::string>& fields, const std::vector<std::string>& codes,
                     TTopicCounters& counters) {
    TTopicCounter counter;
    std::int32_t index = -1;
    // Everything is checked before Add is reached, so a refused line leaves the counters
    // untouched.
    if (fields.size() != 4 || !ReadStatNumber(fields[0], index) || !ReadStatNumber(fields[2], counter.Right) ||
        !ReadStatNumber(fields[3], counter.Wrong) || counter.Right < 0 || counter.Wrong < 0)
        return false;
    // The value codes.size() means "not found yet". The stored index is tried first, which tells
    // topics with equal codes apart, and counts only if the code there matches; otherwise the
    // first topic with that code is taken. With codes A01, A02, B01, a line with index 1 and code
    // B01 goes to topic 2.
    std::size_t topic = codes.size();
    if (index >= 0 && static_cast<std::size_t>(index) < codes.size() && codes[static_cast<std::size_t>(index)] == fields[1])
        topic = static_cast<std::size_t>(index);
    for (std::size_t k = 0; k < codes.size() && topic == codes.size(); ++k)
        if (codes[k] == fields[1]) topic = k;
    counters.Add(topic, counter);
    return true;
}

} // namespace

std::string EncodeProgress(const TTopicCounters& counters, const std::vector<std::string>& codes,
                           const TProgressHistory& history) {
    std::string text = kProgressHeader + '\n';
    for (std::size_t topic = 0; topic < counters.Size(); ++topic) {
        const TTopicCounter& counter = counters[topic];
        // Topics without answers are skipped; each line carries its own position, so gaps do no
        // harm.
        if (counter.Right == 0 && counter.Wrong == 0) continue;
        text += std::to_string(topic) + '\t' + (topic < codes.size() ? codes[topic] : std::string()) + '\t' +
                std::to_string(counter.Right) + '\t' + std::to_string(counter.Wrong) + '\n';
    }
    // The history header is written even when no history follows, which lets DecodeProgress tell
    // an empty history from a text cut short.
    return text + kHistoryHeader + '\n' + history.EncodeLines();
}

TProgressContents DecodeProgress(const std::string& text, const std::vector<std::string>& codes) {
    TProgressContents contents;
    contents.Counters.Resize(codes.size());
    const std::vector<std::string> lines = Lines(text);
    if (lines.empty() || (lines[0] != kProgressHeader && lines[0] != kCountersOnlyHeader)) {
        // At least 1, so that even an empty text shows up as a loss. The counters returned still
        // have one place per code.
        contents.Dropped = std::max<std::size_t>(lines.size(), 1);
        return contents;
    }
    contents.WithHistory = lines[0] == kProgressHeader;
    bool inHistory = false;
    for (std::size_t k = 1; k < lines.size(); ++k) {
        // Recognised once, and only under the header that promises a history; a repeated one is
        // passed to the history reader like any other line.
        if (contents.WithHistory && !inHistory && lines[k] == kHistoryHeader) {
            inHistory = true;
            continue;
        }
        const std::vector<std::string> fields = SplitTabs(lines[k]);
        const bool read = inHistory ? contents.History.ReadLine(fields) : ReadCounterLine(fields, codes, contents.Counters);
        if (!read) ++contents.Dropped;
    }
    // A file cut short before its history section has lost that section.
    if (contents.WithHistory && !inHistory) ++contents.Dropped;
    return contents;
}

TProgressHistory DecodeHistoryFile(const std::string& text, std::size_t& dropped) {
    TProgressHistory history;
    const std::vector<std::string> lines = Lines(text);
    if (lines.empty() || lines[0] != kHistoryHeader) {
        // Added to the caller's count, not set, so dropped must hold a value before the call.
        dropped += std::max<std::size_t>(lines.size(), 1);
        return history;
    }
    for (std::size_t k = 1; k < lines.size(); ++k)
        if (!history.ReadLine(SplitTabs(lines[k]))) ++dropped;
    return history;
}
