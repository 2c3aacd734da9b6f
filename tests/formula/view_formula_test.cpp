/*
 * Drives a formula view in a real 600 by 400 window and checks what it reports and draws: content
 * size, scroll bars, clamped sizes, errors and pictures. QtTest calls init before each test and
 * cleanup after it, so no view outlives its test. Drawing is checked by comparing whole images
 * taken before and after an action. The tests with a second thread go through RunOnWorker, which
 * keeps the calling thread's events running while the work waits for steps done there.
 */
#include "formula/my_error.h"
#include "formula/qt/scroll.h"
#include "formula/qt/view_formula.h"
#include "platform/files.h"
#include "platform/qt/qt_text.h"
#include "platform/test_support.h"
#include "platform/text.h"
#include "widgets/message_box.h"

#include <QProgressBar>
#include <QScrollBar>
#include <QThread>
#include <QWidget>
#include <QtTest>
#include <QtEndian>

#include <fstream>

using platform::qt::Utf;

namespace {
// Cyrillic literals are UTF-8 in the source, while the view takes and returns text in the encoding
// that FromUtf8 yields.
std::string Cp(const char* utf8) { return platform::FromUtf8(utf8); }

// Many lines, so that the content is taller than the view.
std::string LongText() {
    std::string text;
    // The gauge test expects 120 steps for this text, two for each of the 60 lines, so the two
    // numbers change together.
    for (int i = 0; i < 60; ++i) text += Cp("Строка $<x^2+1/(x-3)>$ номер ") + std::to_string(i) + "\r\n";
    return text;
}
// A PNG that declares its size and holds no pixels: the decoder refuses
// it by its size alone.
std::string PngHeaderOnly(std::uint32_t width, std::uint32_t height) {
    // The checksum of a PNG chunk covers its type as well as its data, so the buffer starts with
    // the type.
    QByteArray ihdr("IHDR");
    const auto put = [&ihdr](std::uint32_t v) {
        // PNG stores its integers with the high byte first.
        const std::uint32_t big = qToBigEndian(v);
        ihdr.append(reinterpret_cast<const char*>(&big), 4);
    };
    put(width);
    put(height);
    // Bit depth 8, colour type 6 (RGBA), then default compression, filter and no interlace. The
    // explicit length keeps the zero bytes, which would end a C string.
    ihdr.append("\x08\x06\x00\x00\x00", 5);
    std::uint32_t crc = 0xffffffffu;
    for (unsigned char c : ihdr) {
        crc ^= c;
        // One bit of CRC-32 at a time: 0u - 1 gives a mask of all ones, which applies the
        // polynomial, and 0u - 0 gives a mask that leaves it out.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    // The eight signature bytes, then the length of the header data: 4 + 4 + 5 = 13, or 0x0d,
    // without the four bytes of the type.
    QByteArray png("\x89PNG\r\n\x1a\n\x00\x00\x00\x0d", 12);
    png += ihdr;
    const std::uint32_t big = qToBigEndian(crc ^ 0xffffffffu);
    png.append(reinterpret_cast<const char*>(&big), 4);
    png.append("\x00\x00\x00\x00IEND\xae\x42\x60\x82", 12);
    return png.toStdString();
}

} // namespace

class TViewFormulaTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        Window = std::make_unique<QWidget>();
        Window->resize(600, 400);
        // The window, as parent, deletes the view. The null stands where the gauge goes.
        View = new TViewFormula(Window.get(), nullptr);
        View->SetWidth(600);
        View->SetHeight(400);
        // A child widget counts as visible only while its window is shown, so without this the
        // checks for a visible bar could not pass.
        Window->show();
    }
    void cleanup() { Window.reset(); }

    void emptyTextDrawsNothing() {
        // Empty text still counts as analysed, unlike a view that was never given a text.
        View->SetText("");
        QVERIFY(View->Analysed());
        QCOMPARE(View->ContentWidth(), 5);
        QVERIFY(!View->Scroll().Horizontal()->isVisible() && !View->Scroll().Vertical()->isVisible());
    }

    void smallContentHidesBars() {
        View->SetText(Cp("Найдите $<x>$."));
        QVERIFY(View->ContentWidth() < 600 && View->ContentHeight() < 400);
        QVERIFY(!View->Scroll().Horizontal()->isVisible());
        QVERIFY(!View->Scroll().Vertical()->isVisible());
    }

    // At every size a wrapping view breaks a long statement within its
    // width, and a new width lays it out again.
    void wrappingKeepsLinesWithinTheView() {
        std::string text;
        for (int i = 0; i < 12; ++i) text += Cp("Найдите значение выражения $<(x+1)/(x-1)>$ при $<x=0,25>$; ");
        View->SetWrapping(true);
        for (int size : {12, 28, 72}) {
            View->SetTextSize(size);
            View->SetFormulaSize(size);
            View->SetText(text);
            const QString at = QString::number(size);
            QVERIFY2(View->ContentWidth() <= 600, qPrintable(at));
            QVERIFY2(!View->Scroll().Horizontal()->isVisible(), qPrintable(at));
        }
        // The height at size 72, the last one of the loop.
        const int narrowHeight = View->ContentHeight();
        // The text is not set again, so a lower content height can only come from a new layout at
        // the new width.
        View->SetWidth(1200);
        QVERIFY(View->ContentWidth() > 600 && View->ContentWidth() <= 1200);
        QVERIFY(View->ContentHeight() < narrowHeight);
        View->SetWrapping(false);
        View->SetText(text);
        QVERIFY(View->ContentWidth() > 1200);
    }

    void tallContentShowsVerticalBar() {
        View->SetText(LongText());
        QVERIFY(View->ContentHeight() > 400);
        QVERIFY(View->Scroll().Vertical()->isVisible());
        QVERIFY(!View->Scroll().Horizontal()->isVisible());
        // The bar's value is the offset of the top edge: with content 1000 high it would end at
        // 600, where the last 400 pixels fill the view.
        QCOMPARE(View->Scroll().Vertical()->maximum(), View->ContentHeight() - 400);
    }

    void scrollingBackRedrawsSamePicture() {
        View->SetText(LongText());
        const QImage first = View->Picture();
        View->Scroll().Vertical()->setValue(300);
        // The picture has to change here, or the comparison after scrolling back would prove
        // nothing.
        QVERIFY(View->Picture() != first);
        View->Scroll().Vertical()->setValue(0);
        QCOMPARE(View->Picture(), first);
    }

    // As the trainer sets its views: the text face, navy text, the texture.
    void scrollingKeepsTheWeightOfTheText() {
        View->SetTextFontName("Arial");
        View->SetTextColor(platform::kNavy);
        for (int size : {14, 28}) {
            View->SetTextSize(size);
            View->SetFormulaSize(size);
            View->SetText(LongText());
            const QImage first = View->Picture();
            // A step of 15 pixels leaves most of the 400 in view. Smoothed text drawn twice over
            // the same place turns heavier, which the exact comparison of images catches.
            View->Scroll().Vertical()->setValue(15);
            View->Scroll().Vertical()->setValue(0);
            QCOMPARE(View->Picture(), first);
            View->Refresh(); // a tab shown again
            QCOMPARE(View->Picture(), first);
        }
    }

    // QtTest runs sizesClamped once for each row, and the column names must match its QFETCH
    // lines. The kept range is 12 to 72: 8 becomes 12, 20 stays and 100 becomes 72.
    void sizesClamped_data() {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("kept");
        QTest::newRow("below") << 8 << 12;
        QTest::newRow("inside") << 20 << 20;
        QTest::newRow("above") << 100 << 72;
    }
    void sizesClamped() {
        QFETCH(int, asked);
        QFETCH(int, kept);
        View->SetFormulaSize(asked);
        View->SetTextSize(asked);
        QCOMPARE(View->FormulaSize(), kept);
        QCOMPARE(View->TextSize(), kept);
    }

    void textureDrawsGlyphsWithoutBackground() {
        View->SetText(Cp("Текст"));
        QCOMPARE(View->Settings().Transparent, 1);
        // The setting follows at once, with no new SetText.
        View->SetBackgroundPicture(false);
        QCOMPARE(View->Settings().Transparent, 0);
    }

    void unclosedBracketLeavesViewUnanalysed() {
        const std::string text = Cp("Ошибка $<(x+1>$");
        try {
            View->SetText(text);
            // QFAIL records the failure and returns; it throws no MyError that the catch below
            // could take for the expected one.
            QFAIL("no error");
        } catch (const formula::MyError& error) {
            QCOMPARE(error.Message(), Cp("фигня со скобками"));
        }
        QVERIFY(!View->Analysed());
        // The text survives the failed analysis and is given back instead of the "no analysis"
        // notice.
        QCOMPARE(View->GetText(), text);
    }

    void textBeforeAnyAnalysis() { QCOMPARE(View->GetText(), Cp("не произведён анализ")); }

    // The worker's case: the caller waits while each step runs here.
    void setTextFromAnotherThread() {
        View->SetText(LongText());
        const QImage here = View->Picture();
        // Clears the first picture, so that the comparison below can only match what the worker's
        // call has drawn.
        View->SetText("");
        RunOnWorker([this] { View->SetText(LongText()); });
        QVERIFY(View->Analysed());
        QCOMPARE(View->Picture(), here);
    }

    // An element that fails while it is measured for the worker reports to
    // the worker, as it does on the user-interface thread.
    void elementErrorReachesTheWorker() {
        // Written on the worker and read after RunOnWorker has waited for the thread to end, so it
        // needs no lock. The catch sits inside the work because an exception must not leave the
        // thread's function.
        std::string message;
        RunOnWorker([&] {
            try {
                View->SetText("$<Graphic(a,0,0,1,1)>$");
            } catch (const formula::MyError& e) {
                message = e.Message();
            }
        });
        QCOMPARE(Utf(message), QStringLiteral("Неправильный аргумент."));
        QVERIFY(!View->Analysed());
    }

    // From a worker the layout is handed over once for all its passes, not
    // once per object: a long text needs no more hand-overs than a short one.
    void handOversDoNotGrowWithTheText() {
        TCallCounter counter;
        View->installEventFilter(&counter);
        auto handOvers = [&](const std::string& text) {
            counter.Calls = 0;
            RunOnWorker([&] { View->SetText(text); });
            return counter.Calls;
        };
        const int small = handOvers(Cp("Найдите $<x>$."));
        // Without this, a counter that saw no calls would make the comparison below pass as 0 ==
        // 0.
        QVERIFY(small > 0);
        QCOMPARE(handOvers(LongText()), small);
    }

    // The worker does not wait for the gauge, yet every stretch and formula
    // advances it once, as on the user-interface thread.
    void workerAdvancesTheGaugeOncePerStretchAndFormula() {
        QProgressBar gauge(Window.get());
        // The default maximum of 100 is too small for the 120 steps expected.
        gauge.setRange(0, 1000);
        TViewFormula view(Window.get(), &gauge);
        gauge.setValue(0);
        view.SetText(LongText());
        const int direct = gauge.value();
        QCOMPARE(direct, 120);
        gauge.setValue(0);
        RunOnWorker([&] { view.SetText(LongText()); });
        // Steps posted by the worker may still be queued when its thread ends; this delivers them
        // before the gauge is read.
        QCoreApplication::sendPostedEvents(&view, QEvent::MetaCall);
        QCOMPARE(gauge.value(), direct);
    }

    // A picture that does not load is reported under "Ошибка !", from the
    // worker as well, and leaves an empty box.
    void brokenPicturesAreReported() {
        const platform::TTempDir tree("broken-pictures");
        std::filesystem::create_directories(tree.Path() / "Picture");
        // Three ways to fail: no bytes, a signature followed by garbage (8 + 7 = 15 bytes), and a
        // well-formed header whose 20000 by 20000 pixels would take 1.6 GB at four bytes each.
        const std::pair<const char*, std::string> files[] = {
            {"empty.png", ""},
            {"corrupt.png", std::string("\x89PNG\r\n\x1a\ngarbage", 15)},
            {"huge.png", PngHeaderOnly(20000, 20000)},
        };
        for (const auto& [name, bytes] : files) std::ofstream(tree.Path() / "Picture" / name, std::ios::binary) << bytes;
        platform::SetDataDirectory(tree.Path().string());
        QStringList shown;
        ui::SetMessageSink([&](const QString& text, const QString& caption, ui::TMessageIcon) { shown << caption + ": " + text; });
        for (bool worker : {false, true}) {
            shown.clear();
            int expected = 0;
            for (const auto& [name, bytes] : files) {
                const std::string text = "$<Picture(\"" + std::string(name) + "\")>$";
                if (worker) RunOnWorker([&] { View->SetText(text); });
                else View->SetText(text);
                ++expected;
                // Waits with events running, since the report may come after SetText has returned.
                // The count grows by one for each file, so a second report for a file seen before
                // the next check fails too.
                QTRY_COMPARE(shown.size(), expected);
                // The files exist, yet one that cannot be decoded is reported in the same words as
                // one not found.
                QCOMPARE(shown.back(), QString::fromUtf8("Ошибка !: Не найден файл: Picture\\") + QString::fromLatin1(name));
            }
        }
        ui::SetMessageSink({});
        platform::SetDataDirectory("");
    }

private:
    // Counts the calls that reach the watched object as MetaCall events, the form in which Qt
    // delivers queued calls from another thread. Returning false lets each event through; holding
    // one back would leave a waiting caller stuck.
    struct TCallCounter : QObject {
        int Calls = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            Calls += event->type() == QEvent::MetaCall;
            return false;
        }
    };

    // Runs work on a new thread and returns when it has ended. The local event loop matters: a
    // plain wait would block this thread, and work that waits for a step here would never finish.
    static void RunOnWorker(const std::function<void()>& work) {
        std::unique_ptr<QThread> worker(QThread::create(work));
        QEventLoop loop;
        // Connected before the start. The signal comes from the worker, so quit is queued to this
        // thread and is not lost even if the work ends before exec begins.
        connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
        worker->start();
        loop.exec();
        // finished is emitted shortly before the thread really ends, and a QThread must not be
        // deleted while it runs.
        worker->wait();
    }

    std::unique_ptr<QWidget> Window;
    TViewFormula* View = nullptr;
};

// The generated moc code is included below because the Q_OBJECT class is declared in this source
// file.
QTEST_MAIN(TViewFormulaTest)
#include "view_formula_test.moc"
