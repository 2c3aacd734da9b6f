// Generation cost: chains of references 10, 50 and 100 rules long, the
// shipped grammars, and hostile grammars at the engine's bounds (each must
// stay well under 100 ms). The numeric calculator with rules that grow the
// text is here too, since the answer check feeds it a task's definitions.
#include "calc/newcalc.h"
#include "grammar/engine.h"
#include "grammar/source.h"
#include "platform/error.h"
#include "platform/text.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Filler of the lengths TCipherKeys declares; Generate passes its grammars as text.
TCipherKeys BenchKeys() {
    TCipherKeys keys;
    keys.KeyA = std::string(TCipherKeys::KeyALength, 'a');
    keys.KeyB = std::string(TCipherKeys::KeyBLength, 'b');
    keys.Signature = std::string(TCipherKeys::SignatureLength, 's');
    return keys;
}

// Pads to the two digits a rule number takes, so 5 becomes "05"; r must stay below 100.
std::string Number(int r) { return (r < 10 ? "0" : "") + std::to_string(r); }

// Rule 00 is the statement; rule r shows "<" rule r+1 ">".
std::string Chain(int rules) {
    std::string text = "0*\r\n";
    for (int r = 0; r < rules; ++r) {
        // Only the first rule gets the 9, so a chain starts with "0090000....<qq01>". The last
        // rule shows "end" and refers to nothing. A chain of 100 uses up the two-digit numbers, 00
        // to 99.
        text += Number(r) + (r == 0 ? "9" : "0") + "0000....";
        text += r + 1 < rules ? "<qq" + Number(r + 1) + ">" : "end";
        text += "\r\n";
    }
    return text;
}

// Just under the engine's file bound: body repeated after a head.
std::string Filled(const std::string& head, const std::string& piece, const std::string& tail = "") {
    // The tail is counted in the test for every piece, so it still fits once the loop stops. The
    // piece must not be empty, or the loop would never end.
    std::string text = head;
    while (text.size() + piece.size() + tail.size() < TEngine::MaxGrammarSize) text += piece;
    return text + tail;
}

// Rule 01 refers to rule 05, so each case built on this head adds a rule 05 of its own. It must be
// defined above kRegistered, whose initialiser uses it.
const std::string kHead = "0*\r\n0190001....task qq05\r\n";

// Rules 10 and on, each just under the bound of a rule's text, of the
// piece repeated, until the file is just under its bound.
std::string Spread(const std::string& piece) {
    std::string text = "0*\r\n0190001....task\r\n";
    for (int r = 10; r < 100; ++r) {
        std::string rule = Number(r) + "80001....";
        while (rule.size() + piece.size() < 16000) rule += piece;
        // The 2 is the line break added with the rule. A rule that would pass the bound is dropped
        // whole, not cut.
        if (text.size() + rule.size() + 2 > TEngine::MaxGrammarSize) break;
        text += rule + "\r\n";
    }
    return text;
}

std::vector<std::pair<std::string, std::string>> Hostile() {
    std::string doubling = "0*\r\n0190001....qq10";
    // Each of the rules 10 to 39 names the next one twice and rule 40 is a single x. Full
    // expansion of this text of under a kilobyte would give 2^30 characters, over a thousand
    // million.
    for (int r = 10; r < 40; ++r) doubling += "\r\n" + Number(r) + "00001....qq" + Number(r + 1) + "qq" + Number(r + 1);
    doubling += "\r\n4000001....x";
    return {
        {"answer_section", Filled(kHead + "0500001....a\r\n03*0001....", "\"a long prompt of an answer\" 1,a=2\r\n")},
        {"answer_records", Filled(kHead + "0500001....a\r\n03*0001....", "\"\"\r\n")},
        {"blocks", Spread("@<1+2*3>@ ")},
        {"block_in_one_rule", Filled(kHead + "0580001....", "@<1+2*3>@ ")},
        {"nested_blocks", Filled(kHead + "0580001....", "@<", "1>@")},
        {"joined_cycle", Filled("0*\r\n0190001....qq05\r\n0500001....qqq6", "\r\n-x", "\r\n0600001....q5")},
        {"references", Filled(kHead + "0600001....a\r\n0500001....", "qq06")},
        {"sign_pairs", Filled(kHead + "0500001....a\r\n03*0001....\"x\"1", "+-")},
        {"doubling", doubling},
        {"empty", ""},
    };
}

void Generate(benchmark::State& state, const std::string& text) {
    // Built once outside the timed loop, so the iterations share one engine and whatever state it
    // keeps.
    TEngine engine(BenchKeys());
    engine.EvaluateExpressions = true;
    for (auto _ : state) {
        try {
            engine.GenerateFromText("bench.gra", text);
            // A fresh answer set for each iteration, so building the answers is timed without
            // records left from the last one.
            TEngineAnswer answers;
            engine.BuildAnswers(answers);
        } catch (const TError&) {
        }
    }
}

void BM_Chain(benchmark::State& state) { Generate(state, Chain(static_cast<int>(state.range(0)))); }
BENCHMARK(BM_Chain)->Arg(10)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_GrowingSubstitutions(benchmark::State& state) {
    // A rule turns a minus into two. Applied to every minus, 24 of them would grow the single one
    // in "1-1" to 2^24, or 16777216.
    const std::vector<std::string> rules(24, "-=--");
    for (auto _ : state) {
        TNewCalc calc;
        try {
            calc.EvaluateNumeric("1-1", rules);
        } catch (const TError&) {
        }
    }
}
BENCHMARK(BM_GrowingSubstitutions)->Unit(benchmark::kMicrosecond);

std::string ReadFile(const std::filesystem::path& path) {
    // Binary mode keeps the line ends as they are in the file. A file that cannot be opened gives
    // an empty string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

int Register() {
    for (const auto& [name, text] : Hostile())
        benchmark::RegisterBenchmark(("BM_Hostile/" + name).c_str(), Generate, text)->Unit(benchmark::kMillisecond);
    std::vector<std::filesystem::path> grammars;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(ORBELIN_CONTENT_DIR))
        if (entry.path().extension() == ".gra") grammars.push_back(entry.path());
    // Directory iteration has no fixed order; sorting keeps the benchmarks in the same order from
    // run to run.
    std::sort(grammars.begin(), grammars.end());
    for (const auto& path : grammars) {
        // Joins the third directory above the file, the nearest one and the file's stem, leaving
        // out the directory between them: math/Gra/C01/trig.gra becomes math/C01/trig.
        const std::string name = path.parent_path().parent_path().parent_path().filename().string() + "/" +
                                 path.parent_path().filename().string() + "/" + path.stem().string();
        // Files are read and converted here, at registration, so neither step is timed.
        benchmark::RegisterBenchmark(("BM_Shipped/" + name).c_str(), Generate, SourceToPlain(ReadFile(path)))
            ->Unit(benchmark::kMicrosecond);
    }
    return 0;
}
// The value is not needed; initialising it is what runs Register before main.
const int kRegistered = Register();

} // namespace
