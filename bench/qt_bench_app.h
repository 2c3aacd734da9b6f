#pragma once
// The application and the symbol font of the Qt benchmarks, kept to the end
// of the process (Qt's own statics go first).
#include "platform/files.h"
#include "platform/qt/api_font.h"

#include <QApplication>

inline QApplication& BenchApp() {
    static int argc = 1;
    static char name[] = "bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static auto* app = new QApplication(argc, argv);
    static auto* symbol = [] {
        platform::SetDataDirectory(ORBELIN_STAGED_DATA);
        return new platform::qt::TApiFont("Fonts\\Symbo2.ttf", "Symbo2");
    }();
    (void)symbol;
    return *app;
}
