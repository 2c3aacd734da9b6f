#pragma once
#include <QImage>
#include <QWidget>

// A picture control of the answer panel: shows one picture and reports the
// mouse to the panel, which does the dragging and the menus. Place is the
// model's place for items and slots, -1 for other pictures.
class TPictureControl : public QWidget {
    Q_OBJECT
public:
    TPictureControl(QWidget* parent, int place = -1);

    void SetPicture(const QImage& picture);
    const QImage& Picture() const { return Picture_; }
    int Place() const { return Place_; }
    // Items can be dragged: the hand cursor shows it, and Tab reaches them.
    void SetDraggable(bool on);
    bool Draggable() const { return Draggable_; }

signals:
    void leftPressed(TPictureControl* control);
    // The pointer position in the parent's coordinates, button held.
    void dragMoved(TPictureControl* control, QPoint parentPos);
    void leftReleased(TPictureControl* control);
    void rightReleased(TPictureControl* control, QPoint globalPos);
    void clicked(TPictureControl* control);

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QImage Picture_;
    int Place_;
    bool Draggable_ = false;
};
