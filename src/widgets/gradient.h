#pragma once
#include <QColor>
#include <QImage>

// The toolbar gradient: stripes 2 pixels high from the top; red rises by one
// per stripe, green after every 7th stripe, blue falls after every 2nd.
namespace ui {

inline const QColor kToolbarGradientStart(205, 233, 255);
inline const QColor kTabStripGradientStart(222, 235, 246);

QImage GradientPicture(int width, int height, const QColor& first);

} // namespace ui
