#pragma once
#include <QWidget>

class QLabel;

// "График": a small tool window on top of the others that shows a formula's
// picture at its natural size. It remembers which picture of which view it
// shows, so that pointing at that picture again shows no hand.
class TFormForPicture : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMinWidth = 132, kMaxWidth = 550;
    static constexpr int kMinHeight = 127, kMaxHeight = 510;
    static constexpr int kScreenMargin = 15;

    explicit TFormForPicture(QWidget* owner);

    // The picture file into Image1; false (and Image1 unchanged) when it
    // cannot be read.
    bool LoadPicture(const QString& hostPath);
    // Client area as large as the picture, within the window's limits (a
    // larger picture is shrunk to fit), 15 pixels from the screen's right
    // edge.
    void ShowPicture();

    QLabel* Image1() const { return Image1_; }
    // The index in the view's picture list, -1 for none.
    int ShownPicture = -1;
    const QObject* ShownView = nullptr;

private:
    QLabel* Image1_;
    QPixmap Picture;
};
