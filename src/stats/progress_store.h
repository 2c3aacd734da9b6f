#pragma once
#include "stats/progress_bundle.h"
#include "stats/progress_file.h"

#include <cstddef>
#include <string>
#include <vector>

// The training progress of one subject between runs, one file in the
// user's data folder ("math-progress.txt"), written whole after every
// verdict and read back at start. Trainers that share the folder take
// turns under a lock file and add their verdicts to what the other wrote,
// so none is lost.
class TProgressStore {
public:
    struct TLoadReport {
        std::size_t Dropped = 0;           // lines that could not be read
        std::vector<std::string> SetAside; // host paths of the damaged files kept aside
        bool Rewritten = true;             // the lines that read were written back
    };

    // hostFolder: the user's data folder; subject names the file.
    TProgressStore(std::string hostFolder, std::string subject);

    // Reads the counters (sized for codes) and the history. A damaged file
    // keeps every line that reads: it is set aside under a name of its own
    // and those lines are written back at once.
    TLoadReport Load(const std::vector<std::string>& codes, TTopicCounters& counters);
    // Counts a verdict of the day (YYYY-MM-DD) in the history.
    void CountVerdict(const std::string& date, const std::string& code, bool right);
    // Adds this run's changes to what the file holds now and writes it
    // whole; counters and the history become the sum. False when it could
    // not be written: the file stays as it was and the changes wait for
    // the next save.
    bool Save(TTopicCounters& counters, const std::vector<std::string>& codes);

    // The file "Сохранить прогресс…" writes: the counters and the history of
    // this run with the exam scores the folder holds. This run's changes are
    // saved on the way; a folder that cannot be written leaves them in memory
    // and in the file all the same.
    std::string ExportBundle(TTopicCounters& counters, const std::vector<std::string>& codes);

    struct TImportReport {
        enum class TResult { Merged, NotProgress, OtherSubject, NotWritten } Result = TResult::Merged;
        TMergeReport Added;
        std::size_t Dropped = 0; // damaged lines of the file left out
    };
    // Merges a saved file into the folder's progress and exam scores; the
    // counters and the history become the merged ones.
    TImportReport ImportBundle(const std::string& bytes, TTopicCounters& counters, const std::vector<std::string>& codes);

    const TProgressHistory& History() const { return History_; }
    const std::string& Subject() const { return Subject_; }
    std::string ProgressPath() const;
    // The exam scores of the subject ("math-exams.txt").
    std::string ExamsPath() const;

private:
    std::string EarlierHistoryPath() const;
    TProgressContents ReadFiles(const std::vector<std::string>& codes, TLoadReport* damage) const;
    bool WriteFile(const TProgressContents& contents, const std::vector<std::string>& codes) const;

    std::string Folder_;
    std::string Subject_;
    TTopicCounters Base_;       // the counters as last read or written
    TProgressHistory History_;  // every day, as the window shows it
    TProgressHistory Pending_;  // this run's verdicts not yet written
};
