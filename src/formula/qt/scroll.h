#pragma once
#include <QObject>

class QFrame;
class QScrollBar;
class QWidget;

// The pair of scroll bars of a formula view, laid over the edges of its
// viewport, with a filler in the corner when both show.
class TScroll : public QObject {
    Q_OBJECT
public:
    explicit TScroll(QWidget* window);

    void SetLeft(int left);
    void SetTop(int top);
    void SetViewportWidth(int width);
    void SetViewportHeight(int height);
    void SetContentWidth(int width);
    void SetContentHeight(int height);
    // What a bar's arrow moves: a line of the text, at least 15 pixels.
    void SetLineStep(int pixels);
    // Off remembers which bars show and hides them; on shows them again.
    void SetEnabled(bool on);

    QScrollBar* Horizontal() const { return HBar; }
    QScrollBar* Vertical() const { return VBar; }

private:
    void Recompute();
    void Place();

    QScrollBar* HBar;
    QScrollBar* VBar;
    QFrame* Filler;
    int Left = 0, Top = 0, VW = 0, VH = 0, CW = -1, CH = -1;
    bool Enabled = true;
    bool NeedH = false, NeedV = false;
};
