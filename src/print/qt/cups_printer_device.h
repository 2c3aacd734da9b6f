#pragma once
#include "print/qt/cups_queries.h"
#include "print/qt/printer_device.h"

#include <QObject>
#include <QPageLayout>
#include <QPrinter>
#include <memory>

// The printers of the desktop, asked of the CUPS server on a background
// thread: the interface waits for an answer only briefly (serving its
// events meanwhile), so a server that drops or never answers neither
// delays start-up nor freezes "Печать". The toolkit's print dialog is only
// shown once the server has just named its printers.
class TCupsPrinterDevice : public TPrinterDevice {
public:
    // Pages are laid out at this resolution.
    static constexpr int kResolution = 300;
    // How long the interface waits for an answer, and for a page to go.
    static constexpr int kAnswerMs = 1500;
    static constexpr int kSendMs = 15000;

    TCupsPrinterDevice();
    ~TCupsPrinterDevice() override;

    // A fresh answer if it comes soon, else the last one known.
    QStringList Printers() const override;
    void AskPrinters(std::function<void(const QStringList&)> answer) override;
    bool ChoosePrinter(QWidget* parent) override;
    // The queue pages go to without the dialog.
    void UsePrinter(const QString& name) { Destination = name; }
    QSize PageSize() const override;
    bool PrintDocument(const QString& title, const TPageDrawing& draw) override;
    // 0 when the server does not answer soon: the page then goes and is
    // refused by the server, or taken.
    int PendingJobs() override;
    void AskPendingJobs(std::function<void(int)> answer) override;
    void Pause(int milliseconds) override;
    QString ChoosePdfFile(QWidget* parent) override;

    // One page drawn into a PDF document of the page layout given.
    static QByteArray PagePdf(const QPageLayout& layout, const QString& title, const TPageDrawing& draw);

private:
    TCupsServer Server;
    std::unique_ptr<QObject> Answers; // parent of the pending answers' watchers
    std::unique_ptr<QPrinter> Printer;
    QPageLayout Layout;
    QString Destination;
    mutable QStringList Known;
};
