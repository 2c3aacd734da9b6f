// orbelin-tool worksheet: printed variants with their answer keys, as one
// PDF file, for a teacher.
#include "answer/answer_verdict.h"
#include "catalogue/catalogue_file.h"
#include "catalogue/topic_catalogue.h"
#include "exam/exam_composer.h"
#include "grammar/engine.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/qt/qt_text.h"
#include "platform/random.h"
#include "platform/text.h"
#include "tools/command.h"
#include "tools/content_options.h"
#include "tools/offscreen_gui.h"
#include "tools/worksheet.h"
#include "tools/worksheet_paper.h"

#include <QHashFunctions>
#include <QString>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <ctime>

using platform::qt::Utf;

namespace {

// Written by hand and not derived from Parse, so an option added there needs its words here too.
const char* const kHelp =
    "usage: orbelin-tool worksheet [--seed N] [--variants K] (--exam | --topic CODE...)\n"
    "                              [--solutions] [--data DIR] [--key FILE] --out FILE.pdf\n\n"
    "Generates K variants (1 by default) and writes them into one PDF file laid\n"
    "out as exam papers: every variant starts on a new page with its header\n"
    "(edition, variant number, lines for name, class and date), the tasks are\n"
    "numbered as on the paper (A1, B1, C1) with a place for each answer, and\n"
    "after the variants comes one answer key table for all of them. In the\n"
    "Russian exam the reading text of a variant is printed once, before the\n"
    "tasks on it.\n\n"
    "  --exam        the edition's exam, composed as the trainer composes it\n"
    "  --topic CODE  one task of the first training topic whose code starts\n"
    "                with CODE; may be given several times, in sheet order\n"
    "  --solutions   after the key, the worked solutions of every variant\n"
    "  --seed N      fixed random seed: the same seed gives the same file\n"
    "  --data DIR    the data tree (the staged math tree by default)\n"
    "  --out FILE    the PDF file to write\n";

struct TWorksheetOptions {
    unsigned Seed = 0;
    // Kept apart from Seed because 0 is a valid seed; it also turns on the fixed hash order and
    // the FixedDate option of the paper.
    bool Seeded = false;
    int Variants = 1;
    bool Exam = false;
    bool Solutions = false;
    std::vector<std::string> Topics; // UTF-8
    std::string DataDir;
    std::string Out;
    TContentOptions Content; // the key file
};

// Walks the arguments once: two flags stand alone, and any other argument takes the next one as
// its value. Syntax errors return at once, while missing or conflicting options are checked after
// the loop, where the first complaint found is the one reported.
bool Parse(const std::vector<std::string>& args, TWorksheetOptions& o, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--exam" || a == "--solutions") {
            (a == "--exam" ? o.Exam : o.Solutions) = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            error = "unexpected argument " + a;
            return false;
        }
        // The name a still refers to the option after i moves on, so the error for an unknown
        // option names the option and not its value.
        const std::string& value = args[++i];
        if (a == "--seed") {
            o.Seed = static_cast<unsigned>(std::strtoul(value.c_str(), nullptr, 10));
            o.Seeded = true;
        } else if (a == "--variants") {
            // Text without digits gives 0 here, which the range check after the loop refuses.
            o.Variants = std::atoi(value.c_str());
        } else if (a == "--topic") {
            o.Topics.push_back(value);
        } else if (a == "--data") {
            o.DataDir = value;
        } else if (a == "--key") {
            o.Content.Values["--key"] = value;
        } else if (a == "--out") {
            o.Out = value;
        } else {
            error = "unexpected argument " + a;
            return false;
        }
    }
    // The second test compares two booleans: --exam with a topic gives true == true, and neither
    // of them gives false == false, so both cases are errors.
    if (o.Out.empty()) error = "give --out FILE.pdf";
    else if (o.Exam == !o.Topics.empty()) error = "give either --exam or one or more --topic CODE";
    else if (o.Variants < 1 || o.Variants > 100) error = "--variants takes 1 to 100";
    return error.empty();
}

// The training nodes of the codes asked for, in sheet order.
std::vector<int> ChosenNodes(const TWorksheetOptions& o, const TTopicCatalogue& topics) {
    std::vector<int> nodes;
    for (const std::string& code : o.Topics) {
        // The argument is UTF-8 and is converted before it is compared with the codes of the
        // catalogue.
        const std::string wanted = platform::FromUtf8(code);
        int found = -1;
        // The first match in catalogue order ends the search. With position 0, rfind can match
        // only at the start, so this is a prefix test.
        for (int k = 0; k < topics.TopicCount() && found < 0; ++k)
            if (topics.TopicCode(k).rfind(wanted, 0) == 0) found = k;
        // Reached from the constructor of TVariantSource, so an unknown code stops the run before
        // a task is generated or the PDF is opened.
        if (found < 0) throw TError(platform::Cp("Нет темы ") + wanted);
        nodes.push_back(found);
    }
    return nodes;
}

// Draws one task from a catalogue node: the node is made current and confirmed, a grammar is
// chosen, and the engine runs it. Statement, solution, answers and panel kind are read back from
// the same engine, so they must be taken before it generates the next task.
TWorksheetTask GenerateTask(TTopicCatalogue& topics, int node, TEngine& engine) {
    topics.SetCurrent(node);
    topics.Confirm();
    const SelectGrammatik choice = topics.ChooseGrammar();
    std::string grammar = choice.GrammarFile;
    // One leading sign is dropped from the name the engine gets: "+abc" is passed on as "abc".
    if (!grammar.empty() && (grammar[0] == '+' || grammar[0] == '-')) grammar.erase(0, 1);
    engine.Generate(grammar);
    TWorksheetTask task;
    // The code is that of the topic named by the choice, not looked up from node.
    task.Code = topics.TopicCode(choice.Topic).substr(0, 3);
    task.Statement = engine.Section(rkStatement);
    task.Solution = engine.Section(rkSolution);
    engine.BuildAnswers(task.Answers);
    task.Kind = engine.PanelKind;
    return task;
}

// The variants' tasks: exams as the trainer composes them, one after the
// other with one composer, so the grammars (and the Russian texts) rotate
// from variant to variant; or one task of each topic asked for.
class TVariantSource {
public:
    TVariantSource(const TWorksheetOptions& o, const TCatalogueFile& catalogue, unsigned seed)
        : Options(o), Seed(seed), Training(catalogue.Training), Topics(catalogue.Training),
          Keys(FindCipherKeys(o.Content, o.DataDir, platform::HostPath(kCatalogueFileName))), Engine(Keys),
          Composer(catalogue.Exam, Keys) {
        Engine.EvaluateExpressions = true;
        // The lambda holds this, so the source must stay at one address while Composer is in use.
        Composer.SetWeights([this](int topic, int position) { return Training.Weight(topic, position); });
        Composer.SetRussian(Russian(catalogue));
        if (!o.Exam) Nodes = ChosenNodes(o, Topics);
    }

    static bool Russian(const TCatalogueFile& catalogue) {
        return IsRussianEdition(catalogue.Version);
    }

    std::vector<TWorksheetTask> Next() {
        std::vector<TWorksheetTask> tasks;
        // The answer panel's shuffle reseeds from the clock: a seed of its
        // own for every task keeps the right option from one place.
        if (!Options.Exam) {
            for (int node : Nodes) {
                Reseed();
                tasks.push_back(GenerateTask(Topics, node, Engine));
            }
            return tasks;
        }
        // One seed serves the whole exam, where a topic sheet takes a new one for each task.
        Reseed();
        TGrammatiksTeacher exam;
        Composer.ComposeAll(exam);
        // The exam is local, so its texts can be moved out. The brace list follows the field order
        // of TWorksheetTask and must change with it.
        for (TExamTask& t : exam.Tasks)
            tasks.push_back({t.Code, std::move(t.Text), std::move(t.Solution), std::move(t.Answers), t.Kind});
        return tasks;
    }

    // Each call uses the next number after the base seed. With seed 100 and two topics, Next takes
    // 100 and 101; if the shuffle callback then runs once a task it takes 102 and 103, and the
    // second variant starts at 104.
    void Reseed() { platform::FixRandomSeed(Seed + Drawn++); }

private:
    // A reference, so the options must outlive the source.
    const TWorksheetOptions& Options;
    unsigned Seed;
    unsigned Drawn = 0;
    // Supplies the exam weights. It is a const copy beside Topics, whose current node changes as
    // tasks are generated.
    const TTopicCatalogue Training;
    TTopicCatalogue Topics;
    std::vector<int> Nodes;
    // Declared before Engine and Composer because both are constructed from it, and members are
    // initialised in declaration order.
    TCipherKeys Keys;
    TEngine Engine;
    TExamComposer Composer;
};

int RunWorksheet(const std::vector<std::string>& args) {
    TWorksheetOptions o;
    std::string error;
    if (!Parse(args, o, error)) return UsageError("worksheet", error);
    // The PDF writer keeps its fonts in hashes: a fixed hash seed keeps
    // their order, so the same seed gives the same bytes.
    if (o.Seeded) QHashSeed::setDeterministicGlobalSeed();
    const TOffscreenGui gui(o.DataDir);
    const unsigned seed = o.Seeded ? o.Seed : static_cast<unsigned>(std::time(nullptr));
    const TCatalogueFile catalogue = ReadCatalogue();
    TVariantSource source(o, catalogue, seed);
    // Sheets made from single topics do not share a reading text, even in the Russian edition.
    const bool russian = o.Exam && TVariantSource::Russian(catalogue);

    std::vector<TPaperVariant> variants;
    // Next finishes before PaperVariant is entered, so the seeds of generation come before those
    // of the shuffle.
    for (int v = 1; v <= o.Variants; ++v)
        variants.push_back(PaperVariant(v, source.Next(), russian, [&] { source.Reseed(); }));
    // The version may hold minutes and a name: "90|X" gives edition X and 90 minutes. Without a
    // bar the whole string is the edition. Minutes of 0, which topic sheets get too, make the
    // paper a plain test without parts.
    const std::size_t bar = catalogue.Version.find('|');
    TPaperOptions paper;
    paper.Edition = Utf(catalogue.Version.substr(bar == std::string::npos ? 0 : bar + 1));
    paper.Minutes = o.Exam && bar != std::string::npos ? std::atoi(catalogue.Version.c_str()) : 0;
    paper.Solutions = o.Solutions;
    paper.FixedDate = o.Seeded;
    // A sheet with a picture missing is no sheet to hand out.
    std::vector<std::string> failures;
    paper.Report = [&failures](const std::string& text) { failures.push_back(text); };
    WritePaper(variants, paper, QString::fromStdString(o.Out));
    if (failures.empty()) return 0;
    std::error_code ec;
    // The error code overload does not throw, so a failed removal cannot hide the messages
    // collected above.
    std::filesystem::remove(o.Out, ec);
    std::string message;
    for (const std::string& failure : failures) message += (message.empty() ? "" : "\n") + failure;
    throw TError(message);
}

const TCommandRegistration kRegistration({
    "worksheet",
    "print variants with answer keys into a PDF file",
    kHelp,
    RunWorksheet,
});

} // namespace
