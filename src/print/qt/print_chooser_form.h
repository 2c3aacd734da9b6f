#pragma once
#include "print/print_text.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class TPictureButton;

// "Печать": which views to print. Created once, so the check marks stay
// from one print command to the next. Besides OK (print) and Cancel it
// offers "Сохранить в PDF…" for learners without a printer.
class TSelectPartForPrintForm : public QDialog {
    Q_OBJECT
public:
    enum TResult { Cancelled = 0, PrintChosen = 1, PdfChosen = 2 };

    explicit TSelectPartForPrintForm(QWidget* parent);

    // Centred over the client area of the window; the result above.
    TResult ShowOver(const QWidget& window);
    TPrintParts Parts() const;
    // Without a printer OK is greyed and Enter saves the PDF instead.
    void SetPrinterAvailable(bool on);
    QCheckBox* Box(int n) const; // 0 task, 1 solution, 2 help
    QPushButton* PdfButton() const { return SavePdf; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BoxClicked();

    QCheckBox* CheckBox1;
    QCheckBox* CheckBox2;
    QCheckBox* CheckBox3;
    TPictureButton* Image2;
    TPictureButton* Image3;
    QPushButton* SavePdf;
    bool AnyChecked = true; // recomputed on every click on a box
    bool PrinterAvailable = true;
};
