/*
 * Runs the trainer's print command from button to printed page, with a fake printer device and
 * recorded messages in place of real hardware and message boxes. Most tests build a trainer, put
 * the fake in with Install(), pick a topic, queue the chooser's answer with Choose() and then call
 * PrintViews(). The answer must be queued first, because the chooser waits for the user inside
 * PrintViews(). What happened is then read from Messages, from the fake's documents and dialog
 * count, and from the state of the form. A recurring rule is that the answer fields go only once
 * the solution has really been printed.
 */
#include "fake_printer.h"
#include "print_servers.h"
#include "trainer_fixture.h"

#include "answer/qt/test_panel.h"
#include "formula/qt/view_formula.h"
#include "print/print_text.h"
#include "print/qt/print_chooser_form.h"
#include "print/qt/wait_print.h"
#include "widgets/message_box.h"
#include "widgets/picture_button.h"

#include <QCheckBox>
#include <QFile>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

class TPrintCommandTest : public QObject, public TTrainerTestBase {
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and each data row. The offer sink is global, so
    // the accepting one set by noPrinterOffersThePdf would otherwise stay in force for the tests
    // after it.
    void init() {
        StartFresh();
        ui::SetOfferSink({});
    }

    void printWaitsForTheFirstTask() {
        TTrainer trainer;
        auto* print = trainer.Form.findChild<TPictureButton*>(QStringLiteral("ImageA4"));
        QVERIFY(!print->isEnabled());
        QVERIFY(trainer.ChooseTopic(QStringLiteral("A01")));
        QVERIFY(print->isEnabled());
    }

    // No printer: the message alone, no chooser, no dialog.
    void noPrinterOnlyTheMessage() {
        TTrainer trainer;
        TFakePrinter* fake = Install(trainer);
        // An empty name list is how the fake plays a machine without printers.
        fake->Names.clear();
        QVERIFY(trainer.ChooseTopic(QStringLiteral("A01")));
        bool chooserShown = false;
        // This runs only if an event loop starts inside PrintViews(). Should the chooser open
        // after all, it is noted and cancelled, so the test fails on the check below instead of
        // hanging.
        QTimer::singleShot(0, &trainer.Form.PrintPartForm(), [&] {
            chooserShown = trainer.Form.PrintPartForm().isVisible();
            trainer.Form.PrintPartForm().done(TSelectPartForPrintForm::Cancelled);
        });
        trainer.Form.PrintViews();
        QCOMPARE(Messages.size(), std::size_t(1));
        QCOMPARE(Messages[0].Text, QString::fromUtf8("Принтер не обнаружен."));
        QCOMPARE(Messages[0].Caption, QString::fromUtf8("Ошибка принтера"));
        QVERIFY(!chooserShown);
        QCOMPARE(fake->DialogsShown, 0);
        // With no chooser the timer above has had no loop to fire in; it is used up here while the
        // trainer and chooserShown still exist.
        QCoreApplication::processEvents();
    }

    // Printing the solution ends the task's answering, as opening it does.
    void solutionPrintClearsTheAnswerPanel() {
        TTrainer trainer;
        TFakePrinter* fake = Install(trainer);
        QVERIFY(trainer.ChooseTopic(QStringLiteral("B01")));
        QVERIFY(!trainer.Form.AnswerPanel().EntryFields().empty());
        Choose(trainer, {false, true, false}, TSelectPartForPrintForm::PrintChosen);
        bool waitShown = false, formDisabled = false;
        // The wait window and the disabled form exist only while printing is under way, so they
        // are sampled from inside the fake's document callback and checked after PrintViews()
        // returns.
        fake->OnDocument = [&] {
            waitShown = trainer.Form.WaitPrintWindow().isVisible();
            formDisabled = !trainer.Form.isEnabled();
        };
        trainer.Form.PrintViews();
        QVERIFY(Messages.empty());
        QVERIFY(waitShown && formDisabled);
        // The expected gauge range comes from the same text the command should print: only the
        // solution is marked, so the task and help strings can stay empty.
        const std::string text = JoinPrintText({false, true, false}, {{}, trainer.Form.SolutionView()->GetText(), {}});
        QCOMPARE(trainer.Form.WaitPrintWindow().Gauge()->maximum(), PrintGaugeMaximum(text));
        QVERIFY(!fake->Documents.empty());
        QCOMPARE(fake->DialogsShown, 1);
        QVERIFY(trainer.Form.AnswerPanel().EntryFields().empty());
        QVERIFY(!trainer.Form.findChild<TPictureButton*>(QStringLiteral("ImageAnswer"))->isEnabled());
        QVERIFY(!trainer.Form.WaitPrintWindow().isVisible() && trainer.Form.isEnabled());
    }

    // The task alone leaves the answer alone; a cancelled dialog prints nothing.
    void taskPrintKeepsTheAnswer() {
        TTrainer trainer;
        TFakePrinter* fake = Install(trainer);
        QVERIFY(trainer.ChooseTopic(QStringLiteral("B01")));
        // The first pass ticks all three parts, the solution included, but refuses the printer
        // dialog. The check at the end therefore also proves that a cancelled solution print
        // leaves the answer fields in place.
        fake->DialogAccepted = false;
        Choose(trainer, {true, true, true}, TSelectPartForPrintForm::PrintChosen);
        trainer.Form.PrintViews();
        QVERIFY(fake->Documents.empty());
        fake->DialogAccepted = true;
        // Choose() arms a single-shot timer, so every PrintViews() that reaches the chooser needs
        // its own call.
        Choose(trainer, {true, false, false}, TSelectPartForPrintForm::PrintChosen);
        trainer.Form.PrintViews();
        QCOMPARE(fake->Documents.size(), std::size_t(1));
        QVERIFY(!trainer.Form.AnswerPanel().EntryFields().empty());
    }

    // Without a printer the message offers the PDF: the pages of all three views.
    void noPrinterOffersThePdf() {
        TTrainer trainer;
        TFakePrinter* fake = Install(trainer);
        fake->Names.clear();
        QTemporaryDir dir;
        fake->PdfFile = dir.filePath(QStringLiteral("task.pdf"));
        // Returning true accepts the offer, which leads on to the chooser. The offer is still
        // recorded, hence the one message expected below.
        ui::SetOfferSink([](const QString&, const QString&) { return true; });
        QVERIFY(trainer.ChooseTopic(QStringLiteral("B09")));
        Choose(trainer, {true, true, true}, TSelectPartForPrintForm::PdfChosen);
        trainer.Form.PrintViews();
        QCOMPARE(Messages.size(), std::size_t(1));
        QVERIFY(PdfPageCount(fake->PdfFile) >= 1);
    }

    // A PDF that cannot be written is reported; the window is usable again
    // and the task can still be answered.
    void unwritablePdfIsReported() {
        TTrainer trainer;
        TFakePrinter* fake = Install(trainer);
        QTemporaryDir dir;
        // The folder "missing" is never created inside the temporary directory, so opening the
        // file for writing fails.
        fake->PdfFile = dir.filePath(QStringLiteral("missing/task.pdf"));
        QVERIFY(trainer.ChooseTopic(QStringLiteral("B01")));
        // The solution is ticked on purpose: only the failed write can then explain why the answer
        // fields survive.
        Choose(trainer, {true, true, false}, TSelectPartForPrintForm::PdfChosen);
        trainer.Form.PrintViews();
        QCOMPARE(Messages.size(), std::size_t(1));
        QVERIFY(Messages[0].Text.startsWith(QString::fromUtf8("Не удалось записать файл")));
        QCOMPARE(Messages[0].Caption, QString::fromUtf8("Ошибка принтера"));
        QVERIFY(!QFile::exists(fake->PdfFile));
        QVERIFY(trainer.Form.isEnabled() && !trainer.Form.WaitPrintWindow().isVisible());
        QVERIFY(!trainer.Form.AnswerPanel().EntryFields().empty()); // nothing of the solution went out
    }

    // A page the printer does not take is said so, and the task can still
    // be answered.
    void refusedPageKeepsTheAnswer() {
        TTrainer trainer;
        TFakePrinter* fake = Install(trainer);
        // Here the printer exists and its dialog is accepted; the failure comes later, when a page
        // is handed over. The solution was chosen, yet it must not count as printed.
        fake->RefusePages = true;
        QVERIFY(trainer.ChooseTopic(QStringLiteral("B01")));
        Choose(trainer, {false, true, false}, TSelectPartForPrintForm::PrintChosen);
        trainer.Form.PrintViews();
        QCOMPARE(Messages.size(), std::size_t(1));
        QCOMPARE(Messages[0].Text, QString::fromUtf8("Принтер не принял страницу."));
        QVERIFY(!trainer.Form.AnswerPanel().EntryFields().empty());
        QVERIFY(trainer.Form.findChild<TPictureButton*>(QStringLiteral("ImageAnswer"))->isEnabled());
    }

    // A print server that drops every connection or never answers: the
    // trainer starts, and "Печать" says there is no printer while the
    // server still holds the question unanswered.
    void muteServerNeverHoldsTheTrainer_data() { TMuteServer::AddRows(); }
    // Runs once per row added by the _data function. No fake is installed, so the trainer's own
    // printer device has to deal with the server.
    void muteServerNeverHoldsTheTrainer() {
        const auto server = TMuteServer::StartForRow();
        {
            // The inner block destroys the trainer before the server goes away and before
            // CUPS_SERVER is unset.
            TTrainer trainer;
            QVERIFY(trainer.Form.isVisible());
            QVERIFY(trainer.ChooseTopic(QStringLiteral("A01")));
            trainer.Form.PrintViews();
            QCOMPARE(Messages.size(), std::size_t(1));
            QCOMPARE(Messages[0].Text, QString::fromUtf8("Принтер не обнаружен."));
            // The message has already been checked, so it did not depend on a reply. This wait
            // proves that the server was really contacted; without it the test would also pass if
            // nobody had asked.
            QTRY_VERIFY_WITH_TIMEOUT(server->Accepted() >= 1, 30000);
            if (server->Mode == TMuteServer::NeverAnswers) QTRY_VERIFY_WITH_TIMEOUT(server->Waiting() >= 1, 30000);
            QVERIFY(trainer.Form.isEnabled());
        }
        // The environment belongs to the whole process, so later tests would otherwise still be
        // pointed at this server.
        qunsetenv("CUPS_SERVER");
    }

    // The queue watch reads the count once a second: busy above two jobs.
    void queueWatchFollowsTheJobCount() {
        TTrainer trainer;
        TFakePrinter* fake = Install(trainer);
        // The limit is tested on both sides: 3 jobs is busy, 2 is not, and 7 is busy again, so the
        // flag must be cleared as well as set. The timer handler is called directly to avoid
        // waiting for real seconds.
        for (const auto& [jobs, busy] : {std::pair{3, true}, std::pair{2, false}, std::pair{7, true}}) {
            fake->Jobs = jobs;
            trainer.Form.TimerPrinterJobTimer();
            QCOMPARE(trainer.Form.PrinterBusy(), busy);
        }
    }

private:
    // The form takes ownership of the fake. The returned pointer only observes it and must not be
    // used after the trainer is gone or has been given another device.
    TFakePrinter* Install(TTrainer& trainer) {
        auto fake = std::make_unique<TFakePrinter>();
        // Taken before the move, which leaves the unique_ptr null.
        TFakePrinter* kept = fake.get();
        trainer.Form.SetPrinterDevice(std::move(fake));
        return kept;
    }

    // The chooser, once up, gets these check marks and closes with result.
    void Choose(TTrainer& trainer, TPrintParts parts, TSelectPartForPrintForm::TResult result) {
        TSelectPartForPrintForm* chooser = &trainer.Form.PrintPartForm();
        // Choose() returns before the timer fires, so everything is captured by value. No event
        // loop may run between this call and PrintViews(), or done() would reach a chooser that is
        // not open yet. The boxes are numbered in the order task, solution, help.
        QTimer::singleShot(0, chooser, [chooser, parts, result] {
            chooser->Box(0)->setChecked(parts.Task);
            chooser->Box(1)->setChecked(parts.Solution);
            chooser->Box(2)->setChecked(parts.Help);
            chooser->done(result);
        });
    }
};

QTEST_MAIN(TPrintCommandTest)
#include "print_command_test.moc"
