#pragma once
#include "print/qt/my_printer.h"

#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <memory>

// All pages of a run in one PDF file, A4 at the printer's resolution. The
// file is written beside its place and only put there by Finish, so a
// failed run leaves no half-written file.
class TPdfPages : public TPageTarget {
public:
    static constexpr int kResolution = 300;

    TPdfPages(const QString& fileName, const QString& title);
    ~TPdfPages() override;

    QSize PageSize() const override;
    void OutputPage(const QImage& page) override;
    // Ends the document and puts the file in place; throws MyPrinterError.
    void Finish();

private:
    [[noreturn]] void Fail();

    QString FileName;
    QSaveFile File;
    std::unique_ptr<QPdfWriter> Writer;
    QPainter Painter;
    int Pages = 0;
};
