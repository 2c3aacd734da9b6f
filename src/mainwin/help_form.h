#pragma once
#include <QDialog>
#include <QUrl>

class QTextBrowser;
class QLabel;

// The help document in a window of the trainer, where no viewer of the
// desktop opens it, with the ways to answer from the keyboard beside it.
class THelpForm : public QDialog {
    Q_OBJECT
public:
    explicit THelpForm(QWidget* parent);

    void ShowDocument(const QUrl& document);
    QTextBrowser* Browser() const { return Browser_; }
    QLabel* Keys() const { return Keys_; }

private:
    QTextBrowser* Browser_;
    QLabel* Keys_;
};
