#pragma once
#include <QDialog>
#include <functional>
#include <string>

class QPushButton;
class TViewFormula;

// "Разбор экзамена": the review text of an ended exam in a formula view,
// printed or saved as PDF through the trainer's print command.
class TExamReviewForm : public QDialog {
    Q_OBJECT
public:
    // print(text, pdf) prints the review or saves it as a PDF file.
    using TPrint = std::function<void(const std::string& text, bool pdf)>;

    TExamReviewForm(QWidget* parent, TPrint print);
    ~TExamReviewForm() override;

    // The view takes the trainer's fonts before the text is set.
    TViewFormula& View() { return *View_; }
    // Lays the review out; false with the layout's message when it fails.
    bool SetReview(const std::string& text, std::string& failure);
    const std::string& Review() const { return Text_; }
    QPushButton* PrintButton() const { return Print_; }
    QPushButton* PdfButton() const { return Pdf_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void LayOut();

    TViewFormula* View_;
    QPushButton* Print_;
    QPushButton* Pdf_;
    QPushButton* Close_;
    TPrint PrintText_;
    std::string Text_;
};
