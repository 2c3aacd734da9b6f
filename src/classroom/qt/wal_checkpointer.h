#pragma once
#include <QString>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

// Copies an SQLite store's write-ahead log into the database file from a
// thread and connection of its own, a tenth of a second after a commit:
// small and often, each copy's sync holds the commits up only briefly, and
// the log is written over in place instead of growing (a growing file makes
// every commit's sync wait for the file system's journal).
class TWalCheckpointer {
public:
    explicit TWalCheckpointer(const QString& path);
    ~TWalCheckpointer();

    void Committed();  // the store wrote: the log has something to copy

private:
    QString Path_;
    std::atomic<bool> Pending_{false};
    std::mutex Mutex_;
    std::condition_variable Wake_;
    bool Stopping_ = false;
    std::thread Thread_;

    void Run();
};
