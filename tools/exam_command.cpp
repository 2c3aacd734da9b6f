// orbelin-tool exam: composes exams of a data tree as the trainer does.
#include "answer/answer_verdict.h"
#include "catalogue/catalogue_file.h"
#include "catalogue/topic_catalogue.h"
#include "exam/exam_composer.h"
#include "grammar/integer.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/text.h"
#include "tools/command.h"
#include "tools/content_options.h"
#include "tools/json_text.h"

#include <iostream>
#include <string>

namespace {

// What a learner would have to answer: the values, or for a single choice
// the option marked right.
std::string ExpectedAnswer(const TExamTask& task) {
    // For kind 4 only options whose value is "1" count, and their text is shown: ("a", "0"), ("b",
    // "1") gives "b". Other kinds list the values, so 3 and 5 give "3; 5".
    std::string expected;
    for (const TAnswer& answer : task.Answers.Answers) {
        if (task.Kind == 4 && answer.Value != "1") continue;
        if (!expected.empty()) expected += "; ";
        expected += task.Kind == 4 ? answer.Text : answer.Value;
    }
    return expected;
}

// JSON output has no heading, which would break the one-object-per-line form; each object carries
// the exam number instead. Tasks are counted from 1.
void PrintExam(int number, const TGrammatiksTeacher& exam, bool json) {
    if (!json) std::cout << "=== exam " << number << "\n";
    for (std::size_t t = 0; t < exam.Tasks.size(); ++t) {
        const TExamTask& task = exam.Tasks[t];
        if (json) {
            std::cout << "{\"exam\":" << number << ",\"task\":" << t + 1 << ",\"code\":" << JsonString(task.Code)
                      << ",\"grammar\":" << JsonString(task.Grammar) << ",\"kind\":" << task.Kind
                      << ",\"expected\":" << JsonString(ExpectedAnswer(task))
                      << ",\"answers\":" << JsonAnswerList(task.Answers.Answers) << "}\n";
        } else {
            PrintCp(task.Code + "  " + task.Grammar + "  " + ExpectedAnswer(task) + "\n");
        }
    }
}

// Sets up one composer from the catalogue and keys, then composes and prints the exams one after
// another.
int RunExam(const std::vector<std::string>& args) {
    TContentOptions options;
    if (!ParseContentOptions("exam", args, {"--key", "--data", "--seed", "--times"}, {"--json"}, 0, options)) return 1;
    const std::string dataDir = options.Value("--data", ".");
    // Has to precede ReadCatalogue, which is given no path of its own.
    platform::SetDataDirectory(dataDir);
    if (!options.Value("--seed").empty()) platform::FixRandomSeed(static_cast<unsigned>(ToInteger(options.Value("--seed"))));
    // With 0 or a negative number the loop below doesn't run, and the command succeeds without
    // output.
    const int times = ToInteger(options.Value("--times", "1"));
    const TCatalogueFile catalogue = ReadCatalogue();
    const TTopicCatalogue training(catalogue.Training);
    // The data directory defaults to ".", so the keys come from --key or that directory, and no
    // nearby file is needed for a search.
    TExamComposer composer(catalogue.Exam, FindCipherKeys(options, dataDir, {}));
    // The lambda holds training by reference. Declared before composer, training is destroyed
    // after it, so the reference stays valid for the composer's whole life; keep that order.
    composer.SetWeights([&](int topic, int position) { return training.Weight(topic, position); });
    composer.SetRussian(IsRussianEdition(catalogue.Version));
    for (int k = 1; k <= times; ++k) {
        // Each round gets an empty exam but the same composer, which carries the rotation of
        // grammars from one exam to the next. A composer made inside the loop would start the
        // rotation anew.
        TGrammatiksTeacher exam;
        composer.ComposeAll(exam);
        PrintExam(k, exam, options.Has("--json"));
    }
    return 0;
}

// Registers the command when the program starts, through the constructor; RunExam is reached only
// through this entry.
const TCommandRegistration kExam{{
    "exam",
    "compose exams of a data tree as the trainer does",
    std::string("usage: orbelin-tool exam [--seed N] [--times K] [--json] [--key FILE] [--data DIR]\n\n"
                "Composes K exams (default 1) in a row of the data tree DIR (default: the\n"
                "current directory) with one composer, so the grammars of a topic rotate\n"
                "from one exam to the next as in a run of the trainer, and prints per task\n"
                "its code, the grammar file chosen and the expected answer.\n\n"
                "  --seed N     fixed random seed, so a run repeats\n"
                "  --times K    how many exams\n"
                "  --json       one JSON object a task, a line each: exam, task, code,\n"
                "               grammar, kind, expected, answers [{text, value}]\n"
                "  --data DIR   the data tree\n") +
        kKeyOptionHelp,
    RunExam,
}};

} // namespace
