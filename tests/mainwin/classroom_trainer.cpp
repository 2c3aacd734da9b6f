// One learner's trainer for the lesson test: the real windows over the small
// exam tree, with settings and a data folder of its own. It joins the class
// through the settings window, then takes commands on standard input:
//   answer N   answers N more training tasks (right and wrong in turn)
//   shot PATH  saves pictures of the main window and the settings window
//   finish     waits until the outbox is empty, then ends
// and says on standard output what it has done ("joined", "answered N",
// "shot", "sent").
#include "trainer_fixture.h"

#include "answer/qt/feedback_form.h"
#include "answer/qt/test_panel.h"
#include "classroom/qt/classroom_link.h"
#include "widgets/picture_button.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSocketNotifier>
#include <QtTest>
#include <cstdio>
#include <unistd.h>

namespace {

void Say(const QString& text) {
    std::printf("%s\n", qPrintable(text));
    std::fflush(stdout);
}

// Runs events until done or the deadline; false at the deadline.
bool RunUntil(const std::function<bool()>& done, int seconds) {
    const QDeadlineTimer deadline(seconds * 1000);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}

bool Join(TTrainer& trainer, const QString& server, const QString& code, const QString& name) {
    trainer.Settings.findChild<QLineEdit*>(QStringLiteral("IP_edit"))->setText(server);
    trainer.Settings.findChild<QLineEdit*>(QStringLiteral("Name_edit"))->setText(name);
    trainer.Settings.findChild<QLineEdit*>(QStringLiteral("Code_edit"))->setText(code);
    trainer.Settings.findChild<QPushButton*>(QStringLiteral("JoinButton"))->click();
    if (!RunUntil([&] { return !trainer.Settings.Joining(); }, 30)) return false;
    trainer.Settings.accept();
    return TClassroomSettings::Load().Joined();
}

void AnswerOne(TTrainer& trainer, bool right) {
    trainer.NewTask();
    TEngineAnswer expected;
    trainer.Form.Engine().BuildAnswers(expected);
    TTestPanel& panel = trainer.Form.AnswerPanel();
    QTest::keyClicks(panel.EntryFields()[0], right ? Utf(expected.Answers[0].Value) : QStringLiteral("0"));
    trainer.Form.findChild<TPictureButton*>(QStringLiteral("ImageAnswer"))->Click();
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QCommandLineParser parser;
    const QCommandLineOption server(QStringLiteral("server"), QStringLiteral("address:port"), QStringLiteral("ADDRESS"));
    const QCommandLineOption code(QStringLiteral("code"), QStringLiteral("class code"), QStringLiteral("CODE"));
    // Not "--name": the X11 platform takes that one for itself.
    const QCommandLineOption name(QStringLiteral("learner"), QStringLiteral("learner's name"), QStringLiteral("NAME"));
    parser.addOptions({server, code, name});
    parser.process(application);

    TTrainerTestBase base;
    base.UseCopyOf(QStringLiteral(ORBELIN_EXAM_TEST_DATA "/math"));
    SetFeedbackSink([](TFeedback) {});
    TTrainer trainer;
    if (!Join(trainer, parser.value(server), parser.value(code), parser.value(name))) {
        for (const auto& message : base.Messages) std::fprintf(stderr, "%s\n", qPrintable(message.Text));
        return 1;
    }
    if (!trainer.ChooseTopic(QStringLiteral("A01"))) return 1;
    Say(QStringLiteral("joined"));

    int answered = 0;
    int status = 0;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char line[512] = {};
        if (!std::fgets(line, sizeof line, stdin)) return application.exit(1);
        const QStringList words = QString::fromLatin1(line).simplified().split(QLatin1Char(' '));
        if (words[0] == QStringLiteral("answer")) {
            for (int n = words.value(1).toInt(); n > 0; --n) AnswerOne(trainer, answered++ % 2 == 0);
            Say(QStringLiteral("answered %1").arg(answered));
        } else if (words[0] == QStringLiteral("shot")) {
            trainer.Form.grab().save(words.value(1) + QStringLiteral("-trainer.png"));
            trainer.Settings.show();
            QCoreApplication::processEvents();
            trainer.Settings.grab().save(words.value(1) + QStringLiteral("-settings.png"));
            trainer.Settings.hide();
            Say(QStringLiteral("shot"));
        } else if (words[0] == QStringLiteral("finish")) {
            input.setEnabled(false);
            status = RunUntil([&] { return trainer.Form.Classroom()->Waiting() == 0; }, 240) ? 0 : 1;
            Say(status ? QStringLiteral("unsent %1").arg(trainer.Form.Classroom()->Waiting()) : QStringLiteral("sent"));
            application.exit(status);
        }
    });
    return application.exec();
}
