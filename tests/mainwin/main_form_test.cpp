/*
 * Drives the trainer's main window from start to close and checks what a learner would meet: the
 * shown texts, the enabled controls, the messages, the stored settings and the progress file.
 * Before each test the settings and recorded messages are cleared and a data tree is copied
 * afresh, so a test may damage files freely. A test then builds a TTrainer, often inside a block
 * so that its end is a closed run and a second one reads what was stored. Windows that block their
 * caller are answered by zero timers queued beforehand, and texts laid out by the worker are
 * checked after WaitForWorker. The last tests need no window: they check the search for the data
 * directory, the start options and the count of dollar signs.
 */
#include "trainer_fixture.h"

#include "formula/qt/view_formula.h"
#include "formula/qt/scroll.h"
#include "grammar/crypt.h"
#include "grammar/source.h"
#include "mainwin/data_directory.h"
#include "mainwin/my_thread.h"
#include "answer/qt/test_panel.h"
#include "platform/text.h"
#include "widgets/picture_button.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QScrollArea>
#include <QSettings>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>
#include <QScreen>
#include <QStandardPaths>
#include <QSet>
#include <QtTest>

#include <sys/mount.h>

namespace {
// Keys go where the application would send them: the focused control.
QWidget* KeyTarget(QWidget* window) {
    // QTest sends a key to exactly the widget it is given, so the focus has to be looked up here.
    // With no focus, or with the focus in another top-level window, the key goes to the given
    // window itself.
    QWidget* focus = QApplication::focusWidget();
    return focus && focus->window() == window ? focus : window;
}

// A QSettings cannot be copied, so the object has to be returned as a temporary built in the
// return statement. Each call opens the store by the same two names, and so sees what the trainer
// has written under them.
QSettings Stored() { return QSettings(QStringLiteral("Orbelin"), QStringLiteral("Orbelin")); }

// Rewrites the catalogue of the data tree in the working directory.
void EditCatalogue(const QString& from, const QString& to) {
    // A failed QVERIFY leaves just this helper: the test is marked as failed, yet its later lines
    // still run. The check stops a changed catalogue from turning the edit into a silent no-op.
    QString text = ReadCatalogueText();
    QVERIFY(text.contains(from));
    // QString::replace changes every occurrence of the text, so the searched piece must be long
    // enough to hit just the intended lines.
    WriteCatalogueText(text.replace(from, to));
}

// A run of the trainer that closes with its window at the given place.
void CloseAt(const QRect& geometry) {
    // Meant to be called before the TTrainer under test is built, since the geometry stored by
    // this run is what the next one restores. The window is closed while the trainer still exists,
    // and the trainer goes at the end of the function.
    TTrainer trainer;
    trainer.Form.setGeometry(geometry);
    trainer.Form.close();
}
}

// QObject must stand first among the bases for moc. Qt Test runs each private slot as a test,
// except init and the slots ending in _data, which supply the rows for the test of the same name.
class TMainFormTest : public QObject, public TTrainerTestBase {
    Q_OBJECT

    QString Shown() const {
        // Joins the recorded messages into one text, so that a failed check on their number prints
        // what was actually said.
        QString all;
        for (const TMessage& message : Messages) all += message.Caption + QStringLiteral(": ") + message.Text + QLatin1Char('\n');
        return all;
    }

private slots:
    // Runs before each test and also before each data row. Tests check the absolute number of
    // messages and delete fonts, help files and grammars, so leftovers of an earlier row would
    // change their results.
    void init() {
        ClearSettings();
        Messages.clear();
        UseDataTreeCopy();
    }

    // Both limits are inclusive: 1024 by 768 is large enough, and one pixel less in either
    // direction is not.
    void screenCheck_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("large");
        QTest::newRow("exactly") << 1024 << 768 << true;
        QTest::newRow("narrow") << 1023 << 768 << false;
        QTest::newRow("low") << 1024 << 767 << false;
    }
    void screenCheck() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, large);
        QCOMPARE(TMainForm::ScreenLargeEnough(width, height), large);
    }

    // The number before the bar is the minutes and the rest is the name. Without a bar the whole
    // text is the name and the minutes are 0.
    void versionText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("version");
        QTest::newRow("minutes and name") << QString::fromUtf8("45|Математика") << 45 << QString::fromUtf8("Математика");
        QTest::newRow("no bar") << QString::fromUtf8("Русский язык") << 0 << QString::fromUtf8("Русский язык");
    }
    void versionText() {
        QFETCH(QString, text);
        QFETCH(int, minutes);
        QFETCH(QString, version);
        // Starts at a value no row expects, so the row without a bar passes only if SplitVersion
        // itself writes the 0.
        int gotMinutes = -1;
        std::string gotVersion;
        TMainForm::SplitVersion(Cp(text), gotMinutes, gotVersion);
        QCOMPARE(gotMinutes, minutes);
        QCOMPARE(Utf(gotVersion), version);
    }

    void startUpOnBundledData() {
        TTrainer trainer;
        QVERIFY2(Messages.empty(), qPrintable(Shown()));
        QVERIFY(trainer.Form.isVisible());
        QCOMPARE(trainer.Form.windowTitle(), QString::fromUtf8("Орбелин"));
        // Before a topic is chosen the task view carries the invitation to choose one, and
        // whatever needs a task is disabled: the tabs, the new task button and the answer button.
        QCOMPARE(Utf(trainer.Form.TaskView()->GetText()), QString::fromUtf8("Выберите тему задачи."));
        QVERIFY(Utf(trainer.Form.VersionText()).startsWith(QString::fromUtf8("Матем")));
        QVERIFY(trainer.Form.ExamMinutes() > 0);
        QVERIFY(!trainer.Form.findChild<QTabBar*>(QStringLiteral("TabControl1"))->isEnabled());
        QVERIFY(!trainer.Form.findChild<TPictureButton*>(QStringLiteral("ImageA2"))->isEnabled());
        QVERIFY(!trainer.Form.findChild<TPictureButton*>(QStringLiteral("ImageAnswer"))->isEnabled());
        // The trainer is still open here, so these values must have been written during the start
        // and not on closing.
        QSettings settings = Stored();
        QCOMPARE(settings.value(QStringLiteral("Version")).toString(), QStringLiteral("Build 010"));
        QCOMPARE(settings.value(QStringLiteral("Environment/FontSize")).toInt(), 14);
        QCOMPARE(settings.value(QStringLiteral("Directory")).toString(), QDir::currentPath());
        QCOMPARE(settings.value(QStringLiteral("Environment/FormPropery/MainForm/Width")).toInt(), 900);
        QCOMPARE(trainer.Form.width(), 900);
        const QSize screen = QGuiApplication::primaryScreen()->size();
        // With nothing stored the window is 900 wide and centred: on a screen 1920 wide its x is
        // (1920 - 900) / 2 = 510.
        QCOMPARE(trainer.Form.x(), (screen.width() - 900) / 2);
    }

    void toolbarRunsLeftToRight() {
        TTrainer trainer;
        // The order mixes labels and separators, and LabelA5 stands before LabelA3 and LabelA4:
        // the numbers in the names do not follow the places on the toolbar.
        const char* const order[] = {"LabelA1", "LabelA2", "Bevel2", "LabelA5", "LabelA3", "LabelA4", "Bevel1",
                                     "LabelA6", "Bevel5", "LabelA7", "LabelA8", "Bevel6", "LabelA9"};
        // Starting at -1 lets the first widget stand at x = 0. After that each x must be strictly
        // greater, so two widgets at the same place fail too.
        int left = -1;
        for (const char* name : order) {
            auto* widget = trainer.Form.findChild<QWidget*>(QString::fromLatin1(name));
            QVERIFY2(widget, name);
            QVERIFY2(widget->x() > left, name);
            left = widget->x();
        }
        for (int n = 1; n <= 9; ++n) {
            auto* button = trainer.Form.findChild<TPictureButton*>(QStringLiteral("ImageA%1").arg(n));
            auto* label = trainer.Form.findChild<QLabel*>(QStringLiteral("LabelA%1").arg(n));
            // Each picture is centred over its label, and the ninth stands 3 pixels further right.
            // Halving whole widths loses up to half a pixel on either side, hence the tolerance of
            // 1 below.
            const int centre = label->x() + label->width() / 2 + (n == 9 ? 3 : 0);
            QVERIFY(qAbs(button->x() + button->width() / 2 - centre) <= 1);
        }
    }

    void wrongVersionResetsSettings() {
        {
            // The block ends the life of this QSettings, which writes its values out before the
            // trainer starts and reads them.
            QSettings settings = Stored();
            settings.setValue(QStringLiteral("Version"), QStringLiteral("Build 009"));
            settings.setValue(QStringLiteral("Environment/FontSize"), 20);
            // A key the trainer does not know shows that a different version empties the whole
            // store; rewriting the known keys with defaults would leave this one behind.
            settings.setValue(QStringLiteral("Stale"), 1);
        }
        TTrainer trainer;
        QSettings settings = Stored();
        QCOMPARE(settings.value(QStringLiteral("Version")).toString(), QStringLiteral("Build 010"));
        QCOMPARE(settings.value(QStringLiteral("Environment/FontSize")).toInt(), 14);
        QVERIFY(!settings.contains(QStringLiteral("Stale")));
    }

    void cancellingTopicWindowChangesNothing() {
        TTrainer trainer;
        // ChooseTopic does not return until the topic window closes, so the answer to that window
        // has to be queued first. The zero timer fires once the window's event loop runs; queued
        // after the call, it would never get its turn.
        QTimer::singleShot(0, &trainer.Topics, [&] { trainer.Topics.reject(); });
        trainer.Form.ChooseTopic();
        QVERIFY(!trainer.Form.TopicChosen());
        QCOMPARE(Utf(trainer.Form.TaskView()->GetText()), QString::fromUtf8("Выберите тему задачи."));
        QVERIFY(!trainer.Form.findChild<TPictureButton*>(QStringLiteral("ImageA2"))->isEnabled());
    }

    void choosingTopicShowsTaskSolutionAndHelp() {
        TTrainer trainer;
        QVERIFY(trainer.ChooseTopic(QStringLiteral("A01")));
        QVERIFY2(Messages.empty(), qPrintable(Shown()));
        TMainForm& form = trainer.Form;
        QVERIFY(form.TopicChosen());
        QVERIFY(Utf(form.GrammarFile()).startsWith(QStringLiteral("Gra\\A01\\")));
        QCOMPARE(form.TopicIndex(), trainer.NodeOf(QStringLiteral("A01")));
        // The statement is section 9 of the generated task and the solution is section 1.
        // Comparing the views with the engine shows that both belong to the task generated last.
        QCOMPARE(form.TaskView()->GetText(), form.Engine().Section(9));
        QCOMPARE(form.SolutionView()->GetText(), form.Engine().Section(1));
        QVERIFY(form.TaskView()->Analysed() && form.SolutionView()->Analysed() && form.HelpView()->Analysed());
        QCOMPARE(Utf(form.ShownHelp()), QStringLiteral("A01.hlp"));
        // The expected text is read from the help file directly, so this checks that the view
        // holds the deciphered body and not the bytes on disk.
        QCOMPARE(form.HelpView()->GetText(), TCrypt().ReadBody("HelpForTeam\\A01.hlp"));
        QVERIFY(form.findChild<QTabBar*>(QStringLiteral("TabControl1"))->isEnabled());
        QVERIFY(form.findChild<TPictureButton*>(QStringLiteral("ImageA2"))->isEnabled());
        QVERIFY(form.findChild<QLabel*>(QStringLiteral("LabelStatus"))->text().contains(QString::fromUtf8("Степени")));
        // The splitter sits 25 pixels below the statement, within its limits.
        const int wanted = form.TaskView()->Top() + form.TaskView()->ContentHeight() + 25;
        // The wish is held between 20 and 60 percent of the window's height. In a window 700 high
        // that is 140 to 420, so a short statement wanting 100 gets 140 and a long one wanting 600
        // gets 420.
        const int low = qRound(0.2 * form.height()), high = qRound(0.6 * form.height());
        QCOMPARE(form.SplitterTop(), qBound(low, wanted, high));
    }

    // Every topic of both editions gives a task whose three texts lay out.
    void everyTopicGivesTask_data() {
        QTest::addColumn<QString>("subject");
        QTest::newRow("math") << QStringLiteral("math");
        QTest::newRow("russian") << QStringLiteral("russian");
    }
    void everyTopicGivesTask() {
        QFETCH(QString, subject);
        // Replaces the copy made by init, and must come before the trainer, which opens the tree
        // of the working directory.
        UseDataTreeCopy(subject);
        TTrainer trainer;
        int topics = 0;
        for (int k = 0; k < trainer.Topics.TopicCount(); ++k) {
            // An entry without grammars has no task to give; confirming it would bring the message
            // that topicWithoutGrammars expects.
            if (trainer.Topics.Topics().Entries()[static_cast<std::size_t>(k)].Grammars.empty()) continue;
            QTimer::singleShot(0, &trainer.Topics, [&trainer, k] {
                trainer.Topics.Highlight(k);
                trainer.Topics.Confirm();
            });
            trainer.Form.ChooseTopic();
            trainer.Form.WaitForWorker();
            const QString topic = Utf(trainer.Topics.TopicCode(k));
            // The messages are not cleared between topics, so the first one recorded fails the
            // test at once, with the code of the topic that caused it.
            QVERIFY2(Messages.empty(), qPrintable(topic + QStringLiteral(": ") + Shown()));
            QVERIFY2(trainer.Form.findChild<QTabBar*>(QStringLiteral("TabControl1"))->isEnabled(), qPrintable(topic));
            QVERIFY2(trainer.Form.HelpView()->Analysed() && trainer.Form.SolutionView()->Analysed(), qPrintable(topic));
            ++topics;
        }
        // Guards the loop against passing because it skipped nearly everything, for example if the
        // catalogue were read without its grammars.
        QVERIFY(topics > 5);
    }

    void newTaskKeepsLoadedHelp() {
        TTrainer trainer;
        QVERIFY(trainer.ChooseTopic(QStringLiteral("A01")));
        // The help file may go; a second task of the topic does not read it again.
        QVERIFY(QFile::remove(QStringLiteral("HelpForTeam/A01.hlp")));
        // Taken from memory after the file has gone. The new task must leave this text in place
        // while the solution changes to that of the new task.
        const std::string help = trainer.Form.HelpView()->GetText();
        trainer.NewTask();
        QVERIFY2(Messages.empty(), qPrintable(Shown()));
        QCOMPARE(trainer.Form.HelpView()->GetText(), help);
        QCOMPARE(trainer.Form.SolutionView()->GetText(), trainer.Form.Engine().Section(1));
    }

    // "Новая задача" while the worker still lays out a new topic's help,
    // after the solution: the next task lays that help out, as a quiet
    // run does.
    void newTaskWhileTheHelpIsLaidOut() {
        TTrainer trainer;
        trainer.Form.show();
        QVERIFY(trainer.ChooseTopic(QStringLiteral("C01")));
        // The height from an undisturbed run is the measure for the attempts below.
        const int laidOut = trainer.Form.HelpView()->ContentHeight();
        // Where the interruption falls within the worker's run depends on timing, so one pass
        // would prove little; thirty passes give an interrupted layout many chances to show.
        for (int attempt = 0; attempt < 30; ++attempt) {
            QVERIFY(trainer.ChooseTopic(QStringLiteral("A04")));
            // Makes sure that A04's help has another height than C01's. Were they equal, a stale
            // layout left over from A04 would pass the comparison at the end of the attempt.
            QVERIFY(trainer.Form.HelpView()->ContentHeight() != laidOut);
            const int node = trainer.NodeOf(QStringLiteral("C01"));
            QTimer::singleShot(0, &trainer.Topics, [&trainer, node] {
                trainer.Topics.Highlight(node);
                trainer.Topics.Confirm();
            });
            trainer.Form.ChooseTopic(); // the worker is left running
            while (trainer.Form.ShownHelp() != "C01.hlp" && trainer.Form.WorkerRunning()) QCoreApplication::processEvents();
            // The loop above stops as soon as the form names C01.hlp as its shown help, or when
            // the worker ends. The call therefore comes close to the hand-over, when the name may
            // already be set although the layout is not complete.
            trainer.Form.ShowTask(); // as a new task ends, with less before it
            trainer.Form.WaitForWorker();
            QVERIFY2(trainer.Form.HelpView()->ContentHeight() == laidOut, qPrintable(QStringLiteral("attempt %1").arg(attempt)));
        }
        QVERIFY2(Messages.empty(), qPrintable(Shown()));
    }

    // A timer that starts a new task while the window waits for the worker
    // (as printing does): the wait serves the new worker too, instead of
    // blocking the hand-overs it waits for.
    void waitCoversAWorkerStartedMeanwhile() {
        TTrainer trainer;
        QVERIFY(trainer.ChooseTopic(QStringLiteral("C01")));
        trainer.Form.NewTask(); // the worker is left running
        QTimer::singleShot(0, &trainer.Form, [&trainer] { trainer.Form.NewTask(); });
        // The timer above fires while this call handles events, so the worker it set out to wait
        // for gets a successor midway. On return none may be running, and the solution must be
        // that of the second task.
        trainer.Form.WaitForWorker();
        QVERIFY(!trainer.Form.WorkerRunning());
        QCOMPARE(trainer.Form.SolutionView()->GetText(), trainer.Form.Engine().Section(1));
        QVERIFY2(Messages.empty(), qPrintable(Shown()));
    }

    void switchingTabs() {
        TTrainer trainer;
        QVERIFY(trainer.ChooseTopic(QStringLiteral("B01")));
        TMainForm& form = trainer.Form;
        auto* tabs = form.findChild<QTabBar*>(QStringLiteral("TabControl1"));
        auto* answerArea = form.findChild<QScrollArea*>(QStringLiteral("ScrollBox1"));
        auto* answer = form.findChild<TPictureButton*>(QStringLiteral("ImageAnswer"));
        QVERIFY(answerArea->isVisible() && answer->isEnabled());
        // The tabs are counted from 0: the answer, the solution, the help. Looking at the help
        // costs nothing, so the answer button stays enabled.
        tabs->setCurrentIndex(2);
        QVERIFY(form.HelpView()->Shown() && !form.SolutionView()->Shown() && !answerArea->isVisible());
        QVERIFY(answer->isEnabled());
        tabs->setCurrentIndex(1);
        QVERIFY(form.SolutionView()->Shown() && !form.HelpView()->Shown());
        QVERIFY(!answer->isEnabled()); // who saw the solution answers no more
        tabs->setCurrentIndex(0);
        QVERIFY(answerArea->isVisible() && !form.SolutionView()->Shown() && !answer->isEnabled());
        // Going back to the answer tab does not bring the entry fields back, so the closed answer
        // cannot be reached by typing either.
        QVERIFY(form.AnswerPanel().EntryFields().empty());
    }

    // The size also picks the typeface: the row for 12 expects Times New Roman, the rows for 14,
    // 32 and 48 expect Arial.
    void fontSize_data() {
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("face");
        QTest::newRow("12") << QStringLiteral("12") << QStringLiteral("Times New Roman");
        QTest::newRow("14") << QStringLiteral("14") << QStringLiteral("Arial");
        QTest::newRow("32") << QStringLiteral("32") << QStringLiteral("Arial");
        QTest::newRow("48") << QStringLiteral("48") << QStringLiteral("Arial");
    }
    void fontSize() {
        QFETCH(QString, size);
        QFETCH(QString, face);
        TTrainer trainer;
        QVERIFY(trainer.ChooseTopic(QStringLiteral("A01")));
        // Kept to show that a change of size redraws the present task; a newly generated one could
        // carry other numbers and would make the learner start again.
        const std::string task = trainer.Form.TaskView()->GetText();
        const std::string help = trainer.Form.HelpView()->GetText();
        QVERIFY(QFile::remove(QStringLiteral("HelpForTeam/A01.hlp"))); // redrawn, not read again
        auto* list = trainer.Settings.findChild<QComboBox*>(QStringLiteral("ComboBox5"));
        QTimer::singleShot(0, &trainer.Settings, [&] {
            // findText gives -1 for a size the list does not hold, which would clear the choice,
            // so the rows must name sizes that are in the list.
            list->setCurrentIndex(list->findText(size));
            trainer.Settings.accept();
        });
        trainer.Form.OpenSettings();
        trainer.Form.WaitForWorker();
        QVERIFY2(Messages.empty(), qPrintable(Shown()));
        // The views lay out their texts separately, so each is checked for both sizes, for the
        // typeface and for a finished analysis.
        for (TViewFormula* view : {trainer.Form.TaskView(), trainer.Form.SolutionView(), trainer.Form.HelpView()}) {
            QCOMPARE(view->TextSize(), size.toInt());
            QCOMPARE(view->FormulaSize(), size.toInt());
            QCOMPARE(QString::fromStdString(view->Settings().TextFontName), face);
            QVERIFY(view->Analysed());
        }
        QCOMPARE(trainer.Form.TaskView()->GetText(), task); // the same task, redrawn
        QCOMPARE(trainer.Form.HelpView()->GetText(), help);
        QCOMPARE(Utf(trainer.Form.ShownHelp()), QStringLiteral("A01.hlp"));
        QCOMPARE(Stored().value(QStringLiteral("Environment/FontSize")).toString(), size);
    }

    void enterConfirmsSettings() {
        TTrainer trainer;
        auto* list = trainer.Settings.findChild<QComboBox*>(QStringLiteral("ComboBox5"));
        QTimer::singleShot(0, &trainer.Settings, [&] {
            list->setCurrentIndex(list->findText(QStringLiteral("18")));
            // The key goes to the list and not to the window, as when the list has the focus. If
            // the list kept the key to itself, the window would stay open and ShowOver would not
            // return.
            QTest::keyClick(list, Qt::Key_Return);
        });
        QVERIFY(trainer.Settings.ShowOver(trainer.Form));
        QCOMPARE(Stored().value(QStringLiteral("Environment/FontSize")).toInt(), 18);
    }

    void cancelledSettingsKeepSize() {
        TTrainer trainer;
        auto* list = trainer.Settings.findChild<QComboBox*>(QStringLiteral("ComboBox5"));
        QTimer::singleShot(0, &trainer.Settings, [&] {
            list->setCurrentIndex(list->findText(QStringLiteral("24")));
            // The list already stands at 24 when the window is cancelled. The size must still be
            // 14 in the settings window, in the view and in the store, or the rejected choice
            // would take effect later.
            trainer.Settings.reject();
        });
        trainer.Form.OpenSettings();
        QCOMPARE(trainer.Settings.FontSize(), 14);
        QCOMPARE(trainer.Form.TaskView()->TextSize(), 14);
        QCOMPARE(Stored().value(QStringLiteral("Environment/FontSize")).toInt(), 14);
    }

    void geometryRestoredOnReopen() {
        CloseAt(QRect(40, 60, 1000, 700));
        TTrainer trainer;
        QCOMPARE(trainer.Form.size(), QSize(1000, 700));
        // The new window stores its place while it is still open, so the value is compared with
        // its present y and not with the 60 of the earlier run.
        QCOMPARE(Stored().value(QStringLiteral("Environment/FormPropery/MainForm/Top")).toInt(),
                 trainer.Form.y());
        QCOMPARE(Stored().value(QStringLiteral("Environment/FormPropery/MainForm/State")).toInt(), 0);
    }

    void offScreenTopNotStored() {
        // This run stores a Top of 60, the value that must survive the next one.
        CloseAt(QRect(40, 60, 1000, 700));
        {
            TTrainer trainer;
            // A window whose top edge lies above the screen could not be gripped by its title
            // after a restart, so -50 must not replace the stored 60.
            trainer.Form.move(40, -50);
            trainer.Form.close();
        }
        QCOMPARE(Stored().value(QStringLiteral("Environment/FormPropery/MainForm/Top")).toInt(), 60);
    }

    void maximisedWindowStoresOnlyState() {
        CloseAt(QRect(40, 60, 1000, 700));
        {
            TTrainer trainer;
            trainer.Form.showMaximized();
            // The window system may apply the maximised state later, so the check is repeated
            // until it holds. Closing earlier could store the ordinary state.
            QTRY_VERIFY(trainer.Form.isMaximized());
            trainer.Form.close();
        }
        QSettings settings = Stored();
        QCOMPARE(settings.value(QStringLiteral("Environment/FormPropery/MainForm/State")).toInt(), 2);
        // State 2 stands for maximised and 0 for an ordinary window. The width of 1000 from the
        // run before is kept, so the size to return to is not overwritten by that of the full
        // screen.
        QCOMPARE(settings.value(QStringLiteral("Environment/FormPropery/MainForm/Width")).toInt(), 1000);
    }

    void topicWindowKeepsGeometry() {
        {
            TTrainer trainer;
            QTimer::singleShot(0, &trainer.Topics, [&] {
                // The size is changed while the window is open and the window is then cancelled:
                // its geometry is kept although no topic was confirmed.
                trainer.Topics.setGeometry(30, 40, 500, 420);
                trainer.Topics.reject();
            });
            trainer.Form.ChooseTopic();
        }
        TTrainer trainer;
        QCOMPARE(trainer.Topics.size(), QSize(500, 420));
    }

    void splitterLimits() {
        TTrainer trainer;
        TMainForm& form = trainer.Form;
        // A place beyond either limit is pulled back to the limit, so neither the statement nor
        // the pane below it can be squeezed away.
        form.MoveSplitter(0);
        QCOMPARE(form.SplitterTop(), qRound(0.2 * form.height()));
        form.MoveSplitter(100000);
        QCOMPARE(form.SplitterTop(), qRound(0.6 * form.height()));
        form.resize(form.width(), form.height() - 100);
        // The limits are shares of the present height, so shrinking the window moves a splitter
        // that stood at the lower end. From 700 to 600 pixels the bound goes from 420 to 360.
        QCOMPARE(form.SplitterTop(), qRound(0.6 * form.height()));
        // Dragging follows the pointer and stops at the upper limit.
        auto* splitter = form.findChild<QWidget*>(QStringLiteral("SplitPanel"));
        QTest::mousePress(splitter, Qt::LeftButton, {}, QPoint(50, 2));
        QTest::mouseMove(splitter, QPoint(50, -40));
        // The pointer was pressed at y = 2 of the bar and moved to y = -40, a way of -42. In a
        // window 600 high the splitter goes from 360 to 318.
        QCOMPARE(form.SplitterTop(), qRound(0.6 * form.height()) - 42);
        QTest::mouseMove(splitter, QPoint(50, -1000));
        QTest::mouseRelease(splitter, Qt::LeftButton, {}, QPoint(50, -1000));
        QCOMPARE(form.SplitterTop(), qRound(0.2 * form.height()));
    }

    void missingGrammarFileNamedEachTime() {
        TTrainer trainer;
        // Every grammar of the topic is gone, whichever one the topic picks.
        QDir topic(QStringLiteral("Gra/B03"));
        for (const QString& name : topic.entryList(QDir::Files)) QVERIFY(topic.remove(name));
        // ChooseTopic reports success although the grammar is missing: the topic counts as chosen,
        // and the failure shows in the messages.
        QVERIFY(trainer.ChooseTopic(QStringLiteral("B03")));
        trainer.NewTask();
        // One message for the choice and one for the new task: a failure told once is told again
        // the next time it stops a task.
        QVERIFY2(Messages.size() == 2, qPrintable(Shown()));
        for (const TMessage& message : Messages) {
            QVERIFY2(message.Text.startsWith(QStringLiteral("Не найден файл: Gra\\B03\\")), qPrintable(message.Text));
            QCOMPARE(message.Caption, QStringLiteral("Ошибка !"));
        }
        QVERIFY(!trainer.Form.findChild<QTabBar*>(QStringLiteral("TabControl1"))->isEnabled());
    }

    void grammarPathNamingAFolder() {
        // The path ends in a backslash and so names a folder that does exist. It must be reported
        // like a missing file, with the path exactly as the catalogue gives it.
        KeepOnlyGrammar(QStringLiteral("B08"), QStringLiteral("Gra\\B08\\"));
        TTrainer trainer;
        QVERIFY(trainer.ChooseTopic(QStringLiteral("B08")));
        QVERIFY2(Messages.size() == 1, qPrintable(Shown()));
        QCOMPARE(Messages[0].Text, QStringLiteral("Не найден файл: Gra\\B08\\"));
    }

    // The catalogue lets a branch name no help file; its help path is then
    // the help folder itself.
    void topicWithoutHelpShowsAnEmptyHelpTab() {
        // The help of the part goes as well as that of the topic, so that B03 has no help file of
        // its own and none named above it.
        EditCatalogue(QStringLiteral("  help: partB.hlp\n"), QString());
        EditCatalogue(QStringLiteral("    help: B03.hlp\n"), QString());
        TTrainer trainer;
        QVERIFY(trainer.ChooseTopic(QStringLiteral("B01")));
        QVERIFY(!trainer.Form.HelpView()->GetText().empty());
        QVERIFY(trainer.ChooseTopic(QStringLiteral("B03")));
        QVERIFY2(Messages.empty(), qPrintable(Shown()));
        // A topic without help is no error: there is no message, the text is empty and the tabs
        // stay open. The text of B01 shown just before must not remain.
        QCOMPARE(Utf(trainer.Form.HelpView()->GetText()), QString());
        QVERIFY(trainer.Form.findChild<QTabBar*>(QStringLiteral("TabControl1"))->isEnabled());
        // Going back shows that the empty help does not stick to topics that have one.
        QVERIFY(trainer.ChooseTopic(QStringLiteral("B01")));
        QVERIFY(!trainer.Form.HelpView()->GetText().empty());
    }

    // Focus makes a row current without selecting it; OK must not act on a
    // row that does not look chosen.
    void topicWindowSelectsTheRowOkActsOn() {
        TTrainer trainer;
        auto* tree = trainer.Topics.findChild<QTreeWidget*>(QStringLiteral("TreeMenu"));
        trainer.Topics.show();
        QVERIFY(QTest::qWaitForWindowExposed(&trainer.Topics));
        // Takes a row of the top level and one nested below it, because both kinds can become
        // current through the focus.
        for (QTreeWidgetItem* item : {tree->topLevelItem(0), tree->topLevelItem(1)->child(2)}) {
            // NoUpdate makes the row current and leaves the selection alone, which is what gaining
            // the focus does. The window has to add the selection itself.
            tree->setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
            QVERIFY(trainer.Topics.findChild<TPictureButton*>(QStringLiteral("Image2"))->isEnabled());
            QCOMPARE(tree->selectedItems(), QList<QTreeWidgetItem*>{item});
        }
        trainer.Topics.reject();
    }

    // A task whose generation or answer set fails leaves no answer of the
    // task before it to give, and the failure is told.
    void failedTaskLeavesNoAnswer_data() {
        // Raw bytes are written as they stand and fail while the file is read. The other source is
        // enciphered properly, so that its failure comes from the rules inside it.
        QTest::addColumn<QByteArray>("source"); // enciphered as a grammar unless raw
        QTest::addColumn<bool>("raw");
        QTest::addColumn<QString>("message");
        QTest::newRow("unclosed quote") << QByteArray("0*\n0190001....task\n03*0001....\"x 1") << false
                                        << QString::fromUtf8("Забыли \" ");
        QTest::newRow("empty file") << QByteArray() << true << QString::fromUtf8("В файле задачи нет ни одного правила.");
        QTest::newRow("other keys") << QByteArray(40, 'z') << true << QString::fromUtf8("Неправильный ключ");
    }
    void failedTaskLeavesNoAnswer() {
        QFETCH(QByteArray, source);
        QFETCH(bool, raw);
        QFETCH(QString, message);
        const std::string file = raw ? source.toStdString() : EncipherSource(TCrypt(), source.toStdString());
        // Leaves the topic a single grammar, so that the new task is sure to use the file
        // overwritten below.
        KeepOnlyGrammar(QStringLiteral("B08"), QStringLiteral("Gra\\B08\\percent.gra"));
        TTrainer trainer;
        // A sound task comes first: its enabled answer button and its entry fields are what the
        // failed task must take away.
        QVERIFY(trainer.ChooseTopic(QStringLiteral("B08")));
        auto* answer = trainer.Form.findChild<TPictureButton*>(QStringLiteral("ImageAnswer"));
        QVERIFY(answer->isEnabled());
        QFile grammar(QStringLiteral("Gra/B08/percent.gra"));
        QVERIFY(grammar.open(QIODevice::WriteOnly | QIODevice::Truncate));
        grammar.write(file.data(), static_cast<qint64>(file.size()));
        grammar.close();
        // The file is replaced while the trainer runs, and the new task meets the new contents, so
        // the grammar is read again for each new task.
        trainer.NewTask();
        QVERIFY2(Messages.size() == 1, qPrintable(Shown()));
        QCOMPARE(Messages[0].Text, message);
        QVERIFY(!answer->isEnabled());
        QVERIFY(trainer.Form.AnswerPanel().EntryFields().empty());
    }

    // Hostile grammars at and past the engine's bounds give a task or a
    // short message; none holds the window.
    void hostileGrammarsGiveATaskOrAShortMessage_data() {
        // The rows stand in pairs around the limits: input just inside a limit must give a task,
        // and input past it a message that names the limit.
        QTest::addColumn<QByteArray>("source");
        QTest::addColumn<QString>("message"); // empty: a task
        const QByteArray head = "0*\n0190001....task\n";
        QByteArray records = head + "03*0001....";
        // The numbers run from 0 to 99, which makes exactly the 100 records allowed; the next row
        // adds the 101st.
        for (int i = 0; i < 100; ++i) records += "\"x\" " + QByteArray::number(i) + "\n";
        QByteArray doubling = "0*\n0190001....qq10";
        // Each rule names the next one twice, so the text doubles with every step back from rule
        // 40, which is one letter. Rule 26 gives 2^14 = 16384 characters and just fits; rule 25
        // gives 32768, and so is the one named in the message. Without the bound, rule 10 would
        // grow to 2^30.
        for (int r = 10; r < 40; ++r) doubling += "\n" + QByteArray::number(r) + "00001....qq" + QByteArray::number(r + 1) + "qq" + QByteArray::number(r + 1);
        doubling += "\n4000001....x";
        QTest::newRow("hundred answer records") << records << QString();
        QTest::newRow("one record too many") << records + "\"x\" 1" << QString::fromUtf8("В ответе задачи больше 100 записей.");
        QTest::newRow("doubling references") << doubling << QString::fromUtf8("В правиле номер 25 текст длиннее 16384 знаков.");
        // The last line break of the head is cut off so that the words continue its rule: 4 + 3200
        // * 5 = 16004 characters, just under 16384.
        QTest::newRow("long statement") << head.left(head.size() - 1) + QByteArray("word\\").repeated(3200) << QString();
        // One block with its space takes 10 characters, so 1600 of them make 16000: within the
        // bound on length, but a heavy load for the layout.
        QTest::newRow("blocks") << "0*\n0190001...." + QByteArray("@<1+2*3>@ ").repeated(1600) << QString();
        // Ten million bytes stand before the first line is complete, so the size has to be refused
        // by itself, before the kind of the task is looked for.
        QTest::newRow("binary kind line") << "\x01\x02" + QByteArray(10000000, 'z') + "*\n0190001....a"
                                          << QString::fromUtf8("Файл задачи больше 256 КБ.");
    }
    void hostileGrammarsGiveATaskOrAShortMessage() {
        QFETCH(QByteArray, source);
        QFETCH(QString, message);
        const std::string file = EncipherSource(TCrypt(), source.toStdString());
        KeepOnlyGrammar(QStringLiteral("B08"), QStringLiteral("Gra\\B08\\percent.gra"));
        TTrainer trainer;
        QVERIFY(trainer.ChooseTopic(QStringLiteral("B08")));
        QFile grammar(QStringLiteral("Gra/B08/percent.gra"));
        QVERIFY(grammar.open(QIODevice::WriteOnly | QIODevice::Truncate));
        grammar.write(file.data(), static_cast<qint64>(file.size()));
        grammar.close();
        trainer.NewTask();
        // An empty message in the row means that the grammar is within the bounds and has to give
        // a task in silence.
        if (message.isEmpty()) {
            QVERIFY2(Messages.empty(), qPrintable(Shown()));
        } else {
            QVERIFY2(Messages.size() == 1, qPrintable(Shown()));
            QCOMPARE(Messages[0].Text, message);
        }
    }

    // A stored window larger than the screen, or off it, comes back on it.
    void restoredGeometryKeptToTheScreen_data() {
        QTest::addColumn<QRect>("stored");
        // One row is too large for the screen, one lies beyond its right edge and one above it, so
        // both the size and the place have to be corrected.
        QTest::newRow("huge") << QRect(0, 0, 30000, 30000);
        QTest::newRow("far right") << QRect(50000, 100, 900, 700);
        QTest::newRow("above") << QRect(100, -20000, 900, 700);
    }
    void restoredGeometryKeptToTheScreen() {
        QFETCH(QRect, stored);
        // An ordinary run first leaves a complete set of stored values; then just the four of the
        // geometry are replaced.
        CloseAt(QRect(100, 100, 900, 700));
        {
            QSettings settings = Stored();
            settings.beginGroup(QStringLiteral("Environment/FormPropery/MainForm"));
            settings.setValue(QStringLiteral("Left"), stored.x());
            settings.setValue(QStringLiteral("Top"), stored.y());
            settings.setValue(QStringLiteral("Width"), stored.width());
            settings.setValue(QStringLiteral("Height"), stored.height());
        }
        TTrainer trainer;
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QVERIFY(trainer.Form.width() <= screen.width() && trainer.Form.height() <= screen.height());
        // The size and the upper left corner are checked, measured against the area left free by
        // panels and docks. The corner has to be visible for the learner to reach the window.
        QVERIFY(screen.contains(trainer.Form.pos()));
    }

    void topicWithoutGrammars() {
        // The new topic is put in front of the exam section, so that it still belongs to the list
        // of topics. It has a code and a name but no grammar.
        EditCatalogue(QStringLiteral("[exam]"), QString::fromUtf8("0 X01 Тема без задач\n\n[exam]"));
        TTrainer trainer;
        QVERIFY(trainer.ChooseTopic(QStringLiteral("X01")));
        QVERIFY2(Messages.size() == 1, qPrintable(Shown()));
        QCOMPARE(Messages[0].Text, QString::fromUtf8("В этом файле меню в выбранной теме нет подключённых грамматик"));
        QCOMPARE(Messages[0].Caption, QString::fromUtf8("Ошибка"));
        // With no task generated there is nothing to renew, so the new task button stays disabled
        // although a topic was chosen.
        QVERIFY(!trainer.Form.findChild<TPictureButton*>(QStringLiteral("ImageA2"))->isEnabled());
    }

    void missingHelpFileReported() {
        TTrainer trainer;
        // Removed after the start: help files are not needed until their topic is chosen, and
        // their absence is told then.
        QVERIFY(QFile::remove(QStringLiteral("HelpForTeam/B03.hlp")));
        QVERIFY(trainer.ChooseTopic(QStringLiteral("B03")));
        QVERIFY2(Messages.size() == 1, qPrintable(Shown()));
        QCOMPARE(Messages[0].Text, QStringLiteral("Не найден файл: HelpForTeam\\B03.hlp"));
        QCOMPARE(Messages[0].Caption, QStringLiteral("Ошибка !!!"));
        QCOMPARE(Utf(trainer.Form.HelpView()->GetText()), QString::fromUtf8("Не найден файл помощи !!!"));
        // A missing help file does not spoil the task. The help view says that there is none, and
        // the tabs open as usual.
        QVERIFY(trainer.Form.findChild<QTabBar*>(QStringLiteral("TabControl1"))->isEnabled());
    }

    // A help file beyond the bound is refused before it is read or laid out.
    void helpFileOverTheBoundReported() {
        TTrainer trainer;
        QFile help(QStringLiteral("HelpForTeam/B03.hlp"));
        QVERIFY(help.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // 300 KB stand clearly above the bound of 256 KB. The written length is checked, because a
        // short write could fall below the bound and test something else.
        QVERIFY(help.write(QByteArray(300 * 1024, 'a')) == 300 * 1024);
        help.close();
        QVERIFY(trainer.ChooseTopic(QStringLiteral("B03")));
        QVERIFY2(Messages.size() == 1, qPrintable(Shown()));
        QCOMPARE(Messages[0].Text, QString::fromUtf8("Файл помощи больше 256 КБ."));
        QCOMPARE(Messages[0].Caption, QStringLiteral("Ошибка !!!"));
        // The text in the view differs from the one for a missing file, so the two cases can be
        // told apart on the tab as well as by the message.
        QCOMPARE(Utf(trainer.Form.HelpView()->GetText()), QString::fromUtf8("Нет Help файла ;-)"));
    }

    // The worker shows both views in one hand-over: a help text that does
    // not parse still leaves the solution shown, the help file taken as
    // shown, the message under the help view's caption and the tabs closed.
    void helpMarkupErrorReportedAfterTheSolution() {
        TTrainer trainer;
        const TCrypt crypt;
        QFile file(QStringLiteral("HelpForTeam/B03.hlp"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The signature and the enciphering are right, so the file reads without complaint and the
        // failure comes from the markup alone: the bracket opened in the formula is never closed.
        const std::string body = crypt.Encipher(crypt.Signature() + Cp(QStringLiteral("Помощь $<(a+b>$")));
        file.write(body.data(), static_cast<qint64>(body.size()));
        file.close();
        QVERIFY(trainer.ChooseTopic(QStringLiteral("B03")));
        QVERIFY2(Messages.size() == 1, qPrintable(Shown()));
        QCOMPARE(Messages[0].Text, QStringLiteral("фигня со скобками"));
        QCOMPARE(Messages[0].Caption, QStringLiteral("Ошибка в окне помощи"));
        QVERIFY(trainer.Form.SolutionView()->Analysed());
        QVERIFY(!trainer.Form.HelpView()->Analysed());
        QCOMPARE(Utf(trainer.Form.ShownHelp()), QStringLiteral("B03.hlp"));
        QVERIFY(!trainer.Form.findChild<QTabBar*>(QStringLiteral("TabControl1"))->isEnabled());
    }

    void missingFontEndsStart() {
        QVERIFY(QFile::remove(QStringLiteral("Fonts/Symbo2.ttf")));
        QVERIFY(QFile::remove(QStringLiteral("Fonts/micross.ttf")));
        TTrainer trainer;
        // Two fonts are gone but one message comes: the start ends at the first font it misses and
        // does not list the rest.
        QVERIFY2(Messages.size() == 1, qPrintable(Shown()));
        QCOMPARE(Messages[0].Text, QStringLiteral("Не найден файл: Fonts\\micross.ttf"));
        QCOMPARE(Messages[0].Caption, QStringLiteral("Ошибка !"));
        QVERIFY(!trainer.Form.isVisible());
    }

    void grammarDisplay() {
        TTrainer trainer;
        QVERIFY(trainer.ChooseTopic(QStringLiteral("A01")));
        const auto both = Qt::ControlModifier | Qt::ShiftModifier;
        QWidget* target = KeyTarget(&trainer.Form);
        QTest::keyClick(target, Qt::Key_G, both);
        QTest::keyClick(target, Qt::Key_R, both);
        // The last key comes without Ctrl and Shift, so the sequence is incomplete and must stay
        // silent. The full sequence afterwards shows that the broken attempt does not block the
        // next one.
        QTest::keyClick(target, Qt::Key_A);
        QVERIFY2(Messages.empty(), qPrintable(Shown()));
        QTest::keyClick(target, Qt::Key_G, both);
        QTest::keyClick(target, Qt::Key_R, both);
        QTest::keyClick(target, Qt::Key_A, both);
        QVERIFY2(Messages.size() == 1, qPrintable(Shown()));
        QCOMPARE(Messages[0].Text, QStringLiteral("Файл задачи: ") + Utf(trainer.Form.GrammarFile()));
        QCOMPARE(Messages[0].Caption, QString::fromUtf8("Отладочная информация !"));
        QVERIFY(Messages[0].Icon == ui::TMessageIcon::Information);
    }

    // Enter in the field posts AnswerNow; a wrong answer counts and shows the solution.
    void wrongAnswerShowsSolution() {
        TTrainer trainer;
        QVERIFY(trainer.ChooseTopic(QStringLiteral("B01")));
        TTestPanel& panel = trainer.Form.AnswerPanel();
        QVERIFY(!panel.EntryFields().empty());
        QTest::keyClicks(panel.EntryFields()[0], QStringLiteral("-1000")); // no task of the topic has this answer
        QTest::keyClick(panel.EntryFields()[0], Qt::Key_Return);
        const std::size_t topic = static_cast<std::size_t>(trainer.Form.TopicIndex());
        // The answer is posted and judged later from the event loop, so the counter is polled; an
        // immediate comparison would still find 0.
        QTRY_COMPARE(trainer.Form.Counters()[topic].Wrong, 1);
        QCOMPARE(trainer.Form.Counters()[topic].Right, 0);
        QCOMPARE(trainer.Form.findChild<QTabBar*>(QStringLiteral("TabControl1"))->currentIndex(), 1);
        QVERIFY(trainer.Form.SolutionView()->Shown());
        QVERIFY(!trainer.Form.findChild<TPictureButton*>(QStringLiteral("ImageAnswer"))->isEnabled());
    }

    void rightAnswerCountsOnce() {
        TTrainer trainer;
        QVERIFY(trainer.ChooseTopic(QStringLiteral("B01")));
        TEngineAnswer expected;
        // The right value is taken from the engine, since the task is generated and its answer is
        // not known beforehand.
        trainer.Form.Engine().BuildAnswers(expected);
        TTestPanel& panel = trainer.Form.AnswerPanel();
        QTest::keyClicks(panel.EntryFields()[0], Utf(expected.Answers[0].Value));
        auto* answer = trainer.Form.findChild<TPictureButton*>(QStringLiteral("ImageAnswer"));
        QTest::mouseClick(answer, Qt::LeftButton);
        const std::size_t topic = static_cast<std::size_t>(trainer.Form.TopicIndex());
        QTRY_COMPARE(trainer.Form.Counters()[topic].Right, 1);
        QVERIFY(!answer->isEnabled());
        // The judged task loses its fields along with the enabled button, so neither Enter nor a
        // click can count it a second time.
        QVERIFY(panel.EntryFields().empty());
        QTest::mouseClick(answer, Qt::LeftButton); // a judged task is not judged again
        QCOMPARE(trainer.Form.Counters()[topic].Right, 1);
        // A right answer leaves the learner on the answer tab; a wrong one leads to the solution,
        // which is tab 1.
        QCOMPARE(trainer.Form.findChild<QTabBar*>(QStringLiteral("TabControl1"))->currentIndex(), 0);
    }

    void keysAndWheelScrollTheShownView() {
        TTrainer trainer;
        QVERIFY(trainer.ChooseTopic(QStringLiteral("A05")));
        trainer.Form.findChild<QTabBar*>(QStringLiteral("TabControl1"))->setCurrentIndex(2);
        TViewFormula* help = trainer.Form.HelpView();
        QScrollBar* bar = help->Scroll().Vertical();
        QVERIFY(bar->isVisible());
        // Only the view on show may offer its bar, since the solution and the help take turns in
        // the same pane.
        QVERIFY(!trainer.Form.SolutionView()->Scroll().Vertical()->isVisible());
        const auto press = [&](Qt::Key key) { QTest::keyClick(KeyTarget(&trainer.Form), key); };
        press(Qt::Key_Down);
        // One press of an arrow moves 15 pixels, and one notch of the wheel below moves the same.
        QCOMPARE(bar->value(), 15);
        press(Qt::Key_Up);
        press(Qt::Key_PageDown);
        // A page is the height of the picture less 20 pixels, so a strip of the old page stays in
        // sight. Near the end the step is cut to what is left.
        QCOMPARE(bar->value(), std::min(bar->maximum(), help->PictureHeight() - 20));
        press(Qt::Key_End);
        QCOMPARE(bar->value(), bar->maximum());
        press(Qt::Key_Home);
        QCOMPARE(bar->value(), 0);
        QWidget* area = help->PictureArea();
        // An angle of -120 is one notch of an ordinary wheel towards the user, so the text moves
        // down by one line.
        QWheelEvent wheel(QPointF(10, 10), area->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(area, &wheel);
        QCOMPARE(bar->value(), 15);
        // One step over the tab strip too: the window sees the wheel once.
        auto* tabs = trainer.Form.findChild<QTabBar*>(QStringLiteral("TabControl1"));
        QWheelEvent overTabs(QPointF(10, 10), tabs->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120),
                             Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(tabs, &overTabs);
        // One more step from 15 gives 30. A result of 45 would mean that the event reached the
        // window twice, once through the tab strip and once directly.
        QCOMPARE(bar->value(), 30);
        QCOMPARE(tabs->currentIndex(), 2);
    }

    // Tab goes from the toolbar straight on to a matching task's controls;
    // its category menu, a window of its own, stands outside the chain.
    void tabGoesOnToTheMatchingItems() {
        // The 7 on the first line makes this a matching task, as the check of the kind below
        // confirms. Two groups and three words give the panel several controls to put in order.
        const QByteArray source = QByteArrayLiteral("7*\n0190001....Разложите слова по группам.\n03*0001....\n"
                                                     "\"Первые00\" 1\n\"Вторые00\" 2\n\"альфа01\" 1\n"
                                                     "\"бета01\" 2\n\"гамма01\" 1\n");
        KeepOnlyGrammar(QStringLiteral("B08"), QStringLiteral("Gra\\B08\\percent.gra"));
        TTrainer trainer;
        QVERIFY(trainer.ChooseTopic(QStringLiteral("B08")));
        QFile grammar(QStringLiteral("Gra/B08/percent.gra"));
        QVERIFY(grammar.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const std::string file = EncipherSource(TCrypt(), source.toStdString());
        grammar.write(file.data(), static_cast<qint64>(file.size()));
        grammar.close();
        trainer.NewTask();
        TTestPanel& panel = trainer.Form.AnswerPanel();
        QCOMPARE(panel.Kind(), int(akMatching));
        QWidget* last = trainer.Form.findChild<TPictureButton*>(QStringLiteral("ImageA9"));
        QVERIFY(last);
        // The control after the last toolbar button has to be a child of the answer panel. If the
        // menu had been put into the chain, Tab could lead into a window of its own.
        QCOMPARE(last->nextInFocusChain()->parentWidget(), &panel);
    }

    // Tab reaches every enabled command and the answer, never the tab
    // strip; no key or wheel on the way opens "Решение".
    void keyboardNeverOpensTheSolution() {
        TTrainer trainer;
        QVERIFY(trainer.ChooseTopic(QStringLiteral("B01")));
        TMainForm& form = trainer.Form;
        // Without an active window the application has no focus widget, and the Tab keys would not
        // walk through the controls.
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        auto* tabs = form.findChild<QTabBar*>(QStringLiteral("TabControl1"));
        QSet<QString> reached;
        // Forty steps are far more than there are stops, so the walk goes round and also covers
        // the way from the last control to the first.
        for (int k = 0; k < 40; ++k) {
            QTest::keyClick(KeyTarget(&form), Qt::Key_Tab);
            QWidget* focus = QApplication::focusWidget();
            QVERIFY(focus && focus != tabs);
            reached.insert(focus->objectName());
            // Arrow keys would change the tab if the strip had the focus or got the keys passed
            // on. They are tried at each stop, and the tab must stay at 0.
            for (Qt::Key key : {Qt::Key_Right, Qt::Key_Left, Qt::Key_Down}) QTest::keyClick(focus, key);
            QCOMPARE(tabs->currentIndex(), 0);
        }
        for (const char* name : {"ImageA1", "ImageA2", "ImageA3", "ImageA5", "ImageA7", "ImageA8", "ImageA9", "ImageAnswer"})
            QVERIFY2(reached.contains(QString::fromLatin1(name)), name);
        QVERIFY(reached.contains(form.AnswerPanel().EntryFields()[0]->objectName()));
        // A plain QTabBar may change its tab by the wheel. Here that would open the solution and
        // take the answer away through a careless scroll.
        QWheelEvent wheel(QPointF(20, 10), tabs->mapToGlobal(QPointF(20, 10)), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(tabs, &wheel);
        QCOMPARE(tabs->currentIndex(), 0);
        QVERIFY(form.findChild<TPictureButton*>(QStringLiteral("ImageAnswer"))->isEnabled());
        // Ctrl+2 is meant to open the solution, so the guard against accidents does not lock the
        // keyboard out of it.
        QTest::keyClick(&form, Qt::Key_2, Qt::ControlModifier); // the solution's own keys
        QCOMPARE(tabs->currentIndex(), 1);
    }

    void commandsHaveKeysInTheirTooltips_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("keys");
        QTest::newRow("topic") << "ImageA1" << "Ctrl+T";
        QTest::newRow("new task") << "ImageA2" << "Ctrl+N";
        QTest::newRow("settings") << "ImageA3" << "Ctrl+,";
        QTest::newRow("print") << "ImageA4" << "Ctrl+P";
        QTest::newRow("statistics") << "ImageA5" << "Ctrl+I";
        QTest::newRow("exam") << "ImageA6" << "Ctrl+E";
        QTest::newRow("help") << "ImageA7" << "F1";
        QTest::newRow("about") << "ImageA8" << "Shift+F1";
        QTest::newRow("exit") << "ImageA9" << "Ctrl+Q";
        QTest::newRow("answer") << "ImageAnswer" << "Ctrl+Return";
    }
    void commandsHaveKeysInTheirTooltips() {
        QFETCH(QString, button);
        QFETCH(QString, keys);
        TTrainer trainer;
        auto* command = trainer.Form.findChild<TPictureButton*>(button);
        // The tooltip is the accessible name followed by the keys in brackets, for example a name
        // and then (Ctrl+T). A shortcut changed in one place has to change here too.
        QCOMPARE(command->toolTip(), command->accessibleName() + QStringLiteral(" (") + keys + QLatin1Char(')'));
    }

    // A task by keyboard alone: its keys choose the topic, Enter answers, the
    // focus then waits on "Новая задача" and the answer tab keeps the verdict.
    void taskByKeyboardAlone() {
        TTrainer trainer;
        TMainForm& form = trainer.Form;
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        const int node = trainer.NodeOf(QStringLiteral("B01"));
        QTimer::singleShot(0, &trainer.Topics, [&] {
            trainer.Topics.Highlight(node);
            trainer.Topics.Confirm();
        });
        // The key press opens the topic window and returns after the timer above has confirmed the
        // topic, so the timer has to be set first.
        QTest::keyClick(&form, Qt::Key_T, Qt::ControlModifier);
        form.WaitForWorker();
        QVERIFY(form.TaskGenerated());
        QLineEdit* field = form.AnswerPanel().EntryFields()[0];
        // The field must have the focus without a click, or the learner would first have to search
        // for it with Tab.
        QVERIFY(field->hasFocus());
        TEngineAnswer expected;
        form.Engine().BuildAnswers(expected);
        QTest::keyClicks(field, Utf(expected.Answers[0].Value));
        QTest::keyClick(field, Qt::Key_Return);
        const std::size_t topic = static_cast<std::size_t>(form.TopicIndex());
        QTRY_COMPARE(form.Counters()[topic].Right, 1);
        // The window's focus, which it has again once the feedback has gone.
        QCOMPARE(form.focusWidget(), form.findChild<QWidget*>(QStringLiteral("ImageA2")));
        // The panel changes to plain text after the answer, so the verdict can still be read once
        // the feedback has gone.
        QCOMPARE(form.AnswerPanel().Kind(), ModeTextOnly);
        QVERIFY(Utf(form.AnswerPanel().Model().Text()).contains(QString::fromUtf8("Ответ верный")));
        QCOMPARE(form.findChild<QLabel*>(QStringLiteral("StatusScore"))->text(), QString::fromUtf8("Верно: 1 из 1"));

        form.activateWindow(); // no window manager here gives it back
        QVERIFY(QTest::qWaitForWindowActive(&form));
        QTest::keyClick(form.focusWidget(), Qt::Key_Return); // "Новая задача"
        form.WaitForWorker();
        // The verdict has emptied the list of fields, so the earlier pointer must not be used
        // again; the new task's field is fetched anew.
        field = form.AnswerPanel().EntryFields()[0];
        QCOMPARE(form.focusWidget(), field);
        form.Engine().BuildAnswers(expected);
        // The right answer of this very task is known by now, and the helper derives from it a
        // value that is sure to differ.
        QTest::keyClicks(field, WrongValueFor(expected));
        QTest::keyClick(&form, Qt::Key_Return, Qt::ControlModifier); // "Принять ответ"
        QTRY_COMPARE(form.Counters()[topic].Wrong, 1);
        QCOMPARE(form.findChild<QTabBar*>(QStringLiteral("TabControl1"))->currentIndex(), 1);
        // The score counts the answers given in both tasks: one right of one before, one right of
        // two now.
        QCOMPARE(form.findChild<QLabel*>(QStringLiteral("StatusScore"))->text(), QString::fromUtf8("Верно: 1 из 2"));
        form.findChild<QTabBar*>(QStringLiteral("TabControl1"))->setCurrentIndex(0);
        QVERIFY(Utf(form.AnswerPanel().Model().Text()).contains(QString::fromUtf8("«Решение»")));
    }

    // Keys pressed while the verdict shows are not lost: Ctrl+N right after
    // an answer brings the next task.
    void keysDuringTheVerdictAreKept() {
        TTrainer trainer;
        TMainForm& form = trainer.Form;
        form.show();
        QVERIFY(trainer.ChooseTopic(QStringLiteral("B01")));
        TEngineAnswer expected;
        form.Engine().BuildAnswers(expected);
        QTest::keyClicks(form.AnswerPanel().EntryFields()[0], Utf(expected.Answers[0].Value));
        bool pressed = false;
        QTimer press;
        // The feedback is a modal window with an event loop of its own, so the key can be pressed
        // only from a timer that fires within it. The timer polls every 5 ms until the window is
        // up, and the flag keeps it to one press.
        connect(&press, &QTimer::timeout, &form, [&] {
            QWidget* banner = QApplication::activeModalWidget();
            if (pressed || !banner || banner->objectName() != QStringLiteral("FeedbackForm")) return;
            pressed = true;
            QTest::keyClick(banner, Qt::Key_N, Qt::ControlModifier);
        });
        press.start(5);
        QTest::keyClick(form.AnswerPanel().EntryFields()[0], Qt::Key_Return);
        QTRY_COMPARE(form.Counters()[static_cast<std::size_t>(form.TopicIndex())].Right, 1);
        // Proves that the feedback was really on show and got the key; otherwise the test would
        // say nothing about keys pressed during the verdict.
        QVERIFY(pressed);
        // The answer has emptied the list of fields, so fields that come back mean that the kept
        // key has started the next task.
        QTRY_VERIFY(!form.AnswerPanel().EntryFields().empty());
        form.WaitForWorker();
        QVERIFY(form.findChild<TPictureButton*>(QStringLiteral("ImageAnswer"))->isEnabled());
    }

    // A matching task orders its controls without the category menu, a
    // window of its own, which the toolkit refuses with a warning.
    void matchingTaskTabOrderWarnsOfNothing() {
        TTrainer trainer;
        // The message handler is a plain function pointer, so the lambda may capture nothing and
        // the count has to be static. It is set to 0 on each run because a static keeps its value.
        static int warnings = 0;
        warnings = 0;
        const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
            if (text.contains(QStringLiteral("setTabOrder"))) ++warnings;
        });
        // The result is kept in a variable and checked after the old handler is back. A QVERIFY
        // here would leave the function on failure with the handler still installed.
        const bool chosen = trainer.ChooseTopic(QStringLiteral("D01"));
        qInstallMessageHandler(previous);
        QVERIFY(chosen);
        QCOMPARE(trainer.Form.AnswerPanel().Kind(), 7);
        QCOMPARE(warnings, 0);
    }

    // Once the solution is open, the answer tab says why it takes no answer
    // and how to get a new task; a verdict it kept stays.
    void openedSolutionClosesTheAnswerWithAWord() {
        TTrainer trainer;
        QVERIFY(trainer.ChooseTopic(QStringLiteral("B01")));
        auto* tabs = trainer.Form.findChild<QTabBar*>(QStringLiteral("TabControl1"));
        // Opening the solution and coming back is what closes the answer; the notice is then read
        // on the answer tab.
        tabs->setCurrentIndex(1);
        tabs->setCurrentIndex(0);
        const QString said = Utf(trainer.Form.AnswerPanel().Model().Text());
        QVERIFY2(said.contains(QString::fromUtf8("больше не принимается")) && said.contains(QStringLiteral("Ctrl+N")),
                 qPrintable(said));
        QVERIFY(!trainer.Form.findChild<TPictureButton*>(QStringLiteral("ImageAnswer"))->isEnabled());
        tabs->setCurrentIndex(1);
        // Opening the solution a second time must not write the notice again or put another text
        // over the one already kept.
        QCOMPARE(Utf(trainer.Form.AnswerPanel().Model().Text()), said);
    }

    // A long statement scrolls under the answer tab; a bar's arrow moves a line.
    void statementScrolls() {
        TTrainer trainer;
        QVERIFY(trainer.ChooseTopic(QStringLiteral("B01")));
        TViewFormula* task = trainer.Form.TaskView();
        std::string text;
        // Forty lines make the statement taller than its pane whatever the limits of the splitter,
        // so the bar must appear.
        for (int line = 0; line < 40; ++line) text += platform::Cp("Строка условия\r\n");
        task->SetText(text);
        QScrollBar* bar = task->Scroll().Vertical();
        QVERIFY(bar->isVisible());
        QVERIFY(bar->singleStep() >= 15);
        // With the answer tab on show the keys scroll the statement, while with the help on show
        // they scroll the help.
        QTest::keyClick(&trainer.Form, Qt::Key_Down);
        QCOMPARE(bar->value(), 15);
        QTest::keyClick(&trainer.Form, Qt::Key_End);
        QCOMPARE(bar->value(), bar->maximum());
        // Back to the top, so that the wheel step below is counted from 0.
        QTest::keyClick(&trainer.Form, Qt::Key_Home);
        QWidget* area = task->PictureArea();
        QWheelEvent wheel(QPointF(10, 10), area->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(area, &wheel);
        QCOMPARE(bar->value(), 15);
        // In an entry field the arrows move the caret, not the statement.
        trainer.Form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&trainer.Form));
        QLineEdit* field = trainer.Form.AnswerPanel().EntryFields()[0];
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Down);
        QCOMPARE(bar->value(), 15);
        QTest::keyClick(field, Qt::Key_PageDown);
        // PageDown has no use in a field of one line, so it still scrolls the statement, here from
        // 15 by one page. The arrow before it stayed with the field.
        QCOMPARE(bar->value(), std::min(bar->maximum(), 15 + task->PictureHeight() - 20));
    }

    // Closing the trainer loses nothing: the counters and the day's history
    // come back in the next run.
    void progressSurvivesClosing() {
        // Declared outside the block because the index found in the first run is looked up again
        // in the second, which reads the same catalogue.
        std::size_t topic = 0;
        {
            TTrainer trainer;
            QVERIFY(trainer.ChooseTopic(QStringLiteral("B01")));
            topic = static_cast<std::size_t>(trainer.Form.TopicIndex());
            TEngineAnswer expected;
            trainer.Form.Engine().BuildAnswers(expected);
            QTest::keyClicks(trainer.Form.AnswerPanel().EntryFields()[0], WrongValueFor(expected));
            QTest::keyClick(trainer.Form.AnswerPanel().EntryFields()[0], Qt::Key_Return);
            // The answer must have been judged before the block ends and the trainer goes, or
            // there would be nothing to store.
            QTRY_COMPARE(trainer.Form.Counters()[topic].Wrong, 1);
        }
        TTrainer trainer;
        QVERIFY2(Messages.empty(), qPrintable(Shown()));
        QCOMPARE(trainer.Form.Counters()[topic].Wrong, 1);
        QCOMPARE(trainer.Form.Counters()[topic].Right, 0);
        QFile history(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
                      QStringLiteral("/math-progress.txt"));
        QVERIFY(history.open(QIODevice::ReadOnly));
        // A line of the history holds the day, the topic's code, the right and the wrong answers,
        // parted by tabs: today, B01, 0 and 1.
        QVERIFY(history.readAll().contains(QDate::currentDate().toString(Qt::ISODate).toLatin1() + "\tB01\t0\t1"));
    }

    // A full disk keeps the progress file as it was and says so once; the
    // counts go on in memory.
    void fullDiskKeepsProgress() {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QVERIFY(QDir().mkpath(folder));
        const QByteArray path = QFile::encodeName(folder);
        // A small file system is mounted over the progress folder so that it can be filled without
        // touching the real disk. Mounting needs rights a usual run does not have, in which case
        // the test is skipped.
        if (::mount("tmpfs", path.constData(), "tmpfs", 0, "size=64k") != 0)
            QSKIP("no small file system could be mounted here (needs root)");
        // The guard unmounts on every way out, a failed check included. It is declared before the
        // trainer and so runs after the trainer has gone. MNT_DETACH takes the folder away even
        // while a file in it is still open.
        const auto unmount = qScopeGuard([&] { ::umount2(path.constData(), MNT_DETACH); });
        const QByteArray before("Orbelin progress 2\n1\tB02\t2\t3\nOrbelin history 1\n");
        QFile progress(folder + QStringLiteral("/math-progress.txt"));
        QVERIFY(progress.open(QIODevice::WriteOnly) && progress.write(before) == before.size());
        progress.close();
        QFile filler(folder + QStringLiteral("/filler"));
        // Unbuffered, so that each write meets the disk at once and its failure ends the loop.
        // With a buffer the writes could seem to succeed after the space had run out.
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        while (filler.write(QByteArray(4096, 'x')) > 0) {
        }
        filler.close();
        TTrainer trainer;
        QVERIFY(trainer.ChooseTopic(QStringLiteral("B01")));
        const auto topic = static_cast<std::size_t>(trainer.Form.TopicIndex());
        QTest::keyClicks(trainer.Form.AnswerPanel().EntryFields()[0], QStringLiteral("99999"));
        QTest::keyClick(trainer.Form.AnswerPanel().EntryFields()[0], Qt::Key_Return);
        // The count rises although it cannot be stored: the failure to write must not stop the
        // training.
        QTRY_COMPARE(trainer.Form.Counters()[topic].Wrong, 1);
        QTRY_VERIFY2(Messages.size() == 1, qPrintable(Shown()));
        QVERIFY(Messages[0].Text.startsWith(QString::fromUtf8("Не удалось записать прогресс в файл")));
        QVERIFY(progress.open(QIODevice::ReadOnly));
        // The file has to be the same byte for byte. Writing straight over it on a full disk could
        // have cut it short and lost the earlier progress.
        QCOMPARE(progress.readAll(), before);
    }

    // A damaged progress file is set aside with a message that counts the
    // lines lost; the lines that read are kept and the start goes on.
    void damagedProgressIsSetAside() {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QVERIFY(QDir().mkpath(folder));
        QFile progress(folder + QStringLiteral("/math-progress.txt"));
        QVERIFY(progress.open(QIODevice::WriteOnly));
        // The first record has a word where a number belongs and counts as the one lost line; the
        // second is sound and has to survive.
        progress.write("Orbelin progress 1\n3\tB01\tmany\t1\n1\tB02\t2\t3\n");
        progress.close();
        TTrainer trainer;
        QVERIFY(trainer.Form.isVisible());
        QVERIFY2(Messages.size() == 1, qPrintable(Shown()));
        QVERIFY(Messages[0].Text.startsWith(QString::fromUtf8("Файл прогресса повреждён: не прочитано строк: 1.")));
        QCOMPARE(Messages[0].Caption, QStringLiteral("Ошибка"));
        const QStringList aside = QDir(folder).entryList({QStringLiteral("math-progress.txt.damaged-*")});
        QCOMPARE(aside.size(), 1);
        QFile kept(folder + QLatin1Char('/') + aside[0]);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // The file set aside keeps the original bytes, the unreadable line included, so nothing
        // the learner had is thrown away.
        QCOMPARE(kept.readAll(), QByteArray("Orbelin progress 1\n3\tB01\tmany\t1\n1\tB02\t2\t3\n"));
        QVERIFY(progress.open(QIODevice::ReadOnly));
        const QByteArray rewritten = progress.readAll();
        QVERIFY(!rewritten.contains("many"));
        // The new file already holds the line that could be read, so the repair is on disk right
        // after the start and does not wait for the next answer.
        QVERIFY(rewritten.contains("\tB02\t2\t3\n"));
        int counted = 0;
        for (std::size_t k = 0; k < trainer.Form.Counters().Size(); ++k)
            counted += trainer.Form.Counters()[k].Right + trainer.Form.Counters()[k].Wrong;
        // The sum over all topics is 2 right and 3 wrong from the sound line. Any other total
        // would mean that part of the damaged line was counted.
        QCOMPARE(counted, 5);
    }

    void missingCatalogueEndsStart() {
        QVERIFY(QFile::remove(QStringLiteral("catalogue.txt")));
        TTrainer trainer;
        QVERIFY2(Messages.size() == 1, qPrintable(Shown()));
        QVERIFY(Messages[0].Text.startsWith(QString::fromUtf8("Не найден или неправильно раскодирован файл ")));
        QCOMPARE(Messages[0].Caption, QStringLiteral("Ошибка !"));
        // Without a catalogue there are no topics to offer, so the start ends after one message
        // and the window does not appear.
        QVERIFY(!trainer.Form.isVisible());
    }

    void dataDirectoryFallsBackBesideExecutable() {
        const QString tree = QDir::currentPath();
        QTemporaryDir empty, program;
        QVERIFY(QDir(program.path()).mkpath(QStringLiteral("bin")) && QDir(program.path()).mkpath(QStringLiteral("data")));
        // Moves the whole tree to where a build keeps it, with data beside bin, so that a search
        // from the program's folder can find it.
        QVERIFY(QFile::rename(tree, program.path() + QStringLiteral("/data/math")));
        const QString bin = program.path() + QStringLiteral("/bin");
        const QString installed = QStringLiteral("../share/orbelin");
        const TStartOptions none;
        QCOMPARE(FindDataDirectory(none, program.path() + QStringLiteral("/data/math"), bin, installed),
                 program.path() + QStringLiteral("/data/math"));
        // The given folder holds no catalogue, so the tree beside the program's folder is taken.
        QCOMPARE(FindDataDirectory(none, empty.path(), bin, installed), program.path() + QStringLiteral("/data/math"));
        // Nothing is found anywhere, so the given folder comes back unchanged and the missing
        // catalogue is reported by the start itself.
        QCOMPARE(FindDataDirectory(none, empty.path(), empty.path(), installed), empty.path());
    }

    // An installed tree: usr/bin beside usr/share/orbelin/<edition>.
    void dataDirectoryOfInstalledEdition() {
        QTemporaryDir root;
        const QString usr = root.path() + QStringLiteral("/usr");
        for (const char* edition : {"math", "russian"}) {
            const QString tree = usr + QStringLiteral("/share/orbelin/") + QLatin1String(edition);
            QVERIFY(QDir().mkpath(tree));
            QFile catalogue(tree + QStringLiteral("/catalogue.txt"));
            // Opening the file for writing creates it empty, which is enough here: the search
            // looks for the catalogue and does not read it.
            QVERIFY(catalogue.open(QIODevice::WriteOnly));
        }
        QVERIFY(QDir().mkpath(usr + QStringLiteral("/bin")));
        const QString bin = usr + QStringLiteral("/bin"), installed = QStringLiteral("../share/orbelin");
        const QString cwd = QDir::currentPath(); // holds a catalogue
        const auto find = [&](const QStringList& arguments) {
            return FindDataDirectory(ParseStartOptions(arguments), cwd, bin, installed);
        };
        // With no options the working directory wins over the installed trees, because it has a
        // catalogue.
        QCOMPARE(find({}), cwd);
        // A named edition passes over the catalogue in the working directory; otherwise the option
        // would have no effect there.
        QCOMPARE(find({QStringLiteral("--edition"), QStringLiteral("russian")}), usr + QStringLiteral("/share/orbelin/russian"));
        QCOMPARE(find({QStringLiteral("--edition=math")}), usr + QStringLiteral("/share/orbelin/math"));
        // Both editions are installed and none is named, so the choice falls on math.
        QCOMPARE(FindDataDirectory({}, root.path(), bin, installed), usr + QStringLiteral("/share/orbelin/math"));
        // A folder named by the option is taken as it is, although it holds no catalogue. A
        // relative one, as in the next line, is completed from the working directory.
        QCOMPARE(find({QStringLiteral("--data"), root.path()}), root.path());
        QCOMPARE(find({QStringLiteral("--data"), QStringLiteral("sub")}), cwd + QStringLiteral("/sub"));
    }

    void startOptions_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("edition");
        QTest::addColumn<QString>("data");
        QTest::addColumn<bool>("error");
        QTest::newRow("none") << QStringList{} << QString() << QString() << false;
        QTest::newRow("edition") << QStringList{"--edition", "russian"} << "russian" << QString() << false;
        QTest::newRow("edition joined") << QStringList{"--edition=math"} << "math" << QString() << false;
        QTest::newRow("data") << QStringList{"--data", "/srv/tree"} << QString() << "/srv/tree" << false;
        // A refused value is still kept in the options beside the error. Naming both an edition
        // and a folder is an error too, though each is right by itself.
        QTest::newRow("unknown edition") << QStringList{"--edition", "physics"} << "physics" << QString() << true;
        QTest::newRow("edition without value") << QStringList{"--edition"} << QString() << QString() << true;
        QTest::newRow("empty data") << QStringList{"--data="} << QString() << QString() << true;
        QTest::newRow("both") << QStringList{"--edition", "math", "--data", "x"} << "math" << "x" << true;
        QTest::newRow("unknown argument") << QStringList{"--fullscreen"} << QString() << QString() << true;
    }
    void startOptions() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, edition);
        QFETCH(QString, data);
        QFETCH(bool, error);
        const TStartOptions options = ParseStartOptions(arguments);
        QCOMPARE(options.Edition, edition);
        QCOMPARE(options.Data, data);
        // The wording of the error is left open; what counts is whether there is one.
        QCOMPARE(!options.Error.isEmpty(), error);
    }

    void dollarCount_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::newRow("empty") << QString() << 0;
        QTest::newRow("none") << QStringLiteral("x + 1") << 0;
        // A dollar sign that is the last character of the text is left out: this text has two and
        // gives 1. In the next row a full stop follows the last sign, so all four count.
        QTest::newRow("last not counted") << QStringLiteral("$<x>$") << 1;
        QTest::newRow("two formulas") << QStringLiteral("$<a>$ и $<b>$.") << 4;
    }
    void dollarCount() {
        QFETCH(QString, text);
        QFETCH(int, count);
        QCOMPARE(TMyThread::DollarCount(Cp(text)), count);
    }
};

// Builds the application object and runs the slots. The class is declared in a source file, so its
// moc output has to be included after it, or the program would not link.
QTEST_MAIN(TMainFormTest)
#include "main_form_test.moc"
