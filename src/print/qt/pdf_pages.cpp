#include "print/qt/pdf_pages.h"

#include "platform/text.h"

#include <QDir>
#include <QPageLayout>

TPdfPages::TPdfPages(const QString& fileName, const QString& title) : FileName(fileName), File(fileName) {
    if (!File.open(QIODevice::WriteOnly)) Fail();
    Writer = std::make_unique<QPdfWriter>(&File);
    Writer->setResolution(kResolution);
    Writer->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    Writer->setTitle(title);
    Writer->setCreator(title);
}

TPdfPages::~TPdfPages() {
    if (Painter.isActive()) Painter.end();
    File.cancelWriting();
}

QSize TPdfPages::PageSize() const { return Writer->pageLayout().fullRectPixels(kResolution).size(); }

void TPdfPages::OutputPage(const QImage& page) {
    if (Pages == 0 ? !Painter.begin(Writer.get()) : !Writer->newPage()) Fail();
    Painter.drawImage(0, 0, page);
    ++Pages;
}

void TPdfPages::Finish() {
    if (Pages == 0 || !Painter.end() || File.error() != QFileDevice::NoError || !File.commit()) Fail();
}

void TPdfPages::Fail() {
    if (Painter.isActive()) Painter.end();
    File.cancelWriting();
    std::string message = platform::Cp("Не удалось записать файл.");
    try {
        const QString name = QDir::toNativeSeparators(FileName);
        message = platform::FromUtf8(QStringLiteral("Не удалось записать файл %1.").arg(name).toStdString());
    } catch (const TError&) {
        // A name beyond the code page: the message goes without it.
    }
    throw MyPrinterError(message);
}
