#pragma once
#include <QImage>
#include <QPixmap>
#include <QString>

// The trainer's own pictures, drawn in code so that every window looks alike.
namespace ui {

enum class TToolbarPicture {
    ChooseTopic, NewTask, Statistics, Settings, Print, Exam, Help, About, Exit,
    NewExam, Training // the exam buttons "Новый экзамен" and "Подготовка"
};

inline constexpr int kToolbarPictureSize = 36;
inline constexpr int kHighlightGrowth = 3;

// Normal pictures are kToolbarPictureSize square; highlighted ones 3 pixels
// larger each way.
QPixmap ToolbarPicture(TToolbarPicture picture, bool highlighted);

// The six tab pictures: tab t shows picture 2t + 1 when selected, 2t otherwise.
QPixmap TabPicture(int index);

// A dialog's OK or Cancel picture (115 x 28) with its caption.
QPixmap DialogButtonPicture(const QString& caption, bool enabled = true);

// The answer button "Принять ответ", enabled or greyed.
QPixmap AnswerButtonPicture(bool enabled);

// The start-up picture, 500 x 500. The shipped logo.jpg is the full picture
// (made by "orbelin-tool pictures"); the window's built-in one is plainer.
QImage LogoPicture(bool full);

// The three small start-up pictures (114 x 40) of the logo window.
QPixmap LogoStagePicture(int index);

} // namespace ui
