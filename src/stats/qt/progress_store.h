#pragma once
#include "stats/progress_file.h"

#include <QString>
#include <string>
#include <vector>

// The training progress of one subject between runs: the counters and their
// history, two text files in the user's data folder, each written whole
// through a temporary file after every verdict and read back at start.
class TProgressStore {
public:
    // subject names the files ("math-progress.txt", "math-history.txt").
    explicit TProgressStore(const QString& subject);

    // Reads the counters (sized for codes) and the history. A damaged file
    // is set aside under a name of its own and its message returned; the
    // counts start afresh. Empty when everything was read.
    QString Load(const std::vector<std::string>& codes, TTopicCounters& counters);
    // Counts a verdict of today in the history.
    void CountVerdict(const std::string& code, bool right);
    // Writes both files; false when either could not be written.
    bool Save(const TTopicCounters& counters, const std::vector<std::string>& codes) const;

    const TProgressHistory& History() const { return History_; }
    TProgressHistory& History() { return History_; }
    QString ProgressPath() const;
    QString HistoryPath() const;

private:
    QString SetAside(const QString& path) const;

    QString Folder_;
    QString Subject_;
    TProgressHistory History_;
};
