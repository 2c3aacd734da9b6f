/*
 * Drives the exam results window without a user. Messages go to a list and the file dialog answers
 * with NextFile, so nothing waits for a click. Labels, Points and the answers belong together by
 * index. Some tests fill the window directly; others run ShowExam, which holds the caller until
 * the window closes, and queue a timer beforehand to act as the learner.
 */
#include "platform/files.h"
#include "platform/qt/qt_text.h"
#include "platform/text.h"
#include "stats/st1_file.h"
#include "stats/st2_file.h"
#include "stats/qt/stat_form2.h"
#include "widgets/message_box.h"

#include <QApplication>
#include <QLabel>
#include <QSet>
#include <QTimer>
#include <QtTest>
#include <filesystem>

using platform::qt::Utf;

using platform::Cp;
namespace fs = std::filesystem;

class StatForm2Test : public QObject {
    Q_OBJECT

    fs::path Dir;
    // The dialog hook reads this when it is called, so a test must set it before Save or Open.
    QString NextFile;
    std::vector<QString> Messages;
    const std::vector<std::string> Labels = {Cp("A01 Степени"), Cp("A02 Логарифмы"), Cp("C01 Уравнения")};
    const std::vector<int> Points = {1, 1, 4};

    // A01 right in 40 s, A02 not answered, C01 wrong in 250 s.
    static std::vector<TStatStruct2> Answered() { return {{Cp("верно"), 40, 1}, {"", 10, 0}, {Cp("неверно"), 250, 0}}; }

    // The label of the window's scroll box showing the text, if any.
    static QLabel* Shown(TStatForm2& form, const QString& text) {
        // Asks isHidden and not isVisible because the window itself is not on screen here, which
        // makes its labels not visible even though they are not hidden.
        for (QLabel* label : form.findChildren<QLabel*>())
            if (label->text() == text && !label->isHidden()) return label;
        return nullptr;
    }

private slots:
    void initTestCase() {
        Dir = fs::temp_directory_path() / "orbelin_stat_form2_test";
        fs::remove_all(Dir);
        fs::create_directories(Dir);
        // Throws if ORBELIN_SOURCE_DIR does not lead to the key file, so a wrong setting shows up
        // here and not in a later test.
        fs::copy_file(fs::path(qgetenv("ORBELIN_SOURCE_DIR").toStdString()) / "content" / "keys.txt", Dir / "Keys.txt");
        platform::SetDataDirectory(Dir.string());
        // Both hooks hold a pointer to this object, which main keeps alive until the run is over.
        ui::SetMessageSink([this](const QString& text, const QString&, ui::TMessageIcon) { Messages.push_back(text); });
        TStatForm2::SetFileDialog([this](QWidget*, bool) { return NextFile; });
    }

    void cleanupTestCase() { fs::remove_all(Dir); }

    // Tests compare the whole list, so a message left from the test before would fail the next
    // one.
    void init() { Messages.clear(); }

    void listsAnsweredTopicsWithTotalsAndChart() {
        TStatForm2 form(nullptr);
        QVERIFY(!form.TotalsShown());
        form.Fill(Answered(), Labels, Points);
        // A02 has an empty verdict and gets no row, which leaves two of the three topics.
        QCOMPARE(form.Rows().size(), std::size_t(2));
        QVERIFY(form.SaveEnabled());
        QVERIFY(form.TotalsShown());
        // 40 s and 5 started minutes.
        QCOMPARE(form.TotalTexts(), (std::array<QString, 3>{"1", QString::fromUtf8("5 мин."), "1"}));
        QLabel* wrong = Shown(form, QString::fromUtf8("неверно"));
        QVERIFY(wrong);
        QCOMPARE(wrong->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(Shown(form, QString::fromUtf8("верно"))->palette().color(QPalette::WindowText), QColor(0, 128, 0));
        QVERIFY(Shown(form, QString::fromUtf8("40 сек.")));
        // 250 s is 4 min 10 s and shows as the fifth started minute, while 40 s stays in seconds.
        QVERIFY(Shown(form, QString::fromUtf8("05 мин.")));
        const auto& chart = form.Chart()->Rows();
        QCOMPARE(chart.size(), std::size_t(2));
        // The chart skips A02 as well, so index 1 is C01: 4 points to be had, none earned.
        QCOMPARE(chart[1].Available, 4);
        QCOMPARE(chart[1].Earned, 0);
        QCOMPARE(chart[1].Seconds, 250);
    }

    void savedResultsReopenAndClearTheVerdictsOnClose() {
        TStatForm2 form(nullptr);
        std::vector<TStatStruct2> results = Answered();
        NextFile = QString::fromStdString((Dir / "exam.st2").string());
        std::vector<TExamRow> shown, afterSave;
        // Queued before ShowExam and run inside it, once the window handles events; accept then
        // lets ShowExam return.
        QTimer::singleShot(0, &form, [&] {
            shown = form.Rows();
            form.Save();
            afterSave = form.Rows();
            form.accept();
        });
        form.ShowExam(results, Labels, Points, nullptr);
        QCOMPARE(Messages, std::vector<QString>{QString::fromUtf8("Статистика сохранена !")});
        QCOMPARE(afterSave, shown); // what was saved stays on show
        // Closing after a save clears the verdicts and points in the caller's own vector, but the
        // times stay, as the 250 below shows.
        QVERIFY(results[0].Verdict.empty() && results[2].Verdict.empty());
        QCOMPARE(results[0].Points, 0);
        QCOMPARE(results[2].Time, 250);

        form.Open();
        QCOMPARE(form.Rows().size(), std::size_t(2));
        // Row 0 is compared whole. Row 1 is compared by its verdict and its time as shown, because
        // a time in started minutes does not tell the exact 250 s.
        QCOMPARE(form.Rows()[0], shown[0]);
        QCOMPARE(Utf(form.Rows()[1].Verdict), QString::fromUtf8("неверно"));
        QCOMPARE(Utf(ExamTimeText(form.Rows()[1].Time)), QString::fromUtf8("05 мин."));
        // Rows that came from a file cannot be saved again.
        QVERIFY(!form.SaveEnabled());
        QCOMPARE(form.TotalTexts()[2], QStringLiteral("1"));
    }

    // A file of more rows than the window holds: every row shown is laid
    // out in its columns, and the learner is told what was left out.
    void aFileOfMoreRowsThanTheWindowHolds() {
        std::vector<TExamRow> rows;
        for (int r = 0; r < 105; ++r)
            rows.push_back({Cp("A01"), Cp("Тема ") + std::to_string(r), Cp(r % 2 ? "верно" : "неверно"), 40, 1});
        const fs::path file = Dir / "many.st2";
        QVERIFY(SaveExamFile(file.string(), rows, ReadExamKey()));
        TStatForm2 form(nullptr);
        NextFile = QString::fromStdString(file.string());
        form.Open();
        QCOMPARE(form.Rows().size(), std::size_t(100));
        QCOMPARE(Messages, std::vector<QString>{QString::fromUtf8("В файле 105 строк, окно показывает первые 100.")});
        // Gathers the left edges of the verdict labels. A single value means that right and wrong
        // rows alike line up in one column.
        QSet<int> columns;
        for (QLabel* label : form.findChildren<QLabel*>())
            if (label->text() == QString::fromUtf8("верно") || label->text() == QString::fromUtf8("неверно"))
                columns.insert(label->x());
        QCOMPARE(columns.size(), 1);
        QVERIFY(form.TotalsShown());
    }

    void closingWithoutSaveKeepsTheResults() {
        TStatForm2 form(nullptr);
        std::vector<TStatStruct2> results = Answered();
        // With no Save before accept, the results must come back untouched, so the learner can
        // still save them later.
        QTimer::singleShot(0, &form, [&] { form.accept(); });
        form.ShowExam(results, Labels, Points, nullptr);
        QCOMPARE(Utf(results[0].Verdict), QString::fromUtf8("верно"));
        QCOMPARE(results[0].Points, 1);
    }

    void rejectsAMalformedFile() {
        const fs::path path = Dir / "bad.st2";
        // Only the time line is malformed, with a word where the number belongs. The text is
        // enciphered and stored properly, so the refusal is about that line.
        const std::string plain = "A01\nname\n" + Cp("верно\nдесять сек.\n") + "1\n";
        QVERIFY(platform::WriteFileAtomically(path.string(), ToStoredForm(CipherStatText(plain, ReadExamKey()))));
        TStatForm2 form(nullptr);
        // Filled first, so the empty rows below prove that a failed Open clears what was on show.
        form.Fill(Answered(), Labels, Points);
        NextFile = QString::fromStdString(path.string());
        form.Open();
        QVERIFY(form.Rows().empty());
        QVERIFY(!form.TotalsShown());
        QCOMPARE(Messages, std::vector<QString>{QString::fromUtf8("Неправильный формат файла статистики !")});
    }
};

int main(int argc, char** argv) {
    // Must come before QApplication, which picks its platform plugin when it is constructed;
    // without a display the run would otherwise fail to start.
    if (qEnvironmentVariableIsEmpty("DISPLAY")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    StatForm2Test test;
    return QTest::qExec(&test, argc, argv);
}

#include "stat_form2_test.moc"
