// The print command and the watch over the printers' queues.
#include "mainwin/main_form.h"

#include "formula/qt/view_formula.h"
#include "mainwin/toolbar.h"
#include "print/print_text.h"
#include "print/qt/cups_printer_device.h"
#include "print/qt/form_for_print.h"
#include "print/qt/my_printer.h"
#include "print/qt/print_chooser_form.h"
#include "print/qt/wait_print.h"
#include "widgets/message_box.h"
#include "platform/text.h"

#include <QApplication>
#include <QProgressBar>
#include <QTimer>

namespace {
const char* const kPrinterCaption = "Ошибка принтера";
} // namespace

void TMainForm::BuildPrinting() {
    SelectPartForPrintForm = new TSelectPartForPrintForm(this);
    WaitPrint = std::make_unique<TWaitPrint>();
    FormForPrint = std::make_unique<TFormForPrint>();
    TimerPrinterJob = new QTimer(this);
    TimerPrinterJob->setInterval(1000);
    connect(TimerPrinterJob, &QTimer::timeout, this, &TMainForm::TimerPrinterJobTimer);
    SetPrinterDevice(std::make_unique<TCupsPrinterDevice>());
}

void TMainForm::SetPrinterDevice(std::unique_ptr<TPrinterDevice> device) {
    Printers = std::move(device);
    StartPrinterWatch();
}

// The queues are watched only while there is a printer to watch. The
// server answers in the background: start-up never waits for it.
void TMainForm::StartPrinterWatch() {
    TimerPrinterJob->stop();
    PrintJobCount = 0;
    PrinterBusy_ = false;
    Printers->AskPrinters([this](const QStringList& names) {
        if (!names.isEmpty()) TimerPrinterJob->start();
    });
}

// The timer stays stopped until the count is in, so a slow server is
// never asked twice at once.
void TMainForm::TimerPrinterJobTimer() {
    TimerPrinterJob->stop();
    Printers->AskPendingJobs([this](int jobs) {
        PrintJobCount = jobs;
        PrinterBusy_ = PrintJobCount > TMyPrinter::kBusyJobs;
        TimerPrinterJob->start();
    });
}

void TMainForm::PrintViews() {
    Toolbar->RestorePictures();
    // The views' texts are the worker's until it ends.
    WaitForWorker();
    const bool installed = !Printers->Printers().isEmpty();
    if (!installed && !OfferPdfWithoutPrinter(this)) return;
    SelectPartForPrintForm->SetPrinterAvailable(installed);
    const auto chosen = SelectPartForPrintForm->ShowOver(*this);
    if (chosen == TSelectPartForPrintForm::Cancelled) return;
    const TPrintParts parts = SelectPartForPrintForm->Parts();
    const std::string text =
        JoinPrintText(parts, {TaskView_->GetText(), SolutionView_->GetText(), HelpView_->GetText()});
    QString pdfFile;
    if (chosen == TSelectPartForPrintForm::PdfChosen) {
        pdfFile = Printers->ChoosePdfFile(this);
        if (pdfFile.isEmpty()) return;
    } else if (!Printers->ChoosePrinter(this)) {
        return;
    }
    if (text.empty()) return;
    // A learner who has the solution on paper can no longer answer.
    if (RunPrint(text, pdfFile) && parts.Solution) CloseAnswering();
}

bool TMainForm::OfferPdfWithoutPrinter(QWidget* over) {
    return ui::ShowMessageWithOffer(over, QString::fromUtf8("Принтер не обнаружен."), QString::fromUtf8(kPrinterCaption),
                                    QString::fromUtf8("Сохранить в PDF…"));
}

// The exam review: to a chosen printer, or to a PDF file when asked for or
// when there is no printer and the learner takes the offer.
void TMainForm::PrintMarkup(const std::string& text, bool pdf) {
    QWidget* over = QApplication::activeModalWidget() ? QApplication::activeModalWidget() : this;
    if (!pdf && Printers->Printers().isEmpty()) {
        if (!OfferPdfWithoutPrinter(over)) return;
        pdf = true;
    }
    QString pdfFile;
    if (pdf) {
        pdfFile = Printers->ChoosePdfFile(over);
        if (pdfFile.isEmpty()) return;
    } else if (!Printers->ChoosePrinter(over)) {
        return;
    }
    RunPrint(text, pdfFile);
}

// The wait window shows and the main window is disabled while the pages go
// out; a failure is reported once both are back. True when all went out.
bool TMainForm::RunPrint(const std::string& text, const QString& pdfFile) {
    QProgressBar* gauge = WaitPrint->Gauge();
    gauge->setRange(0, PrintGaugeMaximum(text));
    gauge->setValue(0);
    repaint();
    WaitPrint->ShowCentred();
    setEnabled(false);
    TMyPrinter printer(gauge, Printers.get(), *FormForPrint);
    std::string failure;
    try {
        if (pdfFile.isEmpty()) printer.Print(text);
        else printer.PrintToPdf({text}, pdfFile);
    } catch (const TError& error) {
        failure = error.Message();
    }
    WaitPrint->hide();
    setEnabled(true);
    if (failure.empty()) return true;
    ui::ShowMessageCp(this, failure, platform::Cp(kPrinterCaption));
    return false;
}
