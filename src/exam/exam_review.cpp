/*
 * Writes the review of an exam by walking its tasks and the run's items side by side: task k
 * belongs to item k, so both must come from the same exam. The run supplies verdict and given
 * answer, while RightAnswerText obtains the expected answer by entering it into a model of its own
 * and reading it back.
 */
#include "exam/exam_review.h"

#include "answer/answer_kind.h"
#include "answer/answer_model.h"
#include "answer/answer_summary.h"
#include "answer/expected_answer.h"
#include "platform/error.h"
#include "platform/text.h"

namespace {

using platform::Cp;

const std::string kLineEnd = "\r\n";
const std::string kRule(80, '_');

// Right in the colour of a right answer, wrong in red, as the answer tab shows them.
std::string VerdictWords(const TExamRun& run, int item) {
    // Answered comes first because an open item has an empty verdict, which would otherwise go
    // through as blank text; verdicts other than right and wrong get no colour marks.
    if (!run.Answered(item)) return Cp("без ответа");
    const std::string& verdict = run.ItemVerdict(item);
    if (verdict == RightVerdict()) return "*" + verdict + "*";
    return verdict == Cp("неверно") ? "#" + verdict + "#" : verdict;
}

} // namespace

std::string RightAnswerText(const TExamTask& task) {
    if (task.Kind == akUnchecked) return Cp("Сочинение программа не проверяет: сравните его с планом и критериями в решении.") + kLineEnd;
    TAnswerModel model;
    if (!model.SetTaskInOrder(task.Answers, task.Kind)) return Cp("—") + kLineEnd;
    try {
        EnterExpectedAnswer(model);
    } catch (const TError&) {
        // An answer set that cannot enter its own answer leaves it to the solution.
        return Cp("см. решение") + kLineEnd;
    }
    return GivenAnswer(model);
}

std::string ExamReviewText(const TGrammatiksTeacher& exam, const TExamRun& run) {
    std::string text;
    for (std::size_t k = 0; k < exam.Tasks.size(); ++k) {
        const TExamTask& task = exam.Tasks[k];
        const int item = static_cast<int>(k);
        const std::string given = run.ItemGiven(item);
        text += Cp("\r\n \r\n ---------- ЗАДАНИЕ ") + std::to_string(k + 1) + " (" + task.Code + "): " +
                VerdictWords(run, item) + " ----------\r\n \r\n";
        text += task.Text + kLineEnd + kLineEnd;
        // An unanswered item and an answer recorded as empty text look the same here; the verdict
        // in the header tells them apart.
        text += Cp("**Ваш ответ:*") + kLineEnd + (given.empty() ? Cp("ответа нет") + kLineEnd : given) + "$$" + kLineEnd;
        text += Cp("**Правильный ответ:*") + kLineEnd + RightAnswerText(task) + "$$" + kLineEnd;
        if (!task.Solution.empty()) text += Cp("**Решение:*") + kLineEnd + task.Solution + kLineEnd;
        text += kRule + kLineEnd + kLineEnd;
    }
    return text;
}
