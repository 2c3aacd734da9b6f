/*
 * Checks the picture window together with the formula view that opens it, on real widgets.
 * Pictures of three sizes are written once to a temporary data directory, and each test gets a new
 * host window with a TFormForPicture and a TViewFormula connected through SetPictureWindow. One
 * test loads files straight into the picture window and checks its size and place; the other sends
 * pointer events to the view's picture area and follows the cursor shape and the picture shown.
 */
#include "formula/qt/scroll.h"
#include "formula/qt/view_formula.h"
#include "graph/qt/form_for_picture.h"
#include "platform/files.h"
#include "platform/text.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// A pointer event straight to the widget: the shared pointer stays put.
void Send(QWidget* widget, QEvent::Type type, const QPoint& at) {
    // The last button argument is the set of buttons held: none for a move, so it counts as
    // hovering and not as dragging. sendEvent returns after the event has been handled, so the
    // caller can check the result at once.
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// The Picture folder must exist already, since QImage::save creates no directories. A failing
// QVERIFY leaves only this helper; the calling function goes on, though the test is marked as
// failed.
void SavePicture(const QString& folder, const QString& name, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QVERIFY(image.save(folder + QStringLiteral("/Picture/") + name));
}
} // namespace

class TFormForPictureTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(Data.isValid());
        QDir(Data.path()).mkdir(QStringLiteral("Picture"));
        SavePicture(Data.path(), QStringLiteral("small.png"), {60, 40});
        SavePicture(Data.path(), QStringLiteral("wide.png"), {300, 200});
        SavePicture(Data.path(), QStringLiteral("huge.png"), {1100, 600});
        // Formula texts name a picture by its bare file name, so the data directory has to be set
        // before a view looks one up.
        platform::SetDataDirectory(Data.path().toStdString());
    }

    void init() {
        Window = std::make_unique<QWidget>();
        Window->resize(600, 300);
        Picture = new TFormForPicture(Window.get());
        View = new TViewFormula(Window.get(), nullptr);
        View->SetWidth(600);
        View->SetHeight(300);
        // Without this link the view has no window in which to show a clicked picture.
        View->SetPictureWindow(Picture);
        Window->show();
        QVERIFY(QTest::qWaitForWindowExposed(Window.get()));
    }
    // Picture and View were built on Window, so both pointers are stale from here until the next
    // init sets them again.
    void cleanup() { Window.reset(); }

    // Natural size within the limits, 15 pixels from the right edge, on top.
    void windowTakesThePictureSize_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("client");
        // A picture of 60 by 40 is smaller than the least client size, so the window is larger
        // than the picture. The huge one, 1100 by 600, is halved both ways to 550 by 300, which
        // keeps its proportions.
        QTest::newRow("small") << "small.png" << QSize(132, 127);
        QTest::newRow("natural") << "wide.png" << QSize(300, 200);
        QTest::newRow("shrunk") << "huge.png" << QSize(550, 300);
    }
    void windowTakesThePictureSize() {
        QFETCH(QString, file);
        QFETCH(QSize, client);
        QVERIFY(Picture->LoadPicture(Data.filePath(QStringLiteral("Picture/") + file)));
        Picture->ShowPicture();
        QCOMPARE(Picture->windowTitle(), QString::fromUtf8("График"));
        QVERIFY(Picture->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(Picture->size(), client);
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The size above is that of the client area, but the distance to the screen edges is
        // measured from the outer frame. QRect::right() is left + width - 1 on both sides, so the
        // difference is exactly 15.
        QCOMPARE(Picture->frameGeometry().right(), screen.right() - 15);
        QCOMPARE(Picture->frameGeometry().top(), screen.top() + 15);
    }

    // The hand shows over a picture (found through the scroll offsets),
    // not elsewhere and not over the one already shown.
    void handAndClickFollowThePictures() {
        std::string text;
        // Twelve lines ahead of the pictures make the text taller than the 300 pixel view, so the
        // hit test works only if it adds the scroll offset.
        for (int i = 0; i < 12; ++i) text += platform::Cp("Строка ") + std::to_string(i) + "\r\n";
        text += "$<Picture(\"wide.png\")>$\r\n$<Picture(\"small.png\")>$\r\n";
        View->SetText(text);
        View->Scroll().Vertical()->setValue(View->Scroll().Vertical()->maximum());
        QWidget* area = View->PictureArea();
        // At the bottom of the scroll range, 30 pixels above the edge falls inside the last
        // picture, which is 40 high, and x = 20 is within its width of 60.
        const QPoint second(20, area->height() - 30);   // the small picture, last in the text
        // Near the right edge of a view 600 wide, well beyond the widest picture of 300.
        const QPoint nothing(area->width() - 20, 10);
        Send(area, QEvent::MouseMove, nothing);
        QCOMPARE(area->cursor().shape(), Qt::ArrowCursor);
        Send(area, QEvent::MouseButtonRelease, nothing);
        QVERIFY(!Picture->isVisible());
        Send(area, QEvent::MouseMove, second);
        QCOMPARE(area->cursor().shape(), Qt::PointingHandCursor);
        Send(area, QEvent::MouseButtonRelease, second);
        QVERIFY(Picture->isVisible());
        // Pictures are numbered from 0 in text order, so the small one is 1.
        QCOMPARE(Picture->ShownPicture, 1);
        QCOMPARE(Picture->Image1()->pixmap().size(), QSize(60, 40));
        // The same point as before, but its picture is now the one on show, so the hand must give
        // way to the arrow.
        Send(area, QEvent::MouseMove, second);
        QCOMPARE(area->cursor().shape(), Qt::ArrowCursor);
        // A new text while the window is open: its last picture is shown.
        View->SetText("$<Picture(\"wide.png\")>$\r\n");
        // The new text has a single picture, so the index falls from 1 to 0 and the open window
        // changes its image without a click.
        QCOMPARE(Picture->ShownPicture, 0);
        QCOMPARE(Picture->Image1()->pixmap().size(), QSize(300, 200));
    }

private:
    QTemporaryDir Data;
    std::unique_ptr<QWidget> Window;
    TFormForPicture* Picture = nullptr;
    TViewFormula* View = nullptr;
};

// The test class has Q_OBJECT and is defined in a .cpp file, so the generated .moc has to be
// included below it.
QTEST_MAIN(TFormForPictureTest)
#include "form_for_picture_test.moc"
