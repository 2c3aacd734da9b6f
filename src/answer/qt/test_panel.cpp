/*
 * Builds the answer controls of one task inside a scroll area and keeps them in step with a model
 * that holds the learner's input. SetTask loads the model and calls Build, which makes the
 * controls for the kind, fills them from the model through ShowInput and sizes the panel. Handlers
 * write the learner's changes to the model, and submitting posts an event to the answer target. A
 * new font size or area width destroys the controls and builds them again around the saved input.
 * One renderer draws all texts, and its colours carry over from call to call, so builders that
 * change them put them back.
 */
#include "answer/qt/test_panel.h"

#include "answer/answer_verdict.h"
#include "answer/essay_words.h"
#include "answer/qt/picture_control.h"
#include "platform/error.h"
#include "platform/qt/qt_text.h"
#include "platform/text.h"

#include <QCheckBox>
#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

namespace {

const QColor kBackground(238, 238, 238);
constexpr platform::TColor kMaroon{128, 0, 0};

// A typed text in CP1251; a character the code page lacks becomes "?", which
// the check then reports as an input error, unless it is a dash.
std::string TypedText(const QString& text) { return platform::FromTypedUtf8(text.toStdString()); }

using platform::qt::Utf;

// The limit is the renderer's own: at 13 points both use "Times New Roman", at 14 both change to a
// sans serif face.
QString ControlFontFamily(int fontSize) {
    return QString::fromLatin1(fontSize > 13 ? "Microsoft Sans Serif" : "Times New Roman");
}

bool IsEnter(const QKeyEvent* key) { return key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter; }

// An essay field: some lines high.
constexpr int kEssayLines = 8;

// Grey until the essay is long enough, then green.
void ShowWordCount(QLabel* label, const std::string& text) {
    const std::size_t words = CountEssayWords(text);
    label->setText(QString::fromUtf8("Слов: %1 (нужно не менее %2)").arg(words).arg(kEssayMinWords));
    label->setStyleSheet(words >= kEssayMinWords ? QStringLiteral("color: rgb(0,110,0)")
                                                  : QStringLiteral("color: rgb(90,90,90)"));
    // No layout manages the label, so it has to be resized by hand when the number gains a digit.
    label->adjustSize();
}

// An ordering item: outlined, the rendering 4 pixels in.
QImage OutlinedItem(const QImage& rendering, int width) {
    QImage picture(width, rendering.height(), QImage::Format_RGB32);
    picture.fill(kBackground);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    // A one pixel pen draws drawRect one pixel wider and higher than the given size, so the size
    // less one keeps the right and bottom edges inside the picture.
    painter.drawRect(0, 0, width - 1, rendering.height() - 1);
    painter.drawImage(4, 0, rendering);
    painter.setBrush(Qt::NoBrush);
    // The rendering is as high as the picture and is painted over the top and bottom edges, so the
    // outline is drawn a second time above it.
    painter.drawRect(0, 0, width - 1, rendering.height() - 1);
    return picture;
}

// A rendering on a background-filled picture of the given size.
QImage Framed(const QImage& rendering, int width, int height) {
    // An image with a zero side would be null and could not be painted on, hence at least one
    // pixel each way.
    QImage picture(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    picture.fill(kBackground);
    QPainter(&picture).drawImage(0, 0, rendering);
    return picture;
}

} // namespace

// Lowered while one of the panel's handlers runs; Clear waits for it.
struct TTestPanel::TGuard {
    // A flag and not a counter: the end of an inner guard would raise it while the outer one still
    // stands, so guarded handlers must not call each other.
    explicit TGuard(bool& idle) : Idle(idle) { Idle = false; }
    ~TGuard() { Idle = true; }
    bool& Idle;
};

TTestPanel::TTestPanel(QScrollArea* area, QObject* answerTarget) : AnswerTarget_(answerTarget), Area_(area) {
    setObjectName("TestPanel");
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, kBackground);
    setPalette(palette);
    Renderer_.SetFontSize(FontSize_);
    // The panel fills the area while there is space; below the minimum size set by FitToControls
    // the area scrolls instead.
    area->setWidgetResizable(true);
    // The area takes ownership of the panel here.
    area->setWidget(this);
    area->installEventFilter(this);
    // The signal reports focus changes in the whole application, so those outside the panel are
    // left out.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && isAncestorOf(now)) ShowInArea(now);
    });
}

TTestPanel::~TTestPanel() = default;

void TTestPanel::SetTask(const TEngineAnswer& answers, int kind) {
    // Checked before Clear, so an unknown kind leaves the present task standing.
    if (!IsAnswerKind(kind)) return;
    Clear();
    Model_.SetTask(answers, kind);
    Build();
}

void TTestPanel::Clear() {
    // A call made under a guard returns with nothing cleared and is not repeated later: the
    // running handler still uses the controls that would be deleted.
    if (!Idle_) return;
    DestroyControls();
    Model_.Clear();
}

void TTestPanel::ShowText(const std::string& text) {
    Clear();
    Model_.SetText(text);
    Build();
}

void TTestPanel::SetFontSize(int size) {
    Renderer_.SetFontSize(size);
    FontSize_ = size;
    // A cleared panel has nothing to build; the new size is kept for the next task.
    if (Model_.Kind() != ModeCleared) Rebuild();
}

void TTestPanel::Rebuild() {
    // The input is copied before the controls go and is written back to the model and the new
    // controls at the end. A text-only panel has none to restore.
    const TAnswerInput saved = SaveInput();
    DestroyControls();
    Build();
    if (Model_.Kind() != ModeTextOnly) RestoreInput(saved);
}

// The area less its frame and its vertical bar, shown or not, so a bar
// that comes and goes with the content does not change the lines.
int TTestPanel::AreaRoom() const {
    return Area_->width() - 2 * Area_->frameWidth() - Area_->verticalScrollBar()->sizeHint().width();
}

int TTestPanel::RoomFrom(int left) const {
    const int room = AreaRoom() - left - 10;
    // A room below eight font sizes counts as none, and lines then stay whole and the area
    // scrolls. At size 14 the limit is 112: an area room of 132 from left 10 gives 112, which is
    // used, while 130 gives 110 and so 0.
    return room >= FontSize_ * 8 ? room : 0;
}

// As the other views, the pictures break their lines anew for a new width:
// when they were broken, or when they no longer fit.
void TTestPanel::AreaResized() {
    // No rebuild under a guard, since it would delete the control whose handler is running. The
    // comparison with BuiltRoom_ also ends resizes that change only the height.
    if (!Idle_ || Model_.Kind() == ModeCleared || AreaRoom() == BuiltRoom_) return;
    if (!BuiltWrapped_ && minimumWidth() <= AreaRoom()) return;
    QWidget* focus = QApplication::focusWidget();
    // Kept as an index because the rebuild deletes the widget itself; Build adds the controls in
    // the same order, so the index finds its successor. Without a match it equals the size of the
    // list, which the test after the rebuild rejects.
    const auto focused = std::find(Controls_.begin(), Controls_.end(), focus) - Controls_.begin();
    Rebuild();
    emit rebuilt();
    if (focused < static_cast<std::ptrdiff_t>(Controls_.size())) Controls_[static_cast<std::size_t>(focused)]->setFocus();
}

// Typed kinds: the first field. Choices: the chosen option or the first,
// so the arrow keys and Enter work at once.
void TTestPanel::FocusFirstEntry() {
    if (!Essays_.empty()) Essays_.front()->setFocus();
    if (!Entries_.empty()) Entries_.front()->setFocus();
    for (TPictureControl* place : Places_)
        if (place->Draggable()) {
            place->setFocus();
            return;
        }
    if (Buttons_.empty()) return;
    // A negative Selected means that nothing is chosen yet, and the first button gets the focus.
    const int selected = Model_.Input().Selected;
    Buttons_[selected >= 0 ? static_cast<std::size_t>(selected) : 0]->setFocus();
}

void TTestPanel::RestoreInput(const TAnswerInput& input) {
    Model_.RestoreInput(input);
    ShowInput();
}

// Built hidden and shown once, so the window takes the new controls in
// one paint instead of one per control.
void TTestPanel::Build() {
    // isHidden tells whether the panel itself was hidden. isVisible would also be false under a
    // hidden parent, and the panel would then stay hidden after the build.
    const bool shown = !isHidden();
    hide();
    const int kind = Model_.Kind();
    BuiltRoom_ = AreaRoom();
    // Matching stands in columns side by side; its lines stay whole.
    Renderer_.SetRoom(0);
    if (kind == ModeTextOnly) BuildTextOnly();
    if (IsTypedKind(kind)) BuildEntries();
    if (kind == akSingleChoice || kind == akMultipleChoice) BuildOptions();
    if (kind == akOrdering) BuildOrdering();
    if (kind == akMatching) BuildMatching();
    // SetRoom resets the flag, so it covers the renderings since the builder last set its room.
    // AreaResized decides by it whether a new width matters.
    BuiltWrapped_ = Renderer_.Wrapped();
    for (TPictureControl* place : Places_) {
        connect(place, &TPictureControl::leftPressed, this, &TTestPanel::DragPressed);
        connect(place, &TPictureControl::dragMoved, this, [this](TPictureControl*, QPoint p) { DragMoved(p); });
        connect(place, &TPictureControl::leftReleased, this, &TTestPanel::DragEnded);
        connect(place, &TPictureControl::rightReleased, this, &TTestPanel::MenuRequested);
        // The filter passes the keys of a place to PlaceKey.
        place->installEventFilter(this);
        place->setToolTip(QString::fromUtf8(Model_.Kind() == akOrdering ? "Переставить: Ctrl+↑, Ctrl+↓"
                                                                         : "Выбрать группу: пробел или правая кнопка"));
    }
    if (kind == akOrdering || kind == akMatching) AddKeysHint();
    for (QWidget* control : Controls_) control->show();
    // Comes before FitToControls, because an ordering column gets its final geometry only when its
    // pictures are shown.
    ShowInput();
    FitToControls();
    setVisible(shown);
}

// The ways to answer from the keyboard, under the items.
void TTestPanel::AddKeysHint() {
    QRect bounds;
    for (QWidget* control : Controls_) bounds |= control->geometry();
    auto* hint = new QLabel(QString::fromUtf8(Model_.Kind() == akOrdering
                                                  ? "С клавиатуры: ↑ ↓ — к соседнему элементу, Ctrl+↑ Ctrl+↓ — переставить его, "
                                                    "Enter — ответить."
                                                  : "С клавиатуры: Tab — к следующему элементу, пробел — выбрать группу, "
                                                    "Enter — ответить."),
                            this);
    hint->setObjectName(QStringLiteral("KeysHint"));
    hint->setFocusPolicy(Qt::NoFocus);
    hint->setStyleSheet(QStringLiteral("color: rgb(90,90,90)"));
    hint->adjustSize();
    hint->move(10, bounds.bottom() + 12);
    // Listed with the controls, so the hint is deleted with them and counts for the panel's size.
    Controls_.push_back(hint);
}

void TTestPanel::DestroyControls() {
    // Deletes every widget through this one list. The typed lists below point to the same widgets,
    // so they must be emptied in the same step, and a new control must be added to Controls_ as
    // well.
    for (QWidget* control : Controls_) delete control;
    Controls_.clear();
    Entries_.clear();
    Essays_.clear();
    WordCounts_.clear();
    Buttons_.clear();
    OptionPictures_.clear();
    OptionImages_.clear();
    Places_.clear();
    Labels_.clear();
    ItemImages_.clear();
    // The menu is not in Controls_ and is deleted on its own; null also tells MenuRequested that
    // there are no categories.
    delete Menu_;
    Menu_ = nullptr;
    // These are indices into the lists just emptied; -1 stands for none.
    Highlighted_ = MenuTarget_ = Pressed_ = Dragged_ = -1;
    FitToControls();
}

// The area follows the keys: the focused control stays in view, and in an
// essay the caret.
void TTestPanel::ShowInArea(QWidget* control) {
    auto* essay = qobject_cast<QPlainTextEdit*>(control);
    if (!essay) {
        Area_->ensureWidgetVisible(control);
        return;
    }
    const QRect caret = essay->cursorRect();
    // The caret is given in the viewport's coordinates, while the area expects those of its
    // widget, the panel.
    const QPoint centre = essay->viewport()->mapTo(this, caret.center());
    Area_->ensureVisible(centre.x(), centre.y(), 20, caret.height());
}

void TTestPanel::FitToControls() {
    QRect bounds;
    for (QWidget* control : Controls_) bounds |= control->geometry();
    // The right edge of a QRect is its last pixel: a control at 10 with width 100 ends at 109,
    // which gives a minimum width of 119. Without controls the edges are -1 and the minimum is 9
    // by 9.
    setMinimumSize(bounds.right() + 10, bounds.bottom() + 10);
}

// A text the view cannot take whole (a kept answer that is no formula)
// is shown without its formula markers, as the preview is, so nothing after
// it is lost.
void TTestPanel::BuildTextOnly() {
    auto* picture = new TPictureControl(this);
    Renderer_.SetRoom(RoomFrom(10));
    QImage rendering = Renderer_.Render(Model_.Text());
    if (!Renderer_.LaidOutWhole()) rendering = Renderer_.Render(PlainPreviewText(Model_.Text()));
    picture->SetPicture(rendering);
    picture->setGeometry(10, 10, picture->Picture().width(), picture->Picture().height());
    Controls_.push_back(picture);
}

// The fields stand in one column right of the widest prompt, their text at
// the panel's size.
void TTestPanel::BuildEntries() {
    const auto& records = Model_.Answers().Answers;
    std::vector<TPictureControl*> prompts;
    int promptsWidth = 0;
    // A prompt leaves room for the smallest field right of it.
    Renderer_.SetRoom(RoomFrom(FontSize_ * 150 / 14 + 35));
    // All prompts are rendered before any is placed, since the widest one decides where the column
    // of fields begins.
    for (const auto& record : records) {
        auto* prompt = new TPictureControl(this);
        prompt->SetPicture(Renderer_.Render(record.Text));
        promptsWidth = std::max(promptsWidth, prompt->Picture().width());
        prompts.push_back(prompt);
    }
    const QFont font(ControlFontFamily(FontSize_), FontSize_);
    const int lineHeight = QFontMetrics(font).height();
    int y = 7;
    for (std::size_t i = 0; i < records.size(); ++i) {
        TPictureControl* prompt = prompts[i];
        const int w = prompt->Picture().width(), h = prompt->Picture().height();
        prompt->setGeometry(10, y, w, h);
        const bool essay = Model_.Kind() == akUnchecked;
        QWidget* field = essay ? MakeEssayField(i, font) : MakeEntryField(i, font);
        // Inside the scroll area the parent is the viewport, so this is the visible width and not
        // the panel's own.
        const int areaWidth = parentWidget() ? parentWidget()->width() : 0;
        if (essay) {
            // An essay is written under its prompt, across the answer area.
            field->setGeometry(10, y + h + 5, std::max(areaWidth - 30, FontSize_ * 300 / 14),
                               lineHeight * kEssayLines + 10);
            // MakeEssayField has just added this label, so it is the last one.
            QLabel* count = WordCounts_.back();
            count->move(10, field->geometry().bottom() + 4);
            Controls_.push_back(count);
        } else {
            // At a large size a field keeps within the answer area.
            const int fieldHeight = std::max(static_cast<int>(h * 0.6), lineHeight + 8);
            const int room = areaWidth - promptsWidth - 35;
            // At size 14 a field wants 300 pixels and takes at least 150. With prompts 200 wide,
            // an area of 500 leaves 265, which is used; an area of 350 leaves 115, so the field
            // gets 150 and the area scrolls.
            const int fieldWidth = std::max(std::min(FontSize_ * 300 / 14, room), FontSize_ * 150 / 14);
            // Centred on the prompt but not above its top: beside a prompt 20 high, a field of 30
            // would start 5 pixels too high and is held at y.
            field->setGeometry(promptsWidth + 15, std::max(y, y + h / 2 - fieldHeight / 2), fieldWidth, fieldHeight);
        }
        Controls_.insert(Controls_.end(), {prompt, field});
        y = std::max(y + h, field->geometry().bottom() + 1) + 5;
    }
}

// Enter in a value field moves to the next field; in the last it submits.
QWidget* TTestPanel::MakeEntryField(std::size_t i, const QFont& font) {
    auto* field = new QLineEdit(this);
    field->setFont(font);
    field->setStyleSheet("QLineEdit { color: black; }");
    // textEdited comes only from the user's typing, so the setText in ShowInput does not write
    // back to the model.
    connect(field, &QLineEdit::textEdited, this, [this, i](const QString& text) { Model_.SetEntry(i, TypedText(text)); });
    connect(field, &QLineEdit::returnPressed, this, [this, i] {
        // The count is read when Enter is pressed, after all the fields have been made.
        if (i + 1 < Entries_.size()) Entries_[i + 1]->setFocus(Qt::TabFocusReason);
        else PostAnswerNow();
    });
    Entries_.push_back(field);
    return field;
}

// Enter makes a new line in an essay; Ctrl+Enter (or the answer button)
// submits, and Tab moves on.
QWidget* TTestPanel::MakeEssayField(std::size_t i, const QFont& font) {
    auto* field = new QPlainTextEdit(this);
    field->setObjectName("Essay");
    field->setFont(font);
    field->setTabChangesFocus(true);
    field->setStyleSheet("QPlainTextEdit { color: black; background: white; }");
    auto* count = new QLabel(this);
    count->setObjectName(QStringLiteral("WordCount"));
    count->setFocusPolicy(Qt::NoFocus);
    ShowWordCount(count, {});
    // textChanged also follows setPlainText, which is how the word count is brought up to date
    // when saved input is restored.
    connect(field, &QPlainTextEdit::textChanged, this, [this, i, field, count] {
        Model_.SetEntry(i, TypedText(field->toPlainText()));
        ShowWordCount(count, Model_.Input().Entries[i]);
    });
    connect(field, &QPlainTextEdit::cursorPositionChanged, this, [this, field] {
        // Filling the field also moves the caret; without the focus test that would scroll the
        // area during a build.
        if (field->hasFocus()) ShowInArea(field);
    });
    field->installEventFilter(this);
    Essays_.push_back(field);
    WordCounts_.push_back(count);
    return field;
}

void TTestPanel::BuildOptions() {
    const bool single = Model_.Kind() == akSingleChoice;
    const auto& records = Model_.Answers().Answers;
    std::vector<int> halfLines;
    int widths = 0, heights = 0;
    Renderer_.SetRoom(RoomFrom(30));
    for (const auto& record : records) {
        const QImage normal = Renderer_.Render(record.Text);
        // Read before the next text is rendered, as the renderer measures only the last one.
        halfLines.push_back(Renderer_.LastLineHalfHeight());
        Renderer_.SetColors(platform::kBlue, platform::kBlue);
        OptionImages_.emplace_back(normal, Renderer_.Render(record.Text));
        Renderer_.SetColors(platform::kNavy, platform::kBlack);
        widths += normal.width();
        heights += normal.height();
    }
    // Side by side only while they all fit the room.
    const int room = RoomFrom(0);
    const int sideBySide = widths + 35 * static_cast<int>(records.size());
    // Wide, flat options are stacked. Three of 100 by 30 give 300 against 1.5 * 90 = 135 and are
    // stacked; three of 40 by 30 give 120 and stand side by side if their 120 + 105 = 225 pixels
    // fit. A room of 0 leaves the decision to the shape.
    const bool stacked = widths >= 1.5 * heights || (room > 0 && sideBySide > room);
    int x = 5, y = 5;
    for (std::size_t j = 0; j < records.size(); ++j) {
        const QImage& normal = OptionImages_[j].first;
        auto* picture = new TPictureControl(this);
        picture->SetPicture(normal);
        picture->setGeometry(stacked ? 30 : x + (single ? 20 : 15), stacked ? y : 10, normal.width(), normal.height());
        connect(picture, &TPictureControl::clicked, this, [this, j] { OptionPictureClicked(j); });
        // The casts give both branches one pointer type, which the conditional needs.
        QAbstractButton* button = single ? static_cast<QAbstractButton*>(new QRadioButton(this))
                                         : static_cast<QAbstractButton*>(new QCheckBox(this));
        button->installEventFilter(this);
        button->setGeometry(stacked ? 10 : x, stacked ? y + halfLines[j] + 4 : 25, 20, 20);
        // A radio button submits, so it listens to clicked, which setChecked does not emit. A box
        // listens to toggled, which also follows the toggle from a click on its picture.
        if (single)
            connect(button, &QAbstractButton::clicked, this, [this, j] { RadioClicked(j); });
        else
            connect(button, &QAbstractButton::toggled, this, [this, j](bool on) { BoxToggled(j, on); });
        Controls_.insert(Controls_.end(), {picture, button});
        OptionPictures_.push_back(picture);
        Buttons_.push_back(button);
        // Both positions advance, though only the one for the chosen arrangement is used.
        x += normal.width() + 35;
        y += normal.height();
    }
}

void TTestPanel::BuildOrdering() {
    // Dividing by 14 gives the width of the number column: 280 / 14 = 20 pixels at size 14, so the
    // items begin at 30.
    const int s = FontSize_ * 20;
    const auto& records = Model_.Answers().Answers;
    int widest = 0;
    Renderer_.SetRoom(RoomFrom(s / 14 + 22));
    for (const auto& record : records) {
        // Rendered only to be measured. The second pass draws each item at the widest width, so
        // that the outlines line up.
        Renderer_.Render(record.Text);
        widest = std::max(widest, Renderer_.ContentWidth() + 5);
    }
    for (std::size_t i = 0; i < records.size(); ++i) {
        const QImage normal = OutlinedItem(Renderer_.Render(records[i].Text, widest), widest + 8);
        Renderer_.SetColors(platform::kBlue, platform::kBlue);
        const QImage highlighted = OutlinedItem(Renderer_.Render(records[i].Text, widest), widest + 8);
        Renderer_.SetColors(platform::kNavy, platform::kBlack);
        ItemImages_.emplace_back(normal, highlighted);

        auto* place = new TPictureControl(this, static_cast<int>(i));
        // Only the left edge is final here; LayOutColumn sets the top once the pictures are known.
        place->move(s / 14 + 10, 5);
        // The number belongs to the place, not to the item, and so it stays when items are
        // exchanged.
        auto* label = new QLabel(QString::number(i + 1), this);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        label->setFont(QFont(ControlFontFamily(FontSize_), FontSize_));
        label->setGeometry(10, 5, s / 14, normal.height());
        Controls_.insert(Controls_.end(), {place, label});
        Places_.push_back(place);
        Labels_.push_back(label);
    }
}

void TTestPanel::BuildMatching() {
    const auto& records = Model_.Answers().Answers;
    int itemWidth = 0, itemHeight = 0, headHeight = 0;
    // Both passes go through the records from last to first. In the second, item and column count
    // up in that order and serve as the model's indices, so the order must agree with the model's.
    // The decrement in the test lets the unsigned index end at 0 without wrapping round.
    for (std::size_t r = records.size(); r-- > 0;) {
        Renderer_.Render(ShownMatchingText(records[r].Text));
        const bool head = IsCategoryHead(records[r].Text);
        if (!head) itemWidth = std::max(itemWidth, Renderer_.ContentWidth() + 5);
        (head ? headHeight : itemHeight) = std::max(head ? headHeight : itemHeight, Renderer_.ContentHeight() + 5);
    }
    // One height for all rows, so that items, heads and slots stand level.
    const int n = std::max(itemHeight, headHeight);
    const std::size_t items = Model_.ItemCount();
    // The frame leaves 3 pixels around the w by h picture. It must be made before the picture,
    // since later siblings lie on top.
    auto bevel = [this](int x, int y, int w, int h) {
        auto* frame = new QFrame(this);
        frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
        frame->setGeometry(x, y, w + 6, h + 6);
        Controls_.push_back(frame);
    };
    EmptySlot_ = Framed(QImage(), 1, n);
    // Slots are stored by the model's index and not in the order of building, so the list gets its
    // full size first. Each entry must be set by the end, as Build uses them all.
    Places_.assign(Model_.PlaceCount(), nullptr);
    ItemImages_.resize(items);
    Menu_ = new QMenu(this);
    // An item's frame starts at 2 and is itemWidth + 6 wide, which leaves 4 pixels before the
    // first column.
    int x = itemWidth + 12, y = n + 10;
    std::size_t item = 0, column = 0;
    for (std::size_t r = records.size(); r-- > 0;) {
        const std::string shown = ShownMatchingText(records[r].Text);
        if (!IsCategoryHead(records[r].Text)) {
            const QImage normal = Framed(Renderer_.Render(shown), itemWidth, n);
            Renderer_.SetColors(platform::kBlue, platform::kBlue);
            ItemImages_[item] = {normal, Framed(Renderer_.Render(shown), itemWidth + 8, n)};
            Renderer_.SetColors(platform::kNavy, platform::kBlack);
            bevel(2, y, itemWidth, n);
            auto* place = new TPictureControl(this, static_cast<int>(item));
            place->setGeometry(5, y + 3, itemWidth, n);
            Places_[item++] = place;
            Controls_.push_back(place);
            y += n + 8;
            continue;
        }
        const TCategory& category = Model_.Categories()[column];
        QAction* action = Menu_->addAction(Utf(category.Caption));
        // The number is captured by value, since the action lives on after this loop.
        connect(action, &QAction::triggered, this, [this, number = category.Number] { CategoryChosen(number); });
        Renderer_.SetColors(kMaroon, kMaroon);
        const QImage rendering = Renderer_.Render(shown);
        // Back to the items' colours, so the item after a head looks like the others.
        Renderer_.SetColors(platform::kNavy, platform::kBlack);
        // A column is at least as wide as the items, so any item fits into its slots.
        const int headWidth = std::max(itemWidth, rendering.width());
        bevel(x, 2, headWidth, n);
        auto* head = new TPictureControl(this);
        head->SetPicture(Framed(rendering, headWidth, n));
        head->setGeometry(x + 3, 5, headWidth, n);
        Controls_.push_back(head);
        for (std::size_t k = 0; k < items; ++k) {
            // Uses the same step as the items on the left, so each slot row lines up with an item
            // row: with n = 30 the frames start at 40, 78 and 116 in both.
            const int top = n + (n + 8) * static_cast<int>(k);
            bevel(x, top + 10, headWidth, n);
            const std::size_t slot = Model_.SlotPlace(column, k);
            auto* place = new TPictureControl(this, static_cast<int>(slot));
            place->setGeometry(x + 3, top + 13, headWidth, n);
            place->setObjectName(QString::fromStdString(Model_.SlotName(slot)));
            Places_[slot] = place;
            Controls_.push_back(place);
        }
        x += headWidth + 8;
        ++column;
    }
}

// Keys of the choices and the essay. The arrow keys move the choice
// between radio options without submitting it; Enter then submits, as it
// submits ticked boxes. Ctrl+Enter submits an essay.
bool TTestPanel::eventFilter(QObject* watched, QEvent* event) {
    // The resize is only observed; it then goes on to the base class and is not consumed.
    if (watched == Area_ && event->type() == QEvent::Resize) AreaResized();
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (std::find(Essays_.begin(), Essays_.end(), watched) != Essays_.end()) {
        // False leaves a plain Enter to the editor, which makes the new line.
        if (!IsEnter(key) || !(key->modifiers() & Qt::ControlModifier)) return false;
        PostAnswerNow();
        return true;
    }
    const auto place = std::find(Places_.begin(), Places_.end(), watched);
    if (place != Places_.end()) return PlaceKey(static_cast<std::size_t>(place - Places_.begin()), key);
    const auto button = std::find(Buttons_.begin(), Buttons_.end(), watched);
    if (button == Buttons_.end()) return QWidget::eventFilter(watched, event);
    const auto option = static_cast<std::size_t>(button - Buttons_.begin());
    if (IsEnter(key)) {
        // Boxes can be submitted with none ticked. Enter on radio buttons without a choice does
        // nothing, but is consumed all the same.
        if (Model_.Kind() == akMultipleChoice || Model_.Input().Selected >= 0) PostAnswerNow();
        return true;
    }
    if (Model_.Kind() != akSingleChoice) return false;
    const int step = key->key() == Qt::Key_Down || key->key() == Qt::Key_Right ? 1
                     : key->key() == Qt::Key_Up || key->key() == Qt::Key_Left ? -1
                                                                              : 0;
    if (step == 0) return false;
    const int count = static_cast<int>(Buttons_.size());
    // Without a choice the first arrow key takes the focused option itself: with option 2 focused,
    // Down starts from 1 and arrives at 2. With 2 already chosen it goes to 3, and at either end
    // the choice stays.
    const int from = Model_.Input().Selected >= 0 ? Model_.Input().Selected : static_cast<int>(option) - step;
    MoveChoice(static_cast<std::size_t>(std::clamp(from + step, 0, count - 1)));
    return true;
}

// Items by keys. Ordering: Up and Down go from item to item, with Ctrl they
// move the item up or down. Matching: Space or the menu key opens the
// category menu of the item. Enter submits in both.
bool TTestPanel::PlaceKey(std::size_t place, const QKeyEvent* key) {
    if (IsEnter(key) && !(key->modifiers() & Qt::ControlModifier)) {
        PostAnswerNow();
        return true;
    }
    if (Model_.Kind() == akMatching) {
        if (key->key() != Qt::Key_Space && key->key() != Qt::Key_Menu) return false;
        TPictureControl* control = Places_[place];
        // There is no pointer position for a key, so the menu opens at the item's lower left
        // corner.
        MenuRequested(control, control->mapToGlobal(QPoint(0, control->height())));
        return true;
    }
    const int step = key->key() == Qt::Key_Down ? 1 : key->key() == Qt::Key_Up ? -1 : 0;
    const int target = static_cast<int>(place) + step;
    // Up on the first item and Down on the last are consumed without effect, while other keys are
    // passed on.
    if (step == 0 || target < 0 || target >= static_cast<int>(Places_.size())) return step != 0;
    if (key->modifiers() & Qt::ControlModifier) {
        const TGuard guard(Idle_);
        Model_.Exchange(place, static_cast<std::size_t>(target));
        ShowPlaces();
    }
    // With Ctrl the item is now at the target, so the focus moves along with it.
    Places_[static_cast<std::size_t>(target)]->setFocus();
    return true;
}

void TTestPanel::MoveChoice(std::size_t option) {
    const TGuard guard(Idle_);
    // The old highlight goes first, so choosing the same option again still ends highlighted.
    if (Highlighted_ >= 0) ShowOption(static_cast<std::size_t>(Highlighted_), false);
    // Emits no clicked signal, so moving by arrow keys does not submit; RadioClicked posts the
    // answer itself.
    Buttons_[option]->setChecked(true);
    Buttons_[option]->setFocus();
    ShowOption(option, true);
    Highlighted_ = static_cast<int>(option);
    Model_.Select(Highlighted_);
}

void TTestPanel::ShowInput() {
    const TAnswerInput& input = Model_.Input();
    for (std::size_t i = 0; i < Entries_.size(); ++i)
        Entries_[i]->setText(Utf(input.Entries[i]));
    for (std::size_t i = 0; i < Essays_.size(); ++i) Essays_[i]->setPlainText(Utf(input.Entries[i]));
    if (Model_.Kind() == akSingleChoice) {
        // setChecked emits no click: a restored choice is not submitted again.
        for (std::size_t j = 0; j < Buttons_.size(); ++j) {
            Buttons_[j]->setChecked(static_cast<int>(j) == input.Selected);
            ShowOption(j, static_cast<int>(j) == input.Selected);
        }
        Highlighted_ = input.Selected;
    }
    if (Model_.Kind() == akMultipleChoice)
        for (std::size_t j = 0; j < Buttons_.size(); ++j) {
            // A box that changes emits toggled, and BoxToggled writes the same value back.
            // Unchanged boxes emit nothing, so the picture is set here for all.
            Buttons_[j]->setChecked(input.Ticked[j]);
            ShowOption(j, input.Ticked[j]);
        }
    if (!Places_.empty()) ShowPlaces();
}

void TTestPanel::ShowOption(std::size_t option, bool highlighted) {
    OptionPictures_[option]->SetPicture(highlighted ? OptionImages_[option].second : OptionImages_[option].first);
}

QImage TTestPanel::ItemPicture(int item, bool highlighted) const {
    // A negative item marks an empty slot.
    if (item < 0) return EmptySlot_;
    const auto& images = ItemImages_[static_cast<std::size_t>(item)];
    return highlighted ? images.second : images.first;
}

// Places are fixed and items are not: after any move in the model, each place is given the picture
// of the item it now holds. The place at Dragged_ gets the highlighted one.
void TTestPanel::ShowPlaces() {
    for (std::size_t p = 0; p < Places_.size(); ++p) {
        const int item = Model_.ItemAt(p);
        Places_[p]->SetPicture(ItemPicture(item, static_cast<int>(p) == Dragged_));
        // Empty slots cannot be dragged and are not reached by Tab.
        Places_[p]->SetDraggable(item >= 0);
    }
    if (Model_.Kind() == akOrdering) LayOutColumn();
}

// Kind 6: a gap-free column, 1 pixel between items; the labels stay.
void TTestPanel::LayOutColumn() {
    // Items 20, 35 and 20 high get the tops 5, 26 and 62. The labels take the height of the item
    // beside them, which keeps the numbers centred on it.
    int top = 5;
    for (std::size_t p = 0; p < Places_.size(); ++p) {
        const QImage& picture = Places_[p]->Picture();
        Places_[p]->setGeometry(Places_[p]->x(), top, picture.width(), picture.height());
        Labels_[p]->setGeometry(Labels_[p]->x(), top, Labels_[p]->width(), picture.height());
        top += picture.height() + 1;
    }
    FitToControls();
}

void TTestPanel::PostAnswerNow() {
    // Posted and not sent, so the target acts after the present handler has returned; it may then
    // clear the panel without meeting a guard or deleting a control in mid-signal. The event queue
    // owns the event.
    QCoreApplication::postEvent(AnswerTarget_, new QEvent(static_cast<QEvent::Type>(AnswerNowEvent)));
}

void TTestPanel::RadioClicked(std::size_t option) {
    MoveChoice(option);
    PostAnswerNow();
}

void TTestPanel::BoxToggled(std::size_t option, bool ticked) {
    const TGuard guard(Idle_);
    Model_.SetTicked(option, ticked);
    ShowOption(option, ticked);
}

void TTestPanel::OptionPictureClicked(std::size_t option) {
    if (Model_.Kind() == akSingleChoice) {
        // setChecked emits no clicked signal, so RadioClicked is called directly and the answer is
        // posted once.
        Buttons_[option]->setChecked(true);
        RadioClicked(option);
    } else {
        // The toggled signal leads to BoxToggled, which updates the model and the picture.
        Buttons_[option]->toggle();
    }
}

void TTestPanel::DragPressed(TPictureControl* control) {
    // Only remembers the place; the drag starts with the first move, so a mere click highlights
    // nothing. Empty slots and pictures without a place start no drag.
    if (control->Place() >= 0 && Model_.ItemAt(static_cast<std::size_t>(control->Place())) >= 0)
        Pressed_ = control->Place();
}

void TTestPanel::DragMoved(QPoint panelPos) {
    if (Pressed_ < 0) return;
    const TGuard guard(Idle_);
    if (Dragged_ < 0) {
        Dragged_ = Pressed_;
        ShowPlaces();
    }
    // The position is in the panel's coordinates, like the geometry of the places. Gaps between
    // places match none, and the item stays where it was last.
    const auto target = std::find_if(Places_.begin(), Places_.end(),
                                     [&](TPictureControl* p) { return p->geometry().contains(panelPos); });
    if (target == Places_.end()) return;
    DragOver(static_cast<std::size_t>(target - Places_.begin()), panelPos.y() - (*target)->y());
}

void TTestPanel::DragOver(std::size_t target, int yInTarget) {
    const auto dragged = static_cast<std::size_t>(Dragged_);
    if (target == dragged || !Model_.AcceptsDrop(target)) return;
    // A tall item dragged down over a short one would swap straight back.
    const TPictureControl* from = Places_[dragged];
    const TPictureControl* to = Places_[target];
    // Take an item 20 high at 5 dragged onto one 60 high at 26. The swap waits until 40 pixels
    // into the target, at 66, which is where the dragged item's top will then be. Sooner, the
    // pointer would be over the tall item again and the next move would swap them back.
    if (from->y() < to->y() && yInTarget < to->height() - from->height()) return;
    Model_.Exchange(dragged, target);
    // The exchange is made at once and not at the release, so the drag goes on from the new place.
    Dragged_ = static_cast<int>(target);
    ShowPlaces();
}

void TTestPanel::DragEnded() {
    // Reset even when no drag began, so that later moves are ignored.
    Pressed_ = -1;
    if (Dragged_ < 0) return;
    const TGuard guard(Idle_);
    Dragged_ = -1;
    ShowPlaces();
}

void TTestPanel::MenuRequested(TPictureControl* control, QPoint globalPos) {
    // Only matching has a menu, so a right click in an ordering task ends here.
    if (!Menu_ || control->Place() < 0 || Model_.ItemAt(static_cast<std::size_t>(control->Place())) < 0) return;
    // popup returns before anything is chosen, so the place is kept here for CategoryChosen.
    MenuTarget_ = control->Place();
    Menu_->popup(globalPos);
}

// A moved item keeps the focus that it had.
void TTestPanel::CategoryChosen(int categoryNumber) {
    if (MenuTarget_ < 0) return;
    const TGuard guard(Idle_);
    const auto from = static_cast<std::size_t>(MenuTarget_);
    // The item is noted before the move, because afterwards its place is known only by searching
    // the model for it.
    const int item = Model_.ItemAt(from);
    const bool focused = Places_[from]->hasFocus();
    Model_.MoveToCategory(from, categoryNumber);
    ShowPlaces();
    for (std::size_t p = 0; p < Places_.size() && focused; ++p)
        if (Model_.ItemAt(p) == item) Places_[p]->setFocus();
}
