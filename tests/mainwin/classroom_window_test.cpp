/*
 * Runs the trainer's real windows against a small class server on loopback and checks what is
 * stored on both sides. A test either joins through the settings window or has JoinedBefore write
 * the settings first, then answers tasks by typing and clicking as a learner would. Verdicts
 * arrive while events run, so the QTRY checks wait for them. Settings are shared through
 * QSettings, so init clears them before each test.
 */
#include "trainer_fixture.h"

#include "answer/qt/feedback_form.h"
#include "answer/qt/test_panel.h"
#include "classroom/qt/classroom_link.h"
#include "exam/qt/full_test_form.h"
#include "stats/qt/stat_form2.h"
#include "fake_class_server.h"
#include "widgets/picture_button.h"

#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

// The class in the real windows: joining from the settings, every verdict of
// training and of the exam on its way to a small class server on loopback.
class TClassroomWindowTest : public QObject, public TTrainerTestBase {
    Q_OBJECT

    static TPictureButton* Button(TTrainer& trainer, const char* name) {
        // Widgets are found by object name, so renaming one in a form means changing the string
        // here as well.
        return trainer.Form.findChild<TPictureButton*>(QString::fromLatin1(name));
    }
    static QLineEdit* Edit(TTrainer& trainer, const char* name) {
        return trainer.Settings.findChild<QLineEdit*>(QString::fromLatin1(name));
    }
    static QString StatusClass(TTrainer& trainer) {
        return trainer.Form.findChild<QLabel*>(QStringLiteral("StatusClass"))->text();
    }

    // Returns once the attempt is over, whether it succeeded or not; the caller checks the
    // outcome. The helpers that use QVERIFY return void because the macro leaves with a bare
    // return on failure.
    static void Join(TTrainer& trainer, const QString& server, const QString& code) {
        Edit(trainer, "IP_edit")->setText(server);
        Edit(trainer, "Name_edit")->setText(QString::fromUtf8("Аня Петрова"));
        Edit(trainer, "Code_edit")->setText(code);
        trainer.Settings.findChild<QPushButton*>(QStringLiteral("JoinButton"))->click();
        QTRY_VERIFY(!trainer.Settings.Joining());
    }

    // Types the expected value of the shown task, or a wrong one, and answers.
    static void AnswerShown(TTrainer& trainer, const std::string& expected, bool right) {
        TTestPanel& panel = trainer.Form.AnswerPanel();
        QVERIFY(!panel.EntryFields().empty());
        // "0" serves as the wrong answer, so the tasks used here must not have 0 as their expected
        // value.
        QTest::keyClicks(panel.EntryFields()[0], right ? Utf(expected) : QStringLiteral("0"));
        Button(trainer, "ImageAnswer")->Click();
    }

    static void AnswerExamTask(TTrainer& trainer, bool right) {
        // The current index is read at each call, so one call answers whichever task the exam
        // stands at.
        const auto& task = trainer.Form.ExamList().Tasks[static_cast<std::size_t>(trainer.Form.ExamRun().Current())];
        AnswerShown(trainer, task.Answers.Answers[0].Value, right);
    }

    // As an earlier run of this build left it.
    static void JoinedBefore(const QString& server) {
        // Has to run before TTrainer is built, so that the windows start with the class already
        // joined and no join request is needed.
        QSettings(QStringLiteral("Orbelin"), QStringLiteral("Orbelin"))
            .setValue(QStringLiteral("Version"), QString::fromLatin1(TEnvironmentForm::kBuildName));
        TClassroomSettings{server, QString::fromUtf8("Аня"), QStringLiteral("K7Q2"), QStringLiteral("learner-token"),
                           QString::fromUtf8("10А")}
            .Save();
    }

private slots:
    void init() {
        // A class joined in one test would otherwise still be there in the next, and
        // noAddressKeepsTheTrainerAsItWas needs a trainer with none.
        ClearSettings();
        Messages.clear();
        UseCopyOf(QStringLiteral(ORBELIN_EXAM_TEST_DATA "/math"));
        SetFeedbackSink([](TFeedback) {});
    }
    void cleanup() { SetFeedbackSink({}); }

    // Each failure tells why in the system's words; the class is joined at
    // last, and the token shows nowhere.
    void joiningFromTheSettings() {
        // Declared before the trainer and so destroyed after it: the server outlives the windows
        // that talk to it.
        TFakeClassServer server;
        TTrainer trainer;
        QVERIFY(StatusClass(trainer).isEmpty());
        trainer.Settings.show();
        QVERIFY(Edit(trainer, "IP_edit")->isVisible());
        Join(trainer, server.Address(), QStringLiteral("ZZZZ"));
        QCOMPARE(Messages.size(), std::size_t(1));
        QVERIFY(Messages[0].Text.startsWith(QString::fromUtf8("Класс с кодом «ZZZZ» не найден.")));
        // The code is now the right one, so the failure can only come from the missing connection.
        server.GoAway();
        Join(trainer, server.Address(), QStringLiteral("K7Q2"));
        QCOMPARE(Messages.size(), std::size_t(2));
        QVERIFY(Messages[1].Text.startsWith(QString::fromUtf8("Нет связи с сервером")));
        // Neither failed attempt may leave a joined class in the settings.
        QVERIFY(!TClassroomSettings::Load().Joined());

        server.ComeBack();
        Join(trainer, server.Address(), QStringLiteral("K7Q2"));
        // Still two messages: a successful join reports itself in the labels, not in a message
        // box.
        QCOMPARE(Messages.size(), std::size_t(2));
        QCOMPARE(trainer.Settings.findChild<QLabel*>(QStringLiteral("ClassState"))->text(),
                 QString::fromUtf8("Подключено: класс 10А"));
        QCOMPARE(TClassroomSettings::Load().Token, QStringLiteral("learner-token"));
        const QString settingsFile = QSettings(QStringLiteral("Orbelin"), QStringLiteral("Orbelin")).fileName();
        // The file holds the token, so only its owner may read or write it. Qt also reports the
        // rights of the current user, which are masked out; any group or other right left over
        // fails the comparison.
        QCOMPARE(QFile::permissions(settingsFile) & ~(QFileDevice::ReadUser | QFileDevice::WriteUser),
                 QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        QCOMPARE(StatusClass(trainer), QString::fromUtf8("Класс 10А: отправлено"));
        // The saved token is "learner-token", so looking for "token" finds it even inside a longer
        // text.
        for (QLineEdit* edit : trainer.Settings.findChildren<QLineEdit*>()) QVERIFY(!edit->text().contains("token"));
        for (QLabel* label : trainer.Settings.findChildren<QLabel*>()) QVERIFY(!label->text().contains("token"));
        trainer.Settings.accept();
        // Closing the window with accept must keep the joined class.
        QVERIFY(TClassroomSettings::Load().Joined());
    }

    // A training verdict and a whole exam reach the class, each once, the
    // exam's under one run with its points.
    void everyVerdictReachesTheClass() {
        TFakeClassServer server;
        JoinedBefore(server.Address());
        TTrainer trainer;
        QVERIFY(trainer.ChooseTopic(QStringLiteral("A01")));
        TEngineAnswer expected;
        trainer.Form.Engine().BuildAnswers(expected);
        AnswerShown(trainer, expected.Answers[0].Value, true);
        QTRY_COMPARE(server.Stored.size(), 1);

        // The results window opens by itself at the end; it is closed as it opens.
        QTimer closer;
        // A repeating timer also fires inside an event loop that the results window may run for
        // itself, so the test cannot get stuck there. It is declared after the trainer and stops
        // before the trainer goes.
        connect(&closer, &QTimer::timeout, [&trainer] {
            if (trainer.Form.ExamResultsWindow()->isVisible()) trainer.Form.ExamResultsWindow()->accept();
        });
        closer.start(5);
        Button(trainer, "ImageA6")->Click();
        // Queued before the click that opens the start window, so that OK can be pressed from an
        // event loop running inside that click.
        QTimer::singleShot(0, trainer.Form.ExamStartWindow(), [&] { trainer.Form.ExamStartWindow()->PressOK(); });
        Button(trainer, "ImageB1")->Click();
        // In exam order A01 right, A02 wrong and B01 right, as the sorted lines below expect.
        const bool rights[] = {true, false, true};
        for (bool right : rights) AnswerExamTask(trainer, right);
        // One training verdict and three from the exam.
        QTRY_COMPARE(server.Stored.size(), 4);
        QTRY_COMPARE(StatusClass(trainer), QString::fromUtf8("Класс 10А: отправлено"));
        QCOMPARE(server.Received, 4);

        QStringList training, exam;
        QSet<QString> runs;
        for (const QJsonObject& v : server.Verdicts) {
            // Code, right or wrong, and whether points were given, each flag as 1 or 0: "A01 1 0"
            // is a right answer without points, as in training.
            const QString line = QStringLiteral("%1 %2 %3").arg(v["code"].toString()).arg(v["right"].toBool()).arg(v["points"].toInt() > 0);
            if (v["mode"].toString() == QStringLiteral("training")) {
                training << line;
                QVERIFY(v["exam_id"].isNull());
                QCOMPARE(v["answer"].toString(), v["expected"].toString());
            } else {
                exam << line;
                runs.insert(v["exam_id"].toString());
            }
            QCOMPARE(v["edition"].toString(), QStringLiteral("math"));
            QVERIFY(v["grammar"].toString().startsWith(QStringLiteral("Gra\\")));
        }
        // Sorted so that the comparison does not depend on the order in which the server keeps the
        // verdicts.
        exam.sort();
        QCOMPARE(training, QStringList{QStringLiteral("A01 1 0")});
        QCOMPARE(exam, (QStringList{QStringLiteral("A01 1 1"), QStringLiteral("A02 0 0"), QStringLiteral("B01 1 1")}));
        QCOMPARE(runs.size(), 1);
        // toString gives an empty string for a missing or null exam_id, so a single run in the set
        // is not enough: it must have a real name.
        QVERIFY(!runs.contains(QString()));
    }

    // No address: today's trainer, with no outbox and no class in the status line.
    void noAddressKeepsTheTrainerAsItWas() {
        TTrainer trainer;
        QVERIFY(trainer.ChooseTopic(QStringLiteral("A01")));
        TEngineAnswer expected;
        trainer.Form.Engine().BuildAnswers(expected);
        AnswerShown(trainer, expected.Answers[0].Value, true);
        // Waits until the answer has been counted; before that, the absence of an outbox would
        // prove nothing.
        QTRY_COMPARE(trainer.Form.Counters()[static_cast<std::size_t>(trainer.Form.TopicIndex())].Right, 1);
        QVERIFY(StatusClass(trainer).isEmpty());
        QVERIFY(!trainer.Form.Classroom()->Active());
        // The file must not even be created, not merely be empty.
        QVERIFY(!QFile::exists(trainer.Form.Classroom()->OutboxPath()));
    }
};

QTEST_MAIN(TClassroomWindowTest)
#include "classroom_window_test.moc"
