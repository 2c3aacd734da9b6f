// A new task through the real main window, from the command to the window
// painted, over 300 tasks of both editions: median, p95 and max, the stages
// (generation, statement layout, answer panel, the rest with the paint) and
// the window's paints per task. Under an X server, on two cores:
//   xvfb-run -a -s "-screen 0 1280x1024x24" taskset -c 0,1 build/bin/newtask_bench
// "Painted" is the window's pending paint done; what the worker hands over
// afterwards (solution, help, gauge) is counted apart.
#include "../tests/mainwin/trainer_fixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStyleFactory>
#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace {

constexpr int kTasksPerEdition = 150;
constexpr int kWarmUpTasks = 10;
constexpr int kTasksPerTopic = 3;
constexpr std::size_t kStageCount = 4; // the three marks and the paint

// The window's paint passes (each reaches the window itself, under its
// children that do not paint their whole area) and the widgets they paint.
struct TPaintCounter : QObject {
    explicit TPaintCounter(QWidget& window) : Window(window) { qApp->installEventFilter(this); }
    ~TPaintCounter() override { qApp->removeEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !watched->isWidgetType()) return false;
        if (static_cast<QWidget*>(watched)->window() != &Window) return false;
        if (watched == &Window) ++Paints;
        ++Widgets;
        return false;
    }
    QWidget& Window;
    int Paints = 0, Widgets = 0;
};

struct TSample {
    double Total = 0;
    std::array<double, kStageCount> Stages{};
    int Paints = 0, Widgets = 0, LaterPaints = 0;
};

// What the window has pending for the screen, without the worker's hand-overs.
void PaintPending() {
    for (QEvent::Type type : {QEvent::PolishRequest, QEvent::LayoutRequest, QEvent::UpdateLater, QEvent::UpdateRequest})
        QCoreApplication::sendPostedEvents(nullptr, type);
}

TSample TimeNewTask(TTrainer& trainer, TPaintCounter& counter) {
    TSample sample;
    QElapsedTimer clock;
    std::size_t stage = 0;
    qint64 last = 0;
    const auto mark = [&] {
        const qint64 now = clock.nsecsElapsed();
        sample.Stages[std::min(stage++, kStageCount - 1)] += static_cast<double>(now - last) / 1e6;
        last = now;
    };
    trainer.Form.TaskStageReached = [&](const char*) { mark(); };
    counter.Paints = counter.Widgets = 0;
    clock.start();
    trainer.Form.NewTask();
    PaintPending();
    stage = kStageCount - 1;
    mark();
    sample.Total = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    sample.Paints = counter.Paints;
    sample.Widgets = counter.Widgets;
    trainer.Form.TaskStageReached = nullptr;
    trainer.Form.WaitForWorker();
    QCoreApplication::processEvents();
    sample.LaterPaints = counter.Paints - sample.Paints;
    return sample;
}

// Tasks of every topic in turn, a few each.
std::vector<TSample> RunEdition(TTrainerTestBase& base, const char* subject) {
    base.ClearSettings();
    base.UseDataTreeCopy(QString::fromLatin1(subject));
    TTrainer trainer;
    trainer.Form.setGeometry(40, 40, 1000, 720);
    trainer.Form.show();
    TPaintCounter counter(trainer.Form);
    std::vector<TSample> samples;
    for (int done = 0, k = 0; done < kTasksPerEdition + kWarmUpTasks; k = (k + 1) % trainer.Topics.TopicCount()) {
        if (!trainer.ChooseTopic(Utf(trainer.Topics.TopicCode(k))) || !trainer.Form.TaskGenerated()) continue;
        QCoreApplication::processEvents();
        for (int t = 0; t < kTasksPerTopic && done < kTasksPerEdition + kWarmUpTasks; ++t, ++done) {
            const TSample sample = TimeNewTask(trainer, counter);
            if (done >= kWarmUpTasks) samples.push_back(sample);
        }
    }
    return samples;
}

double Quantile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, static_cast<std::size_t>(q * static_cast<double>(values.size())))];
}

void Report(const char* name, const std::vector<double>& values, const char* unit = "ms") {
    std::printf("%-24s median %6.3f  p95 %6.3f  max %6.3f %s\n", name, Quantile(values, 0.5), Quantile(values, 0.95),
                *std::max_element(values.begin(), values.end()), unit);
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("ORBELIN_DATA_DIR")) qputenv("ORBELIN_DATA_DIR", ORBELIN_STAGED_DATA);
    QApplication app(argc, argv);
    app.setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    TTrainerTestBase base;
    std::vector<TSample> samples = RunEdition(base, "math");
    const std::vector<TSample> russian = RunEdition(base, "russian");
    samples.insert(samples.end(), russian.begin(), russian.end());
    for (const auto& message : base.Messages) std::printf("message: %s\n", message.Text.toUtf8().constData());

    std::printf("%zu tasks of both editions, from the command to the window painted\n", samples.size());
    const auto column = [&](auto field) {
        std::vector<double> values;
        for (const TSample& s : samples) values.push_back(static_cast<double>(field(s)));
        return values;
    };
    Report("new task", column([](const TSample& s) { return s.Total; }));
    const char* const names[] = {"  generation", "  statement layout", "  answer panel", "  rest and paint"};
    for (std::size_t k = 0; k < kStageCount; ++k) Report(names[k], column([k](const TSample& s) { return s.Stages[k]; }));
    Report("window paints", column([](const TSample& s) { return s.Paints; }), "");
    Report("  widgets painted", column([](const TSample& s) { return s.Widgets; }), "");
    Report("  later, by the worker", column([](const TSample& s) { return s.LaterPaints; }), "");
    return 0;
}
