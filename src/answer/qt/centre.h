#pragma once
class QWidget;

// Places a window centred on another (on the screen when there is none),
// never above or left of the screen's corner.
void CentreOn(QWidget* window, const QWidget* host);
