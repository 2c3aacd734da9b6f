/*
 * Sends synthetic mouse input to the picture button and toolbar and checks geometry and signal
 * counts, then checks the logo form's choice of picture and the gradient's pixel colours. Every
 * test slot builds its own objects on the stack, so no widget state passes between them and their
 * order is free. The logo test also needs ORBELIN_DATA_DIR to point at the data tree.
 */
#include "mainwin/logo_form.h"
#include "mainwin/toolbar.h"
#include "widgets/gradient.h"
#include "widgets/picture_button.h"
#include "widgets/pictures.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TPictureButtonTest : public QObject {
    Q_OBJECT

private slots:
    void pressMovesAndReleaseRuns() {
        QWidget parent;
        // The parent is declared first so that the button is destroyed first; in the other order
        // the parent would delete a stack object.
        TPictureButton button(&parent, ui::DialogButtonPicture(QStringLiteral("OK")));
        button.move(20, 30);
        parent.show();
        QSignalSpy released(&button, &TPictureButton::released);
        QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(button.pos(), QPoint(22, 32));
        QCOMPARE(released.count(), 0);
        QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(button.pos(), QPoint(20, 30));
        QCOMPARE(released.count(), 1);
    }

    void disabledButtonDoesNothing() {
        QWidget parent;
        TPictureButton button(&parent, ui::DialogButtonPicture(QStringLiteral("OK")));
        button.setEnabled(false);
        parent.show();
        QSignalSpy released(&button, &TPictureButton::released);
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(released.count(), 0);
        QCOMPARE(button.pos(), QPoint(0, 0));
    }

    // Under the pointer a toolbar button grows by 3 pixels and moves 2 up and
    // left; the pointer on the toolbar background puts it back.
    void toolbarHighlight() {
        TToolbar toolbar(nullptr);
        toolbar.resize(900, TToolbar::kHeight);
        toolbar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&toolbar)); // pointer moves reach only a mapped window
        TPictureButton* button = toolbar.Button(3);
        // Taken before the pointer arrives, as the baseline for both later comparisons.
        const QRect normal = button->geometry();
        QTest::mouseMove(button, QPoint(10, 10));
        QTRY_VERIFY(button->Highlighted());
        // Moving by 2 but growing by 3 pushes the right and bottom edges out by 1 pixel.
        QCOMPARE(button->geometry(), QRect(normal.topLeft() - QPoint(2, 2), normal.size() + QSize(3, 3)));
        QTest::mouseMove(&toolbar, QPoint(5, 66));
        QTRY_VERIFY(!button->Highlighted());
        QCOMPARE(button->geometry(), normal);
    }

    // The data tree's logo.jpg when it can be read, the built-in picture else.
    void logoPicture() {
        const QString shipped = qEnvironmentVariable("ORBELIN_DATA_DIR") + QStringLiteral("/math/logo.jpg");
        QVERIFY(TLogoForm(shipped).LoadedFromFile());
        QTemporaryDir dir;
        QFile broken(dir.filePath(QStringLiteral("logo.jpg")));
        QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write("not a picture") > 0);
        // Closing flushes the buffered bytes, so the form finds the bad content on disk, not an
        // empty file.
        broken.close();
        QVERIFY(!TLogoForm(broken.fileName()).LoadedFromFile());
        QVERIFY(!TLogoForm(dir.filePath(QStringLiteral("missing.jpg"))).LoadedFromFile());
    }

    void gradientStripes() {
        // Stripes are two rows high, so row 14 is in stripe 14 / 2 = 7. Red gains 1 per stripe,
        // 205 + 7 = 212, while over the same seven green gains 1 and blue loses 3.
        const QImage picture = ui::GradientPicture(4, 30, ui::kToolbarGradientStart);
        QCOMPARE(picture.pixelColor(0, 0), QColor(205, 233, 255));
        QCOMPARE(picture.pixelColor(3, 1), QColor(205, 233, 255));
        QCOMPARE(picture.pixelColor(0, 2), QColor(206, 233, 255));  // after stripe 1
        QCOMPARE(picture.pixelColor(0, 4), QColor(207, 233, 254));  // after stripe 2
        QCOMPARE(picture.pixelColor(0, 14), QColor(212, 234, 252)); // after stripe 7
    }
};

QTEST_MAIN(TPictureButtonTest)
#include "picture_button_test.moc"
