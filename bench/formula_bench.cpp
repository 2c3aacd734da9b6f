// Analysing, measuring, placing and drawing on the Qt canvas.
#include "formula/formula_layout.h"
#include "platform/files.h"
#include "platform/qt/api_font.h"
#include "platform/qt/qt_canvas.h"
#include "platform/text.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

namespace {

const char* kFormulas[] = {
    "$<x^2-5*x+6=0>$", "$<(x+1)/(x-1)>$", "$<Sqrt(b^2-4*a*c)>$", "$<Log(2,x+3)>$", "$<Sin(2*x)=2*Sin(x)*Cos(x)>$",
    "$<SysUr(x+y=1,x-y=2)>$", "$<Abs(x-1)<3>$", "$<x{{1}=(-b+Sqrt(D))/(2*a)>$", "$<Summ(n,k=1,k^2)>$",
    "$<Integral(1,0,x^2*Dif(,x))>$"};

std::string Text(int formulas) {
    std::string text;
    for (int i = 0; i < formulas; ++i) {
        text += platform::Cp("Решим уравнение ") + kFormulas[i % 10] + platform::Cp(", получим ответ.");
        if (i % 2 == 1) text += "\r\n";
    }
    return text;
}

QGuiApplication& App() {
    static int argc = 1;
    static char name[] = "formula_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept to the end of the process: Qt's own statics go first.
    static auto* app = new QGuiApplication(argc, argv);
    platform::SetDataDirectory(ORBELIN_STAGED_DATA);
    static auto* symbol = new platform::qt::TApiFont("Fonts\\Symbo2.ttf", "Symbo2");
    (void)symbol;
    return *app;
}

void LayOutAndDraw(benchmark::State& state, int formulas) {
    App();
    platform::qt::TQtCanvas canvas(1000, 800);
    formula::TFormulaLayout layout;
    layout.SetCanvas(&canvas);
    const std::string text = Text(formulas);
    for (auto _ : state) {
        layout.SetText(text);
        layout.Redraw(0, 0, 800);
        benchmark::DoNotOptimize(layout.ContentHeight());
    }
}

void Statement(benchmark::State& state) { LayOutAndDraw(state, 3); }
void SolutionWith30Formulas(benchmark::State& state) { LayOutAndDraw(state, 30); }
void HelpWith200Formulas(benchmark::State& state) { LayOutAndDraw(state, 200); }

BENCHMARK(Statement)->Unit(benchmark::kMillisecond);
BENCHMARK(SolutionWith30Formulas)->Unit(benchmark::kMillisecond);
BENCHMARK(HelpWith200Formulas)->Unit(benchmark::kMillisecond);

} // namespace
