// The solution and the help of a task laid out into their views directly on
// the user-interface thread, and through a background worker whose canvas
// steps run on the user-interface thread while it waits, as the trainer does
// after every new task. "switches" counts the process's context switches
// per task.
#include "formula/qt/view_formula.h"
#include "grammar/crypt.h"
#include "grammar/engine.h"
#include "qt_bench_app.h"

#include <QEventLoop>
#include <QProgressBar>
#include <QThread>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

struct TTask {
    std::string Solution;
    std::string Help;
};

const TTask& Task() {
    static const TTask task = [] {
        TEngine engine;
        engine.Generate("Gra\\C01\\trig_equation.gra");
        TCrypt crypt;
        return TTask{engine.Section(1), crypt.ReadBody("HelpForTeam\\C01.hlp")};
    }();
    return task;
}

long ContextSwitches() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_nvcsw + usage.ru_nivcsw;
}

struct TViews {
    QWidget Window;
    QProgressBar* Gauge = new QProgressBar(&Window);
    TViewFormula Solution{&Window, Gauge};
    TViewFormula Help{&Window, Gauge};
    TViews() {
        Window.resize(1000, 800);
        for (TViewFormula* view : {&Solution, &Help}) {
            view->SetWidth(980);
            view->SetHeight(700);
        }
    }
    void Show(const TTask& task) {
        Gauge->setValue(0);
        Solution.SetText(task.Solution);
        Help.SetText(task.Help);
    }
};

void Run(benchmark::State& state, bool throughWorker) {
    BenchApp();
    const TTask& task = Task();
    TViews views;
    views.Show(task);
    long switches = 0;
    for (auto _ : state) {
        const long before = ContextSwitches();
        if (!throughWorker) {
            views.Show(task);
        } else {
            std::unique_ptr<QThread> worker(QThread::create([&] { views.Show(task); }));
            QEventLoop loop;
            QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
            worker->start();
            loop.exec();
            worker->wait();
        }
        switches += ContextSwitches() - before;
    }
    state.counters["switches"] = benchmark::Counter(static_cast<double>(switches), benchmark::Counter::kAvgIterations);
}

void SolutionAndHelpDirectly(benchmark::State& state) { Run(state, false); }
void SolutionAndHelpThroughWorker(benchmark::State& state) { Run(state, true); }

BENCHMARK(SolutionAndHelpDirectly)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SolutionAndHelpThroughWorker)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
