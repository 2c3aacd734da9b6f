// orbelin-tool figures SOURCES OUT: draws every figure source NAME.fig of
// SOURCES into OUT/NAME.png (content/math/figures -> content/math/Picture).
#include "platform/error.h"
#include "tools/command.h"
#include "tools/figure.h"
#include "tools/offscreen_gui.h"

#include <QDir>
#include <QFile>
#include <iostream>

namespace {

// Stops at the first source that fails; pictures written before it stay in the output folder.
int RunFigures(const std::vector<std::string>& args) {
    if (args.size() != 2) return UsageError("figures", "expected the source folder and the picture folder");
    // Fonts need a running QGuiApplication, so this object must exist before the first DrawFigure
    // and until the last one.
    const TOffscreenGui gui({});
    const QDir sources(QString::fromStdString(args[0]));
    const QDir out(QString::fromStdString(args[1]));
    const QStringList names = sources.entryList({QStringLiteral("*.fig")}, QDir::Files, QDir::Name);
    // A missing folder also lists as empty, so a mistyped path ends as an error and not as a run
    // with nothing to do.
    if (names.isEmpty()) return UsageError("figures", "no .fig files in " + args[0]);
    for (const QString& name : names) {
        QFile file(sources.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) return Fail("cannot read " + file.fileName().toStdString());
        // Only the last suffix is replaced: "a.b.fig" becomes "a.b.png".
        const QString target = out.filePath(QFileInfo(name).completeBaseName() + QStringLiteral(".png"));
        try {
            // Nothing here creates the output folder; if it is missing, save returns false.
            if (!DrawFigure(file.readAll().toStdString()).save(target, "PNG"))
                return Fail("cannot write " + target.toStdString());
        } catch (const TError& error) {
            // Caught here because the handler in main would print the line number without the name
            // of the source.
            std::cerr << name.toStdString() << ": " << error.Message() << '\n';
            return 1;
        }
    }
    return 0;
}

const TCommandRegistration kRegistration({
    "figures",
    "draw the content's figures from their sources",
    "usage: orbelin-tool figures SOURCES OUT\n"
    "Draws every figure source NAME.fig of the folder SOURCES into OUT/NAME.png.\n"
    "The sources of the mathematics edition are content/math/figures; their\n"
    "pictures are content/math/Picture. The commands of a source:\n\n"
    "  size W H | pen WIDTH [R G B] | font SIZE\n"
    "  line|dashed|polygon X1 Y1 X2 Y2 ...\n"
    "  ellipse CX CY RX RY | arc|dashedarc CX CY RX RY FROM SPAN\n"
    "  right X Y X1 Y1 X2 Y2 SIDE | dot X Y | label X Y TEXT\n",
    RunFigures,
});

} // namespace
