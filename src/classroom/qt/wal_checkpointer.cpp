#include "classroom/qt/wal_checkpointer.h"

#include <QAtomicInt>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>

namespace {

constexpr auto kPause = std::chrono::milliseconds(250);  // no commit for this long: the class pauses
constexpr qint64 kLongestLog = qint64(512) << 20;         // copied even without a pause past this

}  // namespace

TWalCheckpointer::TWalCheckpointer(const QString& path) : Path_(path), Thread_([this] { Run(); }) {}

TWalCheckpointer::~TWalCheckpointer() {
    {
        std::lock_guard lock(Mutex_);
        Stopping_ = true;
    }
    Wake_.notify_all();
    Thread_.join();
}

void TWalCheckpointer::Committed() {
    LastCommit_ = TClock::now().time_since_epoch().count();
    Pending_ = true;
}

bool TWalCheckpointer::Due() const {
    if (!Pending_)
        return false;
    const auto idle = TClock::now() - TClock::time_point(TClock::duration(LastCommit_.load()));
    return idle >= kPause || QFileInfo(Path_ + QStringLiteral("-wal")).size() > kLongestLog;
}

void TWalCheckpointer::Run() {
    static QAtomicInt count;
    const QString name = QStringLiteral("classroom-checkpoint-%1").arg(count.fetchAndAddRelaxed(1));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(Path_);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        std::unique_lock lock(Mutex_);
        while (!Stopping_) {
            Wake_.wait_for(lock, std::chrono::milliseconds(100));
            if (Stopping_ || !Due() || (!db.isOpen() && !db.open()))
                continue;
            lock.unlock();
            Pending_ = false;
            QSqlQuery q(db);
            if (!q.exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"))) {
                Pending_ = true;
                std::fprintf(stderr, "orbelin-classroom: checkpoint failed: %s\n", qPrintable(q.lastError().text()));
            }
            lock.lock();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}
