#pragma once
#include "widgets/pictures.h"

#include <QImage>
#include <QWidget>
#include <array>

class QFrame;
class QLabel;
class TPictureButton;

// The toolbar of the main window: picture buttons with their labels and
// separators over the gradient picture ImageFon1. Every button has its
// keys, named in its tooltip, and Tab takes them from left to right.
class TToolbar : public QWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 70;

    explicit TToolbar(QWidget* parent);

    // Button n (1 … 9) and its label, as ImageAn and LabelAn.
    TPictureButton* Button(int n) const { return Buttons[n - 1]; }
    QLabel* Label(int n) const { return Labels[n - 1]; }
    // The last button Tab reaches on the toolbar.
    TPictureButton* LastButton() const;

    // The exam buttons "Новый экзамен" (1) and "Подготовка" (2), as ImageBn and LabelBn.
    TPictureButton* ExamButton(int n) const { return ExamButtons[n - 1]; }
    QLabel* ExamLabel(int n) const { return ExamLabels[n - 1]; }

    // Places labels, separators and buttons from left to right.
    void LayOut();
    // The exam's commands in place of "Выбор темы", "Новая задача", "Печать"
    // and "Экзамен", the others closed up; false restores the training row.
    void SetExamMode(bool exam);
    bool ExamMode() const { return ExamMode_; }
    // Draws the normal picture of every highlighted button.
    void RestorePictures();
    // "Новая задача" and "Печать" are enabled and disabled with their labels.
    void SetButtonEnabled(int n, bool on);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void leaveEvent(QEvent*) override;

private:
    void CentreOverLabel(TPictureButton* button, const QLabel* label, int shift = 0);

    std::array<TPictureButton*, 9> Buttons{};
    std::array<QLabel*, 9> Labels{};
    std::array<TPictureButton*, 2> ExamButtons{};
    std::array<QLabel*, 2> ExamLabels{};
    bool ExamMode_ = false;
    QFrame* Bevel1;
    QFrame* Bevel2;
    QFrame* Bevel5;
    QFrame* Bevel6;
    QImage ImageFon1;
};
