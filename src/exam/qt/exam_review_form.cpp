/*
 * A resizable dialog that shows one text in a wrapping formula view above a row of three buttons.
 * SetReview keeps the text and hands it to the view; the print and PDF buttons later pass that
 * kept text to the callback given at construction, with a flag that tells the two apart. LayOut
 * places the children by hand, since the dialog has no Qt layout.
 */
#include "exam/qt/exam_review_form.h"

#include "formula/qt/view_formula.h"
#include "platform/error.h"

#include <QPushButton>
#include <QResizeEvent>

namespace {
constexpr int kMargin = 10, kButtonHeight = 30, kButtonWidth = 170;
} // namespace

TExamReviewForm::TExamReviewForm(QWidget* parent, TPrint print) : QDialog(parent), PrintText_(std::move(print)) {
    setObjectName(QStringLiteral("ExamReviewForm"));
    setWindowTitle(QString::fromUtf8("Разбор экзамена"));
    setStyleSheet(QStringLiteral("QDialog { background: rgb(238,238,238); }"));
    View_ = new TViewFormula(this, nullptr);
    View_->SetWrapping(true);
    View_->PictureArea()->setObjectName(QStringLiteral("ReviewView"));
    View_->PictureArea()->setAccessibleName(QString::fromUtf8("Разбор экзамена"));
    const auto button = [this](const char* name, const char* text) {
        auto* b = new QPushButton(QString::fromUtf8(text), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setFixedSize(kButtonWidth, kButtonHeight);
        return b;
    };
    Print_ = button("ReviewPrint", "&Печать…");
    Pdf_ = button("ReviewPdf", "Сохранить в &PDF…");
    Close_ = button("ReviewClose", "&Закрыть");
    connect(Print_, &QPushButton::clicked, this, [this] { PrintText_(Text_, false); });
    connect(Pdf_, &QPushButton::clicked, this, [this] { PrintText_(Text_, true); });
    connect(Close_, &QPushButton::clicked, this, &QDialog::accept);
    resize(900, 700);
}

TExamReviewForm::~TExamReviewForm() = default;

// LayOut runs first because a hidden widget gets its resize event only when shown, and the view
// needs its width before it wraps. Text_ is set even when the layout fails.
bool TExamReviewForm::SetReview(const std::string& text, std::string& failure) {
    Text_ = text;
    LayOut();
    try {
        View_->SetText(text);
    } catch (const TError& error) {
        failure = error.Message();
        return false;
    }
    return true;
}

void TExamReviewForm::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    LayOut();
}

// At 900 by 700 the buttons start at 660 and the view is 880 by 640, ending 10 pixels above them.
void TExamReviewForm::LayOut() {
    const int buttonsTop = height() - kMargin - kButtonHeight;
    View_->SetLeft(kMargin);
    View_->SetTop(kMargin);
    View_->SetWidth(width() - 2 * kMargin);
    View_->SetHeight(buttonsTop - 2 * kMargin);
    Print_->move(kMargin, buttonsTop);
    Pdf_->move(Print_->x() + kButtonWidth + kMargin, buttonsTop);
    Close_->move(width() - kMargin - kButtonWidth, buttonsTop);
}
