#include "trainer_fixture.h"

#include "formula/qt/view_formula.h"
#include "exam/qt/full_test_form.h"
#include "graph/qt/form_for_picture.h"

#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QtTest>

namespace {
// A pointer event straight to the widget: the shared pointer stays put.
void Send(QWidget* widget, QEvent::Type type, const QPoint& at) {
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// The first point of a 10-pixel grid where the view shows the hand.
QPoint FindHand(QWidget* area) {
    for (int y = 5; y < area->height(); y += 10)
        for (int x = 5; x < area->width(); x += 10) {
            Send(area, QEvent::MouseMove, {x, y});
            if (area->cursor().shape() == Qt::PointingHandCursor) return {x, y};
        }
    return {-1, -1};
}
} // namespace

class TPictureWindowTest : public QObject, public TTrainerTestBase {
    Q_OBJECT

private slots:
    void init() {
        StartFresh();
    }

    // The right-triangle task shows its figure; a click opens it at its
    // natural size and the next task closes it.
    void clickOnShippedPictureAndNewTask() {
        KeepOnlyGrammar(QStringLiteral("B09"), QStringLiteral("Gra\\B09\\right_triangle.gra"));
        TTrainer trainer;
        QVERIFY(trainer.ChooseTopic(QStringLiteral("B09")));
        QWidget* area = trainer.Form.TaskView()->PictureArea();
        const QPoint hand = FindHand(area);
        QVERIFY2(hand.x() >= 0, "no picture under the pointer anywhere in the statement");
        TFormForPicture& window = trainer.Form.PictureWindow();
        QVERIFY(!window.isVisible());
        Send(area, QEvent::MouseButtonRelease, hand);
        QVERIFY(window.isVisible());
        QCOMPARE(window.ShownPicture, 0);
        QVERIFY(!window.Image1()->pixmap().isNull());
        QCOMPARE(window.Image1()->pixmap().size(), QImage(QStringLiteral("Picture/triangle.png")).size());
        Send(area, QEvent::MouseMove, hand);
        QCOMPARE(area->cursor().shape(), Qt::ArrowCursor);
        trainer.NewTask();
        QVERIFY(!window.isVisible());
        QVERIFY2(Messages.empty(), Messages.empty() ? "" : qPrintable(Messages.front().Text));
    }

    // The exam shows its own tasks: the picture of a training task, and of
    // an exam task once the next one shows, goes.
    void examTasksCloseThePicture() {
        KeepOnlyGrammar(QStringLiteral("B09"), QStringLiteral("Gra\\B09\\right_triangle.gra"));
        TTrainer trainer;
        QVERIFY(trainer.ChooseTopic(QStringLiteral("B09")));
        QWidget* area = trainer.Form.TaskView()->PictureArea();
        TFormForPicture& window = trainer.Form.PictureWindow();
        Send(area, QEvent::MouseButtonRelease, FindHand(area));
        QVERIFY(window.isVisible());
        trainer.Form.EnterExamMode();
        QVERIFY(!window.isVisible());
        QTimer::singleShot(0, trainer.Form.ExamStartWindow(), [&] { trainer.Form.ExamStartWindow()->PressOK(); });
        trainer.Form.NewExam();
        QComboBox* selector = trainer.Form.ExamSelector();
        const int b09 = selector->findText(QStringLiteral("B09"));
        QVERIFY(b09 >= 0 && b09 + 1 < selector->count());
        trainer.Form.ExamRun().Select(b09);
        Send(area, QEvent::MouseButtonRelease, FindHand(area));
        QVERIFY(window.isVisible());
        trainer.Form.ExamRun().Next();
        QVERIFY(!window.isVisible());
        trainer.Form.ExamRun().Leave();
    }
};

QTEST_MAIN(TPictureWindowTest)
#include "picture_window_test.moc"
