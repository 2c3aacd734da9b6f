// The class of the main window: every verdict handed to the outbox, as to
// the progress files, and the status line saying where the class stands.
#include "mainwin/main_form.h"

#include "answer/answer_summary.h"
#include "answer/answer_verdict.h"
#include "catalogue/qt/select_team_form.h"
#include "classroom/qt/classroom_link.h"
#include "mainwin/environment_form.h"
#include "platform/text.h"
#include "widgets/message_box.h"

#include <QDir>
#include <QLabel>
#include <QStandardPaths>

void TMainForm::ConnectClassroom() {
    if (!Classroom_) {
        Classroom_ = std::make_unique<TClassroomLink>(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
        connect(Classroom_.get(), &TClassroomLink::StatusChanged, StatusClass, &QLabel::setText);
        if (EnvironmentForm)
            connect(EnvironmentForm, &TEnvironmentForm::ClassroomChanged, this, &TMainForm::ConnectClassroom);
    }
    const QString damaged = Classroom_->Configure(TClassroomSettings::Load());
    StatusClass->setText(Classroom_->StatusText());
    if (!damaged.isEmpty())
        ui::ShowMessage(this, QString::fromUtf8("Файл неотправленных ответов повреждён и отложен в сторону:\n%1").arg(damaged),
                        QString::fromUtf8("Ошибка !"));
}

void TMainForm::VerdictTaken(const TAnswerModel& model, TOutcome outcome) {
    // An essay is judged by no one here, so it counts in no class results either.
    if (!Classroom_ || !Classroom_->Active() || outcome == TOutcome::Unjudged) return;
    const bool right = outcome == TOutcome::Right;
    // An answer given after the time ran out counts in no exam, so in no class either.
    if (ExamMode() && !Exam_.InProgress()) return;
    TClassVerdict verdict;
    verdict.Id = NewVerdictId();
    verdict.Edition = SubjectName();
    verdict.Grammar = GrammarFile_;
    verdict.Kind = model.Kind();
    verdict.Right = right;
    verdict.Answer = AnswerLine(model);
    verdict.Expected = ExpectedLine(model);
    verdict.At = VerdictTime();
    const std::vector<std::string> codes = TopicCodes();
    if (ExamMode()) {
        const int topic = Exam_.MatchingTopic();
        const int item = Exam_.Current();
        verdict.Mode = kExamMode;
        verdict.ExamId = ExamId_;
        verdict.Code = topic >= 0 ? codes[static_cast<std::size_t>(topic)]
                                  : item >= 0 ? Exam_.Items()[static_cast<std::size_t>(item)].substr(0, 3) : std::string();
        if (topic >= 0) {
            verdict.Seconds = Exam_.Results()[static_cast<std::size_t>(topic)].Time;
            verdict.Points = right ? SelectTeamForm->TopicPoints(topic) : 0;
        }
    } else {
        verdict.Mode = kTrainingMode;
        if (TopicIndex_ >= 0 && TopicIndex_ < static_cast<int>(codes.size())) verdict.Code = codes[static_cast<std::size_t>(TopicIndex_)];
        verdict.Seconds = static_cast<int>(TaskShown.isValid() ? TaskShown.elapsed() / 1000 : 0);
    }
    // A failure is told once a run; the verdict stays in memory and is sent.
    if (Classroom_->Add(verdict) || OutboxSaveFailed) return;
    OutboxSaveFailed = true;
    ui::ShowMessage(this, QString::fromUtf8("Не удалось записать ответ для класса в файл\n%1").arg(QDir::toNativeSeparators(Classroom_->OutboxPath())),
                    QString::fromUtf8("Ошибка !"));
}
