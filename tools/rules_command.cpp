// orbelin-tool rules: the rule table of a grammar as loaded.
#include "grammar/engine.h"
#include "platform/files.h"
#include "tools/command.h"
#include "tools/content_options.h"

#include <cstdio>
#include <string>

namespace {

// Rule texts keep their line breaks; each line is indented under its header.
std::string Indented(const std::string& text) {
    std::string out = "  ";
    for (std::size_t i = 0; i < text.size(); ++i) {
        // At the last character compare sees just one character, so a lone carriage return there
        // is copied like any other. A matched pair becomes a line feed plus the indent, and the
        // extra step skips its second half: "a\r\nb" comes out as "  a\n  b\n".
        if (text.compare(i, 2, "\r\n") == 0) {
            out += "\n  ";
            ++i;
        } else {
            out += text[i];
        }
    }
    return out + "\n";
}

int RunRules(const std::vector<std::string>& args) {
    TContentOptions options;
    if (!ParseContentOptions("rules", args, {"--key", "--data"}, {}, 1, options)) return 1;
    const std::string dataDir = options.Value("--data");
    // Must come before HostPath and LoadGrammar, since GRAMMAR may be a path inside this data
    // directory. Without --data the directory in force is left alone.
    if (!dataDir.empty()) platform::SetDataDirectory(dataDir);
    const std::string& file = options.Positional[0];
    TEngine engine(FindCipherKeys(options, dataDir, platform::HostPath(file)));
    engine.LoadGrammar(file);
    std::printf("answer kind: %d\n", engine.PanelKind);
    for (const TRule& rule : engine.Rules) {
        // Slots the grammar does not define are passed over. The number printed comes from the
        // rule itself, so gaps in the numbering stay visible.
        if (!rule.Defined) continue;
        std::printf("rule %02d  kind %d  link %02d  variants %d\n", rule.Number, rule.Kind, rule.Link, rule.Variants);
        PrintCp(Indented(rule.Text));
    }
    return 0;
}

const TCommandRegistration kRules{{
    "rules",
    "print the answer kind and rule table of a grammar",
    std::string("usage: orbelin-tool rules [--key FILE] [--data DIR] GRAMMAR\n\n"
                "Loads the enciphered GRAMMAR without generating and prints its answer\n"
                "kind and, for every rule it defines, the number, kind, link, declared\n"
                "variant count and the body (all variants, escapes resolved).\n\n"
                "  --data DIR   the data directory: GRAMMAR may be a data path such as\n"
                "               Gra\\A01\\powers.gra, and DIR's key file is used\n") +
        kKeyOptionHelp,
    RunRules,
}};

} // namespace
