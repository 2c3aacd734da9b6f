#pragma once
#include <QApplication>

// The trainer's application object: an error that no window handled is
// shown, as the trainer always did, with the program's name as the
// caption, and the run goes on.
class TApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;
};
