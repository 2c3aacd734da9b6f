/*
 * Runs passive checkpoints on a background thread with its own SQLite connection. Committed only
 * raises a flag, which the thread looks at about every 100 ms. The destructor sets Stopping_ under
 * the mutex, wakes the thread and joins it.
 */
#include "classroom/qt/wal_checkpointer.h"

#include <QAtomicInt>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <chrono>
#include <cstdio>

// Thread_ is declared last, so the members Run uses are built before it starts.
TWalCheckpointer::TWalCheckpointer(const QString& path) : Path_(path), Thread_([this] { Run(); }) {}

TWalCheckpointer::~TWalCheckpointer() {
    {
        std::lock_guard lock(Mutex_);
        Stopping_ = true;
    }
    Wake_.notify_all();
    Thread_.join();
}

void TWalCheckpointer::Committed() { Pending_ = true; }

void TWalCheckpointer::Run() {
    static QAtomicInt count;
    const QString name = QStringLiteral("classroom-checkpoint-%1").arg(count.fetchAndAddRelaxed(1));
    {
        // Qt ties a connection to the thread that opened it, and db must be gone before
        // removeDatabase, hence the block.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(Path_);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        std::unique_lock lock(Mutex_);
        while (!Stopping_) {
            Wake_.wait_for(lock, std::chrono::milliseconds(100));
            if (Stopping_ || !Pending_ || (!db.isOpen() && !db.open()))
                continue;
            lock.unlock();
            // Cleared before the copy, so a commit that lands during it raises the flag again for
            // the next round.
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
