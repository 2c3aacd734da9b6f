// orbelin-tool lint: checks a data tree as the trainer will use it.
#include "answer/answer_verdict.h"
#include "answer/expected_answer.h"
#include "catalogue/catalogue_file.h"
#include "catalogue/topic_catalogue.h"
#include "exam/exam_composer.h"
#include "grammar/engine.h"
#include "grammar/help_file.h"
#include "grammar/integer.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/random.h"
#include "platform/text.h"
#include "tools/command.h"
#include "tools/content_options.h"
#include "tools/lint_layout.h"

#include <algorithm>
#include <iostream>
#include <set>
#include <string>

namespace {

using platform::Cp;

// The usage text below states this number by itself and has to change with it.
constexpr int kTasksPerGrammar = 50;

// One generated task, handed to the checks.
struct TLintTask {
    // References, not copies: the struct lives for one CheckTask call, and Engine must still hold
    // the task that Answers was built from.
    const std::string& Grammar;
    int Number; // 1-based within its grammar
    const TEngine& Engine;
    const TEngineAnswer& Answers;
    bool Mathematics;
};

// The faults of one generated task (CP1251 texts); none when it is sound.
std::vector<std::string> CheckTask(const TLintTask& task) {
    std::vector<std::string> faults;
    // A statement section reading just "0" counts as no statement. The check goes on to the
    // expected answer, so one task can yield two faults.
    if (task.Engine.Section(rkStatement) == "0") faults.push_back(Cp("нет условия задачи (правила вида 9)"));
    const std::string answerFault = ExpectedAnswerFault(task.Answers, task.Engine.PanelKind, task.Mathematics);
    if (!answerFault.empty()) faults.push_back(answerFault);
    return faults;
}

// Runs the checks over one data tree and counts what they report. Run first gathers the file names
// from both catalogue trees and then visits each file once. A fault is reported and the run goes
// on, except when the catalogue itself cannot be read. The layout object belongs to the caller and
// has to outlive this one.
class TLint {
public:
    TLint(const TCipherKeys& keys, TLintLayout& layout) : Crypt_(keys), Engine_(keys), Layout_(layout) {
        Engine_.EvaluateExpressions = true;
    }

    void Run() {
        TCatalogueFile catalogue;
        try {
            catalogue = ReadCatalogue();
        } catch (const TError& e) {
            // Without a catalogue there are no names to follow, so this is the one failure of the
            // run and no summary is printed.
            Report(kCatalogueFileName, e.Message());
            return;
        }
        // Needed before CheckGeneration, which passes it on to the judging of the expected
        // answers.
        Mathematics_ = IsMathematicsEdition(catalogue.Version);
        // Both calls share Seen_, so a grammar named in both trees is listed and checked once.
        Collect(catalogue.Training, false);
        Collect(catalogue.Exam, true);
        CheckExam(catalogue);
        for (const std::string& help : Helps_) CheckHelp("HelpForTeam\\" + help);
        // CheckFile comes first: a file that does not decipher is reported once and never
        // generated from. A document has its header checked and nothing more.
        for (const std::string& grammar : Grammars_)
            if (CheckFile(grammar) && !IsDocument(grammar)) CheckGeneration(grammar);
        std::cout << "lint: " << Grammars_.size() << " grammar files, " << Helps_.size() << " help files, " << Failures_
                  << " failures" << (Layout_.Available() ? "" : " (texts not laid out: a build without windows)") << "\n";
    }

    int Failures() const { return Failures_; }

private:
    // The exam loads a grammar named with a leading "+" or "-" without it.
    void Collect(const std::vector<TopicEntry>& tree, bool exam) {
        const TTopicCatalogue topics(tree);
        for (int k = 0; k < topics.TopicCount(); ++k) {
            const TopicEntry& entry = tree[static_cast<std::size_t>(k)];
            try {
                // Called for its exception alone: the text before the first space has to be an
                // integer, so "2 A28 Title" passes with 2. Without a space the whole heading is
                // tried.
                ToInteger(entry.Heading.substr(0, entry.Heading.find(' ')));
            } catch (const TError&) {
                Report(kCatalogueFileName, entry.Heading + ": " + Cp("Ошибка чтения баллов за тему"));
            }
            // The letters h and g in front keep the two sorts of name apart in one set, so a help
            // file and a grammar of the same name are both listed.
            if (!entry.HelpName.empty() && Seen_.insert("h" + entry.HelpName).second) Helps_.push_back(entry.HelpName);
            // g is a copy, so cutting the sign off leaves the catalogue as it was read for
            // CheckExam.
            for (std::string g : entry.Grammars) {
                if (exam && !g.empty() && (g[0] == '+' || g[0] == '-')) g.erase(0, 1);
                if (Seen_.insert("g" + g).second) Grammars_.push_back(g);
            }
        }
    }

    // What composing and scoring an exam needs of the catalogue.
    void CheckExam(const TCatalogueFile& catalogue) {
        std::set<std::string> trainingCodes, headings, codes;
        // Entries of every level give their codes here, while only level 1 entries of the exam
        // tree are looked up among them.
        for (const TopicEntry& entry : catalogue.Training) trainingCodes.insert(CodeOf(entry.Heading));
        const TExamComposer exam(catalogue.Exam);
        if (std::none_of(catalogue.Exam.begin(), catalogue.Exam.end(), [](const TopicEntry& e) { return e.Level == 1; }))
            Report(kCatalogueFileName, Cp("в разделе [exam] нет ни одной темы экзамена"));
        const bool russian = IsRussianEdition(catalogue.Version);
        std::size_t textLists = 0; // the length of the first A28 list
        for (std::size_t k = 0; k < catalogue.Exam.size(); ++k) {
            const std::string& heading = catalogue.Exam[k].Heading;
            if (catalogue.Exam[k].Level != 1) continue;
            const auto candidates = exam.Candidates(static_cast<int>(k));
            const auto fault = [&](const std::string& utf8) { Report(kCatalogueFileName, heading + ": " + Cp(utf8)); };
            if (candidates.empty()) fault("у темы экзамена нет ни одной грамматики");
            if (!trainingCodes.count(CodeOf(heading))) fault("кода темы экзамена нет в дереве тренировки (баллы берутся оттуда)");
            // Equal headings have equal codes, so the code is tested only when the heading is new;
            // one repeated topic then gives one report, not two.
            if (!headings.insert(heading).second) fault("заголовок темы экзамена повторяется");
            else if (!codes.insert(CodeOf(heading)).second) fault("код темы экзамена повторяется");
            if (!russian) continue;
            // With a first A28 list of 5 grammars, a later topic with 4 is reported and one with 5
            // passes. Topics before that list are not compared, as textLists is still 0.
            if (textLists > 0 && candidates.size() < textLists)
                fault("грамматик меньше, чем у первой темы A28 (" + std::to_string(textLists) + "): номера текста не хватит");
            const bool a28 = std::any_of(candidates.begin(), candidates.end(),
                                         [](const TGenGraInfo& c) { return c.GrammarFile.find("A28") != std::string::npos; });
            // Set once, after the comparison above, so later A28 lists are measured against the
            // first and do not replace it. The grammar file names decide what is A28, not the
            // heading.
            if (textLists == 0 && a28) textLists = candidates.size();
        }
    }

    // The three characters after the first space of a heading.
    static std::string CodeOf(const std::string& heading) {
        // "2 A28 Title" gives "A28"; a heading without a space gives an empty code.
        const auto space = heading.find(' ');
        return space == std::string::npos ? std::string() : heading.substr(space + 1, 3);
    }

    static bool IsDocument(const std::string& name) {
        return name.size() >= 3 && platform::UpperCase(name.substr(name.size() - 3)) == "DOC";
    }

    // The file exists and deciphers with the signature in front.
    bool CheckFile(const std::string& name) {
        try {
            // A wrong signature is thrown as the same type of error that reading raises, so both
            // end in the one report below.
            if (Crypt_.ReadHeader(name) != Crypt_.Signature()) throw TError(WrongKeyMessage());
            return true;
        } catch (const TError& e) {
            Report(name, e.Message());
            return false;
        }
    }

    // As the help tab reads and lays it out.
    void CheckHelp(const std::string& name) {
        // CheckFile has reported the failure already.
        if (!CheckFile(name)) return;
        std::string text;
        try {
            text = ReadHelpText(Crypt_, name);
        } catch (const TError& e) {
            Report(name, e.Message());
            return;
        }
        // The same message can come up at several places of a text; it counts once per file.
        std::set<std::string> reported;
        for (const std::string& fault : Layout_.Faults(text))
            if (reported.insert(fault).second) Report(name, fault);
    }

    // The statement and the solution as their views lay them out.
    std::vector<std::string> LayoutFaults() {
        std::vector<std::string> faults;
        // Reads the sections of the task Engine_ holds at the moment, so it has to run after
        // Generate and before the next one. The prefix tells which of the two texts a message is
        // about.
        for (const auto& [section, what] : {std::pair{9, "условие: "}, std::pair{1, "решение: "}})
            for (const std::string& fault : Layout_.Faults(Engine_.Section(section))) faults.push_back(Cp(what) + fault);
        return faults;
    }

    void CheckGeneration(const std::string& grammar) {
        std::set<std::string> reported; // one report per distinct fault
        for (int number = 1; number <= kTasksPerGrammar; ++number) {
            std::vector<std::string> faults;
            // An exception ends this task and not the loop, since a later task may be sound or
            // show a different fault.
            try {
                Engine_.Generate(grammar);
                TEngineAnswer answers;
                Engine_.BuildAnswers(answers);
                faults = CheckTask({grammar, number, Engine_, answers, Mathematics_});
                for (std::string& fault : LayoutFaults()) faults.push_back(std::move(fault));
            } catch (const TError& e) {
                // Replaces whatever the task had gathered before the exception.
                faults = {e.Message()};
            }
            // The task number is no part of the key, so a fault seen in tasks 3 and 17 is reported
            // once, under task 3.
            for (const std::string& fault : faults)
                if (reported.insert(fault).second) Report(grammar, Cp("задача ") + std::to_string(number) + ": " + fault);
        }
    }

    // The one place that counts failures, so the summary and the exit status agree with the
    // printed lines. Both texts have to be CP1251; UTF-8 literals go through Cp first.
    void Report(const std::string& file, const std::string& message) {
        ++Failures_;
        PrintCp(file + ": " + message + "\n");
    }

    TCrypt Crypt_;
    TEngine Engine_;
    TLintLayout& Layout_;
    std::vector<std::string> Grammars_, Helps_;
    std::set<std::string> Seen_;
    int Failures_ = 0;
    bool Mathematics_ = true;
};

int RunLint(const std::vector<std::string>& args) {
    TContentOptions options;
    if (!ParseContentOptions("lint", args, {"--key", "--seed"}, {}, 1, options)) return 1;
    const std::string& dataDir = options.Positional[0];
    platform::SetDataDirectory(dataDir);
    const std::string seed = options.Value("--seed", "1");
    platform::FixRandomSeed(static_cast<unsigned>(ToInteger(seed)));
    // Declared before lint, which keeps a reference to it, and so destroyed after it.
    TLintLayout layout(dataDir);
    TLint lint(FindCipherKeys(options, dataDir, {}), layout);
    lint.Run();
    return lint.Failures() == 0 ? 0 : 1;
}

const TCommandRegistration kLint{{
    "lint",
    "check a data tree: catalogue, grammar and help files, generation",
    std::string("usage: orbelin-tool lint [--seed N] [--key FILE] DATA_DIR\n\n"
                "Loads the catalogue of the data tree DATA_DIR, checks that every grammar\n"
                "and help file it names exists and deciphers with the signature, that every\n"
                "topic heading starts with its points, that every exam topic (a level-1 node\n"
                "of the exam tree) has a grammar, a distinct heading and code, and a code of\n"
                "the training tree (its points come from there), in the Russian edition\n"
                "that every exam list after the first A28 one is at least as long, and\n"
                "generates every grammar 50 times\n"
                "(expressions evaluated, answers parsed, the expected answer judged as the\n"
                "trainer would and accepted), and lays every statement, solution and help\n"
                "text out as the windows do (formula errors, pictures that do not load, help\n"
                "files over 256 KB). A grammar, help or picture path must stay inside\n"
                "the tree. Reports each failure with its\n"
                "file and message; exit status 1 on any failure.\n\n"
                "  --seed N     the random seed (default 1, so a run repeats)\n") +
        kKeyOptionHelp,
    RunLint,
}};

} // namespace
