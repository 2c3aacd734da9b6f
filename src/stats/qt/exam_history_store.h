#pragma once
#include "stats/exam_history.h"

#include <QString>
#include <vector>

// The scores of the exams sat in one subject, a text file in the user's
// data folder beside the training progress ("math-exams.txt"), written
// whole through a temporary file after every exam.
class TExamHistoryStore {
public:
    explicit TExamHistoryStore(const QString& subject);

    // Reads the file; the lines that do not read are dropped and named in
    // the message returned (empty when everything was read).
    QString Load();
    // Keeps the score of an exam ended now; false when the file could not be written.
    bool Add(int points, int maximum, int grade);

    const std::vector<TExamHistoryEntry>& Entries() const { return Entries_; }
    QString Path() const;

private:
    bool Write() const;

    QString Folder_;
    QString Subject_;
    std::vector<TExamHistoryEntry> Entries_;
};
