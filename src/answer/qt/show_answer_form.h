#pragma once
#include <QDialog>
#include <memory>
#include <string>

class TViewFormula;

// "Предварительный просмотр ответа": shows the learner's entries as formulas
// before they are judged; OK or Enter confirms, "Отмена" or Escape only
// closes.
class TShowAnswerForm : public QDialog {
    Q_OBJECT
public:
    TShowAnswerForm(QWidget* parent, int fontSize);
    ~TShowAnswerForm() override;

    // A text the view cannot take is shown without its formula markers.
    void SetPreview(const std::string& previewText);
    bool Confirmed() const { return Confirmed_; }
    TViewFormula& View() { return *View_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Confirm();

    std::unique_ptr<TViewFormula> View_;
    bool Confirmed_ = false;
};

// Shows the preview centred on the host in the views' font size ("Arial"
// above 13 points, "Times New Roman" otherwise); true when confirmed.
bool ConfirmAnswer(const std::string& previewText, QWidget* host, int fontSize);
