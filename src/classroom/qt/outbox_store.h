#pragma once
#include "classroom/class_verdict.h"

#include <QString>
#include <QStringList>
#include <vector>

// The verdicts waiting for the class, in the user's data folder. Every
// change writes the file whole, so a verdict once given survives a crash or
// a power cut until the server has acknowledged it.
class TOutboxStore {
public:
    // folder: where the file lives (the user's data folder).
    explicit TOutboxStore(const QString& folder);

    // Reads what an earlier run left. A damaged file is set aside under a
    // name of its own and its host path returned; empty otherwise.
    QString Load();
    // False when the file could not be written (the verdict stays in memory).
    bool Add(const TClassVerdict& verdict);
    // The oldest verdicts, at most count.
    std::vector<TClassVerdict> Oldest(std::size_t count) const;
    bool Remove(const QStringList& ids);
    // A verdict the server refuses for good leaves the outbox for a file of
    // its own beside it, so it neither blocks the rest nor is lost.
    bool SetAside(const QString& id);

    std::size_t Size() const { return Verdicts_.size(); }
    QString Path() const;
    QString RefusedPath() const;

private:
    bool Save() const;

    QString Folder_;
    std::vector<TClassVerdict> Verdicts_;
};
