#pragma once
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

#include "widgets/settings_names.h"

namespace ui {

inline int StoredState(const QWidget& window) {
    if (window.isMaximized()) return kStateMaximised;
    if (window.isMinimized()) return kStateMinimised;
    return kStateNormal;
}

inline void ApplyStoredState(QWidget& window, int state) {
    if (state == kStateMaximised) window.setWindowState(Qt::WindowMaximized);
    else if (state == kStateMinimised) window.setWindowState(Qt::WindowMinimized);
    else window.setWindowState(Qt::WindowNoState);
}

// A stored position and size kept to the available screen: a window larger
// than the screen shrinks to it, one beyond an edge moves back onto it.
inline QRect KeptOnScreen(const QRect& stored, const QRect& available) {
    const int w = std::clamp(stored.width(), 1, available.width());
    const int h = std::clamp(stored.height(), 1, available.height());
    const int x = std::clamp(stored.x(), available.left(), available.left() + available.width() - w);
    const int y = std::clamp(stored.y(), available.top(), available.top() + available.height() - h);
    return {x, y, w, h};
}

inline void RestoreGeometryOnScreen(QWidget& window, const QRect& stored) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect kept = screen ? KeptOnScreen(stored, screen->availableGeometry()) : stored;
    window.move(kept.topLeft());
    window.resize(kept.size());
}

} // namespace ui
