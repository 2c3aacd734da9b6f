/*
 * Builds the two JSON answers about a class from row lists the caller passes in, grouping the rows
 * in maps and sorting them before any text is written. The groups hold pointers into the caller's
 * vectors, and the sorted run list points into its map, so none of these may change until the text
 * is complete.
 */
#include "classroom/class_results.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "classroom/json_value.h"

namespace {

struct TCodeTotal {
    std::int64_t Tries = 0;
    std::int64_t Right = 0;
    std::vector<const TWrongAnswerTally*> Wrong;
};

std::string LearnerCodesJson(const std::vector<const TCodeTally*>& tallies) {
    std::string out = "[";
    for (const TCodeTally* t : tallies) {
        // The opening bracket is one character, so a longer text means that an element already
        // stands before this one.
        if (out.size() > 1)
            out += ',';
        out += "{\"code\":" + JsonQuoted(t->Code) + ",\"tries\":" + JsonNumber(t->Tries) +
               ",\"right\":" + JsonNumber(t->Right) + ",\"last\":" + JsonQuoted(t->Last) + "}";
    }
    return out + "]";
}

std::string WrongAnswersJson(std::vector<const TWrongAnswerTally*> wrong) {
    // The counts sit crosswise in the two ties, so larger counts come first while equal ones go by
    // answer text: "7" with 3, "9" with 5 and "12" with 3 come out as 9, 12, 7.
    std::sort(wrong.begin(), wrong.end(), [](const auto* a, const auto* b) {
        return std::tie(b->Count, a->Answer) < std::tie(a->Count, b->Answer);
    });
    // Cutting after the sort drops the rarest answers; the list is a copy, so the caller's total
    // keeps its own.
    if (wrong.size() > kWrongAnswersPerCode)
        wrong.resize(kWrongAnswersPerCode);
    std::string out = "[";
    for (const auto* w : wrong) {
        if (out.size() > 1)
            out += ',';
        out += "{\"answer\":" + JsonQuoted(w->Answer) + ",\"count\":" + JsonNumber(w->Count) + "}";
    }
    return out + "]";
}

}  // namespace

std::string ClassResultsJson(const std::vector<TLearnerInfo>& learners, const std::vector<TCodeTally>& tallies,
                             const std::vector<TWrongAnswerTally>& wrong) {
    // A tally whose learner is not in learners still counts in the totals by code, but is listed
    // under nobody.
    std::map<std::int64_t, std::vector<const TCodeTally*>> byLearner;
    std::map<std::string, TCodeTotal> byCode;
    for (const auto& t : tallies) {
        byLearner[t.LearnerId].push_back(&t);
        auto& total = byCode[t.Code];
        total.Tries += t.Tries;
        total.Right += t.Right;
    }
    // A code that has wrong answers but no tally gets an entry here too, with 0 tries.
    for (const auto& w : wrong)
        byCode[w.Code].Wrong.push_back(&w);

    std::vector<const TLearnerInfo*> sorted;
    for (const auto& l : learners)
        sorted.push_back(&l);
    // The id settles the order of learners who share a name.
    std::sort(sorted.begin(), sorted.end(),
              [](const auto* a, const auto* b) { return std::tie(a->Name, a->Id) < std::tie(b->Name, b->Id); });

    std::string out = "{\"learners\":[";
    for (std::size_t i = 0; i < sorted.size(); ++i) {
        // The lookup inserts an empty list for a learner without tallies, who is then written with
        // empty codes.
        auto& codes = byLearner[sorted[i]->Id];
        std::sort(codes.begin(), codes.end(), [](const auto* a, const auto* b) { return a->Code < b->Code; });
        if (i)
            out += ',';
        out += "{\"id\":" + JsonNumber(sorted[i]->Id) + ",\"name\":" + JsonQuoted(sorted[i]->Name) +
               ",\"codes\":" + LearnerCodesJson(codes) + "}";
    }
    out += "],\"codes\":[";
    bool first = true;
    for (const auto& [code, total] : byCode) {
        if (!first)
            out += ',';
        first = false;
        out += "{\"code\":" + JsonQuoted(code) + ",\"tries\":" + JsonNumber(total.Tries) +
               ",\"right\":" + JsonNumber(total.Right) + ",\"wrong_answers\":" + WrongAnswersJson(total.Wrong) + "}";
    }
    return out + "]}";
}

std::string ExamRunsJson(const std::vector<TExamVerdict>& verdicts) {
    struct TRun {
        const TExamVerdict* First = nullptr;
        std::string Start;
        std::int64_t Points = 0;
        std::int64_t Seconds = 0;
        std::vector<const TExamVerdict*> Tasks;
    };
    // The learner is part of the key, so two learners with the same exam id make two runs.
    std::map<std::pair<std::int64_t, std::string>, TRun> runs;
    for (const auto& v : verdicts) {
        auto& run = runs[{v.LearnerId, v.Verdict.ExamId}];
        // Rows may come in any order, as the earliest time wins. Comparing text gives time order
        // as long as every At has the same ISO 8601 UTC form. This test must precede the setting
        // of First, which marks the run as begun.
        if (!run.First || v.Verdict.At < run.Start)
            run.Start = v.Verdict.At;
        if (!run.First)
            run.First = &v;
        run.Points += v.Verdict.Points;
        run.Seconds += v.Verdict.Seconds;
        run.Tasks.push_back(&v);
    }
    // The map is complete by now and its values stay in place, so pointers to them hold.
    std::vector<const TRun*> ordered;
    for (const auto& [key, run] : runs)
        ordered.push_back(&run);
    std::sort(ordered.begin(), ordered.end(), [](const TRun* a, const TRun* b) {
        return std::tie(a->Start, a->First->LearnerName) < std::tie(b->Start, b->First->LearnerName);
    });
    std::string out = "{\"exams\":[";
    for (std::size_t i = 0; i < ordered.size(); ++i) {
        const TRun& run = *ordered[i];
        if (i)
            out += ',';
        out += "{\"exam_id\":" + JsonQuoted(run.First->Verdict.ExamId) +
               ",\"learner\":{\"id\":" + JsonNumber(run.First->LearnerId) +
               ",\"name\":" + JsonQuoted(run.First->LearnerName) + "},\"start\":" + JsonQuoted(run.Start) +
               ",\"points\":" + JsonNumber(run.Points) + ",\"seconds\":" + JsonNumber(run.Seconds) + ",\"tasks\":[";
        // Tasks keep the order of the incoming rows; they are not sorted by time.
        for (std::size_t k = 0; k < run.Tasks.size(); ++k) {
            const TVerdictRecord& t = run.Tasks[k]->Verdict;
            if (k)
                out += ',';
            out += "{\"code\":" + JsonQuoted(t.Code) + ",\"right\":" + (t.Right ? "true" : "false") +
                   ",\"points\":" + JsonNumber(t.Points) + ",\"seconds\":" + JsonNumber(t.Seconds) +
                   ",\"answer\":" + JsonQuoted(t.Answer) + ",\"expected\":" + JsonQuoted(t.Expected) +
                   ",\"at\":" + JsonQuoted(t.At) + "}";
        }
        out += "]}";
    }
    return out + "]}";
}
