#include "print/qt/my_printer.h"

#include "print/qt/form_for_print.h"
#include "print/qt/pdf_pages.h"
#include "print/qt/printed_text.h"
#include "platform/text.h"

#include <QCoreApplication>
#include <QProgressBar>

namespace {

// One print document a page. The queue is read afresh before every page:
// a count kept from the last poll lets all remaining pages go at once as
// soon as one job leaves.
class TPrinterPages : public TPageTarget {
public:
    explicit TPrinterPages(TPrinterDevice& device) : Device(device) {}

    QSize PageSize() const override { return Device.PageSize(); }

    void OutputPage(const TPageDrawing& draw) override {
        while (Device.PendingJobs() > TMyPrinter::kBusyJobs) {
            QCoreApplication::processEvents();
            Device.Pause(1000);
        }
        if (!Device.PrintDocument(QString::fromUtf8(TMyPrinter::kDocumentTitle), draw))
            throw MyPrinterError(platform::Cp("Принтер не принял страницу."));
        QCoreApplication::processEvents();
    }

private:
    TPrinterDevice& Device;
};

} // namespace

const char* const TMyPrinter::kDocumentTitle = "Орбелин";

TMyPrinter::TMyPrinter(QProgressBar* gauge, TPrinterDevice* device, TFormForPrint& pictures)
    : Gauge(gauge), Device(device), Pictures(pictures) {
    Settings.Mode = formula::lmPrinter;
    Settings.TextFontName.clear();
    Settings.TextStyle = Settings.FormulaStyle = 0;
}

// A null device counts as no printer. Print relies on this test before it dereferences Device.
bool TMyPrinter::PrinterInstalled() const { return Device && !Device->Printers().isEmpty(); }

void TMyPrinter::Print(const std::string& text) {
    Settings.PageCount = Settings.PageY = 0;
    if (!PrinterInstalled()) throw MyPrinterError(platform::Cp("Принтер не установлен"));
    TPrinterPages pages(*Device);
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

// The layout places the lines in page coordinates; each page draws its own.
void TMyPrinter::OutputPages(const std::string& text, TPageTarget& target) {
    const QSize page = target.PageSize();
    PrepareSettings(page);
    TPrintedText printed(Settings, Pictures.ImageTemp(), page.width() / 80, page.width() / 80, text,
                         [this] { Advance(); });
    for (int p = 0; p < printed.PageCount(); ++p)
        target.OutputPage([&](QPainter& painter) { printed.DrawPage(painter, p, [this] { Advance(); }); });
    Pictures.ShrinkLine();
}
