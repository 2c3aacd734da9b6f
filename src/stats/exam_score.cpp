/*
 * Adds task results up into points per part and in total, grades the totals and renders the score
 * as text. ScoreExam gathers the sums and hands them to GradeOf; ScoreLines only formats the
 * finished score.
 */
#include "stats/exam_score.h"

#include "platform/text.h"

#include <algorithm>

int GradeOf(int points, int maximum, const TGradeThresholds& thresholds) {
    // With a maximum of 0 every comparison below would read 0 >= 0 and give a 5.
    if (maximum <= 0) return 2;
    // The last threshold reached wins, so they have to rise. Of 44 points at the defaults, 24
    // gives 2400, which reaches 1320 but not 2420: grade 3. 25 gives 2500, short of 3520: grade 4.
    int grade = 2;
    // Compared in whole numbers, so a share exactly on the threshold reaches it.
    for (std::size_t k = 0; k < thresholds.size(); ++k)
        if (static_cast<long long>(points) * 100 >= static_cast<long long>(thresholds[k]) * maximum)
            grade = 3 + static_cast<int>(k);
    return grade;
}

TExamScore ScoreExam(const std::vector<TExamItemResult>& items, const TGradeThresholds& thresholds) {
    TExamScore score;
    for (const TExamItemResult& item : items) {
        const char part = item.Code.empty() ? '?' : item.Code[0];
        auto it = std::find_if(score.Parts.begin(), score.Parts.end(), [part](const TExamPartScore& p) { return p.Part == part; });
        // A new part goes to the end, which keeps the order of first appearance; insert also
        // returns a valid iterator after the vector has grown.
        if (it == score.Parts.end()) it = score.Parts.insert(score.Parts.end(), TExamPartScore{part, 0, 0});
        it->Points += item.Points;
        it->Maximum += item.Maximum;
        score.Points += item.Points;
        score.Maximum += item.Maximum;
        // An unanswered task has already added its maximum above, so it still weighs on the grade.
        if (!item.Answered) score.Unanswered.push_back(item.Code);
    }
    score.Grade = GradeOf(score.Points, score.Maximum, thresholds);
    return score;
}

std::vector<std::string> ScoreLines(const TExamScore& score) {
    using platform::Cp;
    const auto outOf = [](int points, int maximum) {
        return std::to_string(points) + Cp(" из ") + std::to_string(maximum);
    };
    std::vector<std::string> lines;
    for (const TExamPartScore& part : score.Parts)
        lines.push_back(Cp("Часть ") + std::string(1, part.Part) + ": " + outOf(part.Points, part.Maximum));
    lines.push_back(Cp("Итого: ") + outOf(score.Points, score.Maximum));
    lines.push_back(Cp("Оценка: ") + std::to_string(score.Grade));
    std::string open;
    for (const std::string& code : score.Unanswered) open += (open.empty() ? "" : ", ") + code;
    lines.push_back(Cp("Без ответа: ") + (open.empty() ? Cp("нет") : open));
    return lines;
}
