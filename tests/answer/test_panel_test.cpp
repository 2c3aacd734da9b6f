/*
 * Drives a real answer panel with simulated mouse and key events and checks what it shows, what
 * its model holds and what it posts. Each test gets a new scroll area, panel and target from init.
 * SetTask fills the panel, the events change the input, and IsCorrect judges it. A submitted
 * answer is a posted event, so the target counts it only once the event queue has run. Tests of
 * the full check call RunAnswerCheck with a fake host and read the feedback that a sink has
 * collected. Options and items are mostly looked up by value, not by a presumed position.
 */
#include "answer/answer_summary.h"
#include "answer/answer_verdict.h"
#include "answer/qt/answer_check.h"
#include "answer/qt/feedback_form.h"
#include "answer/qt/picture_control.h"
#include "answer/qt/show_answer_form.h"
#include "answer/qt/test_panel.h"
#include "formula/qt/view_formula.h"
#include "widgets/picture_button.h"
#include "platform/random.h"
#include "platform/text.h"
#include "stats/topic_counters.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTimer>
#include <QtTest>
#include <clocale>

using platform::Cp;

namespace {

// Counts the AnswerNow events the panel posts.
class TAnswerTarget : public QObject {
public:
    // The event is counted and still passed on, so that QObject's own handling goes on as usual.
    bool event(QEvent* e) override {
        if (e->type() == TTestPanel::AnswerNowEvent) ++Posted;
        return QObject::event(e);
    }
    int Posted = 0;
};

// The surroundings that RunAnswerCheck needs, with a fixed mathematics version and topic. Calls
// that report something are noted in public fields, where a test reads the consequences of a
// verdict.
class TFakeHost : public IAnswerHost {
public:
    // Three topics make index 1, which TopicIndex returns, a valid one. In an empty table a
    // verdict would be dropped and reading the counter would throw.
    TFakeHost() { Counters_.Resize(3); }
    QWidget* HostWindow() override { return nullptr; }
    bool ExamMode() const override { return Exam; }
    std::string VersionText() const override { return Cp("240|Математика"); }
    TTopicCounters& Counters() override { return Counters_; }
    int TopicIndex() const override { return 1; }
    void EnableAnswering(bool on) override { AnsweringEnabled = on; }
    void ShowSolutionTab() override { ++SolutionShown; }
    void ExamVerdict(const std::string& word) override { ExamWords.push_back(word); }
    void ShowGeneralError(const std::string& message) override { Errors.push_back(message); }

    bool Exam = false;
    bool AnsweringEnabled = true;
    int SolutionShown = 0;
    std::vector<std::string> ExamWords, Errors;
    TTopicCounters Counters_;
};

// The texts are converted by Cp but the values are not, so values here are kept to ASCII.
TEngineAnswer Records(const std::vector<std::pair<std::string, std::string>>& records) {
    TEngineAnswer answers;
    for (const auto& [text, value] : records) answers.Answers.push_back({Cp(text), value});
    return answers;
}

// Goes from a place to its item and from there to the record holding the value. An empty place
// gives a negative item, which has to be ruled out before it is used as an index. The first match
// wins when values repeat; with no match the result is the place count, which is no valid place.
std::size_t PlaceOfValue(const TTestPanel& panel, const std::string& value) {
    const TAnswerModel& model = panel.Model();
    for (std::size_t p = 0; p < model.PlaceCount(); ++p)
        if (model.ItemAt(p) >= 0 && model.Answers().Answers[model.ItemRecord(model.ItemAt(p))].Value == value) return p;
    return model.PlaceCount();
}

// The record index is also the index of the option's button and picture. Without a match the
// result is the number of records.
std::size_t OptionOfValue(const TTestPanel& panel, const std::string& value) {
    const auto& records = panel.Model().Answers().Answers;
    for (std::size_t j = 0; j < records.size(); ++j)
        if (records[j].Value == value) return j;
    return records.size();
}

// Presses on one place, moves over another and lets go, as a learner drags.
void Drag(TTestPanel& panel, std::size_t from, std::size_t to) {
    TPictureControl* source = panel.PlaceControl(from);
    // Simulated mouse positions are relative to the widget that receives them, so the target's
    // centre is shifted by the source's position. With the source at (30, 40) and the target's
    // centre at (80, 120), the pointer goes to (50, 80).
    const QPoint over = panel.PlaceControl(to)->geometry().center() - source->pos();
    QTest::mousePress(source, Qt::LeftButton, {}, source->rect().center());
    QTest::mouseMove(source, over);
    // The release also goes to the source, as Qt sends the events of a held button to the widget
    // that was pressed.
    QTest::mouseRelease(source, Qt::LeftButton, {}, over);
}

// Fields are cleared first, so that a second call replaces the text instead of adding to it. There
// must be at least as many fields as texts.
void Type(TTestPanel& panel, const std::vector<QString>& texts) {
    for (std::size_t i = 0; i < texts.size(); ++i) {
        panel.EntryFields()[i]->clear();
        QTest::keyClicks(panel.EntryFields()[i], texts[i]);
    }
}

// A long answer text: many words of one line.
std::string LongText(int words) {
    std::string text;
    for (int k = 0; k < words; ++k) text += (k ? " " : "") + std::string("слово");
    return text;
}

// The right edge of the panel's pictures, in the panel.
int PicturesRight(const TTestPanel& panel) {
    // The right edge of a QRect is x + width - 1, so a picture that just fills a width of 500
    // gives 499, and "less than the viewport width" means that it fits. Without pictures the
    // result is 0.
    int right = 0;
    for (const TPictureControl* picture : panel.findChildren<TPictureControl*>())
        right = std::max(right, picture->geometry().right());
    return right;
}

// The dark pixels of a picture, cut to their bounds: what a reader sees
// whatever the colours and the background.
QImage Ink(const QImage& picture) {
    // Joining the empty rectangle with the first dark pixel gives that pixel's rectangle, and
    // later ones enlarge it. With no dark pixel it stays empty and the result is a null image.
    QRect bounds;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < 128) bounds |= QRect(x, y, 1, 1);
    // A new QImage is not initialised, so the loop sets both dark and light pixels. Grey 127
    // counts as ink and 128 does not.
    QImage ink(bounds.size(), QImage::Format_Mono);
    for (int y = 0; y < bounds.height(); ++y)
        for (int x = 0; x < bounds.width(); ++x)
            ink.setPixel(x, y, qGray(picture.pixel(bounds.x() + x, bounds.y() + y)) < 128 ? 1 : 0);
    return ink;
}

} // namespace

// Qt Test runs the private slots as tests, with init and cleanup round each one and round each
// data row. A slot ending in _data is no test itself: it supplies the rows for the slot of the
// same name without the ending. Tests must not rely on widgets of an earlier one.
class TestPanelTest : public QObject {
    Q_OBJECT

    QScrollArea* Area = nullptr;
    TAnswerTarget* Target = nullptr;
    TTestPanel* Panel = nullptr;
    // What the feedback sink has received since init. An empty list therefore means that the test
    // has caused no feedback so far.
    std::vector<TFeedback> Feedback;

private slots:
    void initTestCase() {
        // Set once for the whole run. The lambda writes to the member of this object, which lives
        // until the run ends.
        SetFeedbackSink([this](TFeedback f) { Feedback.push_back(f); });
        // Fixing the seed makes runs repeatable. It is done once and not before each test, so the
        // order a test sees may depend on the tests run before it.
        platform::FixRandomSeed(11);
    }

    void init() {
        Area = new QScrollArea;
        Target = new TAnswerTarget;
        Panel = new TTestPanel(Area, Target);
        Area->resize(800, 500);
        // The checks of visibility, focus and viewport size need a shown window.
        Area->show();
        Feedback.clear();
    }

    // The area goes before the target, so that the target outlives the panel that posts to it.
    void cleanup() {
        delete Area;
        delete Target;
    }

    // The rows share the expected values 1/3 and 2. 0,333 is close enough to 1/3 and 0,3 is not;
    // comma and point are both taken. A sum accepts its two values exchanged, while the pair 2 and
    // 1/3 in the wrong order is refused.
    void typedKinds_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<bool>("right");
        QTest::newRow("values right") << int(akValues) << QStringList{"0,333", "2"} << true;
        QTest::newRow("values wrong") << int(akValues) << QStringList{"0,3", "2"} << false;
        QTest::newRow("sum right") << int(akSum) << QStringList{"2", "0.333"} << true;
        QTest::newRow("sum wrong") << int(akSum) << QStringList{"2", "1"} << false;
        QTest::newRow("pairs right") << int(akPairs) << QStringList{"#<1/3>#", "2"} << true;
        QTest::newRow("pairs wrong") << int(akPairs) << QStringList{"2", "#<1/3>#"} << false;
        QTest::newRow("values with the point") << int(akValues) << QStringList{"0.333", "2"} << true;
    }

    // The judging runs in the learners' locale, whose separator is ",".
    void runsInTheLocaleOfTheEnvironment() {
        // The separator is checked only when LC_ALL asks for a Russian locale; under another one
        // the test passes without a comparison.
        const QByteArray wanted = qgetenv("LC_ALL");
        if (wanted.startsWith("ru_RU")) QCOMPARE(std::localeconv()->decimal_point[0], ',');
    }

    // The rows vary the sign, the decimal separator and the spaces round them. Each has to be read
    // as -2.5.
    void typedMinusSigns_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("hyphen-minus") << QStringLiteral("-2,5");
        QTest::newRow("minus sign") << QString::fromUtf8("\u22122,5");
        QTest::newRow("en dash") << QString::fromUtf8("\u20132.5");
        QTest::newRow("pasted with spaces") << QString::fromUtf8(" \u2212 2.5 ");
    }

    void typedMinusSigns() {
        QFETCH(QString, typed);
        Panel->SetTask(Records({{"x =", "-2.5"}}), akValues);
        Panel->EntryFields()[0]->insert(typed); // as pasted
        QVERIFY(Panel->IsCorrect(true));
    }

    void typedKinds() {
        QFETCH(int, kind);
        QFETCH(QStringList, typed);
        QFETCH(bool, right);
        Panel->SetTask(Records({{"x =", "#<1/3>#"}, {"y =", "2"}}), kind);
        QCOMPARE(Panel->EntryFields().size(), std::size_t(2));
        Type(*Panel, {typed[0], typed[1]});
        QCOMPARE(Panel->IsCorrect(true), right);
        // Return in the last field posts the answer, right or wrong. The count of exactly 1 also
        // shows that typing alone has posted nothing.
        QTest::keyClick(Panel->EntryFields()[1], Qt::Key_Return);
        // Posted events wait in the queue, so without this call the count would still be 0.
        QCoreApplication::processEvents();
        QCOMPARE(Target->Posted, 1);
    }

    // Enter fills the fields in turn and answers from the last one.
    void enterMovesThroughTheFields() {
        Panel->SetTask(Records({{"x =", "1"}, {"y =", "2"}, {"z =", "3"}}), akValues);
        // A widget gets the keyboard focus only in an active window, so the focus checks below
        // depend on the activation.
        Area->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Area));
        const auto& fields = Panel->EntryFields();
        fields[0]->setFocus();
        for (std::size_t i = 0; i < 2; ++i) {
            QTest::keyClick(fields[i], Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), fields[i + 1]);
        }
        // The queue is run before the check, so that an answer posted too early would show in the
        // count.
        QCoreApplication::processEvents();
        QCOMPARE(Target->Posted, 0);
        QTest::keyClick(fields[2], Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(Target->Posted, 1);
    }

    // The fields stand in one column, their text at the panel's size.
    void entryFieldsAtPanelSize_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("14") << 14;
        QTest::newRow("28") << 28;
    }
    void entryFieldsAtPanelSize() {
        QFETCH(int, size);
        Panel->SetFontSize(size);
        // The prompts differ greatly in length, so equal x positions show that a field does not
        // simply follow its own prompt.
        Panel->SetTask(Records({{"x =", "1"}, {"длинная подпись поля =", "2"}}), akValues);
        const auto& fields = Panel->EntryFields();
        QCOMPARE(fields[0]->x(), fields[1]->x());
        for (QLineEdit* field : fields) {
            QCOMPARE(field->font().pointSize(), size);
            QVERIFY(field->height() >= QFontMetrics(field->font()).height());
        }
        // The second field must begin no higher than the first one's bottom edge, so larger text
        // cannot make them overlap.
        QVERIFY(fields[1]->y() >= fields[0]->geometry().bottom());
    }

    // Enter makes a new line in an essay; Ctrl+Enter submits it.
    void essayTakesLines() {
        Panel->SetTask(Records({{"Сочинение:", ""}}), akUnchecked);
        // An essay gets a text area of its own kind, listed in EssayFields, and no single-line
        // entry.
        QVERIFY(Panel->EntryFields().empty());
        QCOMPARE(Panel->EssayFields().size(), std::size_t(1));
        QPlainTextEdit* essay = Panel->EssayFields()[0];
        QTest::keyClicks(essay, QStringLiteral("First line"));
        QTest::keyClick(essay, Qt::Key_Return);
        QTest::keyClicks(essay, QStringLiteral("second"));
        QCoreApplication::processEvents();
        QCOMPARE(Target->Posted, 0);
        // The model holds the line break as a plain \n; the change to \r\n comes later, in the
        // summary text.
        QCOMPARE(Panel->Model().Input().Entries[0], std::string("First line\nsecond"));
        QVERIFY(!NeedsPreview(Panel->Model()));
        QTest::keyClick(essay, Qt::Key_Return, Qt::ControlModifier);
        QCoreApplication::processEvents();
        QCOMPARE(Target->Posted, 1);
        QVERIFY(Panel->IsCorrect(false));
        // A new font size rebuilds the controls, so the text area is fetched from the panel again
        // instead of through the earlier pointer.
        Panel->SetFontSize(20);
        QCOMPARE(Panel->EssayFields()[0]->toPlainText(), QStringLiteral("First line\nsecond"));
    }

    // The count under the essay follows the typing and survives a rebuild.
    void essayCountsItsWords() {
        Panel->SetTask(Records({{"Сочинение:", ""}}), akUnchecked);
        QCOMPARE(Panel->WordCounts().size(), std::size_t(1));
        QLabel* count = Panel->WordCounts()[0];
        QPlainTextEdit* essay = Panel->EssayFields()[0];
        QCOMPARE(count->text(), QStringLiteral("Слов: 0 (нужно не менее 150)"));
        QVERIFY(count->geometry().top() > essay->geometry().bottom());
        // Key clicks take Latin letters only; Cyrillic comes in as pasted.
        essay->insertPlainText(QStringLiteral("Кто-то написал 150 слов — "));
        // Three words count: "Кто-то", "написал" and "слов". The number and the dash do not.
        QCOMPARE(count->text(), QStringLiteral("Слов: 3 (нужно не менее 150)"));
        QTest::keyClick(essay, Qt::Key_Return);
        QTest::keyClicks(essay, QStringLiteral("or not-"));
        // "or" and "not-" bring the count to 5. Taking the hyphen away leaves "not" a word, and
        // the 7 typed after it is a number, so the count stays at 5 below.
        QCOMPARE(count->text(), QStringLiteral("Слов: 5 (нужно не менее 150)"));
        QTest::keyClick(essay, Qt::Key_Backspace);
        QTest::keyClicks(essay, QStringLiteral(" 7"));
        QCOMPARE(count->text(), QStringLiteral("Слов: 5 (нужно не менее 150)"));
        essay->setPlainText(QStringLiteral("слово ").repeated(150));
        QCOMPARE(count->text(), QStringLiteral("Слов: 150 (нужно не менее 150)"));
        // The label is also replaced by the rebuild, hence the new lookup in the next line.
        Panel->SetFontSize(20);
        QCOMPARE(Panel->WordCounts()[0]->text(), QStringLiteral("Слов: 150 (нужно не менее 150)"));
        QVERIFY(Panel->WordCounts()[0]->isVisible());
        Panel->SetTask(Records({{"x =", "2"}}), akValues);
        QVERIFY(Panel->WordCounts().empty());
    }

    // The arrow keys move the choice without submitting it; Enter submits.
    void choicesByKeys() {
        Area->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Area));
        Panel->SetTask(Records({{"один", "0"}, {"два", "1"}, {"три", "0"}}), akSingleChoice);
        Panel->FocusFirstEntry();
        QAbstractButton* first = Panel->OptionButtons()[0];
        QVERIFY(first->hasFocus());
        QTest::keyClick(first, Qt::Key_Return); // nothing chosen yet
        // With nothing chosen, Up on the first option chooses that option and does not wrap to the
        // last one.
        QTest::keyClick(first, Qt::Key_Up);
        QCOMPARE(Panel->Model().Input().Selected, 0);
        // Three Down keys from option 0 go to 1, then 2, and then stay at 2, as the choice stops
        // at the end. The focus moves with the choice, so the later keys go to the focused widget.
        QTest::keyClick(first, Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCoreApplication::processEvents();
        // This also covers the Return pressed at the start, when nothing was chosen: it must not
        // submit.
        QCOMPARE(Target->Posted, 0);
        QCOMPARE(Panel->Model().Input().Selected, 2);
        QVERIFY(Panel->OptionButtons()[2]->isChecked() && Panel->OptionButtons()[2]->hasFocus());
        QTest::keyClick(Panel->OptionButtons()[2], Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(Target->Posted, 1);

        Panel->SetTask(Records({{"один", "1"}, {"два", "0"}}), akMultipleChoice);
        Panel->FocusFirstEntry();
        QTest::keyClick(Panel->OptionButtons()[0], Qt::Key_Space);
        QVERIFY(Panel->Model().Input().Ticked[0]);
        // The Enter key of the numeric keypad has its own key code, apart from Return. It must
        // submit too, which takes the count from 1 to 2.
        QTest::keyClick(Panel->OptionButtons()[0], Qt::Key_Enter, Qt::KeypadModifier);
        QCoreApplication::processEvents();
        QCOMPARE(Target->Posted, 2);
    }

    void singleChoicePostsTheAnswer() {
        Panel->SetTask(Records({{"один", "0"}, {"два", "1"}, {"три", "0"}}), akSingleChoice);
        const std::size_t right = OptionOfValue(*Panel, "1");
        // The next option, counted round, is a wrong one wherever the right one stands: with the
        // right one at 2 this clicks 0. In a single choice a mouse click submits at once, unlike
        // the arrow keys.
        QTest::mouseClick(Panel->OptionButtons()[(right + 1) % 3], Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(Target->Posted, 1);
        QVERIFY(!Panel->IsCorrect(true));
        // A click on an option's picture must do the same as one on its button: choose the option
        // and post the answer.
        QTest::mouseClick(Panel->OptionPictures()[right], Qt::LeftButton);
        QCoreApplication::processEvents();
        QCOMPARE(Target->Posted, 2);
        QVERIFY(Panel->OptionButtons()[right]->isChecked());
        QVERIFY(Panel->IsCorrect(true));
    }

    void wideOptionsAreStacked() {
        // Two long options do not share a row, so they stand below each other at the same x. The
        // short ones further down stand side by side at the same y.
        Panel->SetTask(Records({{"длинный вариант ответа номер один", "1"}, {"ещё один длинный вариант", "0"}}),
                       akMultipleChoice);
        QCOMPARE(Panel->OptionPictures()[0]->x(), 30);
        QCOMPARE(Panel->OptionPictures()[1]->x(), 30);
        QVERIFY(Panel->OptionPictures()[1]->y() > Panel->OptionPictures()[0]->y());
        Panel->SetTask(Records({{"1", "1"}, {"2", "0"}}), akMultipleChoice);
        QCOMPARE(Panel->OptionPictures()[0]->y(), Panel->OptionPictures()[1]->y());
        QVERIFY(Panel->OptionPictures()[1]->x() > Panel->OptionPictures()[0]->x());
    }

    void multipleChoiceByBoxesAndPictures() {
        Panel->SetTask(Records({{"один", "1"}, {"два", "0"}, {"три", "1"}}), akMultipleChoice);
        const std::size_t wrong = OptionOfValue(*Panel, "0");
        // The pictures of the two right options are clicked, which must tick their boxes. The
        // wrong option is then ticked through the box itself, and that one extra tick spoils the
        // answer.
        for (std::size_t j = 0; j < 3; ++j)
            if (j != wrong) QTest::mouseClick(Panel->OptionPictures()[j], Qt::LeftButton);
        QVERIFY(Panel->IsCorrect(true));
        QTest::mouseClick(Panel->OptionButtons()[wrong], Qt::LeftButton);
        QVERIFY(!Panel->IsCorrect(true));
        QCOMPARE(Target->Posted, 0);
    }

    void orderingByDragging() {
        Panel->SetTask(Records({{"первый", "1"}, {"второй", "2"}, {"третий", "3"}, {"четвёртый", "4"}}), akOrdering);
        const int labelTop = Panel->PositionLabels()[0]->y();
        // Sorts by selection: round p brings the item with the value p + 1 to place p. The places
        // before p are already right, so the item is found at p or later, and the drag upwards
        // leaves the finished places alone. An item that already stands at p is not dragged.
        for (std::size_t p = 0; p < 4; ++p) {
            const std::size_t from = PlaceOfValue(*Panel, std::to_string(p + 1));
            if (from != p) Drag(*Panel, from, p);
        }
        QVERIFY(Panel->IsCorrect(true));
        QCOMPARE(Panel->PositionLabels()[0]->text(), QString("1"));
        // The label's position is compared with the one before the dragging, as moving items must
        // not shift the numbers.
        QCOMPARE(Panel->PositionLabels()[0]->y(), labelTop);
        // The bottom of a QRect is its last row, so + 2 means a gap of one pixel: a picture in
        // rows 10 to 29 is followed by one starting at 31.
        for (std::size_t p = 1; p < 4; ++p)
            QCOMPARE(Panel->PlaceControl(p)->y(), Panel->PlaceControl(p - 1)->geometry().bottom() + 2);
        Drag(*Panel, 0, 1);
        QVERIFY(!Panel->IsCorrect(true));
    }

    // Ordering by keys: Ctrl+Up and Ctrl+Down move the focused item, the
    // focus going with it; Enter submits.
    void orderingByKeys() {
        Area->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Area));
        Panel->SetTask(Records({{"первый", "1"}, {"второй", "2"}, {"третий", "3"}}), akOrdering);
        Panel->FocusFirstEntry();
        QVERIFY(Panel->PlaceControl(0)->hasFocus());
        for (std::size_t p = 0; p < 3; ++p) {
            std::size_t from = PlaceOfValue(*Panel, std::to_string(p + 1));
            Panel->PlaceControl(from)->setFocus();
            // Each key press moves the item up by one place, from 2 to 0 in two presses. The focus
            // travels with the item, so the next key must go to the focused widget and not to the
            // control where the item began. An item already in place gets no key.
            for (; from > p; --from) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up, Qt::ControlModifier);
            QCOMPARE(QApplication::focusWidget(), Panel->PlaceControl(p));
        }
        QVERIFY(Panel->IsCorrect(true));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up); // only the focus moves
        QVERIFY(Panel->IsCorrect(true));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCoreApplication::processEvents();
        QCOMPARE(Target->Posted, 1);
    }

    // The answer area follows the keys: an item the arrows reach and the
    // caret of an essay stay in view of a small area.
    void focusStaysInView() {
        // The area is made too low for eight items or twelve essay lines, so that staying in view
        // requires scrolling.
        Area->resize(500, 140);
        Area->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Area));
        // Maps a part of the control into the viewport, which takes the current scroll position
        // into account. The whole part must lie inside, so a half-hidden item fails.
        const auto inView = [this](QWidget* control, QRect part) {
            const QRect shown(control->mapTo(Area->viewport(), part.topLeft()), part.size());
            return Area->viewport()->rect().contains(shown);
        };
        std::vector<std::pair<std::string, std::string>> items;
        for (int i = 1; i <= 8; ++i) items.push_back({"пункт " + std::to_string(i), std::to_string(i)});
        Panel->SetTask(Records(items), akOrdering);
        Panel->FocusFirstEntry();
        // Seven steps lead from place 0 to place 7, the last of the eight. The check runs after
        // each step, so a single late scroll is noticed.
        for (int step = 0; step < 7; ++step) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QWidget* focused = QApplication::focusWidget();
            QVERIFY(inView(focused, focused->rect()));
        }
        QCOMPARE(QApplication::focusWidget(), Panel->PlaceControl(7));
        Panel->SetTask(Records({{"Сочинение:", ""}}), akUnchecked);
        Panel->FocusFirstEntry();
        QPlainTextEdit* essay = Panel->EssayFields()[0];
        for (int line = 0; line < 12; ++line) {
            QTest::keyClicks(essay, QStringLiteral("line"));
            QTest::keyClick(essay, Qt::Key_Return);
            // The caret's rectangle is given relative to the text area's own viewport, so that
            // widget and not the text area is mapped.
            QVERIFY(inView(essay->viewport(), essay->cursorRect()));
        }
    }

    // The kept verdict stays whole when the typed answer is no formula the
    // view can take (a word answer with a bracket in the Russian edition).
    void keptVerdictAfterAnEntryThatIsNoFormula() {
        const auto keptHeight = [this](const QString& typed) {
            Panel->SetTask(Records({{"Ответ:", "слово"}}), akValues);
            QLineEdit* field = Panel->EntryFields()[0];
            // Setting the text from code does not raise textEdited, so the next line emits it, to
            // let the panel take the entry as the learner's.
            field->setText(typed);
            emit field->textEdited(typed); // as typed: Cyrillic cannot be key-clicked
            Panel->ShowText(VerdictSummary(Panel->Model(), TOutcome::Wrong));
            // ShowText has replaced the task by now, so the picture found here is that of the kept
            // verdict.
            return Panel->findChild<TPictureControl*>()->Picture().height();
        };
        // The word alone gives the height of a whole verdict. If the bracket, or the comma in the
        // next line, broke off the drawing, the picture would have another height.
        QCOMPARE(keptHeight(QStringLiteral("слово(")), keptHeight(QStringLiteral("слово")));
        QCOMPARE(keptHeight(QStringLiteral("а,б")), keptHeight(QStringLiteral("слово")));
    }

    // The kept verdict has its colour whatever the answer before it: blue
    // for a right one, red for a wrong one, also after options in plain
    // words and after an essay.
    void keptVerdictInItsColour() {
        // Looks for one pixel of exactly this colour. The blended edges of letters do not match,
        // but one pixel in the full colour is enough. The picture is converted first, so that its
        // pixels compare directly with the values from qRgb.
        const auto shows = [this](QRgb colour) {
            const QImage kept = Panel->findChild<TPictureControl*>()->Picture().convertToFormat(QImage::Format_RGB32);
            for (int y = 0; y < kept.height(); ++y)
                for (int x = 0; x < kept.width(); ++x)
                    if (kept.pixel(x, y) == colour) return true;
            return false;
        };
        const QRgb red = qRgb(255, 0, 0), blue = qRgb(0, 0, 255);
        // The outcome is passed in and not judged, so both colours can be asked for after the same
        // answer. Four kinds of task follow each other in the same panel, which also shows that
        // nothing of the former kind's colours is left over.
        for (bool right : {false, true}) {
            Panel->SetTask(Records({{"один", "1"}, {"два", "0"}}), akSingleChoice);
            Panel->OptionButtons()[0]->click();
            Panel->ShowText(VerdictSummary(Panel->Model(), right ? TOutcome::Right : TOutcome::Wrong));
            QVERIFY2(shows(right ? blue : red), "options");
            Panel->SetTask(Records({{"Сочинение:", ""}}), akUnchecked);
            QTest::keyClicks(Panel->EssayFields()[0], QStringLiteral("text"));
            Panel->ShowText(VerdictSummary(Panel->Model(), right ? TOutcome::Right : TOutcome::Wrong));
            QVERIFY2(shows(right ? blue : red), "essay");
            Panel->SetTask(Records({{"1", "1"}, {"2", "2"}}), akOrdering);
            Panel->ShowText(VerdictSummary(Panel->Model(), right ? TOutcome::Right : TOutcome::Wrong));
            QVERIFY2(shows(right ? blue : red), "ordering");
            Panel->SetTask(Records({{"$<x>$", "2"}}), akValues);
            Type(*Panel, {QStringLiteral("2")});
            Panel->ShowText(VerdictSummary(Panel->Model(), right ? TOutcome::Right : TOutcome::Wrong));
            QVERIFY2(shows(right ? blue : red), "value");
        }
    }

    // Matching by keys: Space opens the category menu of the focused item.
    void matchingByKeys() {
        Area->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Area));
        Panel->SetTask(Records({{"Гласные10", "1"}, {"Согласные10", "2"}, {"а11", "1"}, {"б11", "2"}}), akMatching);
        const TAnswerModel& model = Panel->Model();
        // Each round places one item. Places below the item count are the left column and the
        // later ones are slots under the categories, so the check at the end of a round shows that
        // the focus went with the item.
        for (int k = 0; k < 2; ++k) {
            Panel->FocusFirstEntry(); // the first item still in the left column
            auto* item = qobject_cast<TPictureControl*>(QApplication::focusWidget());
            QVERIFY(item && item->Place() < int(model.ItemCount()));
            const int value = model.Answers().Answers[model.ItemRecord(model.ItemAt(std::size_t(item->Place())))].Value == "1" ? 1 : 2;
            QTest::keyClick(item, Qt::Key_Space);
            QVERIFY(Panel->CategoryMenu()->isVisible());
            // The menu lists the categories in the order they are shown in, which need not be 1,
            // 2. With category 2 shown first, an item of category 1 needs the second action.
            QAction* chosen = Panel->CategoryMenu()->actions()[model.Categories()[0].Number == value ? 0 : 1];
            // An open popup takes the mouse and keys for itself, so it is hidden before the action
            // is triggered directly.
            Panel->CategoryMenu()->hide();
            chosen->trigger();
            auto* moved = qobject_cast<TPictureControl*>(QApplication::focusWidget());
            QVERIFY(moved && moved->Place() >= int(model.ItemCount()));
        }
        QVERIFY(Panel->IsCorrect(true));
    }

    void matchingByDraggingAndMenu() {
        Panel->SetTask(Records({{"Гласные10", "1"}, {"Согласные10", "2"}, {"а11", "1"}, {"б11", "2"}, {"о11", "1"}}),
                       akMatching);
        const TAnswerModel& model = Panel->Model();
        QCOMPARE(model.ItemCount(), std::size_t(3));
        // Gives the column in which a category number is shown. The tests go through it, as
        // category 1 may stand in the first column or in the second.
        auto column = [&](int number) { return model.Categories()[0].Number == number ? 0u : 1u; };
        const std::size_t b = PlaceOfValue(*Panel, "2");
        Drag(*Panel, b, model.SlotPlace(column(2), 0));
        QCOMPARE(PlaceOfValue(*Panel, "2"), model.SlotPlace(column(2), 0));
        // Once its item has been dragged off, the left place stays empty and reports -1; the other
        // items do not move up.
        QCOMPARE(model.ItemAt(b), -1);

        // A drop on a filled slot is refused.
        const std::size_t vowel = PlaceOfValue(*Panel, "1");
        Drag(*Panel, vowel, model.SlotPlace(column(2), 0));
        QCOMPARE(PlaceOfValue(*Panel, "2"), model.SlotPlace(column(2), 0));

        // The category menu moves the vowels into the first free slots.
        QTest::mouseClick(Panel->PlaceControl(model.SlotPlace(column(1), 0)), Qt::RightButton);
        // The slot clicked is still empty, and a right click on an empty place must not open the
        // menu.
        QVERIFY(!Panel->CategoryMenu()->isVisible());
        for (std::size_t place = 0; place < model.ItemCount(); ++place) {
            // The place the consonant was dragged from is empty and has no item to move.
            if (model.ItemAt(place) < 0) continue;
            QTest::mouseClick(Panel->PlaceControl(place), Qt::RightButton);
            QVERIFY(Panel->CategoryMenu()->isVisible());
            QAction* vowels = Panel->CategoryMenu()->actions()[column(1)];
            QCOMPARE(vowels->text(), QString::fromUtf8("Гласные"));
            Panel->CategoryMenu()->hide();
            vowels->trigger();
        }
        QVERIFY(Panel->IsCorrect(true));
        // Taking one vowel back to the empty place on the left leaves the matching incomplete, and
        // incomplete counts as wrong.
        Drag(*Panel, model.SlotPlace(column(1), 0), b);
        QVERIFY(!Panel->IsCorrect(true));
    }

    void verdictsHaveTheirConsequences() {
        TFakeHost host;
        Panel->SetTask(Records({{"x =", "2"}}), akValues);
        Type(*Panel, {"2"});
        // A right answer is counted for topic 1, clears the panel and ends answering, and the
        // solution tab stays closed.
        RunAnswerCheck(*Panel, host);
        QCOMPARE(Feedback, std::vector<TFeedback>{TFeedback::Right});
        QCOMPARE(host.Counters()[1].Right, 1);
        QCOMPARE(Panel->Kind(), ModeCleared);
        QVERIFY(!host.AnsweringEnabled);
        QCOMPARE(host.SolutionShown, 0);

        Panel->SetTask(Records({{"x =", "2"}}), akValues);
        Type(*Panel, {"3"});
        RunAnswerCheck(*Panel, host);
        QCOMPARE(Feedback.back(), TFeedback::Wrong);
        QCOMPARE(host.Counters()[1].Wrong, 1);
        // A wrong answer does open the solution, in contrast to the right one before.
        QCOMPARE(host.SolutionShown, 1);

        host.Exam = true;
        Panel->SetTask(Records({{"x =", "2"}}), akValues);
        Type(*Panel, {"3"});
        RunAnswerCheck(*Panel, host);
        // In the exam the learner is told only that the answer was accepted. The training counter
        // stays at 1, and the verdict goes to the host as a word.
        QCOMPARE(Feedback.back(), TFeedback::Accepted);
        QCOMPARE(host.Counters()[1].Wrong, 1);
        QCOMPARE(host.ExamWords.back(), Cp("неверно"));
    }

    // An essay is not judged: kept, counted neither way, its plan and
    // criteria shown; in the exam it earns no points.
    void anEssayIsKeptNotJudged() {
        TFakeHost host;
        // The same host serves both rounds, so the count of shown solutions grows from 1 to 2: the
        // tab opens in the exam as well. The sum of right and wrong staying 0 shows that neither
        // side was counted.
        for (bool exam : {false, true}) {
            host.Exam = exam;
            Panel->SetTask(Records({{"Сочинение:", ""}}), akUnchecked);
            QTest::keyClicks(Panel->EssayFields()[0], QStringLiteral("Two sentences. Or so."));
            RunAnswerCheck(*Panel, host);
            QCOMPARE(Feedback.back(), exam ? TFeedback::Accepted : TFeedback::Kept);
            QCOMPARE(host.Counters()[1].Right + host.Counters()[1].Wrong, 0);
            QCOMPARE(host.SolutionShown, exam ? 2 : 1);
            QCOMPARE(host.ExamWords.back(), Cp("не проверено"));
        }
    }

    void inputErrorKeepsTheEntries() {
        TFakeHost host;
        Panel->SetTask(Records({{"x =", "2"}}), akValues);
        // 1/0 has no value to compare, so it leads to a warning and not to a wrong answer. The
        // entry stays, answering stays enabled and nothing is counted, so the learner can correct
        // it.
        Type(*Panel, {"1/0"});
        RunAnswerCheck(*Panel, host);
        QCOMPARE(Feedback, std::vector<TFeedback>{TFeedback::Warning});
        QCOMPARE(Panel->EntryFields()[0]->text(), QString("1/0"));
        QVERIFY(host.AnsweringEnabled);
        QCOMPARE(host.Counters()[1].Right + host.Counters()[1].Wrong, 0);
    }

    void cancelledPreviewChangesNothing() {
        TFakeHost host;
        Panel->SetTask(Records({{"x =", "-2/3"}}), akValues);
        Type(*Panel, {"-2/3"});
        bool previewed = false;
        // The preview is modal, and RunAnswerCheck returns only after it is closed. The timer
        // therefore has to be started beforehand; it fires inside the dialog's own event loop and
        // presses Cancel there. The flag records that the window was really the preview, since the
        // checks on unchanged state would also hold if none had appeared.
        QTimer::singleShot(100, [&] {
            auto* preview = qobject_cast<TShowAnswerForm*>(QApplication::activeModalWidget());
            previewed = preview != nullptr;
            if (preview) preview->findChild<TPictureButton*>("ButtonCancel")->Click();
        });
        RunAnswerCheck(*Panel, host);
        QVERIFY(previewed);
        QVERIFY(Feedback.empty());
        QCOMPARE(Panel->Kind(), int(akValues));
        QCOMPARE(Panel->EntryFields()[0]->text(), QString("-2/3"));
        QCOMPARE(host.Counters()[1].Right + host.Counters()[1].Wrong, 0);

        // Escape must cancel just as the button does. The entry typed at the start is used again,
        // so this round and the next depend on the cancelling having left it in place.
        QTimer::singleShot(100, [] {
            if (auto* preview = QApplication::activeModalWidget()) QTest::keyClick(preview, Qt::Key_Escape);
        });
        RunAnswerCheck(*Panel, host);
        QVERIFY(Feedback.empty());

        // Return accepts the preview, and only now is the answer judged, giving the first feedback
        // of the test.
        QTimer::singleShot(100, [] {
            if (auto* preview = QApplication::activeModalWidget()) QTest::keyClick(preview, Qt::Key_Return);
        });
        RunAnswerCheck(*Panel, host);
        QCOMPARE(Feedback, std::vector<TFeedback>{TFeedback::Right});
    }

    void fontSizeChangeKeepsTheInput() {
        Panel->SetTask(Records({{"x =", "1"}, {"y =", "2"}}), akValues);
        Type(*Panel, {"7", "8"});
        // The rebuild has to bring back both the text shown in the fields and the entries held by
        // the model, so one of each is checked.
        Panel->SetFontSize(20);
        QCOMPARE(Panel->EntryFields()[1]->text(), QString("8"));
        QCOMPARE(Panel->Model().Input().Entries[0], std::string("7"));

        Panel->SetFontSize(14);
        Panel->SetTask(Records({{"один", "0"}, {"два", "1"}}), akSingleChoice);
        QTest::mouseClick(Panel->OptionButtons()[1], Qt::LeftButton);
        // The click has posted an answer. It is delivered before the count is noted, so that a
        // further event can only come from the change of size: restoring the choice must not
        // submit it again.
        QCoreApplication::processEvents();
        const int posted = Target->Posted;
        // The texts are copied before the change, to show that the rebuild keeps the order of the
        // options instead of drawing a new one.
        const std::vector<std::string> order = {Panel->Model().Answers().Answers[0].Text,
                                                Panel->Model().Answers().Answers[1].Text};
        Panel->SetFontSize(22);
        QCoreApplication::processEvents();
        QVERIFY(Panel->OptionButtons()[1]->isChecked());
        QCOMPARE(Target->Posted, posted);
        QCOMPARE(Panel->Model().Answers().Answers[0].Text, order[0]);

        Panel->SetTask(Records({{"Гласные10", "1"}, {"а11", "1"}, {"б11", "2"}}), akMatching);
        // The item goes into the second slot of the first column, with the slot above left free.
        // This gap must survive too, as the saved inputs are compared as a whole.
        Drag(*Panel, 0, Panel->Model().SlotPlace(0, 1));
        const TAnswerInput placed = Panel->SaveInput();
        Panel->SetFontSize(12);
        QCOMPARE(Panel->SaveInput(), placed);
        // The moved item must still be draggable in the rebuilt panel.
        QVERIFY(Panel->PlaceControl(Panel->Model().SlotPlace(0, 1))->Draggable());
    }

    // The options' formulas, exponents and all, are set as a view of the
    // window sets them, at every size.
    void optionFormulasAsInTheViews_data() {
        // Five formulas at three sizes make fifteen rows, each named after its formula and size,
        // so that a failure tells which one differs.
        QTest::addColumn<QString>("markup");
        QTest::addColumn<int>("size");
        for (int size : {14, 28, 48})
            for (const char* markup : {"$<x^(1/3)>$", "$<x^(-1/2)>$", "$<2^(x+1)>$", "$<e^(-x^2)>$", "$<Sqrt(x)^3>$"})
                QTest::newRow(QStringLiteral("%1 at %2").arg(QString::fromLatin1(markup)).arg(size).toUtf8())
                    << QString::fromLatin1(markup) << size;
    }
    void optionFormulasAsInTheViews() {
        QFETCH(QString, markup);
        QFETCH(int, size);
        Panel->SetFontSize(size);
        Panel->SetTask(Records({{markup.toStdString(), "1"}, {"$<y>$", "0"}}), akSingleChoice);
        const std::size_t option = OptionOfValue(*Panel, "1");
        QWidget window;
        TViewFormula view(&window, nullptr);
        // In the panel's colours, so the edges of the glyphs blend alike.
        const platform::TColor grey{238, 238, 238};
        view.SetBackgroundPicture(false);
        view.SetBackColor(grey);
        view.SetTextBackColor(grey);
        view.SetFormulaBackColor(grey);
        view.SetFormulaColor(platform::kNavy);
        view.SetTextColor(platform::kBlack);
        // The sizes in the rows are above 13, so they are all drawn in Arial.
        view.SetTextFontName(size > 13 ? "Arial" : "Times New Roman");
        view.SetTextSize(size);
        view.SetFormulaSize(size);
        view.SetShown(true);
        view.SetWidth(800);
        view.SetHeight(400);
        view.SetText(markup.toStdString());
        // The two pictures differ in size and margins, so only the dark shapes, cut to their
        // bounds, are compared. This still catches an exponent set higher, lower or larger than in
        // the view.
        QCOMPARE(Ink(Panel->OptionPictures()[option]->Picture()), Ink(view.Picture()));
    }

    // A long text breaks its lines at the area's width, whatever the kind,
    // and breaks them anew when the area narrows or widens.
    void longTextsWrapToTheArea_data() {
        QTest::addColumn<int>("kind");
        QTest::newRow("text") << int(ModeTextOnly);
        QTest::newRow("values") << int(akValues);
        QTest::newRow("single choice") << int(akSingleChoice);
        QTest::newRow("ordering") << int(akOrdering);
    }
    void longTextsWrapToTheArea() {
        QFETCH(int, kind);
        // A bare text is no task, so this row goes through ShowText and the others through
        // SetTask.
        if (kind == ModeTextOnly) Panel->ShowText(Cp(LongText(60)));
        else Panel->SetTask(Records({{LongText(60), "1"}, {"два", "2"}}), kind);
        // The width is read from the viewport, as the frame and a scroll bar can leave less than
        // the area's 800 pixels.
        const int viewport = Area->viewport()->width();
        QVERIFY2(PicturesRight(*Panel) < viewport, qPrintable(QString::number(PicturesRight(*Panel))));
        // Digits typed before the resizing show at the end that breaking the lines anew keeps the
        // entry.
        if (kind == akValues) QTest::keyClicks(Panel->EntryFields()[0], "12");

        Area->resize(400, 500);
        QVERIFY(PicturesRight(*Panel) < Area->viewport()->width());
        const int narrowHeight = Panel->minimumHeight();
        Area->resize(1200, 500);
        // Passing the old viewport width shows that the lines are joined again when there is room,
        // and not only broken further. Fewer lines also mean a smaller minimum height than in the
        // narrow area.
        QVERIFY(PicturesRight(*Panel) > viewport);
        QVERIFY(Panel->minimumHeight() < narrowHeight);
        if (kind == akValues) QCOMPARE(Panel->EntryFields()[0]->text(), QStringLiteral("12"));
    }

    void textOnlyAndClear() {
        Panel->ShowText(Cp("Ответ на эту задачу уже был дан."));
        QCOMPARE(Panel->Kind(), ModeTextOnly);
        QVERIFY(!Panel->IsCorrect(true));
        // Kind 8 is not laid out as a task: the panel falls back to the text-only mode.
        Panel->SetTask(Records({{"x", "1"}}), 8);
        QCOMPARE(Panel->Kind(), ModeTextOnly);
        Panel->Clear();
        QCOMPARE(Panel->Kind(), ModeCleared);
        // The pictures must be gone as soon as Clear returns, without waiting for the event loop.
        QVERIFY(Panel->findChildren<TPictureControl*>().isEmpty());
    }
};

int main(int argc, char** argv) {
    // Without a display the offscreen platform lets the tests run on a machine that has no screen.
    // The variable must be set before the QApplication is built, as that is when Qt picks its
    // platform plugin.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TestPanelTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_panel_test.moc"
