#pragma once
#include <QWidget>

class QLabel;
class QPushButton;

// "Рекомендуем потренировать": a short list of topics to train next and one
// button (Ctrl+R) that starts the first. Hidden while the list is empty.
class TRecommendationBox : public QWidget {
    Q_OBJECT
public:
    explicit TRecommendationBox(QWidget* parent);

    void SetLines(const QStringList& lines);
    QStringList Lines() const { return Lines_; }
    QPushButton* StartButton() const { return Start_; }
    // The height the box needs at the given width.
    int HeightFor(int width) const;

signals:
    void StartFirst();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLabel* Text_;
    QPushButton* Start_;
    QStringList Lines_;
};
