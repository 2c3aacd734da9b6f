/*
 * Runs the check from the typed input to the host's reaction. RunAnswerCheck lets the learner
 * confirm formulas and judges the model; HandleAnswerOutcome sorts the message and drives the
 * panel and the host, leaving the panel uncleared unless there is a verdict.
 */
#include "answer/qt/answer_check.h"

#include "answer/answer_summary.h"
#include "answer/answer_verdict.h"
#include "answer/qt/feedback_form.h"
#include "answer/qt/show_answer_form.h"
#include "answer/qt/test_panel.h"
#include "platform/text.h"
#include "stats/topic_counters.h"

#include <QApplication>

void RunAnswerCheck(TTestPanel& panel, IAnswerHost& host) {
    const TAnswerModel& model = panel.Model();
    if (NeedsPreview(model) && !ConfirmAnswer(PreviewText(model), host.HostWindow(), panel.FontSize())) return;
    HandleAnswerOutcome(JudgeAnswer(model, IsMathematicsEdition(host.VersionText())), panel, host);
}

void HandleAnswerOutcome(const std::string& message, TTestPanel& panel, IAnswerHost& host) {
    const TOutcome outcome = ClassifyOutcome(message);
    if (outcome == TOutcome::Other) {
        host.ShowGeneralError(message);
        return;
    }
    if (outcome == TOutcome::InputError) {
        QApplication::beep();
        ShowFeedback(TFeedback::Warning, host.HostWindow());
        return;
    }
    const bool right = outcome == TOutcome::Right;
    const bool exam = host.ExamMode();
    // The exam is tested first, so its window does not tell whether the answer was right.
    ShowFeedback(exam ? TFeedback::Accepted : right ? TFeedback::Right : TFeedback::Wrong, host.HostWindow());
    const std::string summary = VerdictSummary(panel.Model(), right);
    // Has to come before Clear, as the host is handed the panel's own model.
    host.VerdictTaken(panel.Model(), right);
    panel.Clear();
    if (!right) host.ShowSolutionTab();
    // The index is tested before the cast, which would turn -1 into a huge topic number.
    if (!exam && host.TopicIndex() >= 0) host.Counters().Count(static_cast<std::size_t>(host.TopicIndex()), right);
    if (right) host.EnableAnswering(false);
    host.ExamVerdict(platform::Cp(right ? "верно" : "неверно"));
    host.VerdictGiven(right, summary);
}
