// orbelin-tool calc: evaluates one expression as the answer check (numeric)
// or the grammar engine (symbolic) would.
#include "tools/command.h"

#include "calc/newcalc.h"
#include "platform/debug.h"
#include "platform/error.h"
#include "platform/text.h"

#include <iostream>

namespace {

struct TCalcArguments {
    bool Symbolic = false;
    // Already CP1251, in the order given, which is the order of substitution.
    std::vector<std::string> Rules;
    // UTF-8 while the arguments are read, CP1251 once ParseArguments has succeeded.
    std::string Expression;
};

// Returns false after reporting a usage error into status.
bool ParseArguments(const std::vector<std::string>& args, TCalcArguments& parsed, int& status) {
    bool haveExpression = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--") {
            // The comma operator stores the exit status and then returns false. Exactly one
            // argument must follow: for "-- -2", i is 0 and the size 2, which passes.
            if (i + 2 != args.size()) return status = UsageError("calc", "expected one expression after --"), false;
            parsed.Expression = args[i + 1];
            haveExpression = true;
            break;
        }
        if (a == "--symbolic") {
            parsed.Symbolic = true;
        } else if (a == "--debug") {
            platform::SetDebugOutput(true);
        } else if (a == "--rule") {
            if (i + 1 >= args.size()) return status = UsageError("calc", "--rule needs PATTERN=REPLACEMENT"), false;
            // Advancing i consumes the rule text, so the next round does not take it for the
            // expression.
            parsed.Rules.push_back(platform::FromUtf8(args[++i]));
        } else if (a.size() > 1 && a[0] == '-') {
            // "-2" ends up here, while a lone "-" is too short to be an option and is taken as the
            // expression.
            return status = UsageError("calc", "unknown option " + a + " (an expression that begins with - follows --)"),
                   false;
        } else if (haveExpression) {
            return status = UsageError("calc", "more than one expression"), false;
        } else {
            parsed.Expression = a;
            haveExpression = true;
        }
    }
    // A flag and not an empty text decides this, so an expression given as "" still reaches the
    // calculator.
    if (!haveExpression) return status = UsageError("calc", "missing EXPRESSION"), false;
    // Tested after the loop, so the order of --symbolic and --rule on the command line makes no
    // difference.
    if (parsed.Symbolic && !parsed.Rules.empty())
        return status = UsageError("calc", "--rule applies to numeric evaluation only"), false;
    // One conversion here serves both ways of giving the expression, with and without "--".
    parsed.Expression = platform::FromUtf8(parsed.Expression);
    return true;
}

int RunCalc(const std::vector<std::string>& args) {
    TCalcArguments parsed;
    int status = 0;
    if (!ParseArguments(args, parsed, status)) return status;
    TNewCalc calc;
    try {
        const std::string result = parsed.Symbolic ? calc.EvaluateSymbolic(parsed.Expression)
                                                   : calc.EvaluateNumeric(parsed.Expression, parsed.Rules);
        // Reached only when the evaluation has finished, so a failing expression leaves stdout
        // empty.
        PrintCp(result);
        std::cout << '\n';
        return 0;
    } catch (const TError& e) {
        // The calculator reports a bad expression by throwing; its message becomes the stderr line
        // and exit status 1.
        return Fail(e.Message());
    }
}

// The braces fill TCommand in member order: name, summary, help, function.
const TCommandRegistration registration{TCommand{
    "calc",
    "evaluate an expression numerically or symbolically",
    "usage: orbelin-tool calc [--symbolic] [--debug] [--rule PATTERN=REPLACEMENT]... [--] EXPRESSION\n"
    "  Numeric by default: prints the number text; --rule substitutes before\n"
    "  evaluation (numeric only), in order. --symbolic prints the simplified text.\n"
    "  --debug writes the calculator's trace to stderr. An EXPRESSION that\n"
    "  begins with \"-\" follows \"--\". UTF-8 in and out: pi is typed as \"ь\",\n"
    "  the root as \"ы\". On failure the message goes to stderr, exit status 1.\n",
    RunCalc}};

} // namespace
