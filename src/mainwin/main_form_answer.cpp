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
#include "answer/answer_verdict.h"
#include "stats/progress_store.h"
#include "stats/qt/exam_history_store.h"
#include "stats/qt/stat_form.h"
#include "stats/qt/progress_transfer.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QLabel>
#include <vector>

void TMainForm::ClearAnswerPanel() { AnswerPanel_->Clear(); }

void TMainForm::DropAnswers() {
    Answers = TEngineAnswer();
    ClearAnswerPanel();
    EnableAnswering(false);
}

// The learner has seen the solution: an open task's answer tab says why it
// takes no answer and how to go on; a kept verdict stays.
void TMainForm::CloseAnswering() {
    EnableAnswering(false);
    if (AnswerPanel_->Kind() < 0) return;
    AnswerPanel_->ShowText(platform::Cp("#Ответ на эту задачу больше не принимается:# решение уже открыто.\r\n"
                                        "Новая задача той же темы — кнопка «Новая задача» (Ctrl+N), "
                                        "другая тема — «Выбор темы» (Ctrl+T)."));
}

void TMainForm::FocusFirstAnswerEntry() { AnswerPanel_->FocusFirstEntry(); }

void TMainForm::SetAnswerPanelTask() {
    AnswerPanel_->SetTask(Answers, Engine_.PanelKind);
    OrderAnswerTabs();
    TaskShown.start();
}

void TMainForm::OrderAnswerTabs() {
    // All controls, also those that become stops later (a slot that takes an
    // item); the toolkit orders only widgets that take the focus, so they
    // all take it while they are ordered.
    QList<QWidget*> controls = AnswerPanel_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    // The category menu is a window of its own, outside the chain.
    controls.removeIf([](const QWidget* control) { return control->isWindow(); });
    std::vector<Qt::FocusPolicy> policies;
    for (QWidget* control : controls) {
        policies.push_back(control->focusPolicy());
        control->setFocusPolicy(Qt::TabFocus);
    }
    QWidget* previous = Toolbar->LastButton();
    for (QWidget* control : controls) {
        setTabOrder(previous, control);
        previous = control;
    }
    setTabOrder(previous, ImageAnswer);
    for (qsizetype k = 0; k < controls.size(); ++k) controls[k]->setFocusPolicy(policies[static_cast<std::size_t>(k)]);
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
// score of the run, the progress files the verdict, and the focus goes on
// to the next task; an essay counts in none of them. The exam keeps its
// verdicts to itself; it moves on to its next task, whose entry takes the keys.
void TMainForm::VerdictGiven(TOutcome outcome, const std::string& summary) {
    // The feedback window has closed; the keys come back here.
    activateWindow();
    if (ExamMode()) {
        Exam_.MoveOn();
        FocusFirstAnswerEntry();
        return;
    }
    Toolbar->Button(2)->setFocus();
    AnswerPanel_->ShowText(summary);
    if (outcome == TOutcome::Unjudged) return;
    const bool right = outcome == TOutcome::Right;
    ++RunAnswers;
    if (right) ++RunRight;
    StatusScore->setText(QString::fromUtf8("Верно: %1 из %2").arg(RunRight).arg(RunAnswers));
    if (Progress && TopicIndex_ >= 0 && TopicIndex_ < SelectTeamForm->TopicCount()) {
        Progress->CountVerdict(QDate::currentDate().toString(Qt::ISODate).toStdString(),
                               TopicCodes()[static_cast<std::size_t>(TopicIndex_)], right);
        SaveProgress();
    }
    CountMistake(right);
}

std::vector<std::string> TMainForm::TopicCodes() const {
    std::vector<std::string> codes;
    for (int k = 0; SelectTeamForm && k < SelectTeamForm->TopicCount(); ++k)
        codes.push_back(SelectTeamForm->TopicCode(k).substr(0, 3));
    return codes;
}

const char* TMainForm::SubjectName() const { return IsMathematicsEdition(VersionText_) ? "math" : "russian"; }

// One file per subject, so the two editions keep their own counts.
void TMainForm::LoadProgress() {
    if (!SelectTeamForm) return;
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    const char* subject = SubjectName();
    Progress = std::make_unique<TProgressStore>(QFile::encodeName(folder).toStdString(), subject);
    const TProgressStore::TLoadReport report = Progress->Load(TopicCodes(), TopicCounters);
    if (!report.SetAside.empty()) ShowDamagedProgress(report);
    ExamHistory_ = std::make_unique<TExamHistoryStore>(QString::fromLatin1(subject));
    LoadMistakes();
    const QString dropped = ExamHistory_->Load();
    if (!dropped.isEmpty()) ui::ShowMessage(this, dropped, QString::fromUtf8("Ошибка"));
}

void TMainForm::ShowDamagedProgress(const TProgressStore::TLoadReport& report) {
    QStringList aside;
    for (const std::string& path : report.SetAside) aside << QDir::toNativeSeparators(QFile::decodeName(path.c_str()));
    QString text = QString::fromUtf8("Файл прогресса повреждён: не прочитано строк: %1.\n"
                                     "Повреждённый файл отложен в сторону:\n%2\n")
                       .arg(report.Dropped)
                       .arg(aside.join(QLatin1Char('\n')));
    text += report.Rewritten ? QString::fromUtf8("Всё остальное прочитано и сохранено.")
                             : QString::fromUtf8("Не удалось записать прогресс в файл\n%1")
                                   .arg(QDir::toNativeSeparators(QFile::decodeName(Progress->ProgressPath().c_str())));
    ui::ShowMessage(this, text, QString::fromUtf8("Ошибка"));
}

// A failure is told once a run; the counts stay in memory.
void TMainForm::SaveProgress() {
    if (!Progress || Progress->Save(TopicCounters, TopicCodes()) || ProgressSaveFailed) return;
    ProgressSaveFailed = true;
    ui::ShowMessage(this,
                    QString::fromUtf8("Не удалось записать прогресс в файл\n%1")
                        .arg(QDir::toNativeSeparators(QFile::decodeName(Progress->ProgressPath().c_str()))),
                    QString::fromUtf8("Ошибка"));
}

void TMainForm::ShowGeneralError(const std::string& message) {
    ui::ShowMessageCp(this, message, "Orbelin");
}

void TMainForm::ShowStatistics() {
    Toolbar->RestorePictures();
    if (ExamMode()) {
        ShowResults();
        return;
    }
    if (!StatForm || !SelectTeamForm) return;
    std::vector<std::string> labels;
    for (int k = 0; k < SelectTeamForm->TopicCount(); ++k) labels.push_back(SelectTeamForm->TopicCode(k));
    if (Progress) {
        StatForm->SetHistory(Progress->History());
        StatForm->SetProgressActions(
            [this] { SaveProgressToFile(StatForm, *Progress, TopicCounters, TopicCodes()); },
            [this] {
                LoadProgressFromFile(StatForm, *Progress, TopicCounters, TopicCodes());
                StatForm->SetHistory(Progress->History());
                // The exam scores of the file join those kept here.
                if (ExamHistory_) {
                    ExamHistory_->Load();
                    StatForm->SetExamHistory(ExamHistory_->Entries());
                }
            });
    }
    if (ExamHistory_) StatForm->SetExamHistory(ExamHistory_->Entries());
    int first = -1;
    const QStringList recommended = RecommendedTopics(first);
    bool start = false;
    StatForm->SetRecommendations(recommended, [&start] { start = true; });
    StatForm->ShowTraining(TopicCounters, labels, this);
    StatForm->SetRecommendations({}, {});
    SaveProgress(); // a save of the statistics has emptied the counters
    if (start) StartTopicNode(first);
}
