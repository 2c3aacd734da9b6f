#pragma once
#include <QEvent>

// Posted events of the main window, numbered as the trainer's window messages.
inline const QEvent::Type kDeferredStart = static_cast<QEvent::Type>(1124);
inline const QEvent::Type kAnswerNow = static_cast<QEvent::Type>(1174);
