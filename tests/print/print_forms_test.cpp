/*
 * Drives the two windows of the print command: the dialog that asks which views to print, and the
 * notice shown during preparation. A dialog test passes its key presses and clicks to Run, which
 * shows the dialog over a host window, plays the steps and returns the result the dialog closed
 * with. Host and dialog are built anew for each test, so check marks carry over only between the
 * Run calls of one test.
 */
#include "print/qt/print_chooser_form.h"
#include "print/qt/wait_print.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

class TPrintFormsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        Window = std::make_unique<QWidget>();
        Window->resize(600, 400);
        Window->show();
        // The chooser gets the host window as its parent, so cleanup only has to drop the window.
        Chooser = new TSelectPartForPrintForm(Window.get());
    }
    void cleanup() { Window.reset(); }

    void chooserOffersTheThreeViewsInOrder() {
        QCOMPARE(Chooser->windowTitle(), QString::fromUtf8("Печать"));
        QCOMPARE(Chooser->size(), QSize(392, 225));
        const QStringList expected{QString::fromUtf8("Окно задачи"), QString::fromUtf8("Окно пути решения"),
                                   QString::fromUtf8("Окно помощи по задаче")};
        // Each box must lie below the one before it; -1 lets the first one stand at the very top.
        int lastTop = -1;
        for (int n = 0; n < 3; ++n) {
            QCOMPARE(Chooser->Box(n)->text(), expected[n]);
            QVERIFY(Chooser->Box(n)->y() > lastTop);
            lastTop = Chooser->Box(n)->y();
        }
        QVERIFY(Chooser->Box(0)->isChecked() && !Chooser->Box(1)->isChecked() && !Chooser->Box(2)->isChecked());
        QCOMPARE(Chooser->PdfButton()->text(), QString::fromUtf8("Сохранить в PDF…"));
    }

    // Enter confirms only while a box is checked; Escape always cancels.
    void keysFollowTheCheckMarks() {
        // The first box is checked from the start, so Enter is accepted at once.
        QCOMPARE(Run([this] { QTest::keyClick(Chooser, Qt::Key_Return); }), TSelectPartForPrintForm::PrintChosen);
        QCOMPARE(Run([this] {
                     // This click clears the only check mark. With nothing chosen the PDF button
                     // is off and Enter leaves the dialog open, so it takes Escape to close it.
                     Chooser->Box(0)->click();
                     QVERIFY(!Chooser->PdfButton()->isEnabled());
                     QTest::keyClick(Chooser, Qt::Key_Return);
                     QVERIFY(Chooser->isVisible());
                     QTest::keyClick(Chooser, Qt::Key_Escape);
                 }),
                 TSelectPartForPrintForm::Cancelled);
    }

    // The check marks of one use are there at the next.
    void checkMarksStayBetweenUses() {
        Run([this] {
            // The first box keeps its initial mark, so Task and Help are expected below.
            Chooser->Box(2)->click();
            QTest::keyClick(Chooser, Qt::Key_Return);
        });
        // The second use is cancelled without touching a box; the marks read afterwards are
        // therefore those of the first use.
        Run([this] { QTest::keyClick(Chooser, Qt::Key_Escape); });
        const TPrintParts parts = Chooser->Parts();
        QVERIFY(parts.Task && !parts.Solution && parts.Help);
    }

    void withoutPrinterEnterSavesThePdf() {
        Chooser->SetPrinterAvailable(false);
        // The same key that gives PrintChosen while a printer is there must give the result of the
        // PDF button here.
        QCOMPARE(Run([this] { QTest::keyClick(Chooser, Qt::Key_Return); }), TSelectPartForPrintForm::PdfChosen);
        QCOMPARE(Run([this] { QTest::mouseClick(Chooser->PdfButton(), Qt::LeftButton); }),
                 TSelectPartForPrintForm::PdfChosen);
    }

    void waitWindowStandsOnTopInTheMiddle() {
        TWaitPrint wait;
        wait.ShowCentred();
        QCOMPARE(wait.size(), QSize(398, 115));
        QVERIFY(wait.windowFlags() & Qt::WindowStaysOnTopHint);
        QVERIFY(wait.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(wait.Gauge()->size(), QSize(360, 20));
        const QLabel* label = wait.findChild<QLabel*>(QStringLiteral("Label1"));
        QVERIFY(label);
        QCOMPARE(label->text(), QString::fromUtf8("Идёт подготовка к печати "));
        const QPoint screenCentre = QGuiApplication::primaryScreen()->geometry().center();
        // A small distance is allowed because the centre of a rectangle with an even side is
        // rounded to a whole pixel.
        QVERIFY((wait.geometry().center() - screenCentre).manhattanLength() <= 2);
    }

private:
    // Shows the chooser and runs the steps on it once it is up.
    TSelectPartForPrintForm::TResult Run(const std::function<void()>& steps) {
        // The steps are queued before the dialog opens, because ShowOver returns only once it is
        // closed; the timer fires in the event loop that runs meanwhile.
        QTimer::singleShot(0, Chooser, [this, steps] {
            QVERIFY(QTest::qWaitForWindowExposed(Chooser));
            steps();
            // Steps that leave the dialog open would keep ShowOver from returning, so it is closed
            // here as cancelled.
            if (Chooser->isVisible()) Chooser->done(TSelectPartForPrintForm::Cancelled);
        });
        return Chooser->ShowOver(*Window);
    }

    std::unique_ptr<QWidget> Window;
    TSelectPartForPrintForm* Chooser = nullptr;
};

QTEST_MAIN(TPrintFormsTest)
#include "print_forms_test.moc"
