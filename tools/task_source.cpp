/*
 * Prepares a --source grammar once, in the constructor, so that each Generate call only chooses
 * between that finished body and the data file.
 */
#include "tools/task_source.h"

#include "grammar/source.h"
#include "platform/files.h"

TTaskSource::TTaskSource(const TContentOptions& options, const std::string& dataDir, const std::string& file)
    : File_(file), Keys_(FindCipherKeys(options, dataDir, platform::HostPath(file))), Source_(options.Has("--source")) {
    if (!Source_) return;
    const TCrypt crypt(Keys_);
    // The outer Encipher undoes the enciphering, and the leading signature is cut off.
    Body_ = crypt.Encipher(EncipherSource(crypt, ReadHostFile(platform::HostPath(file)))).substr(TCipherKeys::SignatureLength);
}

void TTaskSource::Generate(TEngine& engine) const {
    if (Source_)
        engine.GenerateFromText(File_, Body_);
    else
        engine.Generate(File_);
}
