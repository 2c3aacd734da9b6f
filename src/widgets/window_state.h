/*
 * Turns a window's state into its stored number and back, and restores a stored rectangle after
 * fitting it to the primary screen's available area.
 */
#pragma once
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include "platform/screen_rect.h"
#include "widgets/settings_names.h"

namespace ui {

inline int StoredState(const QWidget& window) {
    if (window.isMaximized()) return kStateMaximised;
    if (window.isMinimized()) return kStateMinimised;
    return kStateNormal;
}

// A number other than 1 or 2 gives a normal window.
inline void ApplyStoredState(QWidget& window, int state) {
    if (state == kStateMaximised) window.setWindowState(Qt::WindowMaximized);
    else if (state == kStateMinimised) window.setWindowState(Qt::WindowMinimized);
    else window.setWindowState(Qt::WindowNoState);
}

inline void RestoreGeometryOnScreen(QWidget& window, const platform::TScreenRect& stored) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no screen there is nothing to fit to, so the window keeps its geometry.
    if (!screen) return;
    const QRect room = screen->availableGeometry();
    const platform::TScreenRect kept = platform::KeptOnScreen(stored, {room.x(), room.y(), room.width(), room.height()});
    window.move(kept.X, kept.Y);
    window.resize(kept.Width, kept.Height);
}

} // namespace ui
