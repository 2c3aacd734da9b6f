// orbelin-tool generate: tasks of one grammar, as the trainer generates them.
#include "grammar/engine.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/text.h"
#include "tools/command.h"
#include "tools/content_options.h"
#include "tools/json_text.h"
#include "tools/task_source.h"
#include "grammar/integer.h"

#include <cstdio>
#include <iostream>
#include <string>

namespace {

// Drops a carriage return only when a line feed follows: "a\r\nb" becomes "a\nb", while a lone one
// or one at the very end stays. The test on i + 1 keeps the look ahead inside the text.
std::string WithLineFeeds(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
    return out;
}

// Writes the task as one object on one line, so a run of several tasks can be read line by line.
// The sections keep their own line ends, escaped by JsonString; WithLineFeeds serves the text form
// only.
void PrintJson(const TEngine& engine, const TEngineAnswer& answers) {
    std::string line = "{\"kind\":" + std::to_string(engine.PanelKind) + ",\"statement\":" + JsonString(engine.Section(rkStatement)) +
                       ",\"solution\":" + JsonString(engine.Section(rkSolution)) + ",\"answer_spec\":" + JsonString(engine.Section(rkAnswer)) +
                       ",\"answers\":" + JsonAnswerList(answers.Answers);
    line += ",\"definitions\":[";
    for (std::size_t i = 0; i < answers.Definitions.size(); ++i)
        line += std::string(i ? "," : "") + JsonString(answers.Definitions[i]);
    std::cout << line << "]}\n";
}

// The block is put together as one CP1251 text and handed to PrintCp at once. The headings are
// plain ASCII, the same bytes in either encoding, so they can be joined to the sections as they
// are.
void PrintText(int number, const TEngine& engine, const TEngineAnswer& answers) {
    std::string out = "=== task " + std::to_string(number) + "\nkind: " + std::to_string(engine.PanelKind) + "\n";
    out += platform::Cp("--- statement\n") + WithLineFeeds(engine.Section(rkStatement)) + "\n";
    out += "--- solution\n" + WithLineFeeds(engine.Section(rkSolution));
    out += "--- answer section\n" + WithLineFeeds(engine.Section(rkAnswer)) + "\n--- answers\n";
    for (const TAnswer& a : answers.Answers) out += "  \"" + a.Text + "\" = " + a.Value + "\n";
    out += "--- definitions\n";
    for (const std::string& d : answers.Definitions) out += "  " + d + "\n";
    PrintCp(out);
}

// An option left out and one given as empty text both yield otherwise. Text that is no integer
// makes ToInteger throw TError, which is not caught here and ends the command before a task is
// generated.
int Count(const TContentOptions& options, const std::string& option, int otherwise) {
    const std::string text = options.Value(option);
    return text.empty() ? otherwise : ToInteger(text);
}

int RunGenerate(const std::vector<std::string>& args) {
    TContentOptions options;
    if (!ParseContentOptions("generate", args, {"--key", "--data", "--seed", "--times"}, {"--json", "--source"}, 1, options))
        return 1;
    const std::string dataDir = options.Value("--data");
    if (!dataDir.empty()) platform::SetDataDirectory(dataDir);
    // Tests the text and not the number, so --seed 0 fixes the seed too. It has to come before the
    // first Generate, or the run would not repeat.
    if (!options.Value("--seed").empty()) platform::FixRandomSeed(static_cast<unsigned>(Count(options, "--seed", 0)));
    const int times = Count(options, "--times", 1);
    const std::string& file = options.Positional[0];
    const TTaskSource source(options, dataDir, file);
    // One engine serves all the tasks of the run; one made afresh inside the loop would lose the
    // balancing of variants from task to task.
    TEngine engine(source.Keys());
    engine.EvaluateExpressions = true;
    // With --times 0 or a negative count the loop does not run and the command still returns 0.
    for (int i = 1; i <= times; ++i) {
        source.Generate(engine);
        TEngineAnswer answers;
        engine.BuildAnswers(answers);
        if (options.Has("--json"))
            PrintJson(engine, answers);
        else
            PrintText(i, engine, answers);
        // Passes each finished task on at once, so a reader has it even if generating the next one
        // throws.
        std::cout.flush();
    }
    return 0;
}

const TCommandRegistration kGenerate{{
    "generate",
    "generate tasks from a grammar and print them",
    std::string("usage: orbelin-tool generate [--seed N] [--times K] [--json] [--source]\n"
                "                             [--key FILE] [--data DIR] GRAMMAR\n\n"
                "Generates K tasks (default 1) in a row with one engine, so the variant\n"
                "balancing shows, with expression blocks evaluated, and prints for each\n"
                "the answer kind, the statement, the solution, the answer section\n"
                "and the parsed answer set.\n\n"
                "  --seed N     fixed random seed, so a run repeats\n"
                "  --times K    how many tasks\n"
                "  --json       one JSON object a task, a line each: kind, statement,\n"
                "               solution, answer_spec, answers [{text, value}], definitions\n"
                "  --source     GRAMMAR is a UTF-8 source as kept in content/ (converted\n"
                "               and enciphered in memory as the build does)\n"
                "  --data DIR   the data directory: GRAMMAR may be a data path such as\n"
                "               Gra\\A01\\powers.gra, and DIR's key file is used\n") +
        kKeyOptionHelp,
    RunGenerate,
}};

} // namespace
