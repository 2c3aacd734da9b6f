#pragma once
#include <QDialog>
#include <functional>
#include <vector>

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

    // The keys pressed while it showed, in order, with the text they typed.
    struct TKey {
        QKeyCombination Key;
        QString Text;
    };
    const std::vector<TKey>& Keys() const { return Keys_; }

protected:
    void paintEvent(QPaintEvent*) override;
    void showEvent(QShowEvent*) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    TFeedback Kind_;
    std::vector<TKey> Keys_;
};

// Shows the window modally until its timer closes it, or hands the kind to
// the sink when one is set (tests). The keys pressed meanwhile go to `host`
// once the verdict is through: its commands' keys run them, other keys go
// to the focused control.
void ShowFeedback(TFeedback kind, QWidget* host);
void SetFeedbackSink(std::function<void(TFeedback)> sink);
