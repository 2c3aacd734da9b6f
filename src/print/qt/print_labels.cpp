/*
 * Builds the heading label shared by the print windows. The parent owns the label; the returned
 * pointer serves for further settings such as the alignment.
 */
#include "print/qt/print_labels.h"

QLabel* MakePrintHeading(QWidget* parent, const QString& text, const QRect& geometry) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("Label1"));
    QFont font(QStringLiteral("Liberation Sans"));
    // Pixels rather than points, so the text keeps its size within the fixed geometry.
    font.setPixelSize(17);
    font.setBold(true);
    font.setItalic(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: rgb(100,100,100); background: transparent"));
    label->setGeometry(geometry);
    return label;
}
