#pragma once
#include "formula/global_struct.h"
#include "platform/error.h"
#include "print/qt/printer_device.h"

#include <QSize>
#include <QString>
#include <string>
#include <vector>

class QProgressBar;
class TFormForPrint;

// The error of a print run; it carries its message text.
class MyPrinterError : public TError {
public:
    using TError::TError;
};

// Where the finished pages of a run go.
class TPageTarget {
public:
    virtual ~TPageTarget() = default;
    // The page in pixels of the target.
    virtual QSize PageSize() const = 0;
    // Throws MyPrinterError when the page cannot be taken.
    virtual void OutputPage(const TPageDrawing& draw) = 0;
};

// Prints marked-up texts page by page: the layout in printer mode at the
// page's width, every line drawn straight onto the page and every page sent
// as a print document of its own; or all pages into one PDF file.
class TMyPrinter {
public:
    // The gauge, when given, advances with the layout and with every line.
    TMyPrinter(QProgressBar* gauge, TPrinterDevice* device, TFormForPrint& pictures);

    bool PrinterInstalled() const;
    // Throws MyPrinterError "Принтер не установлен" without a printer,
    // "Принтер не принял страницу." for a refused page, and the layout's
    // formula::MyError for bad markup. Before each page the queue is read,
    // and the page waits while it holds more than two jobs.
    void Print(const std::string& text);
    // Every text starts on a new page of one PDF file, written whole or not
    // at all; throws MyPrinterError with the message for the learner.
    void PrintToPdf(const std::vector<std::string>& texts, const QString& fileName);
    // The PDF files carry one fixed creation date, so equal pages give
    // equal files.
    void FixPdfDate(bool on) { FixedPdfDate = on; }
    // Where the layout's messages go (a picture that does not load: text,
    // caption, CP1251); without one they go to the debug output only.
    void SetMessageRoute(std::function<void(const std::string&, const std::string&)> route) {
        Settings.ShowMessage = std::move(route);
    }

    static const char* const kDocumentTitle; // UTF-8
    static constexpr int kBusyJobs = 2;

private:
    void OutputPages(const std::string& text, TPageTarget& target);
    void PrepareSettings(const QSize& page);
    void Advance();

    QProgressBar* Gauge;
    TPrinterDevice* Device;
    TFormForPrint& Pictures;
    formula::GlobalStruct Settings;
    bool FixedPdfDate = false;
};
