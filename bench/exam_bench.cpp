// Composing the whole exam of each shipped edition, as "Новый экзамен" does
// (the budget is half a second).
#include "catalogue/catalogue_file.h"
#include "catalogue/topic_catalogue.h"
#include "exam/exam_composer.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/text.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void ComposeExam(benchmark::State& state, const char* subject) {
    // ReadCatalogue takes no path, so the directory of the edition has to be set before it is
    // called.
    platform::SetDataDirectory(std::string(ORBELIN_STAGED_DATA) + "/" + subject);
    platform::FixRandomSeed(1);
    const TCatalogueFile catalogue = ReadCatalogue();
    const TTopicCatalogue training(catalogue.Training);
    TExamComposer composer(catalogue.Exam);
    // The lambda refers to training, which is declared before composer and so outlives it.
    composer.SetWeights([&](int topic, int position) { return training.Weight(topic, position); });
    composer.SetRussian(catalogue.Version.find(platform::Cp("Русск")) != std::string::npos);
    std::size_t tasks = 0;
    for (auto _ : state) {
        // A new exam for each iteration keeps tasks from piling up; the counter reports the size
        // of the last one.
        TGrammatiksTeacher exam;
        composer.ComposeAll(exam);
        tasks = exam.Tasks.size();
        benchmark::DoNotOptimize(exam.Tasks.data());
    }
    state.counters["tasks"] = static_cast<double>(tasks);
}

// The last argument names the subdirectory of the staged data.
BENCHMARK_CAPTURE(ComposeExam, math, "math")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ComposeExam, russian, "russian")->Unit(benchmark::kMillisecond);

} // namespace
