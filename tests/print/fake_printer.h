#pragma once
#include "print/qt/printer_device.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// Printers for tests: every document is drawn into an image kept with its
// title, the queue holds as many jobs as the test says, and a pause waits
// for nothing (it runs the test's hook instead).
class TFakePrinter : public TPrinterDevice {
public:
    struct TDocument {
        QString Title;
        QImage Page;
    };

    QStringList Names{QStringLiteral("Fake")};
    QSize Page{800, 1000};
    bool DialogAccepted = true;
    bool RefusePages = false;
    int Jobs = 0;
    QString PdfFile; // what the save dialog answers
    std::function<void()> OnPause;
    std::function<void()> OnDocument; // while a document is taken

    std::vector<TDocument> Documents;
    // "page" and "pause" in the order they happened.
    QStringList Log;
    int DialogsShown = 0;

    QStringList Printers() const override { return Names; }
    bool ChoosePrinter(QWidget*) override {
        ++DialogsShown;
        return DialogAccepted;
    }
    QSize PageSize() const override { return Page; }
    bool PrintDocument(const QString& title, const TPageDrawing& draw) override;
    int PendingJobs() override { return Jobs; }
    void Pause(int milliseconds) override;
    QString ChoosePdfFile(QWidget*) override { return PdfFile; }
};

// The pages of a PDF file, counted from its page objects.
int PdfPageCount(const QString& fileName);
