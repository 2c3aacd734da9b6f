#pragma once
#include <QImage>
#include <QTabBar>
#include <array>

class QLabel;

// TabControl1: the tabs "Ваш ответ", "Решение" and "Помощь" over the
// gradient ImageFon2, each with its picture Image1 … Image3. Ctrl+1 … Ctrl+3
// select them; the strip itself takes no keyboard focus.
class TTabControl : public QTabBar {
    Q_OBJECT
public:
    static constexpr int kHeight = 30;

    explicit TTabControl(QWidget* parent);

    // In the exam only "Ваш ответ" stays; false brings "Решение" and "Помощь" back.
    void SetExamTabs(bool exam);

    // Tab t shows picture 2t + 1 when it is the selected tab, 2t otherwise.
    void DrawTabPictures();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void AddTab(int t);

    QImage ImageFon2;
    std::array<QLabel*, 3> Pictures{};
    // The picture each label shows, so a new task draws none again.
    std::array<int, 3> Drawn{-1, -1, -1};
    QWidget* Panel3;
};
