/*
 * Drives the desktop's printers through one QPrinter that lives as long as the device.
 * ChoosePrinter sets that printer up, PageSize then tells how many pixels a page picture needs,
 * and PrintDocument sends one picture as one job. The queue length is asked from CUPS directly and
 * does not depend on the printer chosen.
 */
#include "print/qt/cups_printer_device.h"

#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QStandardPaths>
#include <QTimer>
#include <cups/cups.h>

TCupsPrinterDevice::TCupsPrinterDevice() : Printer(QPrinter::HighResolution) {
    Printer.setResolution(kResolution);
}

QStringList TCupsPrinterDevice::Printers() const { return QPrinterInfo::availablePrinterNames(); }

bool TCupsPrinterDevice::ChoosePrinter(QWidget* parent) {
    QPrintDialog dialog(&Printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    if (dialog.exec() != QDialog::Accepted) return false;
    // The dialog works on Printer itself and may change its resolution. Page pixels are counted at
    // kResolution, so it is set again.
    Printer.setResolution(kResolution);
    return true;
}

// The printable part of the sheet; painting starts at its corner.
QSize TCupsPrinterDevice::PageSize() const { return Printer.pageLayout().paintRectPixels(Printer.resolution()).size(); }

bool TCupsPrinterDevice::PrintDocument(const QString& title, const QImage& page) {
    Printer.setDocName(title);
    QPainter painter;
    // begin opens the print job and end closes it, so each call makes one document. The picture is
    // drawn unscaled and should have the size PageSize gives.
    if (!painter.begin(&Printer)) return false;
    painter.drawImage(0, 0, page);
    return painter.end();
}

// Every queue of the server, active jobs only; no server gives no job.
int TCupsPrinterDevice::PendingJobs() {
    cups_job_t* jobs = nullptr;
    // The null name asks for all queues, the 0 for the jobs of all users. A failed call returns
    // -1, which counts as 0 below.
    const int count = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, nullptr, 0, CUPS_WHICHJOBS_ACTIVE);
    cupsFreeJobs(count > 0 ? count : 0, jobs);
    return count > 0 ? count : 0;
}

void TCupsPrinterDevice::Pause(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    // A local event loop instead of a sleep: windows repaint and timers run until the single shot
    // ends it.
    loop.exec();
}

QString TCupsPrinterDevice::ChoosePdfFile(QWidget* parent) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString name = QFileDialog::getSaveFileName(parent, QString::fromUtf8("Сохранить в PDF"),
                                                QDir(folder).filePath(QString::fromUtf8("Орбелин.pdf")),
                                                QString::fromUtf8("Документ PDF (*.pdf)"));
    // "report" becomes "report.pdf" and "a.PDF" stays. An empty name means Cancel and must not
    // turn into ".pdf".
    if (!name.isEmpty() && !name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) name += QStringLiteral(".pdf");
    return name;
}
