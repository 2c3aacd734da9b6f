// The solution and the help of a task laid out into their views directly on
// the user-interface thread, and through a background worker whose canvas
// steps run on the user-interface thread while it waits, as the trainer does
// after every new task (a thread of its own for every task).
#include "formula/qt/view_formula.h"
#include "grammar/crypt.h"
#include "grammar/engine.h"
#include "qt_bench_app.h"

#include <QEventLoop>
#include <QProgressBar>
#include <QThread>
#include <QWidget>
#include <benchmark/benchmark.h>
#include <chrono>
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
        return TTask{engine.Section(rkSolution), crypt.ReadBody("HelpForTeam\\C01.hlp")};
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

// As the trainer's worker: the gauge reset posted, then each text analysed
// on the worker and its view laid out and drawn in one hand-over.
void ThroughWorker(TViews& views, const TTask& task) {
    std::unique_ptr<QThread> worker(QThread::create([&] {
        QMetaObject::invokeMethod(views.Gauge, [&] { views.Gauge->setValue(0); }, Qt::QueuedConnection);
        for (auto [view, text] : {std::pair{&views.Solution, &task.Solution}, {&views.Help, &task.Help}}) {
            view->Prepare(*text);
            QMetaObject::invokeMethod(&views.Window, [view = view] { view->ShowPrepared(); }, Qt::BlockingQueuedConnection);
        }
    }));
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec();
    worker->wait();
}

// Both ways in turns, so a machine shared with other work weighs on both
// alike; the counters give each way's mean time and context switches per
// task and the ratio of the two times.
void SolutionAndHelp(benchmark::State& state) {
    BenchApp();
    const TTask& task = Task();
    TViews views;
    views.Show(task);
    using TClock = std::chrono::steady_clock;
    TClock::duration direct{}, worker{};
    long directSwitches = 0, workerSwitches = 0;
    for (auto _ : state) {
        long switches = ContextSwitches();
        TClock::time_point start = TClock::now();
        views.Show(task);
        direct += TClock::now() - start;
        directSwitches += ContextSwitches() - switches;
        switches = ContextSwitches();
        start = TClock::now();
        ThroughWorker(views, task);
        worker += TClock::now() - start;
        workerSwitches += ContextSwitches() - switches;
    }
    const auto ms = [&](TClock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count() / static_cast<double>(state.iterations());
    };
    state.counters["direct_ms"] = ms(direct);
    state.counters["worker_ms"] = ms(worker);
    state.counters["ratio"] = ms(worker) / ms(direct);
    state.counters["direct_switches"] = benchmark::Counter(static_cast<double>(directSwitches), benchmark::Counter::kAvgIterations);
    state.counters["worker_switches"] = benchmark::Counter(static_cast<double>(workerSwitches), benchmark::Counter::kAvgIterations);
}

BENCHMARK(SolutionAndHelp)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
