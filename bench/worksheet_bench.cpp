// A teacher's print run: "orbelin-tool worksheet" for ten variants of each
// edition's exam with the key (the budget is 1 s and 1 MB), and one variant
// of a task with a graph (at most 60 KB a page); time is the whole command.
// Then the trainer's "Сохранить в PDF…" of a graph task's three views.
#include "qt_bench_app.h"

#include "grammar/engine.h"
#include "print/print_text.h"
#include "print/qt/form_for_print.h"
#include "print/qt/my_printer.h"

#include <QDir>
#include <QFileInfo>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

void Worksheet(benchmark::State& state, const std::string& subject, const std::string& what, int pages) {
    const std::filesystem::path out = std::filesystem::temp_directory_path() / ("worksheet_bench_" + subject + ".pdf");
    const std::string command = std::string(ORBELIN_TOOL) + " worksheet --seed 1 " + what + " --data " +
                                ORBELIN_DATA_ROOT + "/" + subject + " --out " + out.string() + " >/dev/null";
    for (auto _ : state)
        if (std::system(command.c_str()) != 0) state.SkipWithError("worksheet failed");
    const auto bytes = static_cast<double>(std::filesystem::file_size(out));
    state.counters["bytes"] = bytes;
    if (pages > 0) state.counters["bytes_per_page"] = bytes / pages;
    std::filesystem::remove(out);
}

BENCHMARK_CAPTURE(Worksheet, math_ten_exams, "math", "--exam --variants 10", 0)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Worksheet, russian_ten_exams, "russian", "--exam --variants 10", 0)->Unit(benchmark::kMillisecond);
// The graph task's sheet and its key: two pages.
BENCHMARK_CAPTURE(Worksheet, math_graph_task, "math", "--topic A04 --variants 1", 2)->Unit(benchmark::kMillisecond);

// Task and solution of the graph grammar, as the trainer prints them.
void TrainerPdf(benchmark::State& state) {
    BenchApp();
    TEngine engine;
    engine.Generate("Gra\\A04\\monotonic_graph.gra");
    const std::string text = JoinPrintText({true, true, false}, {engine.Section(rkStatement), engine.Section(rkSolution), {}});
    const QString file = QDir::temp().filePath(QStringLiteral("worksheet_bench_trainer.pdf"));
    TFormForPrint pictures;
    TMyPrinter printer(nullptr, nullptr, pictures);
    for (auto _ : state) printer.PrintToPdf({text}, file);
    state.counters["bytes"] = static_cast<double>(QFileInfo(file).size());
    QFile::remove(file);
}

BENCHMARK(TrainerPdf)->Unit(benchmark::kMillisecond);

} // namespace
