#pragma once
#include <QWidget>

class QProgressBar;

// "Идёт подготовка к печати": a frameless window on top of everything with
// the gauge of the print run.
class TWaitPrint : public QWidget {
    Q_OBJECT
public:
    TWaitPrint();

    QProgressBar* Gauge() const { return Gauge_; }
    // Centred on the screen.
    void ShowCentred();

private:
    QProgressBar* Gauge_;
};
