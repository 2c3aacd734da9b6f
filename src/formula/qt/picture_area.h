#pragma once
#include <QWidget>

namespace platform::qt {
class TQtCanvas;
}

// The picture area of a formula view: shows the view's surface as it is.
class TPictureArea : public QWidget {
    Q_OBJECT
public:
    TPictureArea(QWidget* window, platform::qt::TQtCanvas& surface);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    platform::qt::TQtCanvas& Surface;
};
