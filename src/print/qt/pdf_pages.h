#pragma once
#include "print/qt/my_printer.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <memory>

// All pages of a run in one PDF file, A4 at the printer's resolution with
// margins: text as text with its fonts embedded, lines as lines, pictures
// kept lossless. The file is written beside its
// place and only put there by Finish, so a failed run leaves no
// half-written file.
class TPdfPages : public TPageTarget {
public:
    static constexpr int kResolution = 300;
    // Millimetres round the page, as a printer leaves them.
    static constexpr double kMargin = 15;

    // fixedDate: the file carries one creation date whatever the clock says,
    // so the same pages give the same bytes.
    TPdfPages(const QString& fileName, const QString& title, bool fixedDate = false);
    ~TPdfPages() override;

    QSize PageSize() const override;
    void OutputPage(const TPageDrawing& draw) override;
    // The painter of the page being drawn, for what a sheet adds around it.
    QPainter& PagePainter() { return Painter; }
    // Ends the document and puts the file in place; throws MyPrinterError.
    void Finish();

private:
    [[noreturn]] void Fail();

    void FixCreationDate();

    QString FileName;
    bool FixedDate;
    QSaveFile File;
    QByteArray Bytes;
    QBuffer Buffer{&Bytes};
    std::unique_ptr<QPdfWriter> Writer;
    QPainter Painter;
    int Pages = 0;
};
