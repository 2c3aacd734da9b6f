// Expressions typical of grammar blocks and learners' answers, evaluated
// numerically and symbolically by the calculator and, as the reference,
// parsed and evaluated by muparser (numeric texts in its notation).
#include "calc/newcalc.h"
#include "platform/text.h"

#include <benchmark/benchmark.h>
#include <muParser.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// One case drives three benchmarks. Numeric with its Rules and Reference must give the same value,
// since ResultsAgree compares them. Symbolic is timed without rules and never compared, so it may
// differ, as "sin(x)+cos(x)" does in the trig case.
struct TBenchCase {
    std::string Name;
    std::string Numeric; // UTF-8, the calculator's notation
    // Each rule is "name=value" with a plain number on the right, because TReferenceParser reads
    // that side with std::stod.
    std::vector<std::string> Rules;
    std::string Reference; // the same expression for muparser
    std::string Symbolic;  // the grammar-block form
};

const std::vector<TBenchCase>& Cases() {
    // Built on the first call, which comes from the initialiser of registered before main runs, so
    // no order of static initialisation matters here.
    static const std::vector<TBenchCase> cases = {
        {"sum", "2+3", {}, "2+3", "2+3"},
        {"precedence", "1-2*3+4", {}, "1-2*3+4", "1-2*3+4"},
        {"power_chain", "10/2^2*5", {}, "10/2^2*5", "10/2^2*5"},
        {"brackets", "(1+2)*(3+4)/7", {}, "(1+2)*(3+4)/7", "(1+2)*(3+4)/7"},
        {"power", "2^10-1000", {}, "2^10-1000", "2^10-1000"},
        {"unary_minus", "3*-2+7", {}, "3*-2+7", "3*-2+7"},
        {"decimals", "2.5*4-0.75", {}, "2.5*4-0.75", "5*4-3/4"},
        {"roots", "sqrt(16)+ы(9)", {}, "sqrt(16)+sqrt(9)", "sqrt(16)+ы(9)"},
        {"trig", "sin(0)+cos(0)", {}, "sin(0)+cos(0)", "sin(x)+cos(x)"},
        {"pi", "sin(ь/6)*2", {}, "sin(_pi/6)*2", "sin(x/6)*2"},
        {"logs", "log{2}(8)+lg(1000)", {}, "log2(8)+log10(1000)", "log{2}(8)+lg(1000)"},
        {"abs", "abs(-7)*2", {}, "abs(-7)*2", "abs(-7)*2"},
        {"quadratic", "x^2-5*x+6", {"x=2"}, "x^2-5*x+6", "x^2-5*x+6"},
        {"difference_of_squares", "(x+1)*(x-1)", {"x=3"}, "(x+1)*(x-1)", "(x+1)*(x-1)"},
        {"linear", "a*x+b", {"a=2", "x=3", "b=-1"}, "a*x+b", "a*x+b"},
        {"hypotenuse", "sqrt(x^2+y^2)", {"x=3", "y=4"}, "sqrt(x^2+y^2)", "sqrt(x^2+y^2)"},
        {"rational", "(2*x-4)/(x+2)", {"x=5"}, "(2*x-4)/(x+2)", "(2*x-4)/(x+2)"},
        {"exp_ln", "exp(ln(5))", {}, "exp(ln(5))", "exp(ln(5))"},
        {"nested", "((1+2)*(3+4)-(5*6))/((7-8)*(9+10))", {}, "((1+2)*(3+4)-(5*6))/((7-8)*(9+10))",
         "((1+2)*(3+4)-(5*6))/((7-8)*(9+10))"},
        {"continued_fraction", "1/(1+1/(1+1/(1+1/2)))", {}, "1/(1+1/(1+1/(1+1/2)))", "1/(1+1/(1+1/(1+1/2)))"},
    };
    return cases;
}

// The variables muparser needs for the rules, with the rules' values.
struct TReferenceParser {
    // Splits each rule at its first equals sign, so "b=-1" becomes the variable b with the value
    // -1.0.
    explicit TReferenceParser(const TBenchCase& c) {
        for (const auto& rule : c.Rules) {
            const auto equals = rule.find('=');
            Values[rule.substr(0, equals)] = std::stod(rule.substr(equals + 1));
        }
        // muparser keeps the address of a variable, not its value. All values are therefore stored
        // first, in a map whose nodes do not move, and Values must live as long as Parser is used.
        for (auto& [name, value] : Values) Parser.DefineVar(name, &value);
    }
    std::map<std::string, double> Values;
    mu::Parser Parser;
};

// The rules go through the same conversion as the expression, so names in both reach the
// calculator in one encoding.
std::vector<std::string> CpRules(const TBenchCase& c) {
    std::vector<std::string> rules;
    for (const auto& r : c.Rules) rules.push_back(platform::Cp(r));
    return rules;
}

// Texts are converted before the loop, so only the evaluation is timed; one calculator serves all
// iterations.
void Numeric(benchmark::State& state, const TBenchCase& c) {
    TNewCalc calc;
    const std::string text = platform::Cp(c.Numeric);
    const std::vector<std::string> rules = CpRules(c);
    for (auto _ : state) benchmark::DoNotOptimize(calc.EvaluateNumeric(text, rules));
}

void Symbolic(benchmark::State& state, const TBenchCase& c) {
    TNewCalc calc;
    const std::string text = platform::Cp(c.Symbolic);
    for (auto _ : state) benchmark::DoNotOptimize(calc.EvaluateSymbolic(text));
}

void Reference(benchmark::State& state, const TBenchCase& c) {
    TReferenceParser reference(c);
    for (auto _ : state) {
        // Setting the expression again makes muparser parse it anew. Left outside the loop, it
        // would let later iterations run the stored bytecode and time no parsing.
        reference.Parser.SetExpr(c.Reference);
        benchmark::DoNotOptimize(reference.Parser.Eval());
    }
}

// Both sides must agree before their times are compared.
bool ResultsAgree() {
    bool agree = true;
    for (const auto& c : Cases()) {
        TNewCalc calc;
        const double ours = std::stod(calc.EvaluateNumeric(platform::Cp(c.Numeric), CpRules(c)));
        TReferenceParser reference(c);
        reference.Parser.SetExpr(c.Reference);
        const double theirs = reference.Parser.Eval();
        // The bound is absolute near zero and relative for large values: a reference of -1 allows
        // a difference of 2e-12.
        if (std::abs(ours - theirs) > 1e-12 * (1 + std::abs(theirs))) {
            std::fprintf(stderr, "%s: %.15g against %.15g\n", c.Name.c_str(), ours, theirs);
            // The loop goes on, so one run lists every case that disagrees.
            agree = false;
        }
    }
    return agree;
}

// The initialiser runs before main, so the benchmarks are already registered when main runs them.
// The case "sum" gives numeric/sum, symbolic/sum and muparser/sum.
const bool registered = [] {
    for (const auto& c : Cases()) {
        benchmark::RegisterBenchmark(("numeric/" + c.Name).c_str(), Numeric, c);
        benchmark::RegisterBenchmark(("symbolic/" + c.Name).c_str(), Symbolic, c);
        benchmark::RegisterBenchmark(("muparser/" + c.Name).c_str(), Reference, c);
    }
    return true;
}();

} // namespace

int main(int argc, char** argv) {
    // A disagreement ends the program with status 1 before anything is timed.
    if (!ResultsAgree()) return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
