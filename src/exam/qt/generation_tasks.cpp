/*
 * A dialog that builds an exam list from a topic tree and drives the composer that generates it.
 * Drops and keys end in methods that change the composer's list first and the widget after it, so
 * row i of the list widget is entry i of the composer. Tree items carry a flat node index that
 * must agree with the composer's own tree. Generation runs synchronously on the GUI thread, and
 * the progress callback keeps the window painted meanwhile. PressOK works only while ComposeByHand
 * has set a target; ComposeAll leaves the list alone and uses just the progress panel.
 */
#include "exam/qt/generation_tasks.h"

#include "platform/error.h"
#include "platform/qt/qt_text.h"
#include "platform/text.h"
#include "widgets/message_box.h"
#include "widgets/picture_button.h"
#include "widgets/pictures.h"

#include <QApplication>
#include <algorithm>
#include <QDragEnterEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QTreeWidget>

namespace {

// The item data slot for a node's flat index, written by FillTree and read back on a drop or an
// insert key.
const int kNodeRole = Qt::UserRole;

using platform::qt::Utf;

// The exam list takes nodes dragged from the exam tree.
class TExamListView : public QTreeWidget {
public:
    TExamListView(QWidget* parent, QTreeWidget* source, std::function<void(int)> drop)
        : QTreeWidget(parent), Source_(source), Drop_(std::move(drop)) {
        setAcceptDrops(true);
        setDragDropMode(QAbstractItemView::DropOnly);
    }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override { Accept(event); }
    void dragMoveEvent(QDragMoveEvent* event) override { Accept(event); }
    void dropEvent(QDropEvent* event) override {
        if (event->source() != Source_) return event->ignore();
        // The nodes come from the tree's selection, not from the data in the event, so only a drag
        // that started in that tree can be understood here.
        for (QTreeWidgetItem* item : Source_->selectedItems()) Drop_(item->data(0, kNodeRole).toInt());
        event->acceptProposedAction();
    }

private:
    void Accept(QDropEvent* event) {
        if (event->source() == Source_) event->acceptProposedAction();
        else event->ignore();
    }

    QTreeWidget* Source_;
    std::function<void(int)> Drop_;
};

} // namespace

TGenerationTasks::TGenerationTasks(QWidget* parent) : QDialog(parent) {
    setObjectName("TGenerationTasks");
    setWindowTitle(QString::fromUtf8("Выбор тем задач для экзамена"));
    setMinimumSize(638, 410);
    resize(734, 442);
    setAutoFillBackground(true);
    setPalette(QPalette(QColor(238, 238, 238)));

    Heading_ = new QLabel(QString::fromUtf8("Выберите темы задач "), this);
    QFont headingFont("Times New Roman");
    headingFont.setPixelSize(24);
    headingFont.setBold(true);
    headingFont.setItalic(true);
    Heading_->setFont(headingFont);
    Heading_->setStyleSheet("color: navy");
    Heading_->adjustSize();
    TreeHeader_ = new QLabel(QString::fromUtf8("Все темы:"), this);
    TreeHeader_->adjustSize();

    Tree_ = new QTreeWidget(this);
    Tree_->setObjectName("TreeView1");
    Tree_->setHeaderHidden(true);
    Tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tree_->setDragEnabled(true);
    Tree_->setDragDropMode(QAbstractItemView::DragOnly);
    // The callback uses OK_ and Composer_, which are created further down; that is fine because it
    // runs only on a drop, after construction.
    List_ = new TExamListView(this, Tree_, [this](int node) { DropNode(node); });
    List_->setObjectName("ListView1");
    List_->setRootIsDecorated(false);
    List_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    List_->setHeaderLabels({QString::fromUtf8("№"), QString::fromUtf8("Список задач для экзамена"),
                            QString::fromUtf8("Кол-во")});
    // Without stretching, the columns keep the widths set below, whose sum resizeEvent uses for
    // the width of the list.
    List_->header()->setStretchLastSection(false);
    List_->setColumnWidth(0, 38);
    List_->setColumnWidth(1, 213);
    List_->setColumnWidth(2, 60);
    List_->headerItem()->setTextAlignment(2, Qt::AlignCenter);
    Tree_->installEventFilter(this);
    List_->installEventFilter(this);
    Tree_->setToolTip(QString::fromUtf8("Добавить тему в список: пробел, Insert или перетаскивание"));
    List_->setToolTip(QString::fromUtf8("Убрать тему из списка: Delete"));

    OK_ = new TPictureButton(this, ui::DialogButtonPicture("OK"), ui::DialogButtonPicture("OK", false));
    OK_->setObjectName("ButtonOK");
    OK_->setEnabled(false);
    Cancel_ = new TPictureButton(this, ui::DialogButtonPicture(QString::fromUtf8("Отмена")));
    Cancel_->setObjectName("ButtonCancel");
    connect(OK_, &TPictureButton::released, this, &TGenerationTasks::PressOK);
    connect(Cancel_, &TPictureButton::released, this, &QDialog::reject);

    Panel_ = new QFrame(this);
    Panel_->setObjectName("PanelProgress");
    Panel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel_->setAutoFillBackground(true);
    PanelCaption_ = new QLabel(QString::fromUtf8("Идет генерация задач"), Panel_);
    QFont captionFont("Times New Roman");
    captionFont.setPixelSize(22);
    captionFont.setItalic(true);
    PanelCaption_->setFont(captionFont);
    PanelCaption_->adjustSize();
    Bar_ = new QProgressBar(Panel_);
    Bar_->setTextVisible(false);
    Bar_->setStyleSheet("QProgressBar { background: rgb(205,233,255); border: 1px solid rgb(150,175,205); }"
                        "QProgressBar::chunk { background: rgb(50,50,50); }");
    Panel_->hide();

    FillTree();
}

TGenerationTasks::~TGenerationTasks() = default;

// Numbers the items depth first, a parent before its children: a root with two children gets 0, 1
// and 2, the next root 3. DropNode uses these numbers as indexes into Composer_->Tree(), so this
// order must stay the same as FlattenTree's. When the catalogue cannot be read, roots stays empty
// and the composer is still created, so Composer_ is not null afterwards.
void TGenerationTasks::FillTree() {
    std::vector<TTopicNode> roots;
    try {
        roots = FillTreeViewForVorbit();
    } catch (const TError&) {
        // The topic window reports a catalogue that cannot be read.
    }
    Composer_ = std::make_unique<TExamComposer>(FlattenTree(roots));
    Composer_->SetProgress([this](int done, int total) { Progress(done, total); });
    int index = 0;
    // A named std::function rather than auto, because the lambda calls itself for the children.
    const std::function<void(const std::vector<TTopicNode>&, QTreeWidgetItem*)> add =
        [&](const std::vector<TTopicNode>& nodes, QTreeWidgetItem* parent) {
            for (const TTopicNode& node : nodes) {
                auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(Tree_);
                item->setText(0, Utf(node.Entry.Heading));
                item->setData(0, kNodeRole, index++);
                add(node.Children, item);
            }
        };
    add(roots, nullptr);
    Tree_->expandAll();
}

bool TGenerationTasks::OKEnabled() const { return OK_->isEnabled(); }

void TGenerationTasks::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int w = width(), h = height();
    // The three column widths plus 4. At a width of 734 this makes 315, so the tree spans 16 to
    // 387 and the list starts at 403, leaving 16 between them.
    const int listWidth = 38 + 213 + 60 + 4;
    Heading_->move(16, 8);
    const int top = Heading_->y() + Heading_->height() + 10;
    TreeHeader_->move(16, top);
    const int bottom = h - 28 - 24;
    Tree_->setGeometry(16, top + TreeHeader_->height() + 4, w - listWidth - 48, bottom - top - TreeHeader_->height() - 4);
    List_->setGeometry(w - listWidth - 16, Tree_->y(), listWidth, Tree_->height());
    OK_->move(w - 2 * 115 - 32, h - 28 - 12);
    Cancel_->move(w - 115 - 16, h - 28 - 12);
}

// Rebuilds every row, which also drops the selection. Methods that must keep the selection change
// the row's text in place.
void TGenerationTasks::ShowList() {
    List_->clear();
    for (const TExamEntry& entry : Composer_->List()) {
        auto* item = new QTreeWidgetItem(List_);
        item->setText(0, QString::number(entry.Number));
        item->setText(1, Utf(entry.Text));
        item->setText(2, QString::number(entry.Count));
        item->setTextAlignment(2, Qt::AlignCenter);
    }
}

void TGenerationTasks::DropNode(int node) {
    const auto& tree = Composer_->Tree();
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one.
    if (node < 0 || static_cast<std::size_t>(node) >= tree.size()) return;
    const std::string& text = tree[static_cast<std::size_t>(node)].Heading;
    // Headings are held in the program's code page, so the literal is converted before the
    // comparison.
    if (text == platform::Cp("Нет")) return;
    Composer_->AddEntry(text, node);
    ShowList();
    OK_->setEnabled(true);
}

// Updates the rows in place so that they stay selected and the key can be pressed again. The count
// shown is read back from the composer, not computed here.
void TGenerationTasks::AddToSelected(int delta) {
    for (QTreeWidgetItem* item : List_->selectedItems()) {
        const auto entry = static_cast<std::size_t>(List_->indexOfTopLevelItem(item));
        Composer_->AddToCount(entry, delta);
        item->setText(2, QString::number(Composer_->List()[entry].Count));
    }
}

void TGenerationTasks::ResetSelected() {
    for (QTreeWidgetItem* item : List_->selectedItems()) {
        const auto entry = static_cast<std::size_t>(List_->indexOfTopLevelItem(item));
        Composer_->SetCount(entry, 1);
        item->setText(2, QStringLiteral("1"));
    }
}

void TGenerationTasks::AddSelectedNodes() {
    for (QTreeWidgetItem* item : Tree_->selectedItems()) DropNode(item->data(0, kNodeRole).toInt());
}

void TGenerationTasks::RemoveSelected() {
    std::vector<int> entries;
    for (QTreeWidgetItem* item : List_->selectedItems()) entries.push_back(List_->indexOfTopLevelItem(item));
    // Removal goes from the highest index down, because each removal shifts the entries behind it.
    // With rows 1 and 3 selected, taking 1 first would move entry 3 to 2 and the second call would
    // hit the wrong one.
    std::sort(entries.rbegin(), entries.rend());
    for (const int entry : entries) Composer_->RemoveEntry(static_cast<std::size_t>(entry));
    ShowList();
    OK_->setEnabled(!Composer_->List().empty());
}

// Serves both the event filter and keyPressEvent. The latter passes the dialog itself as watched,
// so the keys bound to the tree or the list do not match there. Enter counts as handled even while
// OK is disabled, which keeps it from QDialog's own handling.
bool TGenerationTasks::HandleKey(const QObject* watched, const QKeyEvent& event) {
    const bool keypad = event.modifiers() & Qt::KeypadModifier;
    const int key = event.key();
    if (watched == Tree_ && (key == Qt::Key_Space || key == Qt::Key_Insert)) AddSelectedNodes();
    else if (watched == List_ && (key == Qt::Key_Delete || key == Qt::Key_Backspace)) RemoveSelected();
    else if (keypad && event.key() == Qt::Key_Plus) AddToSelected(1);
    else if (keypad && event.key() == Qt::Key_Slash) ResetSelected();
    else if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter) {
        if (OK_->isEnabled()) PressOK();
    } else return false;
    return true;
}

void TGenerationTasks::keyPressEvent(QKeyEvent* event) {
    if (!HandleKey(this, *event)) QDialog::keyPressEvent(event);
}

// The tree and the list would take "+" and "/" for a search by the typed text.
bool TGenerationTasks::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == Tree_ || watched == List_) && event->type() == QEvent::KeyPress)
        return HandleKey(watched, *static_cast<QKeyEvent*>(event));
    return QDialog::eventFilter(watched, event);
}

// Inside another window the panel fills the host except for a margin; in this one it lies across
// the tree and the list. setParent hides a widget, so show() has to come after it.
void TGenerationTasks::ShowProgress(QWidget* host) {
    if (host != this) {
        Panel_->setParent(host);
        Panel_->setGeometry(10, 15, host->width() - 20, host->height() - 30);
    } else {
        Panel_->setGeometry(Tree_->x() + 50, Tree_->y() + Tree_->height() / 2 - 50,
                            List_->x() + List_->width() - 120, 80);
    }
    PanelCaption_->move((Panel_->width() - PanelCaption_->width()) / 2, Panel_->height() / 2 - 34);
    Bar_->setGeometry(20, Panel_->height() / 2 + 4, Panel_->width() - 40, 18);
    Panel_->show();
    Panel_->raise();
    OK_->setEnabled(false);
}

// Qt deletes children with their parent, so the panel is taken back from a foreign host before
// that window can go away.
void TGenerationTasks::HideProgress() {
    Panel_->hide();
    if (Panel_->parentWidget() != this) Panel_->setParent(this);
}

void TGenerationTasks::Progress(int done, int total) {
    // A maximum of 0 would turn the bar into Qt's busy indicator, hence at least 1.
    Bar_->setMaximum(std::max(1, total));
    Bar_->setValue(done);
    // Repaints in the middle of the generation. User input is held back, so no click or key can
    // start a second action while the composer is working.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TGenerationTasks::ComposeAll(TGrammatiksTeacher& exam, QWidget* host) {
    ShowProgress(host);
    try {
        Composer_->ComposeAll(exam);
    } catch (const TError&) {
        // The panel is returned before the error travels on to the caller.
        HideProgress();
        throw;
    }
    HideProgress();
}

// Target_ points at the caller's exam only while the modal loop runs and is cleared right after
// it. The list is emptied on both sides, so no entry carries over to the next call.
bool TGenerationTasks::ComposeByHand(TGrammatiksTeacher& exam) {
    Target_ = &exam;
    Composer_->ClearList();
    ShowList();
    OK_->setEnabled(false);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    move(screen.center() - rect().center());
    const bool generated = exec() == QDialog::Accepted;
    Target_ = nullptr;
    Composer_->ClearList();
    ShowList();
    return generated;
}

void TGenerationTasks::PressOK() {
    // ShowProgress disables OK, so this test also turns away a second call during generation.
    if (!Target_ || !OK_->isEnabled()) return;
    ShowProgress(this);
    try {
        Composer_->Generate(*Target_);
    } catch (const TError& error) {
        HideProgress();
        // The dialog stays open with its list intact, so the learner can change it and try again.
        OK_->setEnabled(true);
        ui::ShowMessageCp(this, error.Message(), "Orbelin");
        return;
    }
    HideProgress();
    accept();
}
