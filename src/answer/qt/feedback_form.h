#pragma once
#include <QDialog>
#include <functional>

// The five feedback windows of a verdict: borderless, modal, centred on the
// main window, and closed by their own timer.
enum class TFeedback {
    Right,    // "Правильный ответ", training
    Wrong,    // "Ответ неверен", training
    Accepted, // "Ответ принят", either verdict in the exam
    Kept,     // "Сочинение сохранено": an essay in training, not judged
    Warning,  // "ОШИБКА": an input error
};

class TFeedbackForm : public QDialog {
    Q_OBJECT
public:
    TFeedbackForm(TFeedback kind, QWidget* parent);
    // 1000 ms, the warning 2000 ms.
    static int Duration(TFeedback kind);

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;

private:
    TFeedback Kind_;
};

// Shows the window modally until its timer closes it, or hands the kind to
// the sink when one is set (tests).
void ShowFeedback(TFeedback kind, QWidget* host);
void SetFeedbackSink(std::function<void(TFeedback)> sink);
