// The answer side of the main window: the panel in ScrollBox1, the check
// and the training statistics.
#include "mainwin/main_form.h"

#include "answer/qt/test_panel.h"
#include "mainwin/tab_control.h"
#include "mainwin/toolbar.h"
#include "platform/text.h"
#include "widgets/message_box.h"
#include "widgets/picture_button.h"
#include "catalogue/qt/select_team_form.h"
#include "stats/qt/stat_form.h"

#include <QLabel>

void TMainForm::ClearAnswerPanel() { AnswerPanel_->Clear(); }

void TMainForm::FocusFirstAnswerEntry() { AnswerPanel_->FocusFirstEntry(); }

void TMainForm::SetAnswerPanelTask() {
    AnswerPanel_->SetTask(Answers, Engine_.PanelKind);
    OrderAnswerTabs();
}

void TMainForm::OrderAnswerTabs() {
    QWidget* previous = Toolbar->LastButton();
    for (QWidget* control : AnswerPanel_->findChildren<QWidget*>()) {
        if (!(control->focusPolicy() & Qt::TabFocus)) continue;
        setTabOrder(previous, control);
        previous = control;
    }
    setTabOrder(previous, ImageAnswer);
}

void TMainForm::SetAnswerPanelFontSize(int size) {
    AnswerPanel_->SetFontSize(size);
    OrderAnswerTabs();
}

void TMainForm::AnswerNow() { RunAnswerCheck(*AnswerPanel_, *this); }

void TMainForm::EnableAnswering(bool on) {
    AnswerEnabled = on;
    ImageAnswer->setEnabled(on);
}

void TMainForm::ShowSolutionTab() {
    if (TabControl1->currentIndex() == 1) ShowTab();
    else TabControl1->setCurrentIndex(1);
}

// The answer tab keeps the answer and its verdict, the status line the
// score of the run, and the focus goes on to the next task.
void TMainForm::VerdictGiven(bool right, const std::string& summary) {
    ++RunAnswers;
    if (right) ++RunRight;
    StatusScore->setText(QString::fromUtf8("Верно: %1 из %2").arg(RunRight).arg(RunAnswers));
    AnswerPanel_->ShowText(summary);
    Toolbar->Button(2)->setFocus();
}

void TMainForm::ShowGeneralError(const std::string& message) {
    ui::ShowMessageCp(this, message, "Orbelin");
}

void TMainForm::ShowStatistics() {
    Toolbar->RestorePictures();
    if (!StatForm || !SelectTeamForm) return;
    std::vector<std::string> labels;
    for (int k = 0; k < SelectTeamForm->TopicCount(); ++k) labels.push_back(SelectTeamForm->TopicCode(k));
    StatForm->ShowTraining(TopicCounters, labels, this);
}
