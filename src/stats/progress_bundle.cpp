#include "stats/progress_bundle.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

namespace {

const std::string kBundleHeader = "Orbelin saved progress 1";
const std::string kExamsHeader = "Orbelin exams 1";

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// An exam score starts with the time it was sat ("YYYY-MM-DDTHH:MM"), so
// sorting the lines puts them in the order they were sat.
bool IsExamLine(const std::string& line) {
    return line.size() > 17 && line[4] == '-' && line[7] == '-' && line[10] == 'T' && line[16] == '\t';
}

std::map<std::string, TTopicCounter> CountersByCode(const TTopicCounters& counters,
                                                    const std::vector<std::string>& codes) {
    std::map<std::string, TTopicCounter> byCode;
    for (std::size_t t = 0; t < counters.Size() && t < codes.size(); ++t) AddCounts(byCode[codes[t]], counters[t]);
    return byCode;
}

} // namespace

std::string EncodeExamLines(const std::vector<std::string>& lines) {
    std::string text = kExamsHeader + '\n';
    for (const std::string& line : lines) text += line + '\n';
    return text;
}

std::vector<std::string> DecodeExamLines(const std::string& text) {
    std::vector<std::string> exams;
    const std::vector<std::string> lines = Lines(text);
    if (lines.empty() || lines[0] != kExamsHeader) return exams;
    std::copy_if(lines.begin() + 1, lines.end(), std::back_inserter(exams), IsExamLine);
    return exams;
}

std::string EncodeBundle(const TProgressBundle& bundle, const std::vector<std::string>& codes) {
    return kBundleHeader + '\n' + bundle.Subject + '\n' +
           EncodeProgress(bundle.Progress.Counters, codes, bundle.Progress.History) + EncodeExamLines(bundle.Exams);
}

bool DecodeBundle(const std::string& text, const std::vector<std::string>& codes, TProgressBundle& bundle) {
    const std::vector<std::string> lines = Lines(text);
    if (lines.size() < 3 || lines[0] != kBundleHeader) return false;
    bundle.Subject = lines[1];
    const auto exams = std::find(lines.begin() + 2, lines.end(), kExamsHeader);
    std::string progress;
    for (auto line = lines.begin() + 2; line != exams; ++line) progress += *line + '\n';
    bundle.Progress = DecodeProgress(progress, codes);
    std::string examText;
    for (auto line = exams; line != lines.end(); ++line) examText += *line + '\n';
    bundle.Exams = DecodeExamLines(examText);
    return bundle.Progress.WithHistory;
}

TMergeReport MergeBundle(TProgressContents& progress, std::vector<std::string>& exams, const TProgressBundle& bundle,
                         const std::vector<std::string>& codes) {
    TMergeReport report;
    const std::map<std::string, TTopicCounter> held = CountersByCode(bundle.Progress.Counters, codes);
    for (const auto& [code, grown] : progress.History.Join(bundle.Progress.History)) {
        report.Verdicts += static_cast<std::size_t>(grown.Right) + static_cast<std::size_t>(grown.Wrong);
        const auto topic = std::find(codes.begin(), codes.end(), code);
        const auto counts = held.find(code);
        if (topic == codes.end() || counts == held.end()) continue;
        progress.Counters.Add(static_cast<std::size_t>(topic - codes.begin()),
                              {std::min(grown.Right, counts->second.Right), std::min(grown.Wrong, counts->second.Wrong)});
    }
    std::set<std::string> all(exams.begin(), exams.end());
    for (const std::string& line : bundle.Exams) report.Exams += all.insert(line).second ? 1 : 0;
    exams.assign(all.begin(), all.end());
    return report;
}
