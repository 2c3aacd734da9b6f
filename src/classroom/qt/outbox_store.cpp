/*
 * Holds verdicts in memory, the oldest first, and mirrors them in a file replaced whole. Load
 * comes first and fills the list; Add appends, Oldest copies a batch from the front, and Remove
 * and SetAside take out what need not be sent again. A false result means a failed write, and the
 * list in memory may then be ahead of the file.
 */
#include "classroom/qt/outbox_store.h"

#include "classroom/outbox_file.h"
#include "platform/error.h"
#include "platform/files.h"

#include <QDateTime>
#include <algorithm>
#include <QDir>
#include <QFile>
#include <QSet>

TOutboxStore::TOutboxStore(const QString& folder) : Folder_(folder) {}

QString TOutboxStore::Path() const { return Folder_ + QStringLiteral("/classroom-outbox.txt"); }
QString TOutboxStore::RefusedPath() const { return Folder_ + QStringLiteral("/classroom-refused.txt"); }

QString TOutboxStore::Load() {
    Verdicts_.clear();
    const std::string path = QFile::encodeName(Path()).toStdString();
    if (!QFile::exists(Path())) return {};
    std::string bytes;
    try {
        if (platform::ReadHostFileBytes(path, bytes)) {
            // Assigned after decoding has succeeded: a TError leaves the list empty and goes on to
            // set the file aside.
            Verdicts_ = DecodeOutbox(bytes);
            return {};
        }
    } catch (const TError&) {
    }
    const QString aside = Path() + QStringLiteral(".damaged-") +
                          QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    // The next Save replaces Path() whole, so the damaged bytes need another name first; a copy is
    // tried where the rename fails.
    if (!QFile::rename(Path(), aside)) QFile::copy(Path(), aside);
    return QDir::toNativeSeparators(aside);
}

bool TOutboxStore::Add(const TClassVerdict& verdict) {
    Verdicts_.push_back(verdict);
    return Save();
}

std::vector<TClassVerdict> TOutboxStore::Oldest(std::size_t count) const {
    // Asked for 50 with 3 waiting, min gives 3 and the range stays inside the vector.
    return {Verdicts_.begin(), Verdicts_.begin() + static_cast<std::ptrdiff_t>(std::min(count, Verdicts_.size()))};
}

bool TOutboxStore::Remove(const QStringList& ids) {
    const QSet<QString> gone(ids.begin(), ids.end());
    const auto before = Verdicts_.size();
    std::erase_if(Verdicts_, [&](const TClassVerdict& v) { return gone.contains(QString::fromStdString(v.Id)); });
    // Ids that are not found change nothing, so no file is written and the result is true.
    return before == Verdicts_.size() || Save();
}

bool TOutboxStore::SetAside(const QString& id) {
    const auto found = std::find_if(Verdicts_.begin(), Verdicts_.end(),
                                    [&](const TClassVerdict& v) { return QString::fromStdString(v.Id) == id; });
    if (found == Verdicts_.end()) return true;
    std::vector<TClassVerdict> refused;
    std::string bytes;
    try {
        if (platform::ReadHostFileBytes(QFile::encodeName(RefusedPath()).toStdString(), bytes)) refused = DecodeOutbox(bytes);
    } catch (const TError&) {
        refused.clear(); // a damaged file of refused verdicts starts afresh
    }
    refused.push_back(*found);
    // Written before the outbox lets the verdict go: a crash in between leaves it in both files
    // rather than in neither.
    if (!platform::WriteHostFileAtomically(QFile::encodeName(RefusedPath()).toStdString(), EncodeOutbox(refused))) return false;
    Verdicts_.erase(found);
    return Save();
}

bool TOutboxStore::Save() const {
    if (!QDir().mkpath(Folder_)) return false;
    return platform::WriteHostFileAtomically(QFile::encodeName(Path()).toStdString(), EncodeOutbox(Verdicts_));
}
