#include "trainer_fixture.h"

#include "answer/qt/feedback_form.h"
#include "answer/qt/test_panel.h"
#include "catalogue/qt/select_team_form.h"
#include "mainwin/help_form.h"
#include "stats/qt/stat_form.h"
#include "widgets/recommendation_box.h"
#include "mainwin/toolbar.h"
#include "widgets/picture_button.h"

#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

// What the trainer tells a learner between tasks: progress where topics are
// chosen, and where to go on.
class TLearningTest : public QObject, public TTrainerTestBase {
    Q_OBJECT

    // The progress texts of these nodes as the topic window shows them when opened.
    static QStringList SharesShown(TTrainer& trainer, const QList<int>& nodes) {
        QStringList shown;
        QTimer::singleShot(0, &trainer.Topics, [&] {
            for (int node : nodes) shown << trainer.Topics.ShareText(node);
            trainer.Topics.reject();
        });
        trainer.Form.ChooseTopic();
        return shown;
    }

private slots:
    void init() {
        StartFresh();
        SetFeedbackSink([](TFeedback) {});
    }
    void cleanup() { SetFeedbackSink({}); }

    // Each topic shows its share right and its tries; a section sums its
    // topics; a topic not tried shows nothing; the counts outlive the run.
    void theTopicWindowShowsProgress() {
        {
            TTrainer trainer;
            QVERIFY(trainer.ChooseTopic(QStringLiteral("A01")));
            for (const bool right : {true, false, true}) {
                AnswerTask(trainer, right);
                trainer.NewTask();
            }
            QVERIFY(trainer.ChooseTopic(QStringLiteral("A02")));
            AnswerTask(trainer, false);
        }
        TTrainer trainer;
        const int a01 = trainer.NodeOf(QStringLiteral("A01"));
        const QStringList shown = SharesShown(trainer, {a01, trainer.NodeOf(QStringLiteral("A02")),
                                                        trainer.NodeOf(QStringLiteral("A03")), a01 - 1});
        QCOMPARE(shown, (QStringList{QString::fromUtf8("верно 2 из 3, 67 %"), QString::fromUtf8("верно 0 из 1, 0 %"),
                                     QString(), QString::fromUtf8("верно 2 из 4, 50 %")}));
    }

    // The next start offers the topic confirmed last; taking it starts a task
    // of it; no topic yet, no offer; the exam takes the offer away.
    void startUpOffersTheLastTopic() {
        {
            TTrainer trainer;
            QVERIFY(trainer.Form.ResumeTopicButton()->isHidden());
            QVERIFY(trainer.ChooseTopic(QStringLiteral("A05")));
        }
        {
            TTrainer trainer;
            QPushButton* resume = trainer.Form.ResumeTopicButton();
            QVERIFY(!resume->isHidden());
            QVERIFY2(resume->text().startsWith(QString::fromUtf8("Продолжить: A05 ")), qPrintable(resume->text()));
            resume->click();
            trainer.Form.WaitForWorker();
            QVERIFY(resume->isHidden());
            QCOMPARE(trainer.Form.TopicIndex(), trainer.NodeOf(QStringLiteral("A05")));
            QVERIFY(!trainer.Form.AnswerPanel().Model().Answers().Answers.empty());
        }
        TTrainer trainer;
        QVERIFY(!trainer.Form.ResumeTopicButton()->isHidden());
        trainer.Form.findChild<TPictureButton*>(QStringLiteral("ImageA6"))->Click();
        QVERIFY(trainer.Form.ResumeTopicButton()->isHidden());
    }

    // Before any try the topics worth most come first, as unknown; after
    // five wrong answers that topic leads; the key of either window starts it.
    void theTopicsThatCostMostAreRecommended() {
        TTrainer trainer;
        QStringList lines;
        QTimer::singleShot(0, &trainer.Topics, [&] {
            lines = trainer.Topics.Recommendations()->Lines();
            trainer.Topics.reject();
        });
        trainer.Form.ChooseTopic();
        QCOMPARE(lines.size(), 3);
        for (const QString& line : lines)
            QVERIFY2(line.startsWith(QLatin1Char('C')) && line.endsWith(QString::fromUtf8("мало попыток (0 из 5), до 4 баллов")),
                     qPrintable(line));
        QVERIFY(trainer.ChooseTopic(QStringLiteral("A07")));
        for (int k = 0; k < 5; ++k) {
            AnswerTask(trainer, false);
            trainer.NewTask();
        }
        const QString lead = Utf(trainer.Topics.TopicCode(trainer.NodeOf(QStringLiteral("A07")))) +
                             QString::fromUtf8(" — теряете около 1 балла (верно 0 из 5)");
        QVERIFY(trainer.ChooseTopic(QStringLiteral("B01")));
        QTimer::singleShot(0, &trainer.Topics, [&] {
            lines = trainer.Topics.Recommendations()->Lines();
            trainer.Topics.Recommendations()->StartButton()->click();
            if (trainer.Topics.isVisible()) trainer.Topics.reject(); // the check below fails
        });
        trainer.Form.ChooseTopic();
        trainer.Form.WaitForWorker();
        QVERIFY2(lines.value(0) == lead, qPrintable(lines.join(QLatin1Char('|'))));
        QCOMPARE(trainer.Form.TopicIndex(), trainer.NodeOf(QStringLiteral("A07")));
        QVERIFY(trainer.ChooseTopic(QStringLiteral("B01")));
        QTimer::singleShot(0, &trainer.Statistics, [&] {
            lines = trainer.Statistics.Recommendations()->Lines();
            TRecommendationBox* box = trainer.Statistics.Recommendations();
            QCOMPARE(box->StartButton()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
            box->StartButton()->click();
            if (trainer.Statistics.isVisible()) trainer.Statistics.reject(); // the check below fails
        });
        trainer.Form.findChild<TPictureButton*>(QStringLiteral("ImageA5"))->Click();
        trainer.Form.WaitForWorker();
        QVERIFY2(lines.value(0) == lead, qPrintable(lines.join(QLatin1Char('|'))));
        QVERIFY(!trainer.Statistics.isVisible());
        QCOMPARE(trainer.Form.TopicIndex(), trainer.NodeOf(QStringLiteral("A07")));
    }

    // The topics answered wrong, one after another, until each is right
    // twice in a row; then the mode says it is done.
    void workOnMistakesGoesOnUntilRightTwiceInARow() {
        TTrainer trainer;
        for (const char* code : {"A01", "A02"}) {
            QVERIFY(trainer.ChooseTopic(QString::fromLatin1(code)));
            AnswerTask(trainer, false);
        }
        QString offered;
        QTimer::singleShot(0, &trainer.Topics, [&] {
            offered = trainer.Topics.MistakesButton()->isVisible() ? trainer.Topics.MistakesButton()->text() : QString();
            trainer.Topics.MistakesButton()->click();
        });
        trainer.Form.ChooseTopic();
        trainer.Form.WaitForWorker();
        QCOMPARE(offered, QString::fromUtf8("Работа над ошибками (2)"));
        QVERIFY(trainer.Form.MistakesMode());
        QStringList topics;
        for (int k = 0; k < 4; ++k) {
            topics << Utf(trainer.Topics.TopicCode(trainer.Form.TopicIndex())).left(3);
            QVERIFY2(trainer.Form.StatusText().startsWith(QString::fromUtf8("Работа над ошибками (тем: ")), qPrintable(trainer.Form.StatusText()));
            AnswerTask(trainer, true);
            if (k < 3) trainer.NewTask();
        }
        QCOMPARE(topics, (QStringList{"A01", "A02", "A01", "A02"}));
        QVERIFY(trainer.Form.Mistakes().Empty());
        QVERIFY(!trainer.Form.MistakesMode());
        QCOMPARE(trainer.Form.StatusText(), QString::fromUtf8("Работа над ошибками закончена: каждая тема решена верно дважды подряд."));
    }

    // In plain training a topic answered wrong comes back after three other
    // tasks, after six more once it is right, and no more when right again.
    void aTopicAnsweredWrongComesBackSpaced() {
        TTrainer trainer;
        QVERIFY(trainer.ChooseTopic(QStringLiteral("A01")));
        AnswerTask(trainer, false);
        QVERIFY(trainer.ChooseTopic(QStringLiteral("A02")));
        QStringList topics;
        for (int task = 2; task <= 12; ++task) {
            const QString code = Utf(trainer.Topics.TopicCode(trainer.Form.TopicIndex())).left(3);
            topics << code;
            if (code == QLatin1String("A01"))
                QVERIFY2(trainer.Form.StatusText().startsWith(QString::fromUtf8("Повторение ошибки: A01")), qPrintable(trainer.Form.StatusText()));
            AnswerTask(trainer, true);
            trainer.NewTask();
        }
        QCOMPARE(topics, (QStringList{"A02", "A02", "A01", "A02", "A02", "A02", "A02", "A02", "A01", "A02", "A02"}));
        QVERIFY(trainer.Form.Mistakes().Empty());
    }

    // An order and a match say under their items how to answer from the keyboard.
    void orderAndMatchShowTheirKeys() {
        UseDataTreeCopy(QStringLiteral("russian"));
        KeepOnlyGrammar(QStringLiteral("A27"), QStringLiteral("Gra\\A27\\order.gra"));
        KeepOnlyGrammar(QStringLiteral("A15"), QStringLiteral("Gra\\A15\\prepri.gra"));
        TTrainer trainer;
        const struct {
            const char* Code;
            const char* Keys;
        } cases[] = {{"A27", "Ctrl+↑ Ctrl+↓ — переставить его"}, {"A15", "пробел — выбрать группу"}};
        for (const auto& c : cases) {
            QVERIFY(trainer.ChooseTopic(QString::fromLatin1(c.Code)));
            auto* hint = trainer.Form.AnswerPanel().findChild<QLabel*>(QStringLiteral("KeysHint"));
            QVERIFY2(hint && hint->text().contains(QString::fromUtf8(c.Keys)), c.Code);
            QVERIFY(hint->geometry().top() >= trainer.Form.AnswerPanel().childrenRect().top());
        }
        QVERIFY(trainer.ChooseTopic(QStringLiteral("B01"))); // a typed answer needs no such hint
        QVERIFY(!trainer.Form.AnswerPanel().findChild<QLabel*>(QStringLiteral("KeysHint")));
    }

    // Where no viewer of the desktop opens the help, the trainer's window does,
    // with the keys of the answer kinds beside it.
    void theHelpOpensInTheTrainerWithoutAViewer() {
        TTrainer trainer;
        QUrl asked;
        trainer.Form.SetUrlOpener([&asked](const QUrl& url) {
            asked = url;
            return false;
        });
        trainer.Form.findChild<TPictureButton*>(QStringLiteral("ImageA7"))->Click();
        QVERIFY(asked.isLocalFile());
        THelpForm* help = trainer.Form.HelpWindow();
        QVERIFY(help && help->isVisible());
        QCOMPARE(help->Browser()->source(), asked);
        QVERIFY(!help->Browser()->toPlainText().isEmpty());
        for (const char* keys : {"Ctrl+↑ Ctrl+↓", "выбрать группу"})
            QVERIFY2(help->Keys()->text().contains(QString::fromUtf8(keys)), keys);
        trainer.Form.SetUrlOpener([](const QUrl&) { return true; }); // a viewer: no window of ours
        help->hide();
        trainer.Form.findChild<TPictureButton*>(QStringLiteral("ImageA7"))->Click();
        QVERIFY(!help->isVisible());
    }
};

QTEST_MAIN(TLearningTest)
#include "learning_test.moc"
