#pragma once
#include "exam/exam_composer.h"

#include <QDialog>
#include <memory>

class QFrame;
class QLabel;
class QProgressBar;
class QTreeWidget;
class QTreeWidgetItem;
class TPictureButton;

// The exam composition window: the exam tree, the exam list built from it
// and the generation with its progress panel. The exam start composes the
// whole exam through it without showing it; shown, it lets a learner build
// an exam by hand (drag nodes onto the list, or Space or Insert in the tree;
// Delete takes the selected entries off; keypad "+" and "/" change the
// counts of the selected entries, Enter or "OK" generates it).
class TGenerationTasks : public QDialog {
    Q_OBJECT
public:
    explicit TGenerationTasks(QWidget* parent);
    ~TGenerationTasks() override;

    TExamComposer& Composer() { return *Composer_; }

    // Every level-1 node once into `exam`, the progress shown inside `host`
    // (the exam start window); throws TError when a task cannot be made.
    void ComposeAll(TGrammatiksTeacher& exam, QWidget* host);
    // Modal, with an empty list; true when "OK" generated the list into `exam`.
    bool ComposeByHand(TGrammatiksTeacher& exam);

    // A tree node (flat index) dropped on the list; nodes named "Нет" are not added.
    void DropNode(int node);
    void AddToSelected(int delta);
    void ResetSelected();
    void AddSelectedNodes();
    void RemoveSelected();
    void PressOK();

    QTreeWidget* ExamTree() const { return Tree_; }
    QTreeWidget* ExamList() const { return List_; }
    QFrame* ProgressPanel() const { return Panel_; }
    bool OKEnabled() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FillTree();
    void ShowList();
    // Keypad "+" and "/", Enter, and in the tree Space and Insert, in the
    // list Delete; false for any other key.
    bool HandleKey(const QObject* watched, const QKeyEvent& event);
    void ShowProgress(QWidget* host);
    void HideProgress();
    void Progress(int done, int total);

    std::unique_ptr<TExamComposer> Composer_;
    TGrammatiksTeacher* Target_ = nullptr;
    QLabel* Heading_;
    QLabel* TreeHeader_;
    QTreeWidget* Tree_;
    QTreeWidget* List_;
    TPictureButton* OK_;
    TPictureButton* Cancel_;
    QFrame* Panel_;
    QLabel* PanelCaption_;
    QProgressBar* Bar_;
};
