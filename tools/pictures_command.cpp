// orbelin-tool pictures DIR: writes the start-up picture logo.jpg into DIR
// (content/common/ ships the result).
#include "tools/command.h"

#include "widgets/pictures.h"

#include <QDir>
#include <QGuiApplication>

namespace {

int RunPictures(const std::vector<std::string>& args) {
    if (args.size() != 1) return UsageError("pictures", "expected one directory");
    // Qt picks its platform plugin while QGuiApplication is being constructed, so this has to be
    // set first; set later it would have no effect and the command would need a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps a reference to argc and uses argv for its whole life, so both are
    // declared before it and outlive it.
    int argc = 1;
    char name[] = "orbelin-tool";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv);
    const QDir dir(QString::fromStdString(args[0]));
    const QString path = dir.filePath(QStringLiteral("logo.jpg"));
    if (!ui::LogoPicture(true).save(path, "JPG", 92)) return Fail("cannot write " + path.toStdString());
    return 0;
}

const TCommandRegistration kRegistration({
    "pictures",
    "draw the shipped pictures (logo.jpg) into a directory",
    "usage: orbelin-tool pictures DIR\n"
    "Writes logo.jpg, the picture the trainer shows while it starts, into DIR.\n",
    RunPictures,
});

} // namespace
