// Loaded into the installed trainer as a Qt generic plugin, it uses the
// real windows as a learner would: waits for the main window, chooses a
// topic, answers the task, waits for the verdict and closes the trainer.
// It knows the windows only by their object names, so it links nothing of
// the trainer. Progress goes to stderr; any message box is a failure, and
// ORBELIN_SMOKE_SHOT names a picture of the answered task.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGenericPlugin>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>

#include <cstdio>
#include <cstdlib>

namespace {

void Say(const char* what) {
    std::fprintf(stderr, "smoke: %s\n", what);
    std::fflush(stderr);
}

[[noreturn]] void Fail(const QString& why) {
    std::fprintf(stderr, "smoke: FAILED: %s\n", why.toUtf8().constData());
    std::fflush(stderr);
    std::_Exit(3);
}

QWidget* VisibleWindow(const char* name) {
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->objectName() == QLatin1String(name)) return window;
    return nullptr;
}

// A press and a release in the middle, as the pointer gives them.
void Click(QWidget* widget) {
    const QPointF centre(widget->width() / 2.0, widget->height() / 2.0);
    const QPointF global = widget->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

void Type(QWidget* widget, Qt::Key key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

class TSmokeDriver : public QObject {
public:
    TSmokeDriver() {
        connect(&Poll, &QTimer::timeout, this, &TSmokeDriver::Step);
        Poll.start(20);
    }

private:
    enum class TState { Start, Topics, Task, Answer, Verdict, Closing };

    // Clicks run from the event loop, since a click may open a modal window
    // whose loop runs the polls meanwhile.
    void Later(QWidget* widget) {
        QTimer::singleShot(0, widget, [target = QPointer<QWidget>(widget)] {
            if (target) Click(target);
        });
    }

    void Step() {
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(window); box && box->isVisible())
                Fail(QStringLiteral("message \"%1\" (%2)").arg(box->text(), box->windowTitle()));
        QWidget* main = VisibleWindow("TMainForm");
        switch (State) {
        case TState::Start:
            if (!main) return;
            Say("main window shown");
            Main = main;
            Later(main->findChild<QWidget*>(QStringLiteral("ImageA1")));
            State = TState::Topics;
            return;
        case TState::Topics:
            if (QWidget* topics = VisibleWindow("TSelectTeamForm")) {
                ConfirmTopic(topics);
                State = TState::Task;
            }
            return;
        case TState::Task: {
            if (PendingClick) return;
            // A node the topic window does not take (no grammar below it)
            // leaves it open: the next node is tried.
            if (QWidget* topics = VisibleWindow("TSelectTeamForm")) {
                auto* tree = topics->findChild<QTreeWidget*>(QStringLiteral("TreeMenu"));
                if (!tree || !tree->currentItem() || !tree->itemBelow(tree->currentItem()))
                    Fail(QStringLiteral("no topic is taken"));
                tree->setCurrentItem(tree->itemBelow(tree->currentItem()));
                ConfirmTopic(topics);
                return;
            }
            if (!TaskShown()) return;
            FillAnswer();
            State = TState::Answer;
            return;
        }
        case TState::Answer:
            if (QWidget* preview = VisibleWindow("ShowAnswerForm")) Type(preview, Qt::Key_Return);
            if (QWidget* feedback = VisibleWindow("FeedbackForm")) return Verdict(feedback);
            if (auto* answer = Main->findChild<QWidget*>(QStringLiteral("ImageAnswer"));
                answer && answer->isEnabled() && !Answered) {
                Answered = true;
                Later(answer);
            }
            return;
        case TState::Verdict:
            if (VisibleWindow("FeedbackForm")) return;
            Say("closing");
            State = TState::Closing;
            QTimer::singleShot(0, Main, [this] {
                if (Main) Main->close();
            });
            return;
        case TState::Closing:
            return;
        }
    }

    void ConfirmTopic(QWidget* topics) {
        PendingClick = true;
        QTimer::singleShot(0, topics, [this, topics] {
            Click(topics->findChild<QWidget*>(QStringLiteral("Image2")));
            PendingClick = false;
        });
    }

    // The answer panel holds the controls of a task once it is shown.
    bool TaskShown() const {
        for (QObject* object : Main->findChildren<QObject*>())
            if (qstrcmp(object->metaObject()->className(), "TTestPanel") == 0)
                for (QWidget* control : object->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                    if (control->isVisible()) return true;
        return false;
    }

    // Whatever the answer kind: a digit in each field, the first choice.
    void FillAnswer() {
        QWidget* panel = Main->findChild<QWidget*>(QStringLiteral("ScrollBox1"));
        if (!panel) Fail(QStringLiteral("no answer area"));
        for (QLineEdit* field : panel->findChildren<QLineEdit*>())
            if (field->isVisible() && field->isEnabled()) Type(field, Qt::Key_1, QStringLiteral("1"));
        for (QPlainTextEdit* essay : panel->findChildren<QPlainTextEdit*>())
            if (essay->isVisible() && essay->isEnabled()) essay->setPlainText(QStringLiteral("1"));
        for (auto* choice : panel->findChildren<QAbstractButton*>()) {
            if (!choice->isVisible() || !(qobject_cast<QRadioButton*>(choice) || qobject_cast<QCheckBox*>(choice)))
                continue;
            choice->click();
            break;
        }
        if (const QByteArray shot = qgetenv("ORBELIN_SMOKE_SHOT"); !shot.isEmpty())
            Main->grab().save(QString::fromLocal8Bit(shot));
        if (auto* status = Main->findChild<QLabel*>(QStringLiteral("LabelStatus")))
            std::fprintf(stderr, "smoke: task of %s\n", status->text().toUtf8().constData());
        Say("task answered");
    }

    void Verdict(QWidget* feedback) {
        if (feedback->windowTitle() == QString::fromUtf8("Внимание !")) Fail(QStringLiteral("the answer was not taken"));
        Say("verdict shown");
        State = TState::Verdict;
    }

    QTimer Poll;
    TState State = TState::Start;
    QPointer<QWidget> Main;
    bool PendingClick = false;
    bool Answered = false;
};

class TSmokePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "smoke_driver.json")
public:
    QObject* create(const QString&, const QString&) override { return new TSmokeDriver; }
};

} // namespace

#include "smoke_driver.moc"
