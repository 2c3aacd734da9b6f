// A window with the answer panel for one generated task, to look at it:
//   answer_panel_demo DATA_DIR GRAMMAR [SEED [FONT_SIZE]]
//   answer_panel_demo DATA_DIR --feedback N | --preview TEXT | --stats
#include "answer/qt/feedback_form.h"
#include "answer/qt/show_answer_form.h"
#include "answer/qt/test_panel.h"
#include "grammar/engine.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/text.h"
#include "stats/qt/stat_form.h"

#include <QApplication>
#include <QScrollArea>
#include <QTimer>
#include <iostream>

namespace {

// The seed has to be fixed before Generate, so that the same seed and grammar show the same task
// again.
int ShowPanel(const std::string& grammar, unsigned seed, int fontSize) {
    platform::FixRandomSeed(seed);
    TEngine engine;
    engine.EvaluateExpressions = true;
    engine.Generate(grammar);
    TEngineAnswer answers;
    engine.BuildAnswers(answers);
    QScrollArea area;
    area.setWindowTitle(QString::fromStdString("kind " + std::to_string(engine.PanelKind)));
    // Receives the panel's answer event and does nothing with it, so submitting an answer in the
    // demo has no effect.
    QObject target;
    // Declared after the area and the target, the panel is destroyed before both of them.
    TTestPanel panel(&area, &target);
    panel.SetFontSize(fontSize);
    panel.SetTask(answers, engine.PanelKind);
    area.setGeometry(0, 0, 1000, 500);
    area.show();
    return QApplication::exec();
}

// Shows the statistics form with invented counts and needs no grammar or saved results.
int ShowStats() {
    TTopicCounters counters;
    counters.Resize(5);
    // Each row holds right and then wrong answers: {4, 1} means four right and one wrong. The set
    // includes a topic with no answers and one without mistakes, to show the extremes.
    const int counts[5][2] = {{4, 1}, {0, 0}, {2, 3}, {7, 0}, {1, 5}};
    for (std::size_t t = 0; t < 5; ++t) {
        for (int i = 0; i < counts[t][0]; ++i) counters.Count(t, true);
        for (int i = 0; i < counts[t][1]; ++i) counters.Count(t, false);
    }
    const std::vector<std::string> labels = {platform::Cp("A01 Вычисления со степенями"), platform::Cp("A02 Логарифмы"),
                                             platform::Cp("A03 Тригонометрия"), platform::Cp("B01 Проценты"),
                                             platform::Cp("B03 Системы уравнений")};
    TStatForm form(nullptr);
    form.ShowTraining(counters, labels, nullptr);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The data directory and a grammar or mode are the least that is needed.
    if (argc < 3) {
        std::cerr << "usage: answer_panel_demo DATA_DIR GRAMMAR [SEED [FONT_SIZE]]\n";
        return 1;
    }
    // Set before any engine or form is created, so that whatever they load is looked up in this
    // directory.
    platform::SetDataDirectory(argv[1]);
    const std::string mode = argv[2];
    if (mode == "--stats") return ShowStats();
    if (mode == "--feedback" && argc > 3) {
        TFeedbackForm form(static_cast<TFeedback>(std::stoi(argv[3])), nullptr);
        // A timer of 0 fires once the event loop inside exec() runs, so the move happens after the
        // form has been shown and placed.
        QTimer::singleShot(0, [&] { form.move(100, 100); });
        form.exec();
        return 0;
    }
    if (mode == "--preview" && argc > 3) {
        TShowAnswerForm form(nullptr, 14);
        form.SetPreview(platform::FromUtf8(argv[3]));
        form.exec();
        return 0;
    }
    // Any other second argument is taken as the grammar; seed 1 and font size 14 stand in when
    // they are left out.
    return ShowPanel(mode, argc > 3 ? static_cast<unsigned>(std::stoul(argv[3])) : 1, argc > 4 ? std::stoi(argv[4]) : 14);
}
