#include "exam_fixture.h"

#include "exam/qt/exam_review_form.h"
#include "fake_printer.h"
#include "formula/qt/view_formula.h"
#include "stats/qt/exam_history_store.h"
#include "stats/qt/exam_score_chart.h"

#include <QComboBox>
#include <QFileInfo>
#include <QPushButton>
#include <QLabel>
#include <QToolButton>

// What an exam tells the learner besides its verdicts: the score per part
// with the grade, the tasks set apart in the selector, the clock, the review.
class TExamReviewTest : public QObject, public TExamFixture {
    Q_OBJECT

    // A01 right, A02 left open, B01 right, then the time runs out.
    void SitWithOneTaskOpen(TTrainer& trainer, TShownResults& shown) {
        EnterExam(trainer);
        WatchResults(trainer, shown);
        StartExam(trainer);
        AnswerShown(trainer, true);
        trainer.Form.NextTaskButton()->click();
        AnswerShown(trainer, true);
        Clock.Advance(60000);
        QTRY_COMPARE(shown.Opened, 1);
    }

    static void SetCatalogueMinutes(int minutes) {
        QString text = ReadCatalogueText();
        text.replace(QStringLiteral("version: 1|"), QStringLiteral("version: %1|").arg(minutes));
        WriteCatalogueText(text);
    }

private slots:
    void init() { SetUpExam(); }
    void cleanup() { TearDownExam(); }

    // The grade follows the catalogue's thresholds when it has them, ours when not.
    void theScoreIsGivenPerPartWithTheGrade() {
        const struct {
            const char* GradeLine;
            const char* Grade;
        } cases[] = {{"", "Оценка: 4"}, {"grade: 10 80 90\n", "Оценка: 3"}, {"grade: 10 20 75\n", "Оценка: 5"}};
        for (const auto& c : cases) {
            SetUpExam();
            QString text = ReadCatalogueText();
            text.replace(QStringLiteral("\n[training]"), QString::fromUtf8(c.GradeLine) + QStringLiteral("\n[training]"));
            WriteCatalogueText(text);
            TTrainer trainer;
            TShownResults shown;
            SitWithOneTaskOpen(trainer, shown);
            const QStringList expected = {QString::fromUtf8("Часть A: 1 из 2"), QString::fromUtf8("Часть B: 2 из 2"),
                                          QString::fromUtf8("Итого: 3 из 4"), QString::fromUtf8(c.Grade),
                                          QString::fromUtf8("Без ответа: A02")};
            QCOMPARE(shown.Score, expected);
        }
    }

    // Each ended exam goes into the history once, and the statistics window
    // draws it after a restart; an exam left unfinished does not count.
    void theScoresOfTheExamsAreKeptAndCharted() {
        {
            TTrainer trainer;
            TShownResults shown;
            SitWithOneTaskOpen(trainer, shown);
            Button(trainer, "ImageA5")->Click(); // the results again: no second entry
            QTRY_COMPARE(shown.Opened, 2);
            StartExam(trainer);
            Button(trainer, "ImageB2")->Click(); // left, asked and confirmed
            QCOMPARE(trainer.Form.ExamHistory()->Entries().size(), std::size_t(1));
        }
        TTrainer trainer;
        const std::vector<TExamHistoryEntry> entries = trainer.Form.ExamHistory()->Entries();
        QCOMPARE(entries.size(), std::size_t(1));
        QCOMPARE(entries[0].Points, 3);
        QCOMPARE(entries[0].Maximum, 4);
        QCOMPARE(entries[0].Grade, 4);
        std::vector<TExamHistoryEntry> charted;
        QTimer::singleShot(0, &trainer.Statistics, [&] {
            charted = trainer.Statistics.findChild<TExamScoreChart*>()->ShownEntries();
            trainer.Statistics.reject();
        });
        Button(trainer, "ImageA5")->Click();
        QCOMPARE(charted, entries);
    }

    // Answered, flagged and open tasks look and read apart in the selector.
    void theSelectorSetsFlaggedAnsweredAndOpenTasksApart() {
        TTrainer trainer;
        EnterExam(trainer);
        StartExam(trainer);
        QComboBox* selector = trainer.Form.ExamSelector();
        QToolButton* flag = trainer.Form.FlagTaskButton();
        QVERIFY(flag->isEnabled());
        const auto said = [selector](int item) { return selector->itemData(item, Qt::AccessibleTextRole).toString(); };
        flag->click();
        QVERIFY(flag->isChecked());
        QCOMPARE(said(0), QString::fromUtf8("A01: вернуться позже"));
        QCOMPARE(said(1), QString::fromUtf8("A02: без ответа"));
        trainer.Form.NextTaskButton()->click();
        QVERIFY(!flag->isChecked());
        AnswerShown(trainer, false);
        QCOMPARE(said(1), QString::fromUtf8("A02: ответ дан"));
        QCOMPARE(said(0), QString::fromUtf8("A01: вернуться позже"));
        QVERIFY(selector->itemData(0, Qt::ForegroundRole) != selector->itemData(1, Qt::ForegroundRole));
        QVERIFY(selector->itemData(0, Qt::ForegroundRole) != selector->itemData(2, Qt::ForegroundRole));
        selector->setCurrentIndex(1);
        emit selector->activated(1);
        QVERIFY(!flag->isEnabled()); // an answered task has nothing to come back to
        trainer.Form.PreviousTaskButton()->click();
        QVERIFY(flag->isChecked());
    }

    // Minutes and seconds left, the time on the task shown, warnings at 30 and 5 minutes.
    void theClockCountsSecondsAndWarns() {
        SetCatalogueMinutes(31);
        TTrainer trainer;
        TShownResults shown;
        EnterExam(trainer);
        WatchResults(trainer, shown);
        QLabel* clock = trainer.Form.ExamClockLabel();
        QVERIFY(clock->isHidden());
        StartExam(trainer);
        QCOMPARE(clock->text(), QString::fromUtf8("Осталось 31:00 · на этой задаче 0:00"));
        QVERIFY(clock->isVisible());
        Clock.Advance(7000);
        QCOMPARE(clock->text(), QString::fromUtf8("Осталось 30:53 · на этой задаче 0:07"));
        trainer.Form.NextTaskButton()->click();
        QCOMPARE(clock->text(), QString::fromUtf8("Осталось 30:53 · на этой задаче 0:00"));
        Clock.Advance(53000);
        QCOMPARE(clock->text(), QString::fromUtf8("Меньше 30 минут! Осталось 30:00 · на этой задаче 0:53"));
        Clock.Advance(25 * 60000);
        QCOMPARE(clock->text(), QString::fromUtf8("Меньше 5 минут! Осталось 5:00 · на этой задаче 25:53"));
        Clock.Advance(5 * 60000);
        QTRY_COMPARE(shown.Opened, 1);
        QVERIFY(clock->isHidden());
        QCOMPARE(trainer.Form.StatusText(), QString::fromUtf8(" Время, отведённое на решение задач, ЗАКОНЧИЛОСЬ !!!"));
    }

    // From the results, the review lists every task with the answer given,
    // the right answer and the solution, and goes to paper and to PDF.
    void theReviewShowsEveryTaskAndPrints() {
        TTrainer trainer;
        auto device = std::make_unique<TFakePrinter>();
        TFakePrinter* printer = device.get();
        trainer.Form.SetPrinterDevice(std::move(device));
        const QTemporaryDir folder;
        printer->PdfFile = folder.filePath(QStringLiteral("review.pdf"));
        EnterExam(trainer);
        StartExam(trainer);
        AnswerShown(trainer, true);
        AnswerShown(trainer, false); // A02, the next open task
        QString review;
        bool reviewInTheMidst = true;
        // While the exam runs the results offer no review.
        QTimer::singleShot(0, trainer.Form.ExamResultsWindow(), [&] {
            reviewInTheMidst = trainer.Form.ExamResultsWindow()->ReviewButton()->isVisible();
            trainer.Form.ExamResultsWindow()->accept();
        });
        Button(trainer, "ImageA5")->Click();
        QVERIFY(!reviewInTheMidst);
        QTimer::singleShot(0, trainer.Form.ExamResultsWindow(), [&] {
            TStatForm2* results = trainer.Form.ExamResultsWindow();
            QTimer::singleShot(0, results, [&trainer, &review, results] {
                TExamReviewForm* form = trainer.Form.ExamReviewWindow();
                review = Utf(form->Review());
                QVERIFY(form->View().Analysed());
                form->PrintButton()->click();
                form->PdfButton()->click();
                form->accept();
                results->accept();
            });
            results->ReviewButton()->click();
        });
        Clock.Advance(60000); // the time runs out with B01 open
        QTRY_VERIFY(!review.isEmpty());
        const auto& tasks = trainer.Form.ExamList().Tasks;
        QStringList expected = {QString::fromUtf8("ЗАДАНИЕ 1 (A01): *верно*"), QString::fromUtf8("ЗАДАНИЕ 2 (A02): #неверно#"),
                                QString::fromUtf8("ЗАДАНИЕ 3 (B01): без ответа"), QString::fromUtf8("ответа нет")};
        for (const TExamTask& task : tasks) expected << Utf(task.Text) << Utf(task.Solution);
        // The right answer of the first task: its field and expected value.
        expected << Utf(tasks[0].Answers.Answers[0].Text) + QLatin1Char(' ') + Utf(tasks[0].Answers.Answers[0].Value);
        int from = 0;
        for (const QString& part : expected) QVERIFY2(review.contains(part), qPrintable(part));
        for (const char* header : {"ЗАДАНИЕ 1", "ЗАДАНИЕ 2", "ЗАДАНИЕ 3"}) {
            const int at = static_cast<int>(review.indexOf(QString::fromUtf8(header)));
            QVERIFY2(at > from, header); // in task order
            from = at;
        }
        QVERIFY(!printer->Documents.empty());
        QVERIFY(QFileInfo(printer->PdfFile).size() > 0);
    }
};

QTEST_MAIN(TExamReviewTest)
#include "exam_review_test.moc"
