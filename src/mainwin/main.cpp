#include "catalogue/qt/select_team_form.h"
#include "mainwin/about_form.h"
#include "mainwin/application.h"
#include "mainwin/data_directory.h"
#include "mainwin/environment_form.h"
#include "mainwin/main_form.h"
#include "mainwin/standard_texts.h"
#include "widgets/message_box.h"
#include "stats/qt/stat_form.h"
#include "stats/st1_file.h"
#include "platform/files.h"

#include <QDir>
#include <QIcon>
#include <QStandardPaths>
#include <QStyleFactory>

#include <cstdio>
#include <cstring>

namespace {
// Help and version need no display, so they are answered before the
// application object connects to one.
bool AnswersWithoutDisplay(int argc, char** argv) {
    for (int k = 1; k < argc; ++k) {
        if (std::strcmp(argv[k], "--help") == 0 || std::strcmp(argv[k], "-h") == 0) {
            std::fputs(StartUsage().toUtf8().constData(), stdout);
            return true;
        }
        if (std::strcmp(argv[k], "--version") == 0) {
            std::puts("orbelin " ORBELIN_VERSION);
            return true;
        }
    }
    return false;
}
} // namespace

int main(int argc, char** argv) {
    if (AnswersWithoutDisplay(argc, argv)) return 0;
    TApplication app(argc, argv);
    // The application object has taken its own arguments out by now.
    const TStartOptions options = ParseStartOptions(app.arguments().mid(1));
    if (!options.Error.isEmpty()) {
        std::fprintf(stderr, "orbelin: %s\n%s", options.Error.toUtf8().constData(), StartUsage().toUtf8().constData());
        return 2;
    }
    const QString data = FindDataDirectory(options, QDir::currentPath(), QCoreApplication::applicationDirPath(),
                                           QStringLiteral(ORBELIN_INSTALLED_DATA));
    QDir::setCurrent(data);
    platform::SetDataDirectory(data.toStdString());
    // A save cut short leaves its temporary beside the file; the statistics
    // dialogs start in the documents folder. The data tree is never written.
    RemoveStrayStatTemporaries(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString());
    // The menu entry's name and icon, so that the desktop shows the window
    // under the edition it was started as.
    if (!options.Edition.isEmpty()) {
        const QString entry = options.Edition == QLatin1String("math") ? QStringLiteral("ru.orbelin.Math")
                                                                       : QStringLiteral("ru.orbelin.Russian");
        app.setDesktopFileName(entry);
        app.setWindowIcon(QIcon::fromTheme(entry));
    }
    app.setApplicationName(QStringLiteral("Orbelin"));
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    InstallRussianStandardTexts(app);

    // Created in this order: the settings window posts the deferred start-up
    // once the others exist.
    TMainForm mainForm;
    TAboutForm about(&mainForm);
    TStatForm statistics(&mainForm);
    TSelectTeamForm topics(&mainForm);
    TEnvironmentForm settings(&mainForm, &topics);
    mainForm.SetWindows({&about, &topics, &settings, &statistics});
    QObject::connect(&mainForm, &TMainForm::closed, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    return app.exec();
}
