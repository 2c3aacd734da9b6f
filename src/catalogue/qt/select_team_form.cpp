/*
 * A modal window for choosing a training topic from a tree, with the results so far beside each
 * topic. A node's index in the catalogue's flat list ties everything together: tree items store
 * it, and shares and recommendations arrive by it. Making a row current passes its index to the
 * catalogue and enables OK; confirming then asks the catalogue, and the window closes only if it
 * agrees. The mistakes button closes the window as a rejection but leaves a flag that tells it
 * from Cancel. Child widgets are placed by hand, so whatever changes their size or visibility must
 * lay them out again.
 */
#include "catalogue/qt/select_team_form.h"

#include "platform/qt/qt_text.h"
#include "widgets/gradient.h"
#include "widgets/message_box.h"
#include "widgets/picture_button.h"
#include "widgets/recommendation_box.h"
#include "widgets/pictures.h"
#include "widgets/settings_names.h"
#include "widgets/window_state.h"
#include "platform/error.h"
#include "platform/text.h"

#include <QGuiApplication>
#include <QHeaderView>
#include <QIcon>
#include <QPixmap>
#include <QPushButton>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QSettings>
#include <QTreeWidget>

using platform::qt::Utf;

namespace {
const int kHeaderHeight = 56;
// The item data slot that holds the node's index in the catalogue list.
const int kIndexRole = Qt::UserRole;
const int kShareWidth = 130, kBarWidth = 44, kBarHeight = 10;

// The share right as a small bar: green from three in four, amber from one
// in two, red below.
QIcon ShareBar(const TTopicShare& share) {
    // Needs Tries above zero, which SetShares checks first. With 3 of 4 right the share is 0.75,
    // so the bar is green and 33 of its 44 pixels wide (33.5 cut down).
    QPixmap bar(kBarWidth, kBarHeight);
    bar.fill(QColor(215, 215, 215));
    QPainter p(&bar);
    const double right = static_cast<double>(share.Right) / share.Tries;
    const QColor colour = right >= 0.75 ? QColor(0, 150, 60) : right >= 0.5 ? QColor(230, 160, 20) : QColor(210, 40, 40);
    p.fillRect(0, 0, static_cast<int>(kBarWidth * right + 0.5), kBarHeight, colour);
    p.setPen(QColor(150, 150, 150));
    // One less each way, because a one-pixel outline reaches one pixel beyond the given size and
    // would be cut off.
    p.drawRect(0, 0, kBarWidth - 1, kBarHeight - 1);
    return QIcon(bar);
}

QPixmap HeaderPicture() {
    QImage picture = ui::GradientPicture(1000, kHeaderHeight, ui::kToolbarGradientStart);
    QPainter p(&picture);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(20);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(24, 52, 110));
    p.drawText(QRect(16, 0, 600, kHeaderHeight), Qt::AlignVCenter, QString::fromUtf8("Выберите тему задачи"));
    return QPixmap::fromImage(picture);
}

// A node shows its heading without the points; a section without a task
// code shows only its name.
QString NodeText(const std::string& code) {
    QString text = Utf(code);
    if (text.startsWith(QStringLiteral("--- "))) text.remove(0, 4);
    return text;
}
} // namespace

TSelectTeamForm::TSelectTeamForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TSelectTeamForm"));
    setWindowTitle(QString::fromUtf8("Выбор темы"));
    setAutoFillBackground(true);
    setPalette(QPalette(QColor(238, 238, 238)));
    // The default size, used when no saved one exists. A hidden widget gets its resize event only
    // before it is shown, so LayOut does not run here, before the children exist.
    resize(560, 480);
    setMinimumSize(360, 300);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(HeaderPicture());
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    TreeMenu = new QTreeWidget(this);
    TreeMenu->setObjectName(QStringLiteral("TreeMenu"));
    TreeMenu->setHeaderHidden(true);
    TreeMenu->setColumnCount(2);
    // Otherwise the header would stretch the share column as the last one; here the topic column
    // takes all the spare width.
    TreeMenu->header()->setStretchLastSection(false);
    TreeMenu->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    TreeMenu->header()->setSectionResizeMode(1, QHeaderView::Fixed);
    TreeMenu->header()->resizeSection(1, kShareWidth);
    TreeMenu->setIconSize(QSize(kBarWidth, kBarHeight));
    TreeMenu->setPalette(QPalette(QColor(238, 238, 238)));
    TreeMenu->setStyleSheet(QStringLiteral("QTreeWidget { background: rgb(238,238,238); border: 1px solid rgb(150,175,205); }"));
    QFont treeFont(QStringLiteral("Liberation Sans"));
    treeFont.setPixelSize(15);
    TreeMenu->setFont(treeFont);
    TreeMenu->installEventFilter(this);
    Recommendations_ = new TRecommendationBox(this);
    connect(Recommendations_, &TRecommendationBox::StartFirst, this, [this] {
        // Making the row current runs TreeMenuChange at once, so the catalogue already has the
        // recommended topic when Confirm asks it.
        Highlight(Recommended_);
        Confirm();
    });
    Mistakes_ = new QPushButton(this);
    Mistakes_->setObjectName(QStringLiteral("WorkOnMistakes"));
    Mistakes_->setToolTip(QString::fromUtf8("Новые задачи тем, решённых неверно, пока каждая не будет решена верно дважды подряд"));
    Mistakes_->hide();
    connect(Mistakes_, &QPushButton::clicked, this, [this] {
        // Set before reject(), which ends exec() with the same result as Cancel; only this flag
        // tells the two apart.
        MistakesChosen_ = true;
        reject();
    });
    Image2 = new TPictureButton(this, ui::DialogButtonPicture(QStringLiteral("OK")),
                                ui::DialogButtonPicture(QStringLiteral("OK"), false));
    Image2->setObjectName(QStringLiteral("Image2"));
    // Stays off until TreeMenuChange sees a current row.
    Image2->setEnabled(false);
    Image3 = new TPictureButton(this, ui::DialogButtonPicture(QString::fromUtf8("Отмена")));
    Image3->setObjectName(QStringLiteral("Image3"));

    RestoreGeometry();
    try {
        Catalogue = std::make_unique<TTopicCatalogue>(FillTreeViewForKelt());
    } catch (const TError& error) {
        // An unreadable catalogue does not stop the window from being built: the message is kept
        // and an empty catalogue takes its place, so the other methods can use Catalogue without a
        // null check.
        MenuError_ = error.Message();
        Catalogue = std::make_unique<TTopicCatalogue>(std::vector<TopicEntry>{});
    }
    Catalogue->SetErrorHandler([this](const std::string& message) {
        ui::ShowMessageCp(this, message, platform::Cp("Ошибка !"));
    });
    FillTree();

    // Connected after FillTree, so building the tree cannot choose a topic.
    connect(TreeMenu, &QTreeWidget::currentItemChanged, this, &TSelectTeamForm::TreeMenuChange);
    connect(TreeMenu, &QTreeWidget::itemDoubleClicked, this, &TSelectTeamForm::Confirm);
    connect(Image2, &TPictureButton::released, this, &TSelectTeamForm::Confirm);
    connect(Image3, &TPictureButton::released, this, &QDialog::reject);
}

void TSelectTeamForm::FillTree() {
    // The chain of ancestors of the next item. Cutting it to the node's level leaves the parent on
    // top: with levels 0, 1, 1, 0 the third node drops the second and goes under the first, and
    // the fourth empties the chain and becomes a root.
    std::vector<QTreeWidgetItem*> parents;
    const auto& entries = Catalogue->Entries();
    for (int k = 0; k < static_cast<int>(entries.size()); ++k) {
        // A negative level would keep the loop below popping from an empty vector.
        const int level = std::max(0, entries[k].Level);
        while (static_cast<int>(parents.size()) > level) parents.pop_back();
        QTreeWidgetItem* item = parents.empty() ? new QTreeWidgetItem(TreeMenu) : new QTreeWidgetItem(parents.back());
        item->setText(0, NodeText(Catalogue->TopicCode(k)));
        item->setData(0, kIndexRole, k);
        parents.push_back(item);
    }
    TreeMenu->expandAll();
}

void TSelectTeamForm::RestoreGeometry() {
    QSettings settings(ui::kSettingsOrganisation, ui::kSettingsApplication);
    settings.beginGroup(ui::kSelectTeamFormGroup);
    // "Width" stands for the whole saved group; without it the window is centred at its default
    // size.
    if (settings.contains(QStringLiteral("Width"))) {
        ui::RestoreGeometryOnScreen(*this, {settings.value(QStringLiteral("Left")).toInt(), settings.value(QStringLiteral("Top")).toInt(),
                                            settings.value(QStringLiteral("Width")).toInt(),
                                            settings.value(QStringLiteral("Height")).toInt()});
        return;
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move((screen->size().width() - width()) / 2, (screen->size().height() - height()) / 2);
}

void TSelectTeamForm::SaveGeometry() {
    QSettings settings(ui::kSettingsOrganisation, ui::kSettingsApplication);
    settings.beginGroup(ui::kSelectTeamFormGroup);
    settings.setValue(QStringLiteral("Left"), x());
    settings.setValue(QStringLiteral("Top"), y());
    settings.setValue(QStringLiteral("Width"), width());
    settings.setValue(QStringLiteral("Height"), height());
    settings.setValue(QStringLiteral("State"), ui::StoredState(*this));
}

// Clears the flag first, so a mistakes choice from an earlier showing does not carry over. False
// means either Cancel or the mistakes button.
bool TSelectTeamForm::ShowOver(const QWidget&) {
    MistakesChosen_ = false;
    return exec() == QDialog::Accepted;
}

void TSelectTeamForm::SetMistakes(int topics) {
    Mistakes_->setText(QString::fromUtf8("Работа над ошибками (%1)").arg(topics));
    // Must follow the new text and precede LayOut, which centres the button by its width.
    Mistakes_->adjustSize();
    Mistakes_->setVisible(topics > 0);
    LayOut();
}

// Goes through the same signal as a click, so the catalogue follows. An index without an item
// leaves the choice as it was.
void TSelectTeamForm::Highlight(int k) {
    if (QTreeWidgetItem* item = ItemOf(k)) TreeMenu->setCurrentItem(item);
}

int TSelectTeamForm::CurrentNode() const {
    const QTreeWidgetItem* item = TreeMenu->currentItem();
    return item ? item->data(0, kIndexRole).toInt() : -1;
}

// Walks the whole tree on each call. SetShares calls it once per node, which stays cheap because
// the parser allows at most 100 topics in a tree.
QTreeWidgetItem* TSelectTeamForm::ItemOf(int k) const {
    for (QTreeWidgetItemIterator it(TreeMenu); *it; ++it)
        if ((*it)->data(0, kIndexRole).toInt() == k) return *it;
    return nullptr;
}

// Gives every node the total of its whole branch. With levels 0, 1, 1, 0 the first node adds up
// entries 0 to 2 and stops at 3. Nodes beyond the end of byNode count as untried.
void TSelectTeamForm::SetShares(const std::vector<TTopicShare>& byNode) {
    const auto& entries = Catalogue->Entries();
    for (int k = 0; k < static_cast<int>(entries.size()); ++k) {
        TTopicShare sum;
        // The node and the nodes below it, up to the next of its level or higher.
        for (int d = k; d < static_cast<int>(entries.size()) && (d == k || entries[d].Level > entries[k].Level); ++d)
            if (d < static_cast<int>(byNode.size())) {
                sum.Right += byNode[static_cast<std::size_t>(d)].Right;
                sum.Tries += byNode[static_cast<std::size_t>(d)].Tries;
            }
        QTreeWidgetItem* item = ItemOf(k);
        if (!item) continue;
        // Clears what an earlier call may have left, and keeps zero out of the divisions below.
        if (sum.Tries <= 0) {
            item->setIcon(1, QIcon());
            item->setText(1, QString());
            item->setData(1, Qt::AccessibleTextRole, QString());
            item->setToolTip(1, QString());
            continue;
        }
        // Adding half the divisor rounds to the nearest whole: 2 of 3 gives (200 + 1) / 3 = 67.
        // The bar is drawn from the unrounded share.
        const int percent = (sum.Right * 100 + sum.Tries / 2) / sum.Tries;
        item->setIcon(1, ShareBar(sum));
        item->setText(1, QStringLiteral("%1 % · %2").arg(percent).arg(sum.Tries));
        const QString said = QString::fromUtf8("верно %1 из %2, %3 %").arg(sum.Right).arg(sum.Tries).arg(percent);
        // Spoken by screen readers, and also the place ShareText reads its answer from.
        item->setData(1, Qt::AccessibleTextRole, said);
        item->setToolTip(1, said + QString::fromUtf8(" за последние 30 дней"));
    }
}

void TSelectTeamForm::SetRecommendations(const QStringList& lines, int firstNode) {
    Recommended_ = firstNode;
    // A negative firstNode means there is nothing to start with, so the lines are dropped too.
    Recommendations_->SetLines(firstNode >= 0 ? lines : QStringList());
    LayOut();
}

QString TSelectTeamForm::ShareText(int k) const {
    const QTreeWidgetItem* item = ItemOf(k);
    return item ? item->data(1, Qt::AccessibleTextRole).toString() : QString();
}

void TSelectTeamForm::TreeMenuChange() {
    QTreeWidgetItem* item = TreeMenu->currentItem();
    if (!item) return;
    // The row OK acts on is shown selected, also when focus alone made it
    // current (the first row when the window opens).
    TreeMenu->selectionModel()->select(TreeMenu->currentIndex(), QItemSelectionModel::ClearAndSelect);
    Catalogue->SetCurrent(item->data(0, kIndexRole).toInt());
    Image2->setEnabled(true);
}

void TSelectTeamForm::Confirm() {
    // If the catalogue declines, the window stays open with the choice unchanged.
    if (Catalogue->Confirm()) accept();
}

// Accepting and rejecting both end here, so the geometry is saved whichever way the window closes.
void TSelectTeamForm::done(int result) {
    SaveGeometry();
    QDialog::done(result);
}

void TSelectTeamForm::resizeEvent(QResizeEvent* event) {
    LayOut();
    QDialog::resizeEvent(event);
}

void TSelectTeamForm::LayOut() {
    Image1->setGeometry(0, 0, width(), kHeaderHeight);
    int top = kHeaderHeight + 8;
    // Asks for the box's own state: isVisible() would be false for every child until the window
    // itself is shown.
    if (!Recommendations_->isHidden()) {
        const int height = Recommendations_->HeightFor(width() - 20);
        Recommendations_->setGeometry(10, top, width() - 20, height);
        top += height + 8;
    }
    // Leaves 54 pixels below for the buttons: at height 480 without recommendations, top is 64 and
    // the tree is 362 high, ending at 426. A tall recommendation box cannot squeeze it below 60.
    TreeMenu->setGeometry(10, top, width() - 20, std::max(60, height() - top - 54));
    Image2->move(10, height() - Image2->height() - 13);
    Image3->move(width() - Image3->width() - 10, height() - Image3->height() - 13);
    // Uses Image2's new position, so it has to come after that move.
    Mistakes_->move((width() - Mistakes_->width()) / 2, Image2->y() + (Image2->height() - Mistakes_->height()) / 2);
}

bool TSelectTeamForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == TreeMenu && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter in the tree acts as OK. Returning true keeps the key from the tree and from the
        // dialog, which would otherwise press its default button.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Confirm();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
