#pragma once
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

class QPainter;
class QWidget;

// Draws one page onto the painter given, in the page's pixels.
using TPageDrawing = std::function<void(QPainter&)>;

// Every printer operation of the trainer goes through here, so that tests
// replace the printers, the dialog and the queue with a fake.
class TPrinterDevice {
public:
    virtual ~TPrinterDevice() = default;

    // The installed printers' names; empty when there is none.
    virtual QStringList Printers() const = 0;
    // The same answer later, on the interface thread, for a caller that
    // must not wait (start-up).
    virtual void AskPrinters(std::function<void(const QStringList&)> answer) { answer(Printers()); }
    // The standard print dialog: the printer to use; false on Cancel.
    virtual bool ChoosePrinter(QWidget* parent) = 0;
    // The chosen printer's page in printer pixels.
    virtual QSize PageSize() const = 0;
    // Sends one page, drawn by draw, as a print document of its own; false
    // when the printer refused it.
    virtual bool PrintDocument(const QString& title, const TPageDrawing& draw) = 0;
    // Jobs waiting in the queues of all printers.
    virtual int PendingJobs() = 0;
    virtual void AskPendingJobs(std::function<void(int)> answer) { answer(PendingJobs()); }
    // Waits while the window stays alive: pending events are served.
    virtual void Pause(int milliseconds) = 0;
    // The save dialog for a PDF file, starting in the user's documents
    // folder; empty on Cancel.
    virtual QString ChoosePdfFile(QWidget* parent) = 0;
};
