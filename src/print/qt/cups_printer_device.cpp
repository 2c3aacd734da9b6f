/*
 * Lists queues, shows the print dialog, renders pages to PDF in memory and sends them, with the
 * CUPS queries run on pool threads. The plain calls wait a bounded time in AnswerWithin; the Ask
 * calls return at once and deliver through AnswerLater. Destination has to be set, by
 * ChoosePrinter or UsePrinter, before PrintDocument can send a page. Each query captures its own
 * copy of Server, because work that overruns its wait goes on after the caller has returned.
 */
#include "print/qt/cups_printer_device.h"

#include <QBuffer>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFutureWatcher>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QStandardPaths>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// The work's answer if it comes within ms; the interface stays painted but
// takes no input meanwhile, so no second command starts inside the wait.
// Late work finishes on its own thread and is dropped.
template <class T> std::optional<T> AnswerWithin(int ms, std::function<std::optional<T>()> work) {
    QFutureWatcher<std::optional<T>> watcher;
    QEventLoop loop;
    // Connected before setFuture, so even work that finishes at once is noticed.
    QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    watcher.setFuture(QtConcurrent::run(std::move(work)));
    if (!watcher.isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    // Empty both when the time ran out and when the work itself had no answer; callers treat the
    // two alike.
    return watcher.isFinished() ? watcher.result() : std::nullopt;
}

// The answer reaches `answer` on the interface thread, unless the owner
// is gone by then.
template <class T> void AnswerLater(QObject* owner, std::function<T()> work, std::function<void(const T&)> answer) {
    // The owner is both parent of the watcher and context of the connection: deleting it drops the
    // pending answer. Otherwise the watcher deletes itself after delivery, deferred because its
    // own signal is still running.
    auto* watcher = new QFutureWatcher<T>(owner);
    QObject::connect(watcher, &QFutureWatcherBase::finished, owner, [watcher, answer = std::move(answer)] {
        answer(watcher->result());
        watcher->deleteLater();
    });
    watcher->setFuture(QtConcurrent::run(std::move(work)));
}

// The sheet used until a dialog is accepted. 210 x 297 mm less 15 mm a side leaves 180 x 267 mm,
// so at 300 dots per inch the width is about 180 / 25.4 * 300 = 2126 dots.
QPageLayout A4() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                       QPageLayout::Millimeter);
}

} // namespace

TCupsPrinterDevice::TCupsPrinterDevice()
    : Server(TCupsServer::Current()), Answers(std::make_unique<QObject>()), Layout(A4()) {}

// Deleting Answers takes the waiting watchers with it, so no late callback reaches a destroyed
// device through its captured this.
TCupsPrinterDevice::~TCupsPrinterDevice() = default;

QStringList TCupsPrinterDevice::Printers() const {
    const TCupsServer server = Server;
    if (auto names = AnswerWithin<QStringList>(kAnswerMs, [server] { return cups_queries::Printers(server); }))
        Known = *names;
    return Known;
}

void TCupsPrinterDevice::AskPrinters(std::function<void(const QStringList&)> answer) {
    const TCupsServer server = Server;
    AnswerLater<std::optional<QStringList>>(
        Answers.get(), [server] { return cups_queries::Printers(server); },
        [this, answer = std::move(answer)](const std::optional<QStringList>& names) {
            // An empty list is a real answer and replaces Known; only a missing one leaves the
            // earlier names standing.
            if (names) Known = *names;
            answer(Known);
        });
}

bool TCupsPrinterDevice::ChoosePrinter(QWidget* parent) {
    if (!Printer) Printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    Printer->setResolution(kResolution);
    QPrintDialog dialog(Printer.get(), parent);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    if (dialog.exec() != QDialog::Accepted) return false;
    // Taken over only on acceptance: a cancelled dialog leaves the previous destination and layout
    // in force.
    Destination = Printer->printerName();
    Layout = Printer->pageLayout();
    return true;
}

// The printable part of the sheet; painting starts at its corner.
QSize TCupsPrinterDevice::PageSize() const { return Layout.paintRectPixels(kResolution).size(); }

QByteArray TCupsPrinterDevice::PagePdf(const QPageLayout& layout, const QString& title, const TPageDrawing& draw) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner scope ends the painter first, then the writer, which completes the PDF in the
        // buffer; bytes is whole only after both are gone.
        QPdfWriter writer(&buffer);
        writer.setResolution(kResolution);
        writer.setPageLayout(layout);
        writer.setTitle(title);
        writer.setCreator(title);
        QPainter painter(&writer);
        painter.setRenderHint(QPainter::LosslessImageRendering);
        draw(painter);
    }
    return bytes;
}

bool TCupsPrinterDevice::PrintDocument(const QString& title, const TPageDrawing& draw) {
    if (Destination.isEmpty()) return false;
    // Drawn here on the calling thread, so the worker gets finished bytes and never touches the
    // caller's drawing code.
    const QByteArray pdf = PagePdf(Layout, title, draw);
    const TCupsServer server = Server;
    const QString printer = Destination;
    const auto sent = AnswerWithin<bool>(
        kSendMs, [=]() -> std::optional<bool> { return cups_queries::SendPdf(server, printer, title, pdf); });
    return sent.value_or(false);
}

int TCupsPrinterDevice::PendingJobs() {
    const TCupsServer server = Server;
    return AnswerWithin<int>(kAnswerMs, [server] { return cups_queries::PendingJobs(server); }).value_or(0);
}

void TCupsPrinterDevice::AskPendingJobs(std::function<void(int)> answer) {
    const TCupsServer server = Server;
    AnswerLater<std::optional<int>>(
        Answers.get(), [server] { return cups_queries::PendingJobs(server); },
        [answer = std::move(answer)](const std::optional<int>& jobs) { answer(jobs.value_or(0)); });
}

// Unlike AnswerWithin, this loop also handles user input while it waits.
void TCupsPrinterDevice::Pause(int milliseconds) {
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

QString TCupsPrinterDevice::ChoosePdfFile(QWidget* parent) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString name = QFileDialog::getSaveFileName(parent, QString::fromUtf8("Сохранить в PDF"),
                                                QDir(folder).filePath(QString::fromUtf8("Орбелин.pdf")),
                                                QString::fromUtf8("Документ PDF (*.pdf)"));
    // "a" becomes "a.pdf" and "A.PDF" stays; a cancelled dialog's empty name stays empty.
    if (!name.isEmpty() && !name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) name += QStringLiteral(".pdf");
    return name;
}
