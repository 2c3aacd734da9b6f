#include "exam_fixture.h"

#include "answer/answer_kind.h"
#include "answer/qt/feedback_form.h"
#include "answer/qt/test_panel.h"
#include "exam/qt/full_test_form.h"
#include "exam/qt/generation_tasks.h"
#include "formula/qt/view_formula.h"
#include "graph/qt/form_for_picture.h"
#include "mainwin/toolbar.h"
#include "stats/qt/stat_form2.h"
#include "widgets/picture_button.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSet>
#include <QShortcut>
#include <QProgressBar>
#include <QTabBar>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

// Exam mode on the real windows over the small exam tree (A01, A02, B01;
// one minute), with the manual clock.
class TExamModeTest : public QObject, public TExamFixture {
    Q_OBJECT

    // The keys of the commands on show; no two may be alike.
    static QStringList ShownKeys(TTrainer& trainer) {
        QStringList keys;
        for (QShortcut* shortcut : trainer.Form.findChildren<QShortcut*>()) {
            auto* owner = qobject_cast<QWidget*>(shortcut->parent());
            if (owner && owner->isVisible()) keys << shortcut->key().toString();
        }
        return keys;
    }

    static void VerifyKeysUnique(const QStringList& keys) {
        QVERIFY2(QSet<QString>(keys.begin(), keys.end()).size() == keys.size(), qPrintable(keys.join(QLatin1Char(' '))));
    }

    // "Статистика" while the exam runs, saved at once into folder; meanwhile
    // runs before the window is closed.
    void SaveResultsDuringTheExam(TTrainer& trainer, const QTemporaryDir& folder,
                                  const std::function<void()>& meanwhile = {}) {
        TStatForm2::SetFileDialog([&folder](QWidget*, bool) { return folder.filePath(QStringLiteral("early.st2")); });
        TStatForm2* results = trainer.Form.ExamResultsWindow();
        QTimer::singleShot(0, results, [results, meanwhile] {
            results->Save();
            if (meanwhile) meanwhile();
            results->accept();
        });
        Button(trainer, "ImageA5")->Click();
        TStatForm2::SetFileDialog({});
    }

private slots:
    void init() { SetUpExam(); }

    void cleanup() { TearDownExam(); }

    void examModeReplacesTheTrainingCommands() {
        TTrainer trainer;
        VerifyKeysUnique(ShownKeys(trainer));
        QLabel* score = trainer.Form.findChild<QLabel*>(QStringLiteral("StatusScore"));
        QVERIFY(score->isVisible());
        EnterExam(trainer);
        QVERIFY(trainer.Form.ExamMode());
        // The training score is no exam score: it waits until training again.
        QVERIFY(!score->isVisible());
        VerifyKeysUnique(ShownKeys(trainer));
        for (const char* keys : {"Ctrl+N", "Ctrl+E"}) QVERIFY2(ShownKeys(trainer).contains(QLatin1String(keys)), keys);
        for (const char* hidden : {"ImageA1", "ImageA2", "ImageA4", "ImageA6"}) QVERIFY2(Button(trainer, hidden)->isHidden(), hidden);
        QVERIFY(!Button(trainer, "ImageB1")->isHidden());
        QVERIFY(!Button(trainer, "ImageB2")->isHidden());
        QCOMPARE(Tabs(trainer)->count(), 1);
        QVERIFY(!trainer.Form.ExamSelector()->isEnabled());
        Button(trainer, "ImageB2")->Click(); // no exam in progress: no question
        QVERIFY(Questions.empty());
        QVERIFY(!trainer.Form.ExamMode());
        QVERIFY(score->isVisible());
        QVERIFY(!Button(trainer, "ImageA1")->isHidden());
        QCOMPARE(Tabs(trainer)->count(), 3);
        QVERIFY(trainer.Form.ExamSelector()->isHidden());
    }

    // Right, wrong, right: the results open by themselves with the totals.
    void aWholeExamEndsInTheResults() {
        TTrainer trainer;
        EnterExam(trainer);
        TShownResults shown;
        WatchResults(trainer, shown);
        StartExam(trainer);
        QCOMPARE(trainer.Form.StatusText(), QString::fromUtf8("Режим имитации ЕГЭ  ( осталось времени: 1 минута )"));
        QComboBox* selector = trainer.Form.ExamSelector();
        QCOMPARE(selector->count(), 3);
        QCOMPARE(selector->itemText(2), QStringLiteral("B01"));
        QVERIFY(selector->isEnabled());
        QVERIFY(!trainer.Form.PreviousTaskButton()->isEnabled());
        Clock.Advance(20000);
        AnswerShown(trainer, true);
        QCOMPARE(selector->itemText(0), QString::fromUtf8("A01 решено"));
        QCOMPARE(selector->currentIndex(), 1);
        AnswerShown(trainer, false);
        QCOMPARE(Tabs(trainer)->count(), 1); // no solution after a wrong exam answer
        QCOMPARE(shown.Opened, 0);
        AnswerShown(trainer, true);
        QTRY_COMPARE(shown.Opened, 1);
        QCOMPARE(Feedback, std::vector<TFeedback>(3, TFeedback::Accepted));
        QCOMPARE(trainer.Form.StatusText(), QString::fromUtf8(" Все задачи экзамена решены."));
        QCOMPARE(shown.Rows.size(), std::size_t(3));
        QCOMPARE(Utf(shown.Rows[1].Verdict), QString::fromUtf8("неверно"));
        QCOMPARE(shown.Rows[0].Time, 30);
        // A01 and B01 right: 1 + 2 points; 30 + 10 + 10 seconds.
        QCOMPARE(shown.Totals, (std::array<QString, 3>{"2", QString::fromUtf8("0 мин."), "3"}));
        QVERIFY(!selector->isEnabled());
        QVERIFY(trainer.Form.AnswerPanel().EntryFields().empty());
        QCOMPARE(Utf(trainer.Form.TaskView()->GetText()), QString::fromUtf8("Для начала экзамена нажмите кнопку \"Новый экзамен\""));
        // "Статистика" in exam mode shows the exam results again.
        Button(trainer, "ImageA5")->Click();
        QTRY_COMPARE(shown.Opened, 2);
    }

    void theTimeRunsOut() {
        TTrainer trainer;
        EnterExam(trainer);
        TShownResults shown;
        WatchResults(trainer, shown);
        StartExam(trainer);
        AnswerShown(trainer, true);
        Clock.Advance(60000);
        QTRY_COMPARE(shown.Opened, 1);
        QCOMPARE(trainer.Form.StatusText(), QString::fromUtf8(" Время, отведённое на решение задач, ЗАКОНЧИЛОСЬ !!!"));
        QCOMPARE(shown.Rows.size(), std::size_t(1)); // only what was answered in time
        QVERIFY(!Button(trainer, "ImageAnswer")->isEnabled());
    }

    // An answer in the last second counts, though the time runs out while
    // its pop-up shows.
    void anAnswerInTheLastSecondCounts() {
        TTrainer trainer;
        EnterExam(trainer);
        TShownResults shown;
        WatchResults(trainer, shown);
        StartExam(trainer);
        Clock.Advance(59300);
        SetFeedbackSink([this](TFeedback kind) {
            Feedback.push_back(kind);
            Clock.Advance(1000);
        });
        AnswerShown(trainer, true);
        QTRY_COMPARE(shown.Opened, 1);
        QCOMPARE(Feedback, std::vector<TFeedback>{TFeedback::Accepted});
        QCOMPARE(shown.Rows.size(), std::size_t(1));
        QCOMPARE(Utf(shown.Rows[0].Verdict), QString::fromUtf8("верно"));
        QVERIFY(trainer.Form.AnswerPanel().EntryFields().empty());
    }

    // What was typed stays with its task while the exam runs; an essay
    // written and not sent is handed in when the time runs out.
    void unsentEntriesStayWithTheirTasks() {
        TTrainer trainer;
        EnterExam(trainer);
        TShownResults shown;
        WatchResults(trainer, shown);
        StartExam(trainer);
        trainer.Form.ExamList().Tasks[2].Kind = akUnchecked;
        QTest::keyClicks(trainer.Form.AnswerPanel().EntryFields()[0], QStringLiteral("12"));
        trainer.Form.NextTaskButton()->click();
        QTest::keyClicks(trainer.Form.AnswerPanel().EntryFields()[0], QStringLiteral("7"));
        trainer.Form.NextTaskButton()->click();
        QTest::keyClicks(trainer.Form.AnswerPanel().EssayFields()[0], QStringLiteral("Two sentences. Or so."));
        trainer.Form.PreviousTaskButton()->click();
        QCOMPARE(trainer.Form.AnswerPanel().EntryFields()[0]->text(), QStringLiteral("7"));
        trainer.Form.PreviousTaskButton()->click();
        QCOMPARE(trainer.Form.AnswerPanel().EntryFields()[0]->text(), QStringLiteral("12"));
        QCOMPARE(trainer.Form.AnswerPanel().Model().Input().Entries[0], std::string("12"));
        trainer.Form.ExamSelector()->activated(2);
        QCOMPARE(Utf(trainer.Form.AnswerPanel().Model().Input().Entries[0]), QStringLiteral("Two sentences. Or so."));
        trainer.Form.ExamSelector()->activated(0);
        Clock.Advance(60000);
        QTRY_COMPARE(shown.Opened, 1);
        QCOMPARE(shown.Rows.size(), std::size_t(1));
        QCOMPARE(Utf(shown.Rows[0].Verdict), QString::fromUtf8("не проверено"));
        QCOMPARE(shown.Rows[0].Points, 0);
    }

    void anAnsweredTaskIsNotAnsweredTwice() {
        TTrainer trainer;
        EnterExam(trainer);
        StartExam(trainer);
        AnswerShown(trainer, true);
        trainer.Form.PreviousTaskButton()->click();
        QCOMPARE(trainer.Form.ExamRun().Current(), 0);
        TTestPanel& panel = trainer.Form.AnswerPanel();
        QVERIFY(panel.EntryFields().empty());
        // The answer given stays on show, once only.
        const TExamTask& task = trainer.Form.ExamList().Tasks[0];
        QCOMPARE(Utf(panel.Model().Text()), QString::fromUtf8("Ответ на эту задачу уже был дан.\r\n**Ваш ответ:*\r\n") +
                                                Utf(task.Answers.Answers[0].Text) + QLatin1Char(' ') +
                                                Utf(task.Answers.Answers[0].Value) + QStringLiteral("\r\n"));
        QVERIFY(!Button(trainer, "ImageAnswer")->isEnabled());
        const int topic = trainer.Form.ExamRun().MatchingTopic();
        const int before = trainer.Form.ExamRun().Results()[static_cast<std::size_t>(topic)].Time;
        Clock.Advance(30000);
        QCOMPARE(trainer.Form.ExamRun().Results()[static_cast<std::size_t>(topic)].Time, before);
    }

    void leavingOrClosingARunningExamAsksFirst() {
        TTrainer trainer;
        EnterExam(trainer);
        StartExam(trainer);
        Answer = false;
        Button(trainer, "ImageB2")->Click();
        QCOMPARE(Questions, std::vector<QString>{QString::fromUtf8("Экзамен не закончен. Выйти?")});
        QVERIFY(trainer.Form.ExamMode());
        QVERIFY(trainer.Form.ExamRun().InProgress());
        trainer.Form.show();
        QVERIFY(!trainer.Form.close());
        QVERIFY(trainer.Form.isVisible());
        Answer = true;
        Button(trainer, "ImageB2")->Click();
        QVERIFY(!trainer.Form.ExamMode());
        QVERIFY(!trainer.Form.ExamRun().InProgress());
        QCOMPARE(Utf(trainer.Form.TaskView()->GetText()), QString::fromUtf8("Выберите тему задачи."));
    }

    // "Экзамен" pressed while the worker still lays out a task: the status
    // line shows, not the stopped worker's gauge. Topics with long solutions
    // and helps in turns, so each task has a help to lay out as well.
    void enteringWhileTheWorkerRunsShowsTheStatus() {
        UseDataTreeCopy(QStringLiteral("math"));
        TTrainer trainer;
        auto* label = trainer.Form.findChild<QLabel*>(QStringLiteral("LabelStatus"));
        auto* gauge = trainer.Form.findChild<QProgressBar*>(QStringLiteral("Gauge"));
        trainer.Form.show();
        for (int attempt = 0; attempt < 12; ++attempt) {
            const int node = trainer.NodeOf(QString::fromLatin1(attempt % 2 ? "C01" : "A04"));
            QVERIFY(node >= 0);
            QTimer::singleShot(0, &trainer.Topics, [&trainer, node] {
                trainer.Topics.Highlight(node);
                trainer.Topics.Confirm();
            });
            trainer.Form.ChooseTopic(); // the worker is left running
            QTest::qWait(attempt % 3);
            EnterExam(trainer);
            QVERIFY(trainer.Form.ExamMode());
            QCoreApplication::processEvents();
            QVERIFY2(label->isVisible() && !gauge->isVisible(), qPrintable(QStringLiteral("attempt %1").arg(attempt)));
            Button(trainer, "ImageB2")->Click();
        }
    }

    void aFailedCompositionStartsNoExam() {
        QFile catalogue(QStringLiteral("catalogue.txt"));
        QVERIFY(catalogue.open(QIODevice::Append));
        catalogue.write("  1 B02 Без файла\n    gra: Gra\\missing.gra\n");
        catalogue.close();
        TTrainer trainer;
        EnterExam(trainer);
        StartExam(trainer);
        QCOMPARE(Messages.size(), std::size_t(1));
        QCOMPARE(Messages[0].Text, QString::fromUtf8("Не найден файл: Gra\\missing.gra"));
        QVERIFY(!trainer.Form.ExamStartWindow()->isVisible());
        QVERIFY(trainer.Form.ExamMode());
        QVERIFY(!trainer.Form.ExamRun().InProgress());
        QVERIFY(!trainer.Form.ExamSelector()->isEnabled());
        QVERIFY(trainer.Form.ExamList().Tasks.empty());
    }

    // The exam's tasks are new tasks: a training picture does not stay open over them.
    void aNewExamClosesThePictureWindow() {
        TTrainer trainer;
        trainer.Form.PictureWindow().show();
        EnterExam(trainer);
        StartExam(trainer);
        QVERIFY(trainer.Form.ExamRun().InProgress());
        QVERIFY(!trainer.Form.PictureWindow().isVisible());
    }

    // Results saved while the exam runs: the final results still list every answer.
    void resultsSavedDuringTheExamStayInTheFinalResults() {
        TTrainer trainer;
        EnterExam(trainer);
        StartExam(trainer);
        AnswerShown(trainer, true);
        const QTemporaryDir folder;
        SaveResultsDuringTheExam(trainer, folder);
        QVERIFY(QFile::exists(folder.filePath(QStringLiteral("early.st2"))));
        TShownResults shown;
        WatchResults(trainer, shown);
        AnswerShown(trainer, false);
        AnswerShown(trainer, true);
        QTRY_COMPARE(shown.Opened, 1);
        QCOMPARE(shown.Rows.size(), std::size_t(3));
        QCOMPARE(shown.Totals[0], QStringLiteral("2"));
    }

    // The time runs out while the learner looks at the results saved a moment
    // before: the window turns to the final results, which stay after closing.
    void theTimeRunsOutWhileTheResultsAreOpen() {
        TTrainer trainer;
        EnterExam(trainer);
        StartExam(trainer);
        AnswerShown(trainer, true);
        const QTemporaryDir folder;
        TStatForm2* results = trainer.Form.ExamResultsWindow();
        std::size_t rowsAtTheEnd = 0;
        bool saveEnabled = false;
        SaveResultsDuringTheExam(trainer, folder, [&] {
            Clock.Advance(60000);
            rowsAtTheEnd = results->Rows().size();
            saveEnabled = results->SaveEnabled();
        });
        QCOMPARE(trainer.Form.StatusText(), QString::fromUtf8(" Время, отведённое на решение задач, ЗАКОНЧИЛОСЬ !!!"));
        QCOMPARE(rowsAtTheEnd, std::size_t(1));
        QVERIFY(saveEnabled);
        QVERIFY(!results->isVisible());
        const auto& topics = trainer.Form.ExamRun().Results();
        QVERIFY(std::any_of(topics.begin(), topics.end(), [](const TStatStruct2& r) { return !r.Verdict.empty(); }));
    }

    // A right click on "Новый экзамен" opens the composition window; its "OK" runs that exam.
    void aHandBuiltExamRuns() {
        TTrainer trainer;
        EnterExam(trainer);
        QTimer::singleShot(0, trainer.Form.ExamComposition(), [&] {
            TGenerationTasks* window = trainer.Form.ExamComposition();
            QVERIFY(window->isVisible());
            window->DropNode(3); // B01 of the exam tree
            window->PressOK();
        });
        QTest::mouseClick(Button(trainer, "ImageB1"), Qt::RightButton);
        QCOMPARE(trainer.Form.ExamSelector()->count(), 1);
        QCOMPARE(trainer.Form.ExamSelector()->itemText(0), QStringLiteral("B01"));
        QVERIFY(trainer.Form.ExamRun().InProgress());
    }

    // Ctrl+N starts the standard exam, as the button does; Ctrl with a click
    // builds one by hand.
    void ctrlNStartsTheStandardExam() {
        TTrainer trainer;
        EnterExam(trainer);
        trainer.Form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&trainer.Form));
        QStringList opened;
        const auto answerWindow = [&] {
            QWidget* window = QApplication::activeModalWidget();
            opened << (window ? window->metaObject()->className() : "none");
            if (window == trainer.Form.ExamStartWindow()) trainer.Form.ExamStartWindow()->PressOK();
            else if (window) static_cast<QDialog*>(window)->reject();
        };
        QTimer::singleShot(0, &trainer.Form, answerWindow);
        QTest::keyClick(&trainer.Form, Qt::Key_N, Qt::ControlModifier);
        QTRY_COMPARE(opened.size(), 1);
        QCOMPARE(opened[0], QStringLiteral("TFullTestForm"));
        QCOMPARE(trainer.Form.ExamSelector()->count(), 3);
        Answer = true;
        Button(trainer, "ImageB2")->Click();
        EnterExam(trainer);
        QTimer::singleShot(0, &trainer.Form, answerWindow);
        QTest::mouseClick(Button(trainer, "ImageB1"), Qt::LeftButton, Qt::ControlModifier);
        QTRY_COMPARE(opened.size(), 2);
        QCOMPARE(opened[1], QStringLiteral("TGenerationTasks"));
    }

    // After an answer the exam moves on, and the next task's entry takes the
    // keys, so the exam goes on by keyboard alone.
    void theNextTaskTakesTheKeys() {
        TTrainer trainer;
        EnterExam(trainer);
        StartExam(trainer);
        QCOMPARE(trainer.Form.focusWidget(), trainer.Form.AnswerPanel().EntryFields()[0]);
        AnswerShown(trainer, true);
        QCOMPARE(trainer.Form.ExamRun().Current(), 1);
        QCOMPARE(trainer.Form.focusWidget(), trainer.Form.AnswerPanel().EntryFields()[0]);
        // Tab runs from the toolbar into the task's entry, as in training.
        trainer.Form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&trainer.Form));
        Button(trainer, "ImageA9")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), trainer.Form.AnswerPanel().EntryFields()[0]);
    }
};

QTEST_MAIN(TExamModeTest)
#include "exam_mode_test.moc"
