/*
 * Builds a fixed-size modal dialog that shows a text as formulas and asks for confirmation.
 * ConfirmAnswer runs one round: it makes the form, loads the text, centres it and blocks in exec.
 * The result is the Confirmed_ flag, which Confirm alone sets to true, so closing the dialog in
 * another way counts as a refusal.
 */
#include "answer/qt/show_answer_form.h"

#include "answer/answer_verdict.h"
#include "answer/qt/centre.h"
#include "formula/qt/view_formula.h"
#include "widgets/picture_button.h"
#include "widgets/pictures.h"
#include "platform/error.h"

#include <QFrame>
#include <QKeyEvent>

TShowAnswerForm::TShowAnswerForm(QWidget* parent, int fontSize) : QDialog(parent) {
    setObjectName("ShowAnswerForm");
    setWindowTitle(QString::fromUtf8("Предварительный просмотр ответа"));
    setFixedSize(445, 286);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(238, 238, 238));
    setPalette(palette);

    auto* bevel = new QFrame(this);
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(20, 20, 404, 204);
    View_ = std::make_unique<TViewFormula>(this, nullptr);
    View_->SetBackgroundPicture(false);
    View_->SetBackColor(platform::kWhite);
    View_->SetTextFontName(fontSize > 13 ? "Arial" : "Times New Roman");
    View_->SetTextSize(fontSize);
    View_->SetFormulaSize(fontSize);
    View_->SetFormulaColor(platform::kNavy);
    View_->SetTextColor(platform::kBlack);
    View_->SetTextStyle(0);
    // The view sits 2 pixels inside the frame on each side: 20 + 2 = 22, and 404 - 4 = 400 wide.
    View_->SetLeft(22);
    View_->SetTop(22);
    View_->SetWidth(400);
    View_->SetHeight(200);

    auto* ok = new TPictureButton(this, ui::DialogButtonPicture("OK"));
    ok->setObjectName("ButtonOK");
    ok->move(177, 242);
    auto* cancel = new TPictureButton(this, ui::DialogButtonPicture(QString::fromUtf8("Отмена")));
    cancel->setObjectName("ButtonCancel");
    cancel->move(305, 242);
    ok->setAccessibleName("OK");
    cancel->setAccessibleName(QString::fromUtf8("Отмена"));
    connect(ok, &TPictureButton::released, this, &TShowAnswerForm::Confirm);
    connect(cancel, &TPictureButton::released, this, &QDialog::reject);
}

TShowAnswerForm::~TShowAnswerForm() = default;

void TShowAnswerForm::Confirm() {
    // Set before accept, which ends the exec that ConfirmAnswer waits in.
    Confirmed_ = true;
    accept();
}

// Enter confirms (on a button Tab has reached, that button runs instead);
// Escape cancels as in every dialog.
void TShowAnswerForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Confirm();
        // The key stops here; QDialog's own handling would go on to press a default button.
        return;
    }
    QDialog::keyPressEvent(event);
}

void TShowAnswerForm::SetPreview(const std::string& previewText) {
    // A form loaded again must not report the confirmation of the earlier text.
    Confirmed_ = false;
    try {
        View_->SetText(previewText);
    } catch (const TError&) {
        View_->SetText(PlainPreviewText(previewText));
    }
}

bool ConfirmAnswer(const std::string& previewText, QWidget* host, int fontSize) {
    TShowAnswerForm form(host, fontSize);
    form.SetPreview(previewText);
    CentreOn(&form, host);
    form.exec();
    return form.Confirmed();
}
