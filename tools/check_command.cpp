// orbelin-tool check: generates a task as "generate" does and judges a given
// answer through the trainer's answer model.
#include "answer/answer_verdict.h"
#include "answer/expected_answer.h"
#include "catalogue/catalogue_file.h"
#include "grammar/engine.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/text.h"
#include "tools/command.h"
#include "tools/content_options.h"
#include "tools/task_source.h"

#include <filesystem>
#include <iostream>
#include <set>

namespace {

// Shared by GrammarPosition and ParseContentOptions, so both skip the same words as option values.
// An option that takes a value but were absent here would have its value mistaken for GRAMMAR.
const std::set<std::string> kValueOptions = {"--seed", "--edition", "--key", "--data"};

// Options come before GRAMMAR; everything after it is an answer text, so
// "-2" is an answer, not an option.
std::size_t GrammarPosition(const std::vector<std::string>& args) {
    // Steps over a value option and its value together, over any other dashed word alone. For
    // "--seed 5 g.txt -2" i goes from 0 to 2 and stops at g.txt, so "-2" is never looked at. The
    // result can lie past the end: a lone "--seed" gives 2 for one argument.
    std::size_t i = 0;
    while (i < args.size() && args[i].size() > 1 && args[i][0] == '-') i += kValueOptions.count(args[i]) ? 2 : 1;
    return i;
}

// The edition as the trainer takes it: the version line of the data tree's
// catalogue (--data, else the first catalogue in the grammar's folder or
// above); mathematics when there is none.
std::string EditionOf(const std::string& dataDir, const std::string& grammar) {
    namespace fs = std::filesystem;
    // With an error code the file queries report failure instead of throwing, so a folder that
    // can't be examined just counts as holding no catalogue.
    std::error_code ec;
    std::vector<fs::path> folders;
    // First in the list, so the data directory wins; if it has no catalogue, the search still goes
    // on through the grammar's folders.
    if (!dataDir.empty()) folders.push_back(fs::path(platform::HostPath(dataDir)));
    for (fs::path dir = fs::absolute(platform::HostPath(grammar), ec).parent_path(); !dir.empty(); dir = dir.parent_path()) {
        folders.push_back(dir);
        // The parent of the root is the root itself, so without this stop the walk would never
        // end. For /a/b/g.txt the folders are /a/b, /a and /.
        if (dir == dir.root_path()) break;
    }
    for (const fs::path& folder : folders) {
        const fs::path catalogue = folder / kCatalogueFileName;
        if (!fs::is_regular_file(catalogue, ec)) continue;
        try {
            return ParseCatalogue(ReadHostFile(catalogue.string()), kCatalogueFileName).Version;
        } catch (const TError&) {
            // The first catalogue found decides. One that can't be read or parsed ends the search
            // with the default below, not with a catalogue from a higher folder.
            break;
        }
    }
    return platform::Cp("Математика");
}

// Runs in three stages: split the arguments, generate the task, judge the answer. Bad arguments
// end it before any global state (data directory, random seed) is touched.
int RunCheck(const std::vector<std::string>& args) {
    const std::size_t grammar = GrammarPosition(args);
    // Only the options and GRAMMAR go to the parser, which would reject an answer such as "-2" as
    // an unknown option. The minimum keeps the range valid when GRAMMAR is missing, and the parser
    // then reports that error.
    const std::vector<std::string> head(args.begin(), args.begin() + std::min(grammar + 1, args.size()));
    TContentOptions options;
    if (!ParseContentOptions("check", head, kValueOptions, {"--source"}, 1, options)) return 1;
    std::vector<std::string> texts;
    // Typed as a learner types them: the trainer's entry fields read the same.
    for (std::size_t i = grammar + 1; i < args.size(); ++i) texts.push_back(platform::FromTypedUtf8(args[i]));

    const std::string dataDir = options.Value("--data");
    if (!dataDir.empty()) platform::SetDataDirectory(dataDir);
    // Must come before Generate, or the seed would not make the task repeatable.
    if (!options.Value("--seed").empty()) platform::FixRandomSeed(static_cast<unsigned>(std::stoul(options.Value("--seed"))));
    // Presence in the map decides, not the text, so even an empty --edition replaces the catalogue
    // lookup. Positional[0] exists because the parser insisted on exactly one positional argument.
    const std::string edition = options.Values.count("--edition") ? platform::FromUtf8(options.Value("--edition"))
                                                                  : EditionOf(dataDir, options.Positional[0]);
    const TTaskSource source(options, dataDir, options.Positional[0]);
    TEngine engine(source.Keys());
    engine.EvaluateExpressions = true;
    source.Generate(engine);
    TEngineAnswer answers;
    engine.BuildAnswers(answers);

    TAnswerModel model;
    // The learner's numbers for records refer to the order "generate" prints, so the model takes
    // the answers as the engine built them.
    if (!model.SetTaskInOrder(answers, engine.PanelKind))
        return Fail("answer kind " + std::to_string(engine.PanelKind) + " is none of 0..7");
    EnterAnswer(model, texts);
    const std::string outcome = JudgeAnswer(model, IsMathematicsEdition(edition));
    const TOutcome kind = ClassifyOutcome(outcome);
    // The outcome is either a verdict or the message of an input error. A wrong answer still exits
    // with 0, since the check itself succeeded; only other outcomes go to stderr with status 1.
    if (kind != TOutcome::Right && kind != TOutcome::Wrong && kind != TOutcome::Unjudged) return Fail(outcome);
    PrintCp(outcome + "\n");
    return 0;
}

// Constructing this object registers the command, so nothing refers to it by name. The help starts
// as a std::string because two character pointers can't be joined with +.
const TCommandRegistration kCheck{{
    "check",
    "generate a task and judge an answer to it",
    std::string("usage: orbelin-tool check [--seed N] [--source] [--edition TEXT]\n"
                "                          [--key FILE] [--data DIR] GRAMMAR ANSWER...\n\n"
                "Generates one task from GRAMMAR as \"generate\" does (same options, same\n"
                "seed, same task) and judges ANSWER as the trainer's answer panel would.\n"
                "Prints \"Задача решена верно\" or \"Задача решена неверно.\" (for an essay,\n"
                "which is not judged, \"Сочинение сохранено.\") (exit 0), or the input\n"
                "error's message, such as \"Синтаксическая ошибка.\" (exit 1).\n\n"
                "ANSWER by answer kind; records are counted from 1 in the order of the\n"
                "answer set that \"generate\" prints:\n"
                "  0-3  one text per entry field, in order (kind 3 keeps any text)\n"
                "  4    the number of the chosen option\n"
                "  5    the numbers of the ticked options, none for none ticked\n"
                "  6    the record numbers of the items from top to bottom\n"
                "  7    for each item (records whose text does not end in \"0\"), in\n"
                "       record order, the number of the category it is put in (the\n"
                "       value of that category's record)\n\n"
                "Options go before GRAMMAR; everything after it is an answer, so a\n"
                "negative number needs no quoting.\n"
                "  --edition TEXT  the edition text that decides the subject; one that\n"
                "                  contains \"Матем\" evaluates typed values with the\n"
                "                  calculator, any other compares texts (default: the\n"
                "                  version line of the catalogue of the data directory,\n"
                "                  else of the first catalogue.txt in GRAMMAR's folder or\n"
                "                  above, else mathematics)\n"
                "  --seed N        fixed random seed, so a run repeats\n"
                "  --source        GRAMMAR is a UTF-8 source as kept in content/\n"
                "  --data DIR      the data directory, as for \"generate\"\n") +
        kKeyOptionHelp,
    RunCheck,
}};

} // namespace
