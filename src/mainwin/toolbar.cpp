#include "mainwin/toolbar.h"

#include "widgets/gradient.h"
#include "widgets/picture_button.h"
#include "widgets/pictures.h"

#include <QFrame>
#include <QLabel>
#include <QPainter>

namespace {
using ui::TToolbarPicture;

struct TButtonDesign {
    TToolbarPicture Picture;
    const char* Caption;
    QKeySequence Keys;
};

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
    bevel->setGeometry(0, 6, 2, TToolbar::kHeight - 12);
    bevel->setAttribute(Qt::WA_TransparentForMouseEvents);
    return bevel;
}
} // namespace

TToolbar::TToolbar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("ImageFon1"));
    setMouseTracking(true);
    ImageFon1 = ui::GradientPicture(3000, kHeight, ui::kToolbarGradientStart);
    QFont labelFont(QStringLiteral("Liberation Sans"));
    labelFont.setPixelSize(12);
    for (int i = 0; i < 9; ++i) {
        auto* button = new TPictureButton(this, ui::ToolbarPicture(kButtons[i].Picture, false));
        button->SetHighlightPicture(ui::ToolbarPicture(kButtons[i].Picture, true));
        button->setObjectName(QStringLiteral("ImageA%1").arg(i + 1));
        button->setAccessibleName(QString::fromUtf8(kButtons[i].Caption));
        button->SetShortcut(kButtons[i].Keys);
        connect(button, &TPictureButton::hovered, button, &TPictureButton::Highlight);
        auto* label = new QLabel(QString::fromUtf8(kButtons[i].Caption), this);
        label->setObjectName(QStringLiteral("LabelA%1").arg(i + 1));
        label->setFont(labelFont);
        label->setStyleSheet(QStringLiteral("QLabel { color: rgb(100,100,100); } QLabel:disabled { color: rgb(175,185,198); }"));
        label->adjustSize();
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        Buttons[i] = button;
        Labels[i] = label;
    }
    Bevel1 = MakeBevel(this, "Bevel1");
    Bevel2 = MakeBevel(this, "Bevel2");
    Bevel5 = MakeBevel(this, "Bevel5");
    Bevel6 = MakeBevel(this, "Bevel6");
    for (int k = 1; k < 9; ++k) setTabOrder(Button(kVisualOrder[k - 1]), Button(kVisualOrder[k]));
    LayOut();
}

void TToolbar::LayOut() {
    // Left to right; a widget after a label starts 15 pixels past its right
    // edge, a label after a separator 15 pixels past the separator's left.
    QWidget* const order[] = {Labels[0], Labels[1], Bevel2, Labels[4], Labels[2], Labels[3], Bevel1,
                              Labels[5], Bevel5, Labels[6], Labels[7], Bevel6, Labels[8]};
    int left = 10;
    QWidget* previous = nullptr;
    for (QWidget* widget : order) {
        if (previous) {
            const bool afterLabel = qobject_cast<QLabel*>(previous) != nullptr;
            left = afterLabel ? previous->x() + previous->width() + kGap : previous->x() + kGap;
        }
        widget->move(left, qobject_cast<QLabel*>(widget) ? kLabelTop : widget->y());
        previous = widget;
    }
    for (int i = 0; i < 9; ++i) {
        TPictureButton* button = Buttons[i];
        button->Unhighlight();
        const int shift = i == 8 ? 3 : 0;
        button->move(Labels[i]->x() + Labels[i]->width() / 2 - button->width() / 2 + shift, kPictureTop);
    }
}

TPictureButton* TToolbar::LastButton() const { return Button(kVisualOrder[8]); }

void TToolbar::RestorePictures() {
    for (TPictureButton* button : Buttons) button->Unhighlight();
}

void TToolbar::SetButtonEnabled(int n, bool on) {
    Buttons[n - 1]->setEnabled(on);
    Labels[n - 1]->setEnabled(on);
}

void TToolbar::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, ImageFon1);
}

void TToolbar::mouseMoveEvent(QMouseEvent*) { RestorePictures(); }

void TToolbar::leaveEvent(QEvent*) { RestorePictures(); }
