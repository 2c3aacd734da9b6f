#pragma once
#include "print/qt/printer_device.h"

#include <QPrinter>

// The printers of the desktop: the list and the dialog of the toolkit, the
// queue length from CUPS. Without a CUPS server the list is empty and no
// job is pending.
class TCupsPrinterDevice : public TPrinterDevice {
public:
    // Pages are laid out at this resolution; it keeps a page picture of an
    // A4 sheet at about 35 MB.
    static constexpr int kResolution = 300;

    TCupsPrinterDevice();

    QStringList Printers() const override;
    bool ChoosePrinter(QWidget* parent) override;
    QSize PageSize() const override;
    bool PrintDocument(const QString& title, const QImage& page) override;
    int PendingJobs() override;
    void Pause(int milliseconds) override;
    QString ChoosePdfFile(QWidget* parent) override;

private:
    QPrinter Printer;
};
