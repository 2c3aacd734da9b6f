// Analysing, measuring, placing and drawing on the Qt canvas: whole texts,
// each formula of formulas.tsv alone (bench/katex/run compares these), and
// flat formulas of growing length.
#include "formula/formula_layout.h"
#include "platform/qt/qt_canvas.h"
#include "platform/text.h"
#include "qt_bench_app.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <sstream>

namespace {

// Text picks from these by i % 10, so the number of entries must stay at least ten.
const char* kFormulas[] = {
    "$<x^2-5*x+6=0>$", "$<(x+1)/(x-1)>$", "$<Sqrt(b^2-4*a*c)>$", "$<Log(2,x+3)>$", "$<Sin(2*x)=2*Sin(x)*Cos(x)>$",
    "$<SysUr(x+y=1,x-y=2)>$", "$<Abs(x-1)<3>$", "$<x{{1}=(-b+Sqrt(D))/(2*a)>$", "$<Summ(n,k=1,k^2)>$",
    "$<Integral(1,0,x^2*Dif(,x))>$"};

// Joins sentences with one formula each and ends the line after every second one. Text(3) has a
// single break, after the second sentence, and Text(30) uses each formula three times.
std::string Text(int formulas) {
    std::string text;
    for (int i = 0; i < formulas; ++i) {
        text += platform::Cp("Решим уравнение ") + kFormulas[i % 10] + platform::Cp(", получим ответ.");
        if (i % 2 == 1) text += "\r\n";
    }
    return text;
}

void LayOutAndDraw(benchmark::State& state, const std::string& text, bool draw = true) {
    // Qt needs its application object before fonts and painting are used, so this comes ahead of
    // the canvas.
    BenchApp();
    platform::qt::TQtCanvas canvas(1000, 800);
    formula::TFormulaLayout layout;
    // The layout is given a pointer to the canvas, which is declared first and therefore destroyed
    // last.
    layout.SetCanvas(&canvas);
    for (auto _ : state) {
        // The text is set again in each iteration, so its analysis is part of the time and not
        // only the drawing.
        layout.SetText(text);
        if (draw) layout.Redraw(0, 0, 800);
        benchmark::DoNotOptimize(layout.ContentHeight());
    }
}

void Statement(benchmark::State& state) { LayOutAndDraw(state, Text(3)); }
void SolutionWith30Formulas(benchmark::State& state) { LayOutAndDraw(state, Text(30)); }
void HelpWith200Formulas(benchmark::State& state) { LayOutAndDraw(state, Text(200)); }
void StatementWithPicture(benchmark::State& state) {
    LayOutAndDraw(state, platform::Cp("Найдите $<CH>$: $<Picture(\"triangle.png\")>$"));
}

BENCHMARK(Statement)->Unit(benchmark::kMillisecond);
BENCHMARK(SolutionWith30Formulas)->Unit(benchmark::kMillisecond);
BENCHMARK(HelpWith200Formulas)->Unit(benchmark::kMillisecond);
BENCHMARK(StatementWithPicture)->Unit(benchmark::kMicrosecond);

// One formula of the set at 14 pt, as Formula/<name>.
void OneFormula(benchmark::State& state, const std::string& markup) { LayOutAndDraw(state, "$<" + markup + ">$"); }

// Registers one benchmark for each line of the set while statics are initialised. Empty lines and
// those starting with # are skipped, and fields after the second tab are ignored. A set that
// cannot be opened adds no benchmarks.
const bool kSetRegistered = [] {
    std::ifstream set(ORBELIN_FORMULA_SET);
    std::string line;
    while (std::getline(set, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string name, markup;
        std::getline(fields, name, '\t');
        std::getline(fields, markup, '\t');
        benchmark::RegisterBenchmark(("Formula/" + name).c_str(), OneFormula, platform::Cp(markup))
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

// A flat formula of about the given length: terms of every priority in a row.
std::string FlatFormula(std::size_t length) {
    // The length must be at least 1, because the last character is read below. For 10, one term
    // gives the 11 characters "1+2*x^2-y/3", which are then cut to "1+2*x^2-y/".
    std::string f = "1";
    for (int k = 2; f.size() < length; ++k) f += "+" + std::to_string(k % 10) + "*x^2-y/3";
    f.resize(length);
    // A cut can leave an operator at the end. It is replaced, not followed, by a digit, so the
    // length stays exact: "1+2*x^2-y/" becomes "1+2*x^2-y1".
    if (f.back() < '0' || f.back() > '9') f.back() = '1';
    return "$<" + f + ">$";
}

// The longest chain a formula of that length can have: x+x+…+x.
std::string FlatSum(std::size_t length) {
    // Each step adds two characters to the first one, so an even length comes out one short: 10
    // gives nine characters with five x.
    std::string f = "x";
    while (f.size() + 2 <= length) f += "+x";
    return "$<" + f + ">$";
}

void FlatLayout(benchmark::State& state) {
    LayOutAndDraw(state, FlatFormula(static_cast<std::size_t>(state.range(0))), false);
}
void FlatSumLayout(benchmark::State& state) {
    LayOutAndDraw(state, FlatSum(static_cast<std::size_t>(state.range(0))), false);
}

// Takes the same formula as FlatLayout, so the difference between their times is the cost of
// drawing.
void FlatLayoutAndDraw(benchmark::State& state) {
    LayOutAndDraw(state, FlatFormula(static_cast<std::size_t>(state.range(0))));
}

// The arguments are formula lengths without the enclosing "$<" and ">$".
BENCHMARK(FlatLayout)->Arg(10)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FlatSumLayout)->Arg(10)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FlatLayoutAndDraw)->Arg(10)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

} // namespace
