/*
 * Asks for confirmation and then runs the whole composition inside its own small window. While the
 * tasks are generated the controls are hidden and the composition window's progress panel takes
 * their place; the dialog result tells the caller whether the exam list was filled. SetExamList
 * has to be called first, as PressOK writes through that pointer.
 */
#include "exam/qt/full_test_form.h"

#include "exam/qt/generation_tasks.h"
#include "platform/error.h"
#include "widgets/message_box.h"
#include "widgets/picture_button.h"
#include "widgets/pictures.h"

#include <QFrame>
#include <QLabel>

TFullTestForm::TFullTestForm(QWidget* parent, TGenerationTasks& composer) : QDialog(parent), Composer_(composer) {
    setObjectName("TFullTestForm");
    setWindowTitle(QString::fromUtf8("Орбелин"));
    setFixedSize(527, 145);
    setAutoFillBackground(true);
    setPalette(QPalette(QColor(238, 238, 238)));
    Bevel1_ = new QFrame(this);
    Bevel1_->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1_->setGeometry(10, 8, 507, 97);
    // Positions are pixels in the fixed 527 by 145 window; the last line stands to the right,
    // above the buttons.
    const struct {
        const char* Text;
        int Left, Top;
    } lines[4] = {{"Программа автоматически сгенерирует задачи по всем темам.", 17, 16},
                  {"На решение вам отводится ограниченное время.", 17, 39},
                  {"Статистика будет вестись заново. ", 17, 61},
                  {"Начать экзамен ?", 336, 78}};
    QFont font("Arial");
    font.setPixelSize(15);
    font.setBold(true);
    for (std::size_t i = 0; i < 4; ++i) {
        auto* label = new QLabel(QString::fromUtf8(lines[i].Text), this);
        label->setFont(font);
        label->setStyleSheet("color: rgb(50,50,50)");
        label->move(lines[i].Left, lines[i].Top);
        label->adjustSize();
        Lines_[i] = label;
    }
    OK_ = new TPictureButton(this, ui::DialogButtonPicture("OK"));
    OK_->setObjectName("ButtonOK");
    OK_->move(273, 110);
    Cancel_ = new TPictureButton(this, ui::DialogButtonPicture(QString::fromUtf8("Отмена")));
    Cancel_->setObjectName("ButtonCancel");
    Cancel_->move(401, 110);
    connect(OK_, &TPictureButton::released, this, &TFullTestForm::PressOK);
    connect(Cancel_, &TPictureButton::released, this, &QDialog::reject);
}

void TFullTestForm::ShowControls(bool on) {
    Bevel1_->setVisible(on);
    for (QLabel* line : Lines_) line->setVisible(on);
    OK_->setVisible(on);
    Cancel_->setVisible(on);
}

void TFullTestForm::PressOK() {
    // Without a list to fill, OK behaves like Cancel.
    if (!Exam_) return reject();
    // Hidden before composing because the panel is laid over this area, and so that neither button
    // can be pressed meanwhile.
    ShowControls(false);
    try {
        Composer_.ComposeAll(*Exam_, this);
    } catch (const TError& error) {
        // The window is not left without its buttons: it closes.
        ShowControls(true);
        ui::ShowMessageCp(this, error.Message(), "Orbelin");
        reject();
        return;
    }
    // Restored before closing, so that the same window object can be shown again complete.
    ShowControls(true);
    accept();
}
