/*
 * Sets up Qt for drawing without a display: the environment first, then the application, the data
 * directory and the fonts from it.
 */
#include "tools/offscreen_gui.h"

#include "platform/files.h"
#include "platform/qt/api_font.h"
#include "tools/default_data.h"

#include <QDir>
#include <QFile>
#include <unistd.h>

namespace {
// Without a session the offscreen platform complains about a missing
// runtime directory on every run.
void UsePrivateRuntimeDirectory() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    const QString dir = QDir::tempPath() + "/orbelin-runtime-" + QString::number(getuid());
    QDir().mkpath(dir);
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", dir.toLocal8Bit());
}
} // namespace

TOffscreenGui::TOffscreenGui(const std::string& dataDir) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    UsePrivateRuntimeDirectory();
    // Qt picks its platform here, so the environment has to be ready by now. Variables the user
    // has set are kept.
    App = std::make_unique<QGuiApplication>(Argc, Argv);
    platform::SetDataDirectory(dataDir.empty() ? DefaultMathTree() : dataDir);
    // Both font paths are relative to the data tree, so its directory is set first.
    Symbol = std::make_unique<platform::qt::TApiFont>("Fonts\\Symbo2.ttf", "Symbo2");
    Sans = std::make_unique<platform::qt::TApiFont>("Fonts\\micross.ttf", "Microsoft Sans Serif");
}

// The fonts go while App still stands; App is destroyed after this body.
TOffscreenGui::~TOffscreenGui() {
    Symbol.reset();
    Sans.reset();
}

bool TOffscreenGui::SymbolFontLoaded() const { return Symbol->Loaded(); }
