// Not a test: pictures of the real trainer window to look at, for a few
// topics, at 900 x 500 and maximised, at the font sizes 14, 28 and 48, on
// the answer tab and on the solution tab. Run under an X server:
//   ORBELIN_DATA_DIR=build/data trainer_shots OUT_DIR
#include "trainer_fixture.h"

#include "formula/qt/view_formula.h"

#include <QApplication>
#include <QDir>
#include <QScreen>
#include <QStyleFactory>
#include <QTabBar>
#include <iostream>

namespace {

struct TShot {
    const char* Subject;
    const char* Topic;
};

// Subject picks the data tree that main copies, and Topic is the code that is then chosen in the
// trainer.
const TShot kShots[] = {{"math", "A05"}, {"math", "B01"}, {"math", "A01"}, {"russian", "A28"}, {"russian", "C01"}};
const int kSizes[] = {14, 28, 48};

void Save(QWidget& window, const QString& name) {
    // Pending layout and repaint events are handled before the grab, so that the picture shows the
    // window after its last change of size, font or tab.
    QCoreApplication::processEvents();
    window.grab().save(name);
    std::cout << name.toStdString() << '\n';
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    if (argc < 2) {
        std::cerr << "usage: trainer_shots OUT_DIR\n";
        return 1;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    TTrainerTestBase base;
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const TShot& shot : kShots) {
        // Settings and data are put in place before the trainer is built, so that each topic
        // starts from cleared settings and the tree of its own subject.
        base.ClearSettings();
        base.UseDataTreeCopy(QString::fromLatin1(shot.Subject));
        TTrainer trainer;
        // A topic that cannot be chosen gives no pictures, and the run goes on with the next one.
        if (!trainer.ChooseTopic(QString::fromLatin1(shot.Topic))) continue;
        for (const QSize size : {QSize(900, 500), screen.size()}) {
            trainer.Form.setGeometry(QRect(screen.topLeft(), size));
            for (int points : kSizes) {
                trainer.Form.ChangeFontSize(points);
                // Waits until the worker is done after the font change, so that no picture catches
                // it halfway.
                trainer.Form.WaitForWorker();
                // With "shots" as the folder, the first stem is "shots/math-A05-900x500-14"; the
                // tab's ending is added to it for each picture.
                const QString stem = QStringLiteral("%1/%2-%3-%4x%5-%6")
                                         .arg(out, QString::fromLatin1(shot.Subject), QString::fromLatin1(shot.Topic))
                                         .arg(size.width())
                                         .arg(size.height())
                                         .arg(points);
                Save(trainer.Form, stem + QStringLiteral("-answer.png"));
                trainer.Form.findChild<QTabBar*>(QStringLiteral("TabControl1"))->setCurrentIndex(2);
                Save(trainer.Form, stem + QStringLiteral("-help.png"));
            }
        }
    }
    for (const auto& message : base.Messages) std::cout << "message: " << message.Text.toStdString() << '\n';
    return 0;
}
