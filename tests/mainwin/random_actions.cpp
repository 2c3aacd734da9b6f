// Random use of the trainer: its windows as the program creates them, on a
// copy of a data tree, driven by a fixed seed with clicks, keys, wheel steps
// and resizes, in the main window and in every modal window that comes up
// (which is closed again after a few actions), and in the picture window
// while it is open. Printers, the PDF save dialog and the exam's clock are
// the test's own: pages and PDF files are really made, and the exam's time
// passes by jumps, so exams end and show their results. Fails on a crash, a
// sanitizer report, a window that stops answering for 5 s, or a run that
// takes no further action for 60 s (a window waiting for an answer the run
// does not give).
//
//   random_actions [--seed N] [--actions N] [--subject math|russian|both] [--trace]
#include "trainer_fixture.h"

#include "exam/exam_clock.h"
#include "formula/qt/view_formula.h"
#include "graph/qt/form_for_picture.h"
#include "mainwin/application.h"
#include "mainwin/standard_texts.h"
#include "platform/files.h"
#include "platform/text.h"
#include "print/qt/printer_device.h"
#include "widgets/picture_button.h"

#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QAbstractButton>
#include <QMessageBox>
#include <QMouseEvent>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWheelEvent>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <string>
#include <thread>

namespace {

using TClock = std::chrono::steady_clock;

// The help document and the web address would start a browser.
class TUrlSink : public QObject {
    Q_OBJECT
public slots:
    void Open(const QUrl&) {}
};

// The last actions, printed when the run fails.
std::deque<std::string> Trail;
std::atomic<long long> LastBeat{0};
std::atomic<long long> LastAction{0};
std::atomic<int> ActionCount{0};
bool Trace = false; // --trace: every action on the standard output
std::map<std::string, int> ModalsClosed; // by window class
int StatementsShown = 0; // of tasks, not the prompt to choose a topic
int PagesPrinted = 0;
int PdfFilesSaved = 0;
int ExamJumps = 0; // of the exam's clock
int PictureClicks = 0; // that opened or turned the picture window
const std::string kPrompt = platform::Cp("Выберите тему задачи.");

// Printers that take every page and forget it; the printer list, the print
// dialog's answer and the PDF file chosen come from the run's random source.
class TRandomPrinter : public TPrinterDevice {
public:
    TRandomPrinter(std::mt19937& random, const QString& folder) : Random_(random), Folder_(folder) {}

    QStringList Printers() const override { return Installed_ ? QStringList{QStringLiteral("Random")} : QStringList{}; }
    bool ChoosePrinter(QWidget*) override {
        Installed_ = Pick(4) != 0;
        return Pick(4) != 0;
    }
    QSize PageSize() const override { return {620, 877}; }
    bool PrintDocument(const QString&, const TPageDrawing&) override {
        ++PagesPrinted;
        return Pick(20) != 0;
    }
    int PendingJobs() override { return 0; }
    void Pause(int) override { QCoreApplication::processEvents(); }
    // Now and then a folder that is not there, so the save fails.
    QString ChoosePdfFile(QWidget*) override {
        const int pick = Pick(6);
        if (pick == 0) return {};
        ++PdfFilesSaved;
        return Folder_ + (pick == 1 ? QStringLiteral("/missing/p.pdf") : QStringLiteral("/p%1.pdf").arg(pick));
    }
    void SetInstalled(bool on) { Installed_ = on; }

private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(Random_); }

    std::mt19937& Random_;
    QString Folder_;
    bool Installed_ = true;
};

long long Now() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(TClock::now().time_since_epoch()).count();
}

void Note(const std::string& action) {
    LastAction = Now();
    Trail.push_back(std::to_string(ActionCount.load()) + ": " + action);
    if (Trace) std::printf("%s\n", Trail.back().c_str());
    if (Trail.size() > 20) Trail.pop_front();
}

void Watch() {
    for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        const bool stopped = Now() - LastBeat.load() > 5000;
        if (stopped || Now() - LastAction.load() > 60000) {
            std::fprintf(stderr, "%s at action %d; last actions:\n",
                         stopped ? "the window stopped answering for 5 s" : "no action for 60 s", ActionCount.load());
            for (const std::string& line : Trail) std::fprintf(stderr, "  %s\n", line.c_str());
            std::fflush(stderr);
            std::_Exit(2);
        }
    }
}

QWidget* FrontModal() {
    QWidget* modal = QApplication::activePopupWidget();
    return modal ? modal : QApplication::activeModalWidget();
}

void CloseWindow(QWidget* window) {
    if (auto* dialog = qobject_cast<QDialog*>(window)) dialog->reject();
    else window->close();
}

std::string Name(QWidget* w) {
    return std::string(w->metaObject()->className()) + " '" + w->objectName().toStdString() + "'";
}

// Aimed at less often than the other buttons: it ends the run of the window.
const QString kExitButton = QStringLiteral("ImageA9");

class TDriver {
public:
    TDriver(unsigned seed, int actions) : Random_(seed), Left_(actions) {}

    bool Done() const { return Left_ <= 0; }

    // One action on the window in front; a modal window is closed after a
    // few, a file dialog at once.
    void Step(TMainForm& form, TManualExamClock& clock) {
        --Left_;
        ActionCount.fetch_add(1);
        QWidget* modal = FrontModal();
        if (modal && (qobject_cast<QFileDialog*>(modal) || ++ModalActions_ > 6)) {
            Note("close " + Name(modal));
            ++ModalsClosed[modal->metaObject()->className()];
            // Half the time as the learner would confirm it: the Enter key.
            if (!qobject_cast<QFileDialog*>(modal) && Pick(2) == 0) Confirm(modal);
            if (FrontModal() == modal) CloseWindow(modal);
            return;
        }
        if (!modal) ModalActions_ = 0;
        QWidget* window = modal ? modal : &form;
        // The picture window is a window of its own beside the main one.
        if (!modal && form.PictureWindow().isVisible() && Pick(3) == 0) window = &form.PictureWindow();
        const int kind = Pick(100);
        if (kind < 40) Click(window);
        else if (kind < 74) Key(window);
        else if (kind < 86) Wheel(window);
        else if (kind < 89 && !modal) ClickPicture(form);
        else if (kind < 92 && !modal && form.ExamMode()) PassExamTime(clock);
        else if (kind < 97 && !modal) Command(form);
        else if (!modal) Resize(window);
    }

    std::mt19937& Random() { return Random_; }

private:
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(Random_); }

    // A tree's item is picked first, as a topic is before it is confirmed;
    // a message box takes any of its buttons (an offer, "Да" or "Нет").
    void Confirm(QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            const QList<QAbstractButton*> buttons = box->buttons();
            if (!buttons.empty()) {
                buttons[Pick(static_cast<int>(buttons.size()))]->click();
                return;
            }
        }
        QWidget* target = modal;
        if (auto* tree = modal->findChild<QTreeWidget*>()) {
            QList<QTreeWidgetItem*> items;
            for (QTreeWidgetItemIterator it(tree); *it; ++it) items.push_back(*it);
            if (!items.empty()) {
                QTreeWidgetItem* item = items[Pick(static_cast<int>(items.size()))];
                tree->scrollToItem(item);
                QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(item).center());
                target = tree;
            }
        }
        QTest::keyClick(target, Qt::Key_Return);
    }

    // Half the time a shown control, often a command button, so small
    // buttons are hit as often as large views; else a point anywhere.
    QWidget* Under(QWidget* window, QPoint& at) {
        if (Pick(2) == 0) {
            const bool button = Pick(2) == 0;
            QList<QWidget*> shown;
            for (QWidget* w : window->findChildren<QWidget*>())
                if (w->isVisible() && w->isEnabled() && w->width() > 0 && w->height() > 0 &&
                    (!button || (qobject_cast<TPictureButton*>(w) && w->objectName() != kExitButton)))
                    shown.push_back(w);
            if (!shown.empty()) {
                QWidget* w = shown[Pick(static_cast<int>(shown.size()))];
                at = QPoint(Pick(w->width()), Pick(w->height()));
                return w;
            }
        }
        at = QPoint(Pick(std::max(1, window->width())), Pick(std::max(1, window->height())));
        QWidget* child = window->childAt(at);
        if (!child) return window;
        at = child->mapFrom(window, at);
        return child;
    }

    void Click(QWidget* window) {
        QPoint at;
        QWidget* target = Under(window, at);
        const bool twice = Pick(8) == 0;
        Note((twice ? "double click " : "click ") + Name(target) + " at " + std::to_string(at.x()) + "," +
             std::to_string(at.y()));
        if (twice) QTest::mouseDClick(target, Qt::LeftButton, {}, at);
        else QTest::mouseClick(target, Pick(10) == 0 ? Qt::RightButton : Qt::LeftButton, {}, at);
    }

    void Key(QWidget* window) {
        static const Qt::Key kKeys[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab,    Qt::Key_Backtab,   Qt::Key_Up,
                                        Qt::Key_Down,   Qt::Key_Left,   Qt::Key_Right,  Qt::Key_PageUp,    Qt::Key_PageDown,
                                        Qt::Key_Home,   Qt::Key_End,    Qt::Key_Space,  Qt::Key_Backspace, Qt::Key_Delete,
                                        Qt::Key_0,      Qt::Key_1,      Qt::Key_5,      Qt::Key_Minus,     Qt::Key_Comma,
                                        Qt::Key_Period, Qt::Key_Slash,  Qt::Key_X,      Qt::Key_G,         Qt::Key_R,
                                        Qt::Key_A};
        QWidget* focus = QApplication::focusWidget();
        QWidget* target = focus && focus->window() == window ? focus : window;
        const Qt::Key key = kKeys[Pick(static_cast<int>(std::size(kKeys)))];
        Qt::KeyboardModifiers modifiers;
        if (Pick(6) == 0) modifiers = Qt::ControlModifier | Qt::ShiftModifier;
        Note("key " + std::to_string(key) + " to " + Name(target));
        QTest::keyClick(target, key, modifiers);
    }

    void Wheel(QWidget* window) {
        QPoint at;
        QWidget* target = Under(window, at);
        const int steps = Pick(7) - 3;
        Note("wheel " + std::to_string(steps) + " on " + Name(target));
        QWheelEvent wheel(at, target->mapToGlobal(at), {}, {0, steps * 120}, Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
    }

    // Where the shown view has a picture the pointer turns to the hand;
    // a click there opens the picture window.
    void ClickPicture(TMainForm& form) {
        TViewFormula* views[] = {form.TaskView(), form.SolutionView(), form.HelpView()};
        const int shown = Pick(3);
        TViewFormula* view = views[shown];
        QWidget* area = view->PictureArea();
        if (!area->isVisible()) return;
        Note("click a picture of view " + std::to_string(shown));
        for (int y = 4; y < area->height(); y += 12)
            for (int x = 4; x < area->width(); x += 12) {
                QMouseEvent move(QEvent::MouseMove, QPointF(x, y), area->mapToGlobal(QPointF(x, y)), Qt::NoButton,
                                 Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(area, &move);
                if (area->cursor().shape() != Qt::PointingHandCursor) continue;
                ++PictureClicks;
                QTest::mouseClick(area, Qt::LeftButton, {}, QPoint(x, y));
                return;
            }
    }

    // The commands whose windows lead further (printing, the statistics, a
    // new exam, a topic and a task), more often than a click on any button.
    void Command(TMainForm& form) {
        static const char* const kCommands[] = {"ImageA4", "ImageA5", "ImageB1", "ImageA1", "ImageA2"};
        const char* name = kCommands[Pick(static_cast<int>(std::size(kCommands)))];
        auto* button = form.findChild<TPictureButton*>(QString::fromLatin1(name));
        if (!button || !button->isVisible() || !button->isEnabled()) return;
        Note(std::string("command ") + name);
        button->Click();
    }

    // Seconds, or most of an exam's time at once.
    void PassExamTime(TManualExamClock& clock) {
        const long long ms = Pick(4) == 0 ? 1000LL * Pick(4 * 3600) : 1000LL * Pick(120);
        Note("exam time passes by " + std::to_string(ms / 1000) + " s");
        ++ExamJumps;
        clock.Advance(ms);
    }

    void Resize(QWidget* window) {
        const int w = 400 + Pick(1000), h = 300 + Pick(800);
        Note("resize to " + std::to_string(w) + "x" + std::to_string(h));
        window->resize(w, h);
    }

    std::mt19937 Random_;
    int Left_;
    int ModalActions_ = 0;
};

constexpr int kTickMs = 15;

// Drives one trainer until its window is closed or the actions are used up.
// Each step arms the next before it acts, so the steps go on inside the
// modal windows an action opens.
bool Drive(TDriver& driver, const QString& pdfFolder) {
    Note("a trainer starts");
    // A run that ends in an exam leaves it without the question.
    struct TQuestionsBack {
        ~TQuestionsBack() { ui::SetQuestionSink({}); }
    } questionsBack;
    TManualExamClock clock;
    TTrainer trainer;
    trainer.Form.ExamRun().SetClock(clock);
    auto printer = std::make_unique<TRandomPrinter>(driver.Random(), pdfFolder);
    printer->SetInstalled(driver.Random()() % 3 != 0);
    trainer.Form.SetPrinterDevice(std::move(printer));
    QEventLoop loop;
    QObject context;
    bool shown = false, closed = false, stopped = false;
    std::string statement;
    std::function<void()> step = [&] {
        if (stopped) return;
        QTimer::singleShot(kTickMs, &context, step);
        if (trainer.Form.TaskView()->GetText() != statement) {
            statement = trainer.Form.TaskView()->GetText();
            StatementsShown += statement != kPrompt;
        }
        shown = shown || trainer.Form.isVisible();
        QWidget* modal = FrontModal();
        if (shown && !trainer.Form.isVisible() && !modal) {
            closed = stopped = true;
            loop.quit();
        } else if (driver.Done() && modal) {
            CloseWindow(modal);
        } else if (driver.Done()) {
            stopped = true;
            loop.quit();
        } else {
            driver.Step(trainer.Form, clock);
        }
    };
    QTimer::singleShot(kTickMs, &context, step);
    loop.exec();
    ui::SetQuestionSink([](const QString&, const QString&) { return true; });
    return closed;
}

// One edition: a fresh copy of its data tree and a trainer that is made
// anew whenever an action closes it.
void Run(const QString& subject, unsigned seed, int actions) {
    QTemporaryDir data;
    CopyTree(qEnvironmentVariable("ORBELIN_DATA_DIR") + QLatin1Char('/') + subject, data.path());
    QDir::setCurrent(data.path());
    platform::SetDataDirectory(data.path().toStdString());
    TDriver driver(seed, actions);
    QTemporaryDir pdfFolder;
    int restarts = 0;
    while (Drive(driver, pdfFolder.path())) ++restarts;
    std::printf("%s: %d actions, the window closed %d times and was opened again\n", qPrintable(subject), actions,
                restarts);
}

int Option(const QStringList& args, const QString& name, int otherwise) {
    const auto at = args.indexOf(name);
    return at >= 0 && at + 1 < args.size() ? args[at + 1].toInt() : otherwise;
}

} // namespace

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    const QStringList args = app.arguments();
    const unsigned seed = static_cast<unsigned>(Option(args, QStringLiteral("--seed"), 1));
    const int actions = Option(args, QStringLiteral("--actions"), 300);
    Trace = args.contains(QStringLiteral("--trace"));
    const auto subjectAt = args.indexOf(QStringLiteral("--subject"));
    const QString subject = subjectAt >= 0 && subjectAt + 1 < args.size() ? args[subjectAt + 1] : QStringLiteral("both");
    app.setApplicationName(QStringLiteral("Orbelin"));
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    InstallRussianStandardTexts(app);
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    // The progress files too, so every run starts from none.
    QTemporaryDir userData;
    qputenv("XDG_DATA_HOME", userData.path().toLocal8Bit());
    TUrlSink urls;
    for (const char* scheme : {"file", "http", "https"}) QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &urls, "Open");
    TMainForm::LogoMilliseconds = 0;
    LastBeat = Now();
    LastAction = Now();
    QTimer beat;
    QObject::connect(&beat, &QTimer::timeout, [] { LastBeat = Now(); });
    beat.start(100);
    std::thread(Watch).detach();
    const auto started = TClock::now();
    for (const QString& edition : {QStringLiteral("math"), QStringLiteral("russian")})
        if (subject == QStringLiteral("both") || subject == edition) Run(edition, seed, actions);
    const double seconds = std::chrono::duration<double>(TClock::now() - started).count();
    std::printf("%d actions in %.1f s, %d task statements shown, %d pages printed, %d PDF saves, %d exam time jumps, "
                "%d picture clicks; modal windows closed:",
                ActionCount.load(), seconds, StatementsShown, PagesPrinted, PdfFilesSaved, ExamJumps, PictureClicks);
    for (const auto& [name, count] : ModalsClosed) std::printf(" %s %d", name.c_str(), count);
    std::printf("\n");
    for (const char* scheme : {"file", "http", "https"}) QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
    return 0;
}

#include "random_actions.moc"
