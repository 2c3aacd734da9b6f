/*
 * Keeps one subject's counters and history on disk, leaving the text format to EncodeProgress,
 * DecodeProgress and TProgressHistory. The store owns the history, while the counters stay with
 * the caller and are passed in for loading and saving. Load belongs before the first CountVerdict,
 * because it replaces the history in memory. CountVerdict changes memory alone; Save writes to
 * disk.
 */
#include "stats/qt/progress_store.h"

#include "platform/error.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// False when the file is not there; a file that is there but unreadable
// counts as damaged.
bool ReadWhole(const QString& path, std::string& bytes, bool& damaged) {
    QFile file(path);
    if (!file.exists()) return false;
    if (!file.open(QIODevice::ReadOnly)) {
        damaged = true;
        return false;
    }
    bytes = file.readAll().toStdString();
    return true;
}

bool WriteWhole(const QString& path, const std::string& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // A failed write needs no check here: QSaveFile remembers it and commit then returns false,
    // leaving the old file as it was.
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return file.commit();
}

} // namespace

TProgressStore::TProgressStore(const QString& subject)
    : Folder_(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)), Subject_(subject) {}

QString TProgressStore::ProgressPath() const { return Folder_ + QStringLiteral("/%1-progress.txt").arg(Subject_); }
QString TProgressStore::HistoryPath() const { return Folder_ + QStringLiteral("/%1-history.txt").arg(Subject_); }

QString TProgressStore::Load(const std::vector<std::string>& codes, TTopicCounters& counters) {
    // Gives the counters their size even when there is no file to decode, as on a first run.
    counters.Resize(codes.size());
    QStringList setAside;
    std::string bytes;
    bool damaged = false;
    try {
        // A missing file is not damage: nothing is decoded and no message results.
        if (ReadWhole(ProgressPath(), bytes, damaged)) DecodeProgress(bytes, codes, counters);
    } catch (const TError&) {
        damaged = true;
    }
    if (damaged) setAside << SetAside(ProgressPath());
    // Cleared so that damage in the first file does not set the second aside as well.
    damaged = false;
    try {
        // The assignment happens after Decode has returned, so a throw leaves History_ unchanged.
        if (ReadWhole(HistoryPath(), bytes, damaged)) History_ = TProgressHistory::Decode(bytes);
    } catch (const TError&) {
        damaged = true;
    }
    if (damaged) setAside << SetAside(HistoryPath());
    if (setAside.isEmpty()) return {};
    return QString::fromUtf8("Файл прогресса повреждён и отложен в сторону:\n%1\nСчёт тренировки начат заново.")
        .arg(setAside.join(QLatin1Char('\n')));
}

// The damaged file keeps its bytes under a name with the time it was found.
QString TProgressStore::SetAside(const QString& path) const {
    const QString aside = path + QStringLiteral(".damaged-") +
                          QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    // If the rename fails the bytes are copied instead, and the original stays in place until Save
    // replaces it.
    if (!QFile::rename(path, aside)) QFile::copy(path, aside);
    return QDir::toNativeSeparators(aside);
}

void TProgressStore::CountVerdict(const std::string& code, bool right) {
    // ISODate gives the YYYY-MM-DD form that Decode demands when the file is read back.
    History_.Count(QDate::currentDate().toString(Qt::ISODate).toStdString(), code, right);
}

bool TProgressStore::Save(const TTopicCounters& counters, const std::vector<std::string>& codes) const {
    // QSaveFile does not create folders, so the folder has to exist first.
    if (!QDir().mkpath(Folder_)) return false;
    const bool progress = WriteWhole(ProgressPath(), EncodeProgress(counters, codes));
    // The write stands before "&& progress" so that the history is still written when the counters
    // could not be.
    return WriteWhole(HistoryPath(), History_.Encode()) && progress;
}
