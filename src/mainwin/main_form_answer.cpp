// The answer side of the main window: the panel in ScrollBox1 and the check.
#include "mainwin/main_form.h"

#include "answer/ui/test_panel.h"

void TMainForm::ClearAnswerPanel() { AnswerPanel->Clear(); }

void TMainForm::FocusFirstAnswerEntry() { AnswerPanel->FocusFirstEntry(); }

void TMainForm::SetAnswerPanelTask() { AnswerPanel->SetTask(Answers, Engine_.PanelKind); }

void TMainForm::SetAnswerPanelFontSize(int size) { AnswerPanel->SetFontSize(size); }

void TMainForm::AnswerNow() {}
