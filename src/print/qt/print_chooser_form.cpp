/*
 * Asks which views to print and whether they go to the printer or into a PDF. Each way out calls
 * done with a TResult, which ends the exec in ShowOver and becomes its result; the caller then
 * reads the check marks through Parts. AnyChecked and PrinterAvailable steer the buttons and the
 * Enter key alike, so they must be kept in step with the widgets.
 */
#include "print/qt/print_chooser_form.h"

#include "print/qt/print_labels.h"
#include "widgets/gradient.h"
#include "widgets/picture_button.h"
#include "widgets/pictures.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace {
QCheckBox* MakeBox(QWidget* parent, const char* name, const char* text, int top) {
    auto* box = new QCheckBox(QString::fromUtf8(text), parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(40, top, 300, 22);
    return box;
}
} // namespace

TSelectPartForPrintForm::TSelectPartForPrintForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TSelectPartForPrintForm"));
    setWindowTitle(QString::fromUtf8("Печать"));
    setFixedSize(392, 225);
    setAutoFillBackground(true);
    setPalette(QPalette(QColor(238, 238, 238)));

    auto* header = new QLabel(this);
    header->setObjectName(QStringLiteral("Image1"));
    header->setGeometry(0, 0, 393, 70);
    header->setPixmap(QPixmap::fromImage(ui::GradientPicture(393, 70, ui::kToolbarGradientStart)));
    MakePrintHeading(this, QString::fromUtf8("Выберите, что печатать"), QRect(20, 22, 360, 26));

    CheckBox1 = MakeBox(this, "CheckBox1", "Окно задачи", 82);
    CheckBox2 = MakeBox(this, "CheckBox2", "Окно пути решения", 106);
    CheckBox3 = MakeBox(this, "CheckBox3", "Окно помощи по задаче", 130);
    // Matches the initial true of AnyChecked and the enabled PDF button; a change here must change
    // those too.
    CheckBox1->setChecked(true);
    // clicked comes from the user's clicks, not from setChecked. Code that sets a box directly
    // leaves AnyChecked and the PDF button as they were.
    for (QCheckBox* box : {CheckBox1, CheckBox2, CheckBox3}) connect(box, &QCheckBox::clicked, this, &TSelectPartForPrintForm::BoxClicked);

    SavePdf = new QPushButton(QString::fromUtf8("Сохранить в PDF…"), this);
    SavePdf->setObjectName(QStringLiteral("SavePdf"));
    // A push button in a dialog is auto-default unless told otherwise and would take Enter when
    // focused. This way Enter reaches keyPressEvent.
    SavePdf->setAutoDefault(false);
    SavePdf->setGeometry(250, 104, 130, 28);
    connect(SavePdf, &QPushButton::clicked, this, [this] { done(PdfChosen); });

    Image2 = new TPictureButton(this, ui::DialogButtonPicture(QStringLiteral("OK")),
                                ui::DialogButtonPicture(QStringLiteral("OK"), false));
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->move(70, 178);
    Image3 = new TPictureButton(this, ui::DialogButtonPicture(QString::fromUtf8("Отмена")));
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->move(207, 178);
    connect(Image2, &TPictureButton::released, this, [this] {
        if (PrinterAvailable) done(PrintChosen);
    });
    connect(Image3, &TPictureButton::released, this, [this] { done(Cancelled); });
}

// Any number other than 0 and 1 gives the help box.
QCheckBox* TSelectPartForPrintForm::Box(int n) const { return n == 0 ? CheckBox1 : n == 1 ? CheckBox2 : CheckBox3; }

TPrintParts TSelectPartForPrintForm::Parts() const {
    // The order must follow the fields of TPrintParts: task, solution, help.
    return {CheckBox1->isChecked(), CheckBox2->isChecked(), CheckBox3->isChecked()};
}

void TSelectPartForPrintForm::SetPrinterAvailable(bool on) {
    // Kept beside the button's state because keyPressEvent needs it to choose between printing and
    // the PDF.
    PrinterAvailable = on;
    Image2->setEnabled(on);
}

// A PDF of nothing is no use: the PDF button waits for a check mark.
void TSelectPartForPrintForm::BoxClicked() {
    AnyChecked = CheckBox1->isChecked() || CheckBox2->isChecked() || CheckBox3->isChecked();
    SavePdf->setEnabled(AnyChecked);
}

TSelectPartForPrintForm::TResult TSelectPartForPrintForm::ShowOver(const QWidget& window) {
    const QPoint centre = window.mapToGlobal(window.rect().center());
    // A dialog is placed in screen coordinates, hence mapToGlobal. With the window's centre at
    // (500, 400), the 392 x 225 dialog goes to (304, 288).
    move(centre - QPoint(width() / 2, height() / 2));
    // Closing the dialog by its frame rejects it with 0, which is Cancelled, so the cast holds for
    // that way out as well.
    return static_cast<TResult>(exec());
}

void TSelectPartForPrintForm::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // With no box checked Enter does nothing and the dialog stays open. The key is not passed
        // on to QDialog, which has its own handling of Enter.
        if (AnyChecked) done(PrinterAvailable ? PrintChosen : PdfChosen);
        return;
    case Qt::Key_Escape:
        done(Cancelled);
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}
