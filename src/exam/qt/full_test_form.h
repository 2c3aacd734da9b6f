#pragma once
#include <QDialog>
#include <array>

class QFrame;
class QLabel;
class TGenerationTasks;
class TPictureButton;
struct TGrammatiksTeacher;

// The exam start window: "OK" composes the whole exam into the exam task
// list (the composition window lends its progress panel) and closes with
// Accepted; "Отмена" closes with Rejected and nothing is generated. A
// failed composition shows its message and closes with Rejected.
class TFullTestForm : public QDialog {
    Q_OBJECT
public:
    TFullTestForm(QWidget* parent, TGenerationTasks& composer);

    // The list "OK" fills; set before the window is shown.
    void SetExamList(TGrammatiksTeacher* exam) { Exam_ = exam; }
    void PressOK();

private:
    void ShowControls(bool on);

    TGenerationTasks& Composer_;
    TGrammatiksTeacher* Exam_ = nullptr;
    QFrame* Bevel1_;
    std::array<QLabel*, 4> Lines_{};
    TPictureButton* OK_;
    TPictureButton* Cancel_;
};
