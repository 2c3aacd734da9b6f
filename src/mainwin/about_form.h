#pragma once
#include <QDialog>

class QLabel;

// "О программе": the edition text of the data tree and the product's site.
class TAboutForm : public QDialog {
    Q_OBJECT
public:
    explicit TAboutForm(QWidget* parent);

    void SetVersionText(const QString& versionText);
    // Centred over the client area of the given window, modal.
    void ShowOver(const QWidget& window);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QLabel* Label6;
};
