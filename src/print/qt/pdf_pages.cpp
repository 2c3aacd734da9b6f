/*
 * Pages are drawn by one painter through a PDF writer into a memory buffer, and the bytes go to
 * the file in a single write when Finish runs. The constructor opens the target and sets up the
 * writer, each OutputPage call adds a page, and Finish closes the document last. A failed open,
 * page or write goes through Fail, which drops the pending file and throws.
 */
#include "print/qt/pdf_pages.h"

#include "platform/text.h"

#include <QDir>
#include <QPageLayout>

TPdfPages::TPdfPages(const QString& fileName, const QString& title, bool fixedDate)
    : FileName(fileName), FixedDate(fixedDate), File(fileName) {
    if (!File.open(QIODevice::WriteOnly)) Fail();
    Buffer.open(QIODevice::WriteOnly);
    Writer = std::make_unique<QPdfWriter>(&Buffer);
    Writer->setResolution(kResolution);
    Writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                      QMarginsF(kMargin, kMargin, kMargin, kMargin), QPageLayout::Millimeter));
    Writer->setTitle(title);
    Writer->setCreator(title);
}

TPdfPages::~TPdfPages() {
    if (Painter.isActive()) Painter.end();
    File.cancelWriting();
}

QSize TPdfPages::PageSize() const { return Writer->pageLayout().paintRectPixels(kResolution).size(); }

void TPdfPages::OutputPage(const TPageDrawing& draw) {
    // Beginning the painter on the writer already opens page one, so newPage is called from the
    // second page on; the painter stays active in between.
    if (Pages == 0 ? !Painter.begin(Writer.get()) : !Writer->newPage()) Fail();
    // Labels in a lossy picture would blur.
    Painter.setRenderHint(QPainter::LosslessImageRendering);
    draw(Painter);
    ++Pages;
}

void TPdfPages::Finish() {
    // The writer completes the document when the painter ends, so Bytes is whole only after this;
    // a run without pages counts as a failure.
    if (Pages == 0 || !Painter.end()) Fail();
    if (FixedDate) FixCreationDate();
    if (File.write(Bytes) != Bytes.size() || !File.commit()) Fail();
}

// The date's digits only, so every offset in the file stays.
void TPdfPages::FixCreationDate() {
    const QByteArray mark("/CreationDate (D:");
    const qsizetype at = Bytes.indexOf(mark);
    if (at < 0) return;
    const QByteArray fixed("20000101000000");
    for (qsizetype i = 0; i < fixed.size() && at + mark.size() + i < Bytes.size(); ++i) {
        char& digit = Bytes[at + mark.size() + i];
        if (digit >= '0' && digit <= '9') digit = fixed[i];
    }
}

// Also called from the constructor, where a throw means the destructor will not run, so it cancels
// the file itself.
void TPdfPages::Fail() {
    if (Painter.isActive()) Painter.end();
    File.cancelWriting();
    // Set first, so that a message is at hand if converting the name throws.
    std::string message = platform::Cp("Не удалось записать файл.");
    try {
        const QString name = QDir::toNativeSeparators(FileName);
        message = platform::FromUtf8(QStringLiteral("Не удалось записать файл %1.").arg(name).toStdString());
    } catch (const TError&) {
        // A name beyond the code page: the message goes without it.
    }
    throw MyPrinterError(message);
}
