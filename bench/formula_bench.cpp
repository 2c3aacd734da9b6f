// Analysing, measuring, placing and drawing on the Qt canvas: whole texts,
// each formula of formulas.tsv alone (bench/katex/run compares these), the
// whole set beside QPainter drawing the same characters as bare text, and
// flat formulas of growing length.
#include "formula/formula_layout.h"
#include "platform/qt/qt_canvas.h"
#include "platform/test_canvas.h"
#include "platform/text.h"
#include "qt_bench_app.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <fstream>
#include <sstream>

namespace {

// Times formula markup going through TFormulaLayout onto a Qt canvas of 1000 by 800. LayOutAndDraw
// is the loop shared by the running texts, the single formulas and the flat ones, while the
// whole-set case has a loop of its own over FormulaSet. The single-formula cases are registered
// from the formula file during static initialization, the others by the BENCHMARK macros. For the
// baseline, DrawnCharacters lays the set out on a recording canvas, and the recorded text is then
// painted by QPainter alone.
const char* kFormulas[] = {
    "$<x^2-5*x+6=0>$", "$<(x+1)/(x-1)>$", "$<Sqrt(b^2-4*a*c)>$", "$<Log(2,x+3)>$", "$<Sin(2*x)=2*Sin(x)*Cos(x)>$",
    "$<SysUr(x+y=1,x-y=2)>$", "$<Abs(x-1)<3>$", "$<x{{1}=(-b+Sqrt(D))/(2*a)>$", "$<Summ(n,k=1,k^2)>$",
    "$<Integral(1,0,x^2*Dif(,x))>$"};

// Goes round the ten formulas, so 30 uses each three times, and breaks the line after every second
// one: a text of 3 has a single break, after the second formula.
std::string Text(int formulas) {
    std::string text;
    for (int i = 0; i < formulas; ++i) {
        text += platform::Cp("Решим уравнение ") + kFormulas[i % 10] + platform::Cp(", получим ответ.");
        if (i % 2 == 1) text += "\r\n";
    }
    return text;
}

void LayOutAndDraw(benchmark::State& state, const std::string& text, bool draw = true) {
    // Comes first because the canvas and its fonts need the application object to exist.
    BenchApp();
    // Declared before the layout, which keeps a pointer to it, so it is destroyed after the
    // layout.
    platform::qt::TQtCanvas canvas(1000, 800);
    formula::TFormulaLayout layout;
    layout.SetCanvas(&canvas);
    for (auto _ : state) {
        layout.SetText(text);
        if (draw) layout.Redraw(0, 0, 800);
        // The height is read with or without drawing, and handing it over keeps the compiler from
        // dropping the work as unused.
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

// The markups of formulas.tsv, CP1251, each as a formula.
const std::vector<std::string>& FormulaSet() {
    // Filled on the first call and kept, so later calls don't read the file again.
    static const std::vector<std::string> set = [] {
        std::vector<std::string> markups;
        std::ifstream in(ORBELIN_FORMULA_SET);
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == '#') continue;
            std::istringstream fields(line);
            std::string name, markup;
            std::getline(fields, name, '\t');
            // Only the first two tab-separated fields are used; the name is read just to get past
            // it.
            std::getline(fields, markup, '\t');
            markups.push_back("$<" + platform::Cp(markup) + ">$");
        }
        return markups;
    }();
    return set;
}

// The constant exists for its initializer, which runs before main, so the cases are known when the
// benchmark runner looks for them. Only text is read here; the application is first needed when a
// case runs. If the file can't be opened, no such case is registered.
const bool kSetRegistered = [] {
    std::ifstream set(ORBELIN_FORMULA_SET);
    std::string line;
    while (std::getline(set, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string name, markup;
        std::getline(fields, name, '\t');
        std::getline(fields, markup, '\t');
        // The markup goes in bare, since OneFormula adds the formula brackets, while FormulaSet
        // stores them already added. The argument is kept with the registered case.
        benchmark::RegisterBenchmark(("Formula/" + name).c_str(), OneFormula, platform::Cp(markup))
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

// One iteration is the whole set, so its time compares directly with that of WholeSetAsBareText,
// not with a single formula's.
void WholeSetLaidOutAndDrawn(benchmark::State& state) {
    BenchApp();
    platform::qt::TQtCanvas canvas(1000, 800);
    formula::TFormulaLayout layout;
    layout.SetCanvas(&canvas);
    for (auto _ : state) {
        for (const std::string& markup : FormulaSet()) {
            layout.SetText(markup);
            layout.Redraw(0, 0, 800);
        }
        canvas.Flush();
    }
}

// The characters each formula draws, as one text in the formula face.
std::vector<QString> DrawnCharacters() {
    std::vector<QString> texts;
    for (const std::string& markup : FormulaSet()) {
        // A fresh recorder for each formula keeps the calls of one out of the text of the next.
        platform::TTestCanvas recorder;
        formula::TFormulaLayout layout;
        layout.SetCanvas(&recorder);
        layout.SetText(markup);
        layout.Redraw(0, 0, 800);
        std::string drawn;
        // Only text calls are kept; other drawing and all positions are dropped, which leaves the
        // characters in drawing order.
        for (const auto& call : recorder.Calls)
            if (call.Op == "Text") drawn += call.Text;
        texts.push_back(QString::fromStdString(platform::ToUtf8(drawn)));
    }
    return texts;
}

void WholeSetAsBareText(benchmark::State& state) {
    BenchApp();
    // Collected before the loop, so only the painting is timed.
    const std::vector<QString> texts = DrawnCharacters();
    QImage image(1000, 800, QImage::Format_RGB32);
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPointSize(14);
    for (auto _ : state) {
        // Made anew in each iteration, so beginning and ending a paint on the image is part of the
        // baseline.
        QPainter painter(&image);
        painter.setFont(font);
        // All texts land on the same spot, one over another, as only their cost matters.
        for (const QString& text : texts) painter.drawText(QPointF(5, 30), text);
    }
}

BENCHMARK(WholeSetLaidOutAndDrawn)->Unit(benchmark::kMicrosecond);
BENCHMARK(WholeSetAsBareText)->Unit(benchmark::kMicrosecond);

// A flat formula of about the given length: terms of every priority in a row.
std::string FlatFormula(std::size_t length) {
    std::string f = "1";
    // Taking k modulo 10 keeps the factor to one digit, so each round adds exactly 10 characters.
    for (int k = 2; f.size() < length; ++k) f += "+" + std::to_string(k % 10) + "*x^2-y/3";
    f.resize(length);
    // The cut may fall after an operator or a letter, and a digit there keeps an operator from
    // being left without its operand: length 10 gives 1+2*x^2-y1.
    if (f.back() < '0' || f.back() > '9') f.back() = '1';
    return "$<" + f + ">$";
}

// The longest chain a formula of that length can have: x+x+…+x.
std::string FlatSum(std::size_t length) {
    // Stops before passing the length, so an even one comes out a character short: 10 gives five
    // x's in 9 characters.
    std::string f = "x";
    while (f.size() + 2 <= length) f += "+x";
    return "$<" + f + ">$";
}

// The same formulas as FlatLayoutAndDraw but without drawing, so the difference between the two is
// the cost of the drawing.
void FlatLayout(benchmark::State& state) {
    LayOutAndDraw(state, FlatFormula(static_cast<std::size_t>(state.range(0))), false);
}
void FlatSumLayout(benchmark::State& state) {
    LayOutAndDraw(state, FlatSum(static_cast<std::size_t>(state.range(0))), false);
}

void FlatLayoutAndDraw(benchmark::State& state) {
    LayOutAndDraw(state, FlatFormula(static_cast<std::size_t>(state.range(0))));
}

BENCHMARK(FlatLayout)->Arg(10)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FlatSumLayout)->Arg(10)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FlatLayoutAndDraw)->Arg(10)->Arg(100)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

} // namespace
