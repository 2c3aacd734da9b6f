#pragma once
#include <QKeySequence>
#include <QPixmap>
#include <QWidget>

// A command button that is a picture: it moves 2 pixels right and down while
// pressed and back on release, and the command runs on release. A toolbar
// button also shows a larger, highlighted picture under the pointer.
// Tab reaches it; Space or Enter runs it as a release does.
class TPictureButton : public QWidget {
    Q_OBJECT
public:
    explicit TPictureButton(QWidget* parent, const QPixmap& normal, const QPixmap& disabled = {});

    void SetHighlightPicture(const QPixmap& highlighted);
    void SetPictures(const QPixmap& normal, const QPixmap& disabled);

    // Highlight draws the larger picture, 2 pixels up and left; Unhighlight
    // undoes it. Both do nothing when already in that state.
    void Highlight();
    void Unhighlight();
    bool Highlighted() const { return Highlighted_; }

    // Runs the command as a release inside the button would.
    void Click();

    // The keys run the command anywhere in the button's window while it is
    // shown; the tooltip names the command and its keys.
    void SetShortcut(const QKeySequence& keys);

signals:
    void hovered();
    void released();

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    const QPixmap& Current() const;
    void FitToPicture();

    QPixmap Normal_, Disabled_, Highlight_;
    bool Highlighted_ = false;
    bool Down_ = false;
};
