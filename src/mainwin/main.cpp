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
#include <QStandardPaths>
#include <QStyleFactory>

int main(int argc, char** argv) {
    TApplication app(argc, argv);
    const QString data = FindDataDirectory(QDir::currentPath(), QCoreApplication::applicationDirPath());
    QDir::setCurrent(data);
    platform::SetDataDirectory(data.toStdString());
    // A save cut short leaves its temporary beside the file: the statistics
    // dialogs start in the documents folder, earlier ones in the data tree.
    for (const QString& folder : {data, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)})
        RemoveStrayStatTemporaries(folder.toStdString());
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
    app.exec();
    return 0;
}
