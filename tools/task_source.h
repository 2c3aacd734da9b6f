#pragma once
#include "grammar/crypt.h"
#include "grammar/engine.h"
#include "tools/content_options.h"

#include <string>

// The grammar a content command generates tasks from: a data file, or with
// --source a UTF-8 source converted and enciphered in memory as the build does.
class TTaskSource {
public:
    TTaskSource(const TContentOptions& options, const std::string& dataDir, const std::string& file);

    const TCipherKeys& Keys() const { return Keys_; }
    // One task into the engine, expression blocks evaluated by the caller's setting.
    void Generate(TEngine& engine) const;

private:
    std::string File_;
    TCipherKeys Keys_;
    bool Source_;
    std::string Body_; // the grammar text as the trainer would decipher it
};
