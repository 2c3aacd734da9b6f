/*
 * Aligns the window's midpoint with that of the host, so the window needs its final size
 * beforehand; negative coordinates are raised to 0.
 */
#include "answer/qt/centre.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

void CentreOn(QWidget* window, const QWidget* host) {
    const QRect area = host ? host->geometry() : QGuiApplication::primaryScreen()->availableGeometry();
    const int left = area.left() + area.width() / 2 - window->width() / 2;
    const int top = area.top() + area.height() / 2 - window->height() / 2;
    window->move(std::max(left, 0), std::max(top, 0));
}
