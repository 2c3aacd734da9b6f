/*
 * Carries a learner's progress from one trainer to another through a saved file, using the real
 * buttons of the statistics window. The file dialog is replaced for the whole class, so saving and
 * loading meet at the single path given by File(). One test saves a wrong answer, clears the
 * settings, loads the file twice and reopens the trainer; the other feeds in files that must be
 * refused. The class has no per-test init(), so each test resets the settings and data itself.
 */
#include "trainer_fixture.h"
#include "stats/qt/stat_window.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "answer/qt/test_panel.h"

// "Сохранить прогресс…" and "Загрузить прогресс…" of the statistics window
// in the trainer: a learner's answers carried to a trainer that has none.
class TProgressTransferTest : public QObject, public TTrainerTestBase {
    Q_OBJECT

    QTemporaryDir Carried;
    // The directory is a member, so the file outlives each trainer and lasts from the save to the
    // later loads.
    QString File() const { return Carried.filePath(QStringLiteral("прогресс.orbp")); }

    // Opens the statistics window, runs act in it and closes it.
    void InStatistics(TTrainer& trainer, const std::function<void()>& act) {
        // Queued before ShowStatistics(), which holds the caller until the window closes; that is
        // also why capturing act by reference works. A QVERIFY that fails inside act returns from
        // act alone, so accept() still runs and the window does not stay open.
        QTimer::singleShot(0, &trainer.Statistics, [&] {
            act();
            trainer.Statistics.accept();
        });
        trainer.Form.ShowStatistics();
    }

    // Returns -1 when the topic has no row at all, which keeps "no statistics" apart from a row
    // with 0 wrong answers.
    static int Wrong(const TStatForm& window, const std::string& code) {
        for (const TStatRow& row : window.Rows())
            if (row.Code == code) return row.Wrong;
        return -1;
    }

private slots:
    void initTestCase() {
        // The bool argument is ignored: every request for an "orbp" file gets the same path.
        SetStatFileDialog(QStringLiteral("orbp"), [this](QWidget*, bool) { return File(); });
    }

    void carriedToAnotherTrainerCountsOnce() {
        ClearSettings();
        UseDataTreeCopy();
        {
            TTrainer trainer;
            QVERIFY(trainer.ChooseTopic(QStringLiteral("B01")));
            QLineEdit* field = trainer.Form.AnswerPanel().EntryFields()[0];
            QTest::keyClicks(field, QStringLiteral("99999"));
            QTest::keyClick(field, Qt::Key_Return);
            const auto topic = static_cast<std::size_t>(trainer.Form.TopicIndex());
            // Polls with the event loop running, so a count made a little after the key press is
            // still seen.
            QTRY_COMPARE(trainer.Form.Counters()[topic].Wrong, 1);
            InStatistics(trainer, [&] {
                QVERIFY(trainer.Statistics.SaveProgressButton()->isVisible());
                trainer.Statistics.SaveProgressButton()->click();
            });
            QCOMPARE(Messages.size(), std::size_t(1));
            QCOMPARE(Messages[0].Text, QString::fromUtf8("Прогресс сохранён в файл\n%1").arg(File()));
        }

        ClearSettings(); // another machine: no progress at all
        Messages.clear();
        {
            TTrainer trainer;
            std::vector<int> shown;
            InStatistics(trainer, [&] {
                shown.push_back(Wrong(trainer.Statistics, "B01"));
                // Loading the same file twice must add nothing the second time. The values go from
                // -1 (no row) to 1 after the first load and stay at 1 after the second, where
                // plain adding would give 2.
                for (int k = 0; k < 2; ++k) {
                    trainer.Statistics.LoadProgressButton()->click();
                    shown.push_back(Wrong(trainer.Statistics, "B01"));
                }
            });
            QCOMPARE(shown, (std::vector<int>{-1, 1, 1}));
            QCOMPARE(Messages.size(), std::size_t(2));
            QCOMPARE(Messages[0].Text,
                     QString::fromUtf8("Прогресс загружен. Добавлено ответов: 1, результатов экзаменов: 0."));
            QCOMPARE(Messages[1].Text, QString::fromUtf8("Всё из этого файла уже было в прогрессе."));
        }
        Messages.clear();
        TTrainer again; // what was merged was kept
        QVERIFY(Messages.empty());
        int wrong = 0;
        // Summed over all topics, so an answer counted twice or credited to a second topic would
        // also break the total of 1.
        for (std::size_t t = 0; t < again.Form.Counters().Size(); ++t) wrong += again.Form.Counters()[t].Wrong;
        QCOMPARE(wrong, 1);
    }

    // A file that holds no progress, or the other subject's, changes nothing.
    void refusesOtherFiles() {
        ClearSettings();
        Messages.clear();
        UseDataTreeCopy();
        // The first file lacks the "saved progress" heading. The second has it but names another
        // subject, and its history line uses the code B01, which this trainer also has, so
        // matching codes alone must not let it in.
        for (const QByteArray& bytes : {QByteArray("Orbelin progress 2\nOrbelin history 1\n"),
                                        QByteArray("Orbelin saved progress 1\nrussian\nOrbelin progress 2\n"
                                                   "Orbelin history 1\n2026-12-20\tB01\t0\t5\n")}) {
            QFile file(File());
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
            // Closing flushes the bytes to disk before the trainer reads the file.
            file.close();
            TTrainer trainer;
            InStatistics(trainer, [&] { trainer.Statistics.LoadProgressButton()->click(); });
            // With no counters the loop below would pass without checking anything.
            QVERIFY(trainer.Form.Counters().Size() > 0);
            for (std::size_t t = 0; t < trainer.Form.Counters().Size(); ++t) QCOMPARE(trainer.Form.Counters()[t].Wrong, 0);
        }
        // One message per file, in the order of the list above; Messages is not cleared between
        // the two rounds.
        QCOMPARE(Messages.size(), std::size_t(2));
        QCOMPARE(Messages[0].Text, QString::fromUtf8("В файле нет сохранённого прогресса:\n%1").arg(File()));
        QCOMPARE(Messages[1].Text, QString::fromUtf8("В файле прогресс по другому предмету:\n%1").arg(File()));
    }
};

QTEST_MAIN(TProgressTransferTest)
#include "progress_transfer_test.moc"
