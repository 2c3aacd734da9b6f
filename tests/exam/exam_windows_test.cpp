/*
 * Drives two exam dialogs the way a learner would, with drops, keys, clicks and button presses,
 * and checks the tasks each run leaves behind. The tests that compose an exam queue their input on
 * a zero timer and then make a modal call, ComposeByHand or exec, whose event loop runs the queued
 * steps while the window is open. Those steps end by accepting or rejecting the window, which lets
 * the modal call return so that the final checks can run. The tests share one data directory, one
 * random seed set before the first of them, and one message list emptied before each.
 */
#include "exam/qt/full_test_form.h"
#include "exam/qt/generation_tasks.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/text.h"
#include "widgets/message_box.h"
#include "widgets/picture_button.h"

#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

// The composition window and the exam start window over the small math tree.
class ExamWindowsTest : public QObject {
    Q_OBJECT

    std::vector<QString> Messages;

    // Gives the index of the first tree node whose heading contains the code, compared as UTF-8,
    // or -1 when none does. This is a substring search, so a code must not also occur in an
    // earlier heading.
    static int NodeOf(TGenerationTasks& window, const char* code) {
        const auto& tree = window.Composer().Tree();
        for (std::size_t k = 0; k < tree.size(); ++k)
            if (platform::ToUtf8(tree[k].Heading).find(code) != std::string::npos) return static_cast<int>(k);
        return -1;
    }

private slots:
    // Qt Test calls this slot once, before the first test. The random seed is therefore fixed for
    // the whole run and not anew for each test, and the checks below rely on codes and counts, not
    // on which task was drawn.
    void initTestCase() {
        const QString data = QStringLiteral(ORBELIN_EXAM_TEST_DATA "/math");
        QDir::setCurrent(data);
        platform::SetDataDirectory(data.toStdString());
        platform::FixRandomSeed(3);
        ui::SetMessageSink([this](const QString& text, const QString&, ui::TMessageIcon) { Messages.push_back(text); });
    }

    // Qt Test calls init before each test function, so the messages found at the end of a test
    // belong to that test alone.
    void init() { Messages.clear(); }

    void treeShowsTheExamTreeExpanded() {
        TGenerationTasks window(nullptr);
        QTreeWidget* tree = window.ExamTree();
        QCOMPARE(tree->topLevelItemCount(), 1);
        QCOMPARE(tree->topLevelItem(0)->childCount(), 3);
        QVERIFY(tree->topLevelItem(0)->isExpanded());
        QCOMPARE(tree->topLevelItem(0)->child(2)->text(0), QString::fromUtf8("2 B01 Умножение"));
    }

    // Drops add entries, keypad "+" and "/" change the counts of the selected
    // ones, and Enter generates the list.
    void handBuiltExam() {
        TGenerationTasks window(nullptr);
        TGrammatiksTeacher exam;
        // Queued before ComposeByHand starts, the lambda runs inside its event loop. A failed
        // QVERIFY or QCOMPARE in here returns from the lambda only, not from the test function.
        QTimer::singleShot(0, &window, [&] {
            QVERIFY(!window.OKEnabled());
            window.DropNode(NodeOf(window, "A02"));
            window.DropNode(NodeOf(window, "B01"));
            window.DropNode(NodeOf(window, "A02"));
            QTreeWidget* list = window.ExamList();
            QCOMPARE(list->topLevelItemCount(), 2);
            QCOMPARE(list->topLevelItem(0)->text(2), QStringLiteral("2"));
            list->topLevelItem(1)->setSelected(true);
            QTest::keyClick(&window, Qt::Key_Plus, Qt::KeypadModifier);
            QTest::keyClick(&window, Qt::Key_Plus, Qt::KeypadModifier);
            QCOMPARE(list->topLevelItem(1)->text(2), QStringLiteral("3"));
            // The second row stays selected as well, so one slash acts on both: A02 goes from 2 to
            // 1 and B01 from 3 to 1. The plus after it makes each count 2, which gives the four
            // tasks checked below, A02 first and B01 last.
            list->topLevelItem(0)->setSelected(true);
            QTest::keyClick(&window, Qt::Key_Slash, Qt::KeypadModifier);
            QCOMPARE(list->topLevelItem(0)->text(2), QStringLiteral("1"));
            QCOMPARE(list->topLevelItem(1)->text(2), QStringLiteral("1"));
            QTest::keyClick(&window, Qt::Key_Plus, Qt::KeypadModifier);
            QTest::keyClick(&window, Qt::Key_Return);
        });
        QVERIFY(window.ComposeByHand(exam));
        QCOMPARE(exam.Tasks.size(), std::size_t(4));
        QCOMPARE(exam.Tasks[0].Code, std::string("A02"));
        QCOMPARE(exam.Tasks[3].Code, std::string("B01"));
        QVERIFY(window.Composer().List().empty());
    }

    // The learner picks entries with the mouse, so the keys reach the list
    // first: keypad "+" and "/" still change the counts, Enter still generates.
    // Topics go onto the list and off it by keys alone.
    void topicsAddedAndRemovedByKeys() {
        TGenerationTasks window(nullptr);
        TGrammatiksTeacher exam;
        QTimer::singleShot(0, &window, [&] {
            QTreeWidget* tree = window.ExamTree();
            QTreeWidget* list = window.ExamList();
            // Finds a row by the node index kept in its UserRole data, the same index that NodeOf
            // returns. The wildcard with the recursive flag lists rows at every depth, not just
            // the top level.
            const auto pick = [tree, &window](const char* code) {
                const QList<QTreeWidgetItem*> all = tree->findItems(QStringLiteral("*"), Qt::MatchWildcard | Qt::MatchRecursive);
                for (QTreeWidgetItem* item : all)
                    if (item->data(0, Qt::UserRole).toInt() == NodeOf(window, code)) tree->setCurrentItem(item);
            };
            tree->setFocus();
            pick("A02");
            QTest::keyClick(tree, Qt::Key_Space);
            pick("B01");
            // Insert adds a topic just as Space does. The second press on B01 raises its count to
            // 2 and adds no second row.
            QTest::keyClick(tree, Qt::Key_Insert);
            QTest::keyClick(tree, Qt::Key_Insert);
            QCOMPARE(list->topLevelItemCount(), 2);
            QCOMPARE(list->topLevelItem(1)->text(2), QStringLiteral("2"));
            QVERIFY(window.OKEnabled());
            list->setCurrentItem(list->topLevelItem(0));
            // Delete takes the whole row away whatever its count, and the B01 row left behind is
            // renumbered from 2 to 1 in column 0.
            QTest::keyClick(list, Qt::Key_Delete);
            QCOMPARE(list->topLevelItemCount(), 1);
            QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("1"));
            QVERIFY(list->topLevelItem(0)->text(1).contains(QStringLiteral("B01")));
            list->setCurrentItem(list->topLevelItem(0));
            QTest::keyClick(list, Qt::Key_Delete);
            QCOMPARE(list->topLevelItemCount(), 0);
            QVERIFY(!window.OKEnabled());
            pick("A02");
            QTest::keyClick(tree, Qt::Key_Space);
            QTest::keyClick(list, Qt::Key_Return);
        });
        QVERIFY(window.ComposeByHand(exam));
        QCOMPARE(exam.Tasks.size(), std::size_t(1));
        QCOMPARE(exam.Tasks[0].Code, std::string("A02"));
    }

    void keysWorkWhileTheListHasTheFocus() {
        TGenerationTasks window(nullptr);
        TGrammatiksTeacher exam;
        // The counts are gathered in the lambda but compared after the window has closed, so that
        // a mismatch cannot end the lambda before it reaches the lines that close the window.
        QStringList counts;
        QTimer::singleShot(0, &window, [&] {
            window.DropNode(NodeOf(window, "A02"));
            window.DropNode(NodeOf(window, "B01"));
            QTreeWidget* list = window.ExamList();
            QTreeWidgetItem* second = list->topLevelItem(1);
            // visualItemRect answers in viewport coordinates, so the click has to go to the
            // viewport and not to the list itself.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(second).center());
            QTest::keyClick(list, Qt::Key_Plus, Qt::KeypadModifier);
            counts << second->text(2);
            QTest::keyClick(list, Qt::Key_Slash, Qt::KeypadModifier);
            counts << second->text(2);
            QTest::keyClick(list, Qt::Key_Plus, Qt::KeypadModifier);
            QTest::keyClick(list, Qt::Key_Return);
            // If Enter did not close the window, ComposeByHand would go on waiting. Rejecting it
            // here turns that into a failed check of the result.
            if (window.isVisible()) window.reject();
        });
        const bool generated = window.ComposeByHand(exam);
        QCOMPARE(counts, (QStringList{"2", "1"}));
        QVERIFY(generated);
        QCOMPARE(exam.Tasks.size(), std::size_t(3));
    }

    void startWindowComposesTheWholeExam() {
        TGenerationTasks composer(nullptr);
        TFullTestForm start(nullptr, composer);
        TGrammatiksTeacher exam;
        start.SetExamList(&exam);
        QTimer::singleShot(0, &start, [&] { start.PressOK(); });
        QCOMPARE(start.exec(), int(QDialog::Accepted));
        QCOMPARE(exam.Tasks.size(), std::size_t(3));
        QVERIFY(composer.ProgressPanel()->parentWidget() == &composer);
        // The dialog is closed by now, so isVisible would be false for any button. isHidden is
        // true only if the button itself was hidden.
        QVERIFY(!start.findChild<TPictureButton*>("ButtonOK")->isHidden());
        QVERIFY(Messages.empty());
    }

    void startWindowCancelGeneratesNothing() {
        TGenerationTasks composer(nullptr);
        TFullTestForm start(nullptr, composer);
        TGrammatiksTeacher exam;
        start.SetExamList(&exam);
        QTimer::singleShot(0, &start, [&] { start.findChild<TPictureButton*>("ButtonCancel")->Click(); });
        QCOMPARE(start.exec(), int(QDialog::Rejected));
        QVERIFY(exam.Tasks.empty());
    }
};

// The moc file has to be included after the class because a Q_OBJECT class defined in a .cpp file
// has no header from which its meta-object code could be built.
QTEST_MAIN(ExamWindowsTest)
#include "exam_windows_test.moc"
