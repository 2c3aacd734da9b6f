/*
 * Builds a row of picture buttons with labels and separators that has a training and an exam
 * arrangement. The constructor creates all the widgets once; changing the mode shows or hides them
 * and lays the row out again. Layout takes two passes: labels and separators go from left to
 * right, then each button is centred over its label. A highlight starts with a button's hovered
 * signal and ends when the mouse moves over the toolbar itself or leaves it, or at the next
 * layout.
 */
#include "mainwin/toolbar.h"

#include "widgets/gradient.h"
#include "widgets/picture_button.h"
#include "widgets/pictures.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <vector>

namespace {
using ui::TToolbarPicture;

struct TButtonDesign {
    TToolbarPicture Picture;
    const char* Caption;
    QKeySequence Keys;
};

// Entry i describes button i + 1, so the order here fixes the numbers and object names, not the
// place on screen: "Статистика" is entry 4, button 5, and stands third in the training row.
const TButtonDesign kButtons[9] = {
    {TToolbarPicture::ChooseTopic, "Выбор темы", QKeySequence(Qt::CTRL | Qt::Key_T)},
    {TToolbarPicture::NewTask, "Новая задача", QKeySequence(Qt::CTRL | Qt::Key_N)},
    {TToolbarPicture::Settings, "Настройки", QKeySequence(Qt::CTRL | Qt::Key_Comma)},
    {TToolbarPicture::Print, "Печать", QKeySequence(Qt::CTRL | Qt::Key_P)},
    {TToolbarPicture::Statistics, "Статистика", QKeySequence(Qt::CTRL | Qt::Key_I)},
    {TToolbarPicture::Exam, "Экзамен", QKeySequence(Qt::CTRL | Qt::Key_E)},
    {TToolbarPicture::Help, "Помощь", QKeySequence(Qt::Key_F1)},
    {TToolbarPicture::About, "О программе", QKeySequence(Qt::SHIFT | Qt::Key_F1)},
    {TToolbarPicture::Exit, "Выход", QKeySequence(Qt::CTRL | Qt::Key_Q)},
};

// The buttons as they stand from left to right; Tab follows it.
const int kVisualOrder[9] = {1, 2, 5, 3, 4, 6, 7, 8, 9};

const int kPictureTop = 6;
const int kLabelTop = 48;
const int kGap = 15;

QFrame* MakeBevel(QWidget* parent, const char* name) {
    auto* bevel = new QFrame(parent);
    bevel->setObjectName(QString::fromLatin1(name));
    bevel->setFrameShape(QFrame::VLine);
    bevel->setFrameShadow(QFrame::Sunken);
    // The top and the size given here stay: LayOut moves a separator sideways and keeps its y.
    // With a toolbar height of 70 it runs from 6 down to 64.
    bevel->setGeometry(0, 6, 2, TToolbar::kHeight - 12);
    bevel->setAttribute(Qt::WA_TransparentForMouseEvents);
    return bevel;
}
// A toolbar command: its picture button with keys and the label under it.
TPictureButton* MakeButton(QWidget* parent, const TButtonDesign& design, const QString& name, QLabel*& label) {
    QFont labelFont(QStringLiteral("Liberation Sans"));
    labelFont.setPixelSize(12);
    auto* button = new TPictureButton(parent, ui::ToolbarPicture(design.Picture, false));
    button->SetHighlightPicture(ui::ToolbarPicture(design.Picture, true));
    button->setObjectName(QStringLiteral("Image") + name);
    button->setAccessibleName(QString::fromUtf8(design.Caption));
    button->SetShortcut(design.Keys);
    QObject::connect(button, &TPictureButton::hovered, button, &TPictureButton::Highlight);
    label = new QLabel(QString::fromUtf8(design.Caption), parent);
    label->setObjectName(QStringLiteral("Label") + name);
    label->setFont(labelFont);
    label->setStyleSheet(QStringLiteral("QLabel { color: rgb(100,100,100); } QLabel:disabled { color: rgb(175,185,198); }"));
    // LayOut computes positions from the label's width, so the label needs its final size before
    // the first layout.
    label->adjustSize();
    // Mouse moves over the label go to the toolbar beneath it, whose mouseMoveEvent then ends the
    // highlight.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return button;
}

} // namespace

TToolbar::TToolbar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ImageFon1"));
    // Without tracking, move events would come only while a mouse button is held down, and a
    // highlight would outlast the pointer's move onto the bare toolbar.
    setMouseTracking(true);
    ImageFon1 = ui::GradientPicture(3000, kHeight, ui::kToolbarGradientStart);
    for (int i = 0; i < 9; ++i)
        Buttons[i] = MakeButton(this, kButtons[i], QStringLiteral("A%1").arg(i + 1), Labels[i]);
    // In the exam the training commands are hidden, so these keys are free.
    const TButtonDesign exam[2] = {{TToolbarPicture::NewExam, "Новый экзамен", QKeySequence(Qt::CTRL | Qt::Key_N)},
                                   {TToolbarPicture::Training, "Подготовка", QKeySequence(Qt::CTRL | Qt::Key_E)}};
    for (int i = 0; i < 2; ++i) {
        // Created after the nine training buttons and hidden at once, as the toolbar starts in
        // training mode, where Ctrl+N and Ctrl+E belong to buttons 2 and 6.
        ExamButtons[i] = MakeButton(this, exam[i], QStringLiteral("B%1").arg(i + 1), ExamLabels[i]);
        ExamButtons[i]->hide();
        ExamLabels[i]->hide();
    }
    Bevel1 = MakeBevel(this, "Bevel1");
    Bevel2 = MakeBevel(this, "Bevel2");
    Bevel5 = MakeBevel(this, "Bevel5");
    Bevel6 = MakeBevel(this, "Bevel6");
    // Each call puts one button right after its predecessor, so the pairs must run in order: 1 to
    // 2, 2 to 5, 5 to 3 and so on up to 9.
    for (int k = 1; k < 9; ++k) setTabOrder(Button(kVisualOrder[k - 1]), Button(kVisualOrder[k]));
    LayOut();
}

void TToolbar::SetExamMode(bool exam) {
    // Set before LayOut, which picks the row by this flag.
    ExamMode_ = exam;
    for (int n : {1, 2, 4, 6}) {
        Buttons[n - 1]->setVisible(!exam);
        Labels[n - 1]->setVisible(!exam);
    }
    for (int i = 0; i < 2; ++i) {
        ExamButtons[i]->setVisible(exam);
        ExamLabels[i]->setVisible(exam);
    }
    // "Печать" and "Экзамен" leave two separators side by side; one goes.
    Bevel5->setVisible(!exam);
    LayOut();
}

void TToolbar::CentreOverLabel(TPictureButton* button, const QLabel* label, int shift) {
    // The button may move away from under the pointer, so its highlight is dropped first. For a
    // label at x = 10, 80 wide, and a button 40 wide, the button goes to 10 + 40 - 20 = 30.
    button->Unhighlight();
    button->move(label->x() + label->width() / 2 - button->width() / 2 + shift, kPictureTop);
}

void TToolbar::LayOut() {
    // Left to right; a widget after a label starts 15 pixels past its right
    // edge, a label after a separator 15 pixels past the separator's left.
    const std::vector<QWidget*> training = {Labels[0], Labels[1], Bevel2, Labels[4], Labels[2], Labels[3], Bevel1,
                                            Labels[5], Bevel5, Labels[6], Labels[7], Bevel6, Labels[8]};
    const std::vector<QWidget*> exam = {ExamLabels[0], ExamLabels[1], Bevel2, Labels[4], Labels[2], Bevel1,
                                        Labels[6], Labels[7], Bevel6, Labels[8]};
    int left = 10;
    QWidget* previous = nullptr;
    for (QWidget* widget : ExamMode_ ? exam : training) {
        if (previous) {
            // With a first label 80 pixels wide, the next widget starts at 10 + 80 + 15 = 105. If
            // that is a separator, the label after it starts at 105 + 15 = 120, the separator's
            // own width not added.
            const bool afterLabel = qobject_cast<QLabel*>(previous) != nullptr;
            left = afterLabel ? previous->x() + previous->width() + kGap : previous->x() + kGap;
        }
        widget->move(left, qobject_cast<QLabel*>(widget) ? kLabelTop : widget->y());
        previous = widget;
    }
    // Runs after the loop above because the buttons take their x from the labels. Hidden pairs are
    // placed too, which does no harm; the ninth button stands 3 pixels right of the centre.
    for (int i = 0; i < 9; ++i) CentreOverLabel(Buttons[i], Labels[i], i == 8 ? 3 : 0);
    for (int i = 0; i < 2; ++i) CentreOverLabel(ExamButtons[i], ExamLabels[i]);
}

TPictureButton* TToolbar::LastButton() const { return Button(kVisualOrder[8]); }

void TToolbar::RestorePictures() {
    for (TPictureButton* button : Buttons) button->Unhighlight();
    for (TPictureButton* button : ExamButtons) button->Unhighlight();
}

void TToolbar::SetButtonEnabled(int n, bool on) {
    Buttons[n - 1]->setEnabled(on);
    // The label has to follow the button's state, since its style sheet shows the paler colour
    // only when the label itself is disabled.
    Labels[n - 1]->setEnabled(on);
}

void TToolbar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, ImageFon1);
}

void TToolbar::mouseMoveEvent(QMouseEvent*) { RestorePictures(); }

void TToolbar::leaveEvent(QEvent*) { RestorePictures(); }
