/*
 * Draws each accepted document into an in-memory image and logs pages and pauses in order; the
 * hooks let a test change the queue while printing runs.
 */
#include "fake_printer.h"

#include <QFile>
#include <QPainter>
#include <QRegularExpression>

bool TFakePrinter::PrintDocument(const QString& title, const TPageDrawing& draw) {
    if (RefusePages) return false;
    if (OnDocument) OnDocument();
    QImage page(Page, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    draw(painter);
    painter.end();
    Documents.push_back({title, page});
    Log << QStringLiteral("page");
    return true;
}

void TFakePrinter::Pause(int milliseconds) {
    Log << QStringLiteral("pause %1").arg(milliseconds);
    if (OnPause) OnPause();
}

int PdfPageCount(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QString text = QString::fromLatin1(file.readAll());
    // The lookahead keeps "/Type /Pages" tree nodes out of the count, leaving single pages.
    return static_cast<int>(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"))));
}
