/*
 * Turns marked-up text into page pictures and hands them to a page target, either the printer or a
 * PDF file. OutputPages does the work for both: it fills Settings from the target's page size,
 * lets the layout break the text into lines, draws each line into the line picture and pastes it
 * onto the page picture. Settings and the two pictures are shared state that each text sets up
 * anew, so runs must not overlap.
 */
#include "print/qt/my_printer.h"

#include "formula/formula_layout.h"
#include "formula/line_objects.h"
#include "print/qt/form_for_print.h"
#include "print/qt/pdf_pages.h"
#include "print/qt/printer_device.h"
#include "platform/text.h"

#include <QCoreApplication>
#include <QProgressBar>

namespace {

// One print document a page; a page waits while the queue is busy.
class TPrinterPages : public TPageTarget {
public:
    TPrinterPages(TPrinterDevice& device, const std::function<bool()>& busy) : Device(device), Busy(busy) {}

    QSize PageSize() const override { return Device.PageSize(); }

    void OutputPage(const QImage& page) override {
        // Without a Busy function there is no wait. Otherwise it is asked again after each pause
        // of a second, with events served in between so that the windows stay alive.
        while (Busy && Busy()) {
            QCoreApplication::processEvents();
            Device.Pause(1000);
        }
        if (!Device.PrintDocument(QString::fromUtf8(TMyPrinter::kDocumentTitle), page))
            throw MyPrinterError(platform::Cp("Принтер не принял страницу."));
        QCoreApplication::processEvents();
    }

private:
    TPrinterDevice& Device;
    // A reference to the printer object's own Busy. It stays valid because these pages are a local
    // of Print.
    const std::function<bool()>& Busy;
};

} // namespace

const char* const TMyPrinter::kDocumentTitle = "Орбелин";

TMyPrinter::TMyPrinter(QProgressBar* gauge, TPrinterDevice* device, TFormForPrint& pictures,
                       std::function<bool()> busy)
    : Gauge(gauge), Device(device), Pictures(pictures), Busy(std::move(busy)) {
    Settings.Mode = formula::lmPrinter;
    Settings.TextFontName.clear();
    Settings.TextStyle = Settings.FormulaStyle = 0;
}

// A null device counts as no printer. Print relies on this test before it dereferences Device.
bool TMyPrinter::PrinterInstalled() const { return Device && !Device->Printers().isEmpty(); }

void TMyPrinter::Print(const std::string& text) {
    // Reset before the check, so a run refused for want of a printer does not leave the page
    // values of the run before.
    Settings.PageCount = Settings.PageY = 0;
    if (!PrinterInstalled()) throw MyPrinterError(platform::Cp("Принтер не установлен"));
    TPrinterPages pages(*Device, Busy);
    OutputPages(text, pages);
}

void TMyPrinter::PrintToPdf(const std::vector<std::string>& texts, const QString& fileName) {
    // One target takes all texts, so their pages follow each other in one file. If a text throws,
    // Finish is not reached and the target's destructor drops the file. An empty list reaches
    // Finish without a page, which throws.
    TPdfPages pdf(fileName, QString::fromUtf8(kDocumentTitle), FixedPdfDate);
    for (const std::string& text : texts) OutputPages(text, pdf);
    pdf.Finish();
}

void TMyPrinter::Advance() {
    // Only steps the value: the gauge's range and starting value are not set in this class.
    if (Gauge) Gauge->setValue(Gauge->value() + 1);
}

// The printing view's record: the page's width and height, Courier New,
// black on white.
void TMyPrinter::PrepareSettings(const QSize& page) {
    Settings.PageCount = Settings.PageY = 0;
    Settings.PageHeight = page.height();
    Settings.WrapWidth = page.width();
    Settings.TextFontName = "Courier New";
    Settings.TextColor = Settings.FormulaColor = platform::kBlack;
    Settings.BackColor = Settings.TextBackColor = Settings.FormulaBackColor = platform::kWhite;
    Settings.Transparent = 0;
}

// The layout lays the text out in page coordinates: each line end carries
// the top of its line on the page and the page it closes.
void TMyPrinter::OutputPages(const std::string& text, TPageTarget& target) {
    const QSize page = target.PageSize();
    PrepareSettings(page);
    Pictures.StartPage(page.width(), page.height());
    platform::qt::TQtCanvas& line = Pictures.ImageTemp();
    formula::TFormulaLayout layout(Settings);
    layout.SetCanvas(&line);
    // Whole-number division: a page 2120 pixels wide gives a size of 26.
    layout.SetTextSize(page.width() / 80);
    layout.SetFormulaSize(page.width() / 80);
    layout.SetProgress([this] { Advance(); });
    layout.SetText(text);

    const auto startLine = [&](int width, int height) {
        // Ten pixels more than the layout's measure each way. Font and colours come after
        // StartLine, because that resizes the picture and uses the brush for its own white fill.
        Pictures.StartLine(width + 10, height + 10);
        line.SetFontName(Settings.TextFontName);
        line.SetFontColor(Settings.TextColor);
        line.SetBrushColor(Settings.TextBackColor);
    };
    // The first line has no line end before it to carry its size, so the size comes from Settings,
    // read after SetText.
    startLine(Settings.FirstLineWidth, Settings.FirstLineHeight);
    formula::TMyTree& tree = layout.Tree();
    int printed = 0;
    for (int i = 0; i < tree.ObjectCount(); ++i) {
        formula::TCommonObject* object = tree.ObjectAt(i);
        if (auto* end = dynamic_cast<formula::TEndString*>(object)) {
            Advance();
            // The finished line is pasted before the page test, since it still belongs to the page
            // it closes.
            Pictures.PasteLine(end->PageTop);
            // Line ends with page numbers 0, 0, 1, 1 send two pages: the third end because 1 > 0,
            // the fourth because it is the last object. The rest of the text goes out only if the
            // last object is a line end.
            if (end->PageNumber > printed || i + 1 == tree.ObjectCount()) {
                printed = end->PageNumber;
                target.OutputPage(Pictures.ImagePage());
                Pictures.ClearPage();
            }
            startLine(end->NextLineWidth, end->NextLineHeight);
        }
        object->Draw(Settings, 0, 0);
    }
    Pictures.ShrinkLine();
}
