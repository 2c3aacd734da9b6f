/*
 * Holds a subject's exam scores in memory and mirrors them to a text file. Load replaces the list
 * with what the file holds, and Add appends a score and writes the whole list again.
 */
#include "stats/qt/exam_history_store.h"

#include "platform/files.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

TExamHistoryStore::TExamHistoryStore(const QString& subject)
    : Folder_(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)), Subject_(subject) {}

QString TExamHistoryStore::Path() const { return Folder_ + QStringLiteral("/%1-exams.txt").arg(Subject_); }

QString TExamHistoryStore::Load() {
    // Cleared first, so a missing or unreadable file leaves an empty list; a missing one is no
    // error and gives no message.
    Entries_.clear();
    QFile file(Path());
    if (!file.exists()) return {};
    if (!file.open(QIODevice::ReadOnly))
        return QString::fromUtf8("Не удалось прочитать историю экзаменов\n%1").arg(QDir::toNativeSeparators(Path()));
    int dropped = 0;
    Entries_ = DecodeExamHistory(file.readAll().toStdString(), dropped);
    if (dropped == 0) return {};
    return QString::fromUtf8("В истории экзаменов %1 не прочитано строк: %2; остальные сохранены.")
        .arg(QDir::toNativeSeparators(Path()))
        .arg(dropped);
}

bool TExamHistoryStore::Add(int points, int maximum, int grade) {
    const QString when = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-ddThh:mm"));
    // Appended before writing, so after a failed write the score stays listed and goes out with
    // the next one.
    Entries_.push_back({when.toStdString(), points, maximum, grade});
    return Write();
}

bool TExamHistoryStore::Write() const {
    if (!QDir().mkpath(Folder_)) return false;
    return platform::WriteHostFileAtomically(QFile::encodeName(Path()).toStdString(), EncodeExamHistory(Entries_));
}
