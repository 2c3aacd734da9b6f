/*
 * Drives the training statistics window without a user: messages are recorded with caption and
 * icon, and the file dialog answers with NextFile. The tests follow counters into rows, rows into
 * a file and back, and check when the caller's counters are zeroed and when they are left alone.
 * Others look at the layout: long files, names holding markup, more rows than fit, and the chart
 * of days. ShowTraining holds the caller until the window closes, so the learner's actions are
 * queued on a timer before it.
 */
#include "widgets/message_box.h"
#include "platform/files.h"
#include "platform/text.h"
#include "stats/st1_file.h"
#include "stats/progress_file.h"
#include "stats/qt/stat_form.h"
#include "stats/qt/stat_history_chart.h"

#include <QApplication>
#include <QLabel>
#include <QSet>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QtTest>
#include <filesystem>

using platform::Cp;
namespace fs = std::filesystem;

class StatFormTest : public QObject {
    Q_OBJECT

    fs::path Dir;
    // Used for saving and opening alike, since the hook ignores its flag. A test that does both
    // with one file sets it once.
    QString NextFile;
    struct TMessage {
        QString first, second;
        ui::TMessageIcon icon;
    };
    std::vector<TMessage> Messages;
    const std::vector<std::string> Labels = {Cp("A01 Степени"), Cp("A02 Логарифмы"), Cp("B01 Проценты")};

    // Topic 0 gets one right and one wrong, topic 2 one right, and topic 1 nothing, so a window
    // filled from this has two rows and not three.
    TTopicCounters Counted() {
        TTopicCounters counters;
        counters.Resize(3);
        counters.Count(0, true);
        counters.Count(0, false);
        counters.Count(2, true);
        return counters;
    }

private slots:
    void initTestCase() {
        Dir = fs::temp_directory_path() / "orbelin_stat_form_test";
        fs::remove_all(Dir);
        fs::create_directories(Dir);
        // The tests write files with ReadStatKey, so the key file has to be in place before the
        // data directory is pointed at this folder.
        fs::copy_file(fs::path(qgetenv("ORBELIN_SOURCE_DIR").toStdString()) / "content" / "keys.txt", Dir / "Keys.txt");
        platform::SetDataDirectory(Dir.string());
        // Takes the place of the message boxes, which would stop the run until someone closed
        // them.
        ui::SetMessageSink([this](const QString& text, const QString& caption, ui::TMessageIcon icon) {
            Messages.push_back({text, caption, icon});
        });
        TStatForm::SetFileDialog([this](QWidget*, bool) { return NextFile; });
    }

    void cleanupTestCase() { fs::remove_all(Dir); }

    // Several tests expect exactly one message, so the list must start empty for each.
    void init() { Messages.clear(); }

    void savesThenZeroesTheCountersOnClose() {
        TStatForm form(nullptr);
        TTopicCounters counters = Counted();
        NextFile = QString::fromStdString((Dir / "saved.st1").string());
        std::vector<TStatRow> shown;
        // Runs once ShowTraining has its event loop going. Without the accept at its end,
        // ShowTraining would not return.
        QTimer::singleShot(0, [&] {
            // Copied now, because the window drops its rows when it closes after a save; the copy
            // is compared with the reopened file further down.
            shown = form.Rows();
            QVERIFY(form.SaveEnabled());
            form.Save();
            form.accept();
        });
        form.ShowTraining(counters, Labels, nullptr);
        QCOMPARE(shown.size(), std::size_t(2));
        // The label "A01 Степени" is split into the code and the name, and the topic's two counts
        // follow.
        QCOMPARE(shown[0], (TStatRow{"A01", Cp("Степени"), 1, 1}));
        QCOMPARE(shown[1], (TStatRow{"B01", Cp("Проценты"), 1, 0}));
        QCOMPARE(Messages.size(), std::size_t(1));
        QCOMPARE(Messages[0].first, QString::fromUtf8("Статистика сохранена !"));
        QCOMPARE(Messages[0].second, QString::fromUtf8("Сообщение !"));
        QVERIFY(Messages[0].icon == ui::TMessageIcon::Information);
        // The three counts that were 1 before are added up; with no negative counts, a sum of 0
        // means each was zeroed.
        QCOMPARE(counters[0].Right + counters[0].Wrong + counters[2].Right, 0);
        QVERIFY(form.Rows().empty());

        // Opening it again shows the same rows and leaves live counters alone.
        TTopicCounters live = Counted();
        // Fresh counters are put on show first, so that Open has something to replace. It must
        // change the rows alone and not write the file's counts into live.
        form.Fill(live, Labels);
        form.Open();
        QCOMPARE(form.Rows(), shown);
        // Rows read from a file cannot be saved again, unlike those filled from counters.
        QVERIFY(!form.SaveEnabled());
        QCOMPARE(live[0].Right, 1);
        // Neither filling nor opening counts as a save, even though this same window saved earlier
        // in the test.
        QVERIFY(!form.Saved());
    }

    void noCountsOpenEmptyWithSaveDisabled() {
        TStatForm form(nullptr);
        TTopicCounters counters;
        // Topics exist but have no counts, which must give no rows, and with no rows there is
        // nothing to save.
        counters.Resize(3);
        form.Fill(counters, Labels);
        QVERIFY(form.Rows().empty());
        QVERIFY(!form.SaveEnabled());
    }

    void closingWithoutSaveKeepsTheCounters() {
        TStatForm form(nullptr);
        TTopicCounters counters = Counted();
        // Closes the window without saving; only a save may cost the caller its counters.
        QTimer::singleShot(0, [&] { form.accept(); });
        form.ShowTraining(counters, Labels, nullptr);
        QCOMPARE(counters[0].Right, 1);
    }

    void aLongFileStaysOnScreenWithOnlyTheVerticalBar() {
        std::vector<TStatRow> rows;
        // 60 rows with codes A10 to A69, more than the window can show without scrolling.
        for (int r = 0; r < 60; ++r) rows.push_back({"A" + std::to_string(10 + r), Cp("Тема с длинным названием"), r, 1});
        const fs::path path = Dir / "long.st1";
        QVERIFY(SaveStatFile(path.string(), rows, ReadStatKey()));
        TStatForm form(nullptr);
        // The window has to be on screen here, since its frame, its position and the visibility of
        // the scroll bars are what is tested.
        form.show();
        const QRect screen = form.screen()->availableGeometry();
        // Puts the lower edge at the bottom of the usable screen, so that any growth downward
        // during Open would push the window off it unless it moves up.
        form.move(screen.left() + 40, screen.bottom() - form.height());
        NextFile = QString::fromStdString(path.string());
        form.Open();
        QCOMPARE(form.Rows().size(), rows.size());
        QVERIFY(screen.contains(form.frameGeometry()));
        auto* box = form.findChild<QScrollArea*>("ScrollBox1");
        // Retries for a while, because layout and scroll bars settle only as events are handled.
        QTRY_VERIFY(box->verticalScrollBar()->isVisible());
        // The vertical bar takes some width from the rows; they must still fit beside it, or a
        // second bar would appear.
        QVERIFY(!box->horizontalScrollBar()->isVisible());
    }

    // Names from a file are text, not markup; a long one is cut.
    void namesAreShownAsPlainText() {
        // A heading with a huge font, an image, a link and a name of 2015 characters. Each would
        // change the look or size of a label that read it as rich text.
        const std::vector<std::string> names = {"<h1 style=\"font-size:300px\">Big</h1>", "<img src=\"/etc/logo.png\">",
                                                "<a href=\"x\">link</a>",
                                                "<table>" + std::string(2000, 'x') + "</table>"};
        std::vector<TStatRow> rows;
        for (std::size_t r = 0; r < names.size(); ++r) rows.push_back({"A1" + std::to_string(r), names[r], 1, 0});
        const fs::path path = Dir / "markup.st1";
        QVERIFY(SaveStatFile(path.string(), rows, ReadStatKey()));
        TStatForm form(nullptr);
        NextFile = QString::fromStdString(path.string());
        form.Open();
        QCOMPARE(form.Rows().size(), rows.size());
        for (const std::string& name : names) {
            const QString text = QString::fromStdString(name);
            const QLabel* shown = nullptr;
            // Matches on the first 20 characters, since a long name is cut and would not be equal
            // as a whole. The four names differ within that length.
            for (const QLabel* label : form.findChildren<QLabel*>())
                if (label->text().startsWith(text.left(20))) shown = label;
            QVERIFY2(shown, qPrintable(text));
            // QLabel guesses by default whether its text is markup, so plain text has to be set
            // explicitly.
            QCOMPARE(shown->textFormat(), Qt::PlainText);
            // A name of over 200 characters is shown as its first 200 and an ellipsis: the 2015
            // characters of the last name become 201.
            QCOMPARE(shown->text(), text.size() > 200 ? text.left(200) + QChar(0x2026) : text);
            // One line of normal text stays well below 40 pixels, while the heading at 300 pixels
            // would not.
            QVERIFY(shown->height() < 40);
            QVERIFY(shown->width() < 2000);
        }
    }

    // Qt Test pairs this with the slot of the same name without _data and runs that once for each
    // row added here.
    void rejectsAMalformedFile_data() {
        QTest::addColumn<QByteArray>("plain");
        QTest::newRow("count not a number") << QByteArray("A01\nname\nx\n0\n");
        QTest::newRow("empty count") << QByteArray("A01\nname\n\n0\n");
        // Three lines where a row takes four.
        QTest::newRow("no complete row") << QByteArray("A01\nname\n1\n");
    }

    void rejectsAMalformedFile() {
        QFETCH(QByteArray, plain);
        const fs::path path = Dir / "bad.st1";
        QVERIFY(platform::WriteFileAtomically(path.string(), CipherStatText(plain.toStdString(), ReadStatKey())));
        TStatForm form(nullptr);
        TTopicCounters counters = Counted();
        // Rows are on show before Open, so finding none afterwards proves that a refused file
        // clears the window.
        form.Fill(counters, Labels);
        NextFile = QString::fromStdString(path.string());
        form.Open();
        QVERIFY(form.Rows().empty());
        QCOMPARE(Messages.size(), std::size_t(1));
        QCOMPARE(Messages[0].first, QString::fromUtf8("Неправильный формат файла статистики !"));
        QCOMPARE(Messages[0].second, QString::fromUtf8("Ошибка !"));
        QVERIFY(Messages[0].icon == ui::TMessageIcon::Warning);
        // A failed Open empties the window only; the counters it was filled from keep their
        // values.
        QCOMPARE(counters[0].Right, 1);
    }

    // A file of more rows than the window holds: the rows shown are laid
    // out in their columns, and the learner is told what was left out.
    void aFileOfMoreRowsThanTheWindowHolds() {
        std::vector<TStatRow> rows;
        // The counts are 7 and 3 in each row, so a label reading exactly 7 marks the first count
        // column; a name such as "Тема 7" does not match.
        for (int r = 0; r < 105; ++r) rows.push_back({Cp("A01"), Cp("Тема ") + std::to_string(r), 7, 3});
        const fs::path path = Dir / "many.st1";
        QVERIFY(SaveStatFile(path.string(), rows, ReadStatKey()));
        TStatForm form(nullptr);
        NextFile = QString::fromStdString(path.string());
        form.Open();
        QCOMPARE(form.Rows().size(), std::size_t(100));
        QCOMPARE(Messages.size(), std::size_t(1));
        QCOMPARE(Messages[0].first, QString::fromUtf8("В файле 105 строк, окно показывает первые 100."));
        QCOMPARE(Messages[0].second, QString::fromUtf8("Сообщение"));
        QSet<int> columns;
        // Counted along with the positions: a single column alone would also pass if rows were
        // lost.
        int shown = 0;
        for (QLabel* label : form.findChildren<QLabel*>())
            if (label->text() == QStringLiteral("7")) {
                columns.insert(label->x());
                ++shown;
            }
        QCOMPARE(shown, 100);
        QCOMPARE(columns.size(), 1);
    }

    void unwritableFileKeepsTheRows() {
        TStatForm form(nullptr);
        const TTopicCounters counters = Counted();
        form.Fill(counters, Labels);
        // The folder does not exist, so the write fails whatever rights the user running the test
        // has.
        NextFile = QString::fromStdString((Dir / "missing" / "s.st1").string());
        form.Save();
        QCOMPARE(Messages.size(), std::size_t(1));
        QCOMPARE(Messages[0].first, QString::fromUtf8("Нет доступа для записи файла статистики !"));
        // The rows stay after a failed save, so the learner can try again with another file.
        QCOMPARE(form.Rows().size(), std::size_t(2));
        QVERIFY(!form.Saved());
    }

    // The chart over time shows the latest days that fit, oldest first.
    void historyShowsTheLatestDays() {
        TStatForm form(nullptr);
        TProgressHistory history;
        // Day n gets n verdicts, so a day's total tells which day it is; the 28th must have 28.
        for (int day = 1; day <= 28; ++day) {
            const std::string date = QDate(2026, 11, day).toString(Qt::ISODate).toStdString();
            for (int k = 0; k < day; ++k) history.Count(date, "A01", k % 3 != 0);
        }
        form.SetHistory(history);
        const auto* chart = form.findChild<TStatHistoryChart*>("StatHistoryChart");
        const auto shown = chart->ShownDays();
        // Fewer than 28 days fit, so the chart has to choose; with room for all of them the test
        // would prove nothing about which are kept.
        QVERIFY(!shown.empty() && shown.size() < 28);
        // The newest day comes last.
        QCOMPARE(shown.back().Date, std::string("2026-11-28"));
        QCOMPARE(shown.back().Right + shown.back().Wrong, 28);
        // The chart has to fit between the rows above and the buttons below without covering
        // either.
        QVERIFY(chart->geometry().bottom() < form.findChild<QWidget*>("ButtonOpen")->y());
        QVERIFY(chart->geometry().top() > form.findChild<QWidget*>("ScrollBox1")->geometry().bottom());
    }
};

int main(int argc, char** argv) {
    // The platform is chosen when QApplication is constructed, so the variable must be set before
    // it. A display that is present is used as it is.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    StatFormTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "stat_form_test.moc"
