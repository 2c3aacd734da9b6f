#pragma once
#include "trainer_fixture.h"

#include "answer/qt/feedback_form.h"
#include "answer/qt/test_panel.h"
#include "exam/qt/full_test_form.h"
#include "stats/qt/stat_form2.h"
#include "widgets/picture_button.h"

#include <QLineEdit>
#include <QTabBar>
#include <QTimer>
#include <QtTest>

// Exam mode on the real windows over the small exam tree (A01, A02, B01;
// one minute), with the manual clock, the feedback and questions taken.
class TExamFixture : public TTrainerTestBase {
protected:
    std::vector<TFeedback> Feedback;
    std::vector<QString> Questions;
    bool Answer = true;
    TManualExamClock Clock;

    // What the results window showed when it opened by itself.
    struct TShownResults {
        int Opened = 0;
        std::vector<TExamRow> Rows;
        std::array<QString, 3> Totals;
        QStringList Score;
    };

    static TPictureButton* Button(TTrainer& trainer, const char* name) {
        return trainer.Form.findChild<TPictureButton*>(QString::fromLatin1(name));
    }
    static QTabBar* Tabs(TTrainer& trainer) { return trainer.Form.findChild<QTabBar*>(QStringLiteral("TabControl1")); }

    void EnterExam(TTrainer& trainer) {
        trainer.Form.ExamRun().SetClock(Clock);
        Button(trainer, "ImageA6")->Click();
    }

    // "Новый экзамен" with "OK" in the start window.
    void StartExam(TTrainer& trainer) {
        QTimer::singleShot(0, trainer.Form.ExamStartWindow(), [&] { trainer.Form.ExamStartWindow()->PressOK(); });
        Button(trainer, "ImageB1")->Click();
    }

    // The results window is taken as it opens and closed.
    void WatchResults(TTrainer& trainer, TShownResults& shown) {
        auto* timer = new QTimer(&trainer.Form);
        QObject::connect(timer, &QTimer::timeout, &trainer.Form, [&trainer, &shown] {
            TStatForm2* results = trainer.Form.ExamResultsWindow();
            if (!results->isVisible()) return;
            ++shown.Opened;
            shown.Rows = results->Rows();
            shown.Totals = results->TotalTexts();
            shown.Score = results->ScoreTexts();
            results->accept();
        });
        timer->start(5);
    }

    // Types the expected value of the shown task (or a wrong one) and answers.
    void AnswerShown(TTrainer& trainer, bool right) {
        TTestPanel& panel = trainer.Form.AnswerPanel();
        QVERIFY(!panel.EntryFields().empty());
        const TExamTask& task = trainer.Form.ExamList().Tasks[static_cast<std::size_t>(trainer.Form.ExamRun().Current())];
        QTest::keyClicks(panel.EntryFields()[0], right ? Utf(task.Answers.Answers[0].Value) : QStringLiteral("0"));
        Button(trainer, "ImageAnswer")->Click();
    }

    // The test's init and cleanup.
    void SetUpExam() {
        ClearSettings();
        Messages.clear();
        Feedback.clear();
        Questions.clear();
        Answer = true;
        Clock = TManualExamClock();
        UseCopyOf(QStringLiteral(ORBELIN_EXAM_TEST_DATA "/math"));
        SetFeedbackSink([this](TFeedback kind) { Feedback.push_back(kind); });
        ui::SetQuestionSink([this](const QString& text, const QString&) {
            Questions.push_back(text);
            return Answer;
        });
    }

    void TearDownExam() {
        SetFeedbackSink({});
        ui::SetQuestionSink({});
    }
};
