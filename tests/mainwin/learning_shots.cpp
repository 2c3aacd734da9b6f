// Not a test: pictures of an exam as the learner sees it, in both editions:
// the task selector and clock, the results with the score, the review and
// the statistics window with the exam scores, the topic window with the
// progress and the advice of what to train, the work on mistakes and the help
// window. Run under an X server:
//   ORBELIN_DATA_DIR=build/data learning_shots OUT_DIR
#include "trainer_fixture.h"

#include "answer/qt/feedback_form.h"
#include "exam/qt/exam_review_form.h"
#include "exam/qt/full_test_form.h"
#include "catalogue/qt/select_team_form.h"
#include "stats/qt/stat_form2.h"
#include "widgets/picture_button.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QStyleFactory>
#include <QTimer>
#include <QToolButton>
#include <iostream>

namespace {

void Save(QWidget& window, const QString& name) {
    QCoreApplication::processEvents();
    window.grab().save(name);
    std::cout << name.toStdString() << '\n';
}

TPictureButton* Button(TTrainer& trainer, const char* name) {
    return trainer.Form.findChild<TPictureButton*>(QString::fromLatin1(name));
}

void ShootExam(const QString& out, const QString& subject) {
    TManualExamClock clock;
    TTrainer trainer;
    trainer.Form.resize(1100, 760);
    trainer.Form.show();
    trainer.Form.ExamRun().SetClock(clock);
    Button(trainer, "ImageA6")->Click();
    QTimer::singleShot(0, trainer.Form.ExamStartWindow(), [&] { trainer.Form.ExamStartWindow()->PressOK(); });
    Button(trainer, "ImageB1")->Click();
    // Two of three answered, every third of those wrong; one task flagged.
    for (int step = 0; step < 40 && trainer.Form.ExamRun().InProgress(); ++step) {
        const int item = trainer.Form.ExamRun().Current();
        if (item % 3 == 2) {
            if (item == 2) trainer.Form.FlagTaskButton()->click();
            if (!trainer.Form.NextTaskButton()->isEnabled()) break;
            trainer.Form.NextTaskButton()->click();
            continue;
        }
        clock.Advance(37000);
        AnswerTask(trainer, item % 9 != 4);
    }
    trainer.Form.ExamRun().Select(2);
    clock.Advance(1000);
    Save(trainer.Form, out + QStringLiteral("/%1-exam-running.png").arg(subject));
    QTimer::singleShot(0, trainer.Form.ExamResultsWindow(), [&] {
        TStatForm2* results = trainer.Form.ExamResultsWindow();
        Save(*results, out + QStringLiteral("/%1-exam-results.png").arg(subject));
        QTimer::singleShot(0, results, [&, results] {
            TExamReviewForm* review = trainer.Form.ExamReviewWindow();
            Save(*review, out + QStringLiteral("/%1-exam-review.png").arg(subject));
            review->accept();
            results->accept();
        });
        results->ReviewButton()->click();
    });
    clock.Advance(300LL * 60 * 1000);
    Button(trainer, "ImageB2")->Click();
    QTimer::singleShot(0, &trainer.Statistics, [&] {
        Save(trainer.Statistics, out + QStringLiteral("/%1-statistics.png").arg(subject));
        trainer.Statistics.reject();
    });
    Button(trainer, "ImageA5")->Click();
    // Some training, then the topic window with its progress and advice.
    for (const char* code : {"A01", "A03", "B01"}) {
        if (!trainer.ChooseTopic(QString::fromLatin1(code))) continue;
        for (int k = 0; k < 6; ++k) {
            AnswerTask(trainer, k % 3 != 0 || code[0] == 'A');
            trainer.NewTask();
        }
    }
    QTimer::singleShot(0, &trainer.Topics, [&] {
        Save(trainer.Topics, out + QStringLiteral("/%1-topics.png").arg(subject));
        trainer.Topics.reject();
    });
    trainer.Form.ChooseTopic();
    QTimer::singleShot(0, &trainer.Statistics, [&] {
        Save(trainer.Statistics, out + QStringLiteral("/%1-statistics-trained.png").arg(subject));
        trainer.Statistics.reject();
    });
    Button(trainer, "ImageA5")->Click();
    // A wrong answer, then the work on mistakes from the topic window.
    if (trainer.ChooseTopic(QStringLiteral("A02"))) AnswerTask(trainer, false);
    QTimer::singleShot(0, &trainer.Topics, [&] {
        Save(trainer.Topics, out + QStringLiteral("/%1-topics-mistakes.png").arg(subject));
        trainer.Topics.MistakesButton()->click();
    });
    trainer.Form.ChooseTopic();
    trainer.Form.WaitForWorker();
    Save(trainer.Form, out + QStringLiteral("/%1-work-on-mistakes.png").arg(subject));
    // The help where no viewer opens it.
    trainer.Form.SetUrlOpener([](const QUrl&) { return false; });
    Button(trainer, "ImageA7")->Click();
    if (QWidget* help = trainer.Form.findChild<QWidget*>(QStringLiteral("HelpForm"))) {
        Save(*help, out + QStringLiteral("/%1-help.png").arg(subject));
        help->hide();
    }
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    if (argc < 2) {
        std::cerr << "usage: learning_shots OUT_DIR\n";
        return 1;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    SetFeedbackSink([](TFeedback) {});
    TTrainerTestBase base;
    for (const char* subject : {"math", "russian"}) {
        base.ClearSettings();
        base.UseDataTreeCopy(QString::fromLatin1(subject));
        ShootExam(out, QString::fromLatin1(subject));
    }
    return 0;
}
