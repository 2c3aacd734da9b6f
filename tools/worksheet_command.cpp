// orbelin-tool worksheet: printed variants with their answer keys, as one
// PDF file, for a teacher.
#include "catalogue/catalogue_file.h"
#include "catalogue/topic_catalogue.h"
#include "grammar/engine.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/text.h"
#include "print/qt/form_for_print.h"
#include "print/qt/my_printer.h"
#include "tools/command.h"
#include "tools/content_options.h"
#include "tools/offscreen_gui.h"
#include "tools/worksheet.h"

#include <QHashFunctions>
#include <QString>
#include <cstdlib>
#include <ctime>

namespace {

const char* const kHelp =
    "usage: orbelin-tool worksheet [--seed N] [--variants K] (--exam | --topic CODE...)\n"
    "                              [--data DIR] [--key FILE] --out FILE.pdf\n\n"
    "Generates K variants (1 by default) and writes them into one PDF file laid\n"
    "out as the trainer prints: every variant starts on a new page, and after\n"
    "the variants comes one answer key page per variant (task number, topic\n"
    "code and expected answer). Options, items and categories of the choice,\n"
    "ordering and matching tasks are listed under their statement.\n\n"
    "  --exam        one task for every topic of the edition's exam\n"
    "  --topic CODE  one task of the first training topic whose code starts\n"
    "                with CODE; may be given several times, in sheet order\n"
    "  --seed N      fixed random seed: the same seed gives the same file\n"
    "  --data DIR    the data tree (the staged math tree by default)\n"
    "  --out FILE    the PDF file to write\n";

struct TWorksheetOptions {
    unsigned Seed = 0;
    bool Seeded = false;
    int Variants = 1;
    bool Exam = false;
    std::vector<std::string> Topics; // UTF-8
    std::string DataDir;
    std::string Out;
    TContentOptions Content; // the key file
};

bool Parse(const std::vector<std::string>& args, TWorksheetOptions& o, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--exam") {
            o.Exam = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            error = "unexpected argument " + a;
            return false;
        }
        const std::string& value = args[++i];
        if (a == "--seed") {
            o.Seed = static_cast<unsigned>(std::strtoul(value.c_str(), nullptr, 10));
            o.Seeded = true;
        } else if (a == "--variants") {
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
    if (o.Out.empty()) error = "give --out FILE.pdf";
    else if (o.Exam == !o.Topics.empty()) error = "give either --exam or one or more --topic CODE";
    else if (o.Variants < 1 || o.Variants > 100) error = "--variants takes 1 to 100";
    return error.empty();
}

// The nodes a variant takes one task from each, in sheet order.
std::vector<int> ChosenNodes(const TWorksheetOptions& o, const TTopicCatalogue& topics) {
    std::vector<int> nodes;
    if (o.Exam) {
        for (int k = 0; k < topics.TopicCount(); ++k)
            if (topics.Entries()[static_cast<std::size_t>(k)].Level == 1) nodes.push_back(k);
        return nodes;
    }
    for (const std::string& code : o.Topics) {
        const std::string wanted = platform::FromUtf8(code);
        int found = -1;
        for (int k = 0; k < topics.TopicCount() && found < 0; ++k)
            if (topics.TopicCode(k).rfind(wanted, 0) == 0) found = k;
        if (found < 0) throw TError(platform::Cp("Нет темы ") + wanted);
        nodes.push_back(found);
    }
    return nodes;
}

TWorksheetTask GenerateTask(TTopicCatalogue& topics, int node, TEngine& engine) {
    topics.SetCurrent(node);
    topics.Confirm();
    const SelectGrammatik choice = topics.ChooseGrammar();
    std::string grammar = choice.GrammarFile;
    if (!grammar.empty() && (grammar[0] == '+' || grammar[0] == '-')) grammar.erase(0, 1);
    engine.Generate(grammar);
    TWorksheetTask task;
    task.Code = topics.TopicCode(choice.Topic).substr(0, 3);
    task.Statement = engine.Section(9);
    engine.BuildAnswers(task.Answers);
    task.Kind = engine.PanelKind;
    return task;
}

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
    TTopicCatalogue topics(o.Exam ? catalogue.Exam : catalogue.Training);
    const std::vector<int> nodes = ChosenNodes(o, topics);
    TEngine engine(FindCipherKeys(o.Content, o.DataDir, platform::HostPath(kCatalogueFileName)));
    engine.EvaluateExpressions = true;

    std::vector<std::string> sheets, keys;
    unsigned drawn = 0;
    for (int v = 1; v <= o.Variants; ++v) {
        std::vector<TWorksheetTask> tasks;
        // The answer panel's shuffle reseeds from the clock: a seed of its
        // own for every task keeps the right option from one place.
        for (int node : nodes) {
            platform::FixRandomSeed(seed + drawn++);
            tasks.push_back(GenerateTask(topics, node, engine));
        }
        TVariantTexts texts = VariantTexts(v, tasks, [&] { platform::FixRandomSeed(seed + drawn++); });
        sheets.push_back(std::move(texts.Sheet));
        keys.push_back(std::move(texts.Key));
    }
    sheets.insert(sheets.end(), keys.begin(), keys.end());
    TFormForPrint pictures;
    TMyPrinter printer(nullptr, nullptr, pictures);
    printer.FixPdfDate(o.Seeded);
    printer.PrintToPdf(sheets, QString::fromStdString(o.Out));
    return 0;
}

const TCommandRegistration kRegistration({
    "worksheet",
    "print variants with answer keys into a PDF file",
    kHelp,
    RunWorksheet,
});

} // namespace
