#pragma once
#include <QLabel>

// The grey bold italic heading of the print windows.
QLabel* MakePrintHeading(QWidget* parent, const QString& text, const QRect& geometry);
