// The answer side of the main window: the panel in ScrollBox1, the check
// and the training statistics.
#include "mainwin/main_form.h"

#include "answer/qt/test_panel.h"
#include "mainwin/tab_control.h"
#include "mainwin/toolbar.h"
#include "widgets/message_box.h"
#include "widgets/picture_button.h"
#include "catalogue/qt/select_team_form.h"
#include "stats/qt/stat_form.h"

void TMainForm::ClearAnswerPanel() { AnswerPanel_->Clear(); }

void TMainForm::DropAnswers() {
    Answers = TEngineAnswer();
    ClearAnswerPanel();
    EnableAnswering(false);
}

void TMainForm::FocusFirstAnswerEntry() { AnswerPanel_->FocusFirstEntry(); }

void TMainForm::SetAnswerPanelTask() { AnswerPanel_->SetTask(Answers, Engine_.PanelKind); }

void TMainForm::SetAnswerPanelFontSize(int size) { AnswerPanel_->SetFontSize(size); }

void TMainForm::AnswerNow() { RunAnswerCheck(*AnswerPanel_, *this); }

void TMainForm::EnableAnswering(bool on) {
    AnswerEnabled = on;
    ImageAnswer->setEnabled(on);
}

void TMainForm::ShowSolutionTab() {
    if (TabControl1->currentIndex() == 1) ShowTab();
    else TabControl1->setCurrentIndex(1);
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
