/*
 * Drives TMyPrinter against an in-memory printer and into real PDF files. Before each test a fresh
 * printer gets a page twenty lines high, so a number of lines turns directly into a number of
 * pages. The hooks change the pretended queue while Print is running, and the log then shows where
 * it waited. The PDF tests pass no printer device and examine the written file, partly with the
 * external programs pdftotext and pdffonts.
 */
#include "fake_printer.h"

#include "platform/qt/qt_text.h"
#include "print/print_text.h"
#include "print/qt/form_for_print.h"
#include "print/qt/my_printer.h"
#include "platform/qt/qt_canvas.h"
#include "platform/text.h"

#include <QFile>
#include <QProcess>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QtTest>

using platform::qt::Utf;

namespace {

// Lines of the printer's text font at the smallest size, so that a page
// of the fake printer holds exactly linesPerPage of them.
int LinePitch() {
    // The page height set in init is a multiple of this value, so it has to agree with the line
    // step used in printing, or the page counts expected below shift.
    platform::qt::TQtCanvas canvas(10, 10);
    canvas.SetFontName("Courier New");
    canvas.SetFontSize(12);
    return canvas.TextHeight("X") + 10;
}

std::string Lines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += platform::Cp("Строка номер ") + std::to_string(i) + "\r\n";
    return text;
}

// The lowest row of the page that is not white.
int LowestInk(const QImage& page) {
    // The scan goes from the bottom up, so the first pixel that is not white lies in the lowest
    // inked row. A blank page gives -1.
    for (int y = page.height() - 1; y >= 0; --y)
        for (int x = 0; x < page.width(); ++x)
            if (page.pixel(x, y) != qRgb(255, 255, 255)) return y;
    return -1;
}

} // namespace

class TMyPrinterTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        // Assigning a new printer also drops the hooks of the previous test, along with its
        // documents and log.
        Fake = TFakePrinter();
        // The 5 spare pixels are less than one line, whose pitch is above 10, so they never make
        // room for a twenty-first.
        Fake.Page = QSize(800, 20 * LinePitch() + 5);
    }

    void twoAndAHalfPagesGiveThreeDocuments() {
        TMyPrinter printer(nullptr, &Fake, Pictures);
        // 49 lines split into 20, 20 and 9.
        printer.Print(Lines(49));
        QCOMPARE(Fake.Documents.size(), std::size_t(3));
        for (const auto& document : Fake.Documents) {
            QCOMPARE(document.Title, QString::fromUtf8("Орбелин"));
            QCOMPARE(document.Page.size(), Fake.Page);
        }
        // Nine lines of twenty reach about 45% of the height, under the 3/5 limit below, while a
        // full page must pass 4/5.
        const int lastInk = LowestInk(Fake.Documents[2].Page);
        QVERIFY(lastInk > 0);
        QVERIFY2(lastInk < Fake.Page.height() * 3 / 5, "the last page is only partly filled");
        QVERIFY(LowestInk(Fake.Documents[0].Page) > Fake.Page.height() * 4 / 5);
        QCOMPARE(Pictures.ImageTemp().Image().size(), QSize(10, 10));
    }

    void busyQueueHoldsThePageUntilTheCountDrops() {
        Fake.Jobs = 4;
        // Each pause takes one job away: 4 goes to 3, then to 2, where printing starts. The fake
        // does not add its own pages to Jobs, so the second page goes without a wait and the count
        // ends at 2.
        Fake.OnPause = [this] { --Fake.Jobs; };
        TMyPrinter printer(nullptr, &Fake, Pictures);
        printer.Print(Lines(30));
        QCOMPARE(Fake.Log, QStringList({"pause 1000", "pause 1000", "page", "page"}));
        QCOMPARE(Fake.Jobs, 2);
    }

    // Every page joins the queue: once one job leaves, only one page may
    // follow, not all the rest at once.
    void queueIsReadBeforeEveryPage() {
        Fake.Jobs = 3;
        // Here a page does raise the count. From 3 a pause leaves 2, the page makes it 3 again,
        // and so on: 65 lines are four pages, hence four pairs of pause and page.
        Fake.OnDocument = [this] { ++Fake.Jobs; };
        Fake.OnPause = [this] { --Fake.Jobs; };
        TMyPrinter printer(nullptr, &Fake, Pictures);
        printer.Print(Lines(65));
        QCOMPARE(Fake.Log, QStringList({"pause 1000", "page", "pause 1000", "page", "pause 1000", "page",
                                        "pause 1000", "page"}));
    }

    void noPrinterRaisesTheError() {
        Fake.Names.clear();
        TMyPrinter printer(nullptr, &Fake, Pictures);
        QVERIFY(!printer.PrinterInstalled());
        try {
            printer.Print(Lines(3));
            QFAIL("printed without a printer");
        } catch (const MyPrinterError& error) {
            QCOMPARE(error.Message(), platform::Cp("Принтер не установлен"));
        }
        // The error has to come before the first page is handed over.
        QVERIFY(Fake.Documents.empty());
    }

    void refusedPageIsReported() {
        Fake.RefusePages = true;
        TMyPrinter printer(nullptr, &Fake, Pictures);
        QVERIFY_THROWS_EXCEPTION(MyPrinterError, printer.Print(Lines(3)));
    }

    // The gauge ends where the command's maximum says: one step per formula
    // and stretch before it, one per line end.
    void gaugeReachesItsMaximum() {
        QProgressBar gauge;
        const std::string text = Lines(5) + platform::Cp("Корень $<sqrt(x)>$ и $<x^2>$.\r\n");
        // QProgressBar ignores values outside its range, so the maximum is set before printing
        // moves the gauge.
        gauge.setRange(0, PrintGaugeMaximum(text));
        gauge.setValue(0);
        TMyPrinter printer(&gauge, &Fake, Pictures);
        printer.Print(text);
        QCOMPARE(gauge.value(), PrintGaugeMaximum(text));
    }

    // Each text starts a page; the PDF holds the pages the printer would get.
    void pdfHoldsThePagesOfEachText() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("out.pdf"));
        TMyPrinter pdf(nullptr, nullptr, Pictures);
        pdf.PrintToPdf({Lines(3), Lines(200), Lines(1)}, file);
        TFakePrinter a4;
        // The image printer gets an A4 page so that it splits the 200 lines as the PDF does.
        a4.Page = QSize(2480, 3508);
        TMyPrinter printer(nullptr, &a4, Pictures);
        printer.Print(Lines(200));
        QVERIFY(a4.Documents.size() > 1);
        // The texts of three lines and of one line take a page each, hence the 2 added to the
        // pages of the long text.
        QCOMPARE(PdfPageCount(file), static_cast<int>(a4.Documents.size()) + 2);
    }

    // Text stays text, in embedded fonts: the PDF can be searched.
    void pdfTextCanBeSearched() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("out.pdf"));
        TMyPrinter pdf(nullptr, nullptr, Pictures);
        pdf.PrintToPdf({JoinPrintText({true, true, false}, {Lines(2), platform::Cp("Ответ: $<sqrt(x)>$ равно семи\r\n"), {}})},
                       file);
        const QString text = Run(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
        // The two headings in capitals are not in the parts passed in; they are added on the way
        // to the PDF.
        for (const char* words : {"ЗАДАЧА", "Строка номер 1", "Строка номер 2", "ПУТЬ РЕШЕНИЯ", "равно семи"})
            QVERIFY2(text.contains(QString::fromUtf8(words)), words);
        // pdffonts prints two header lines before its rows, and mid(2) skips them.
        const QStringList fonts = Run(QStringLiteral("pdffonts"), {file}).split(QLatin1Char('\n')).mid(2);
        // With no rows the loop below would pass without checking anything, for instance when
        // pdffonts could not run.
        QVERIFY(!fonts.join(QString()).trimmed().isEmpty());
        for (const QString& font : fonts)
            if (!font.trimmed().isEmpty()) QVERIFY2(font.contains(QStringLiteral(" yes ")), qPrintable(font));
    }

    void unwritablePdfLeavesNoFile() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("no-such-folder/out.pdf"));
        TMyPrinter pdf(nullptr, nullptr, Pictures);
        try {
            pdf.PrintToPdf({Lines(3)}, file);
            QFAIL("wrote into a missing folder");
        } catch (const MyPrinterError& error) {
            QVERIFY(Utf(error.Message()).startsWith("Не удалось записать файл"));
        }
        QVERIFY(!QFile::exists(file));
        // The folder must still be empty: neither the missing subfolder nor a temporary file may
        // appear.
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    }

    // A bad text fails before any page, and an existing file stays as it was.
    void badMarkupKeepsTheOldFile() {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("out.pdf"));
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old");
        // Closing flushes the buffered bytes to disk and lets the same object be opened again for
        // reading.
        old.close();
        TMyPrinter pdf(nullptr, nullptr, Pictures);
        // The bracket opened in the formula is never closed, which makes the markup fail.
        QVERIFY_THROWS_EXCEPTION(TError, pdf.PrintToPdf({platform::Cp("Формула $<(x>$\r\n")}, file));
        QVERIFY(old.open(QIODevice::ReadOnly));
        QCOMPARE(old.readAll(), QByteArray("old"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList({"out.pdf"}));
    }

private:
    // Returns standard output only. A program that cannot start gives an empty string, so the
    // checks on its text fail in the caller.
    static QString Run(const QString& program, const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments);
        process.waitForFinished(30000);
        return QString::fromUtf8(process.readAllStandardOutput());
    }

    // Printers under test keep working through this object's address, so it lives as long as the
    // test class.
    TFakePrinter Fake;
    TFormForPrint Pictures;
};

QTEST_MAIN(TMyPrinterTest)
#include "my_printer_test.moc"
