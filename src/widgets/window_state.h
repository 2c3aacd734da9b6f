#pragma once
#include <QWidget>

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

} // namespace ui
