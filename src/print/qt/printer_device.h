#pragma once
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

class QWidget;

// Every printer operation of the trainer goes through here, so that tests
// replace the printers, the dialog and the queue with a fake.
class TPrinterDevice {
public:
    virtual ~TPrinterDevice() = default;

    // The installed printers' names; empty when there is none.
    virtual QStringList Printers() const = 0;
    // The standard print dialog: the printer to use; false on Cancel.
    virtual bool ChoosePrinter(QWidget* parent) = 0;
    // The chosen printer's page in printer pixels.
    virtual QSize PageSize() const = 0;
    // Sends one page as a print document of its own; false when the
    // printer refused it.
    virtual bool PrintDocument(const QString& title, const QImage& page) = 0;
    // Jobs waiting in the queues of all printers.
    virtual int PendingJobs() = 0;
    // Waits while the window stays alive: pending events are served.
    virtual void Pause(int milliseconds) = 0;
    // The save dialog for a PDF file, starting in the user's documents
    // folder; empty on Cancel.
    virtual QString ChoosePdfFile(QWidget* parent) = 0;
};
