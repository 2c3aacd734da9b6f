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

namespace {
TFeedback FeedbackOf(TOutcome outcome) {
    return outcome == TOutcome::Right ? TFeedback::Right : outcome == TOutcome::Wrong ? TFeedback::Wrong : TFeedback::Kept;
}
} // namespace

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
    const std::string summary = VerdictSummary(panel.Model(), outcome);
    host.VerdictTaken(panel.Model(), outcome);
    // The exam keeps the verdict as it is given: its time may run out while
    // the pop-up shows.
    host.ExamVerdict(outcome == TOutcome::Unjudged ? EssayVerdictWord() : platform::Cp(right ? "верно" : "неверно"));
    ShowFeedback(exam ? TFeedback::Accepted : FeedbackOf(outcome), host.HostWindow());
    panel.Clear();
    // After a wrong answer the solution; after an essay its plan and criteria.
    if (!right) host.ShowSolutionTab();
    if (!exam && host.TopicIndex() >= 0 && outcome != TOutcome::Unjudged)
        host.Counters().Count(static_cast<std::size_t>(host.TopicIndex()), right);
    if (right) host.EnableAnswering(false);
    host.VerdictGiven(outcome, summary);
}
