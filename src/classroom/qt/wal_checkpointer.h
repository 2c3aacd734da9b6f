#pragma once
#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// Copies an SQLite store's write-ahead log into the database file from a
// thread and connection of its own, when posts pause (or the log grows too
// long): the copy's sync holds up every commit meanwhile, for a quarter of
// a second under load, so it is kept out of the class's busy moments.
class TWalCheckpointer {
public:
    explicit TWalCheckpointer(const QString& path);
    ~TWalCheckpointer();

    void Committed();  // the store wrote: the log has something to copy

private:
    using TClock = std::chrono::steady_clock;
    QString Path_;
    std::atomic<TClock::rep> LastCommit_{0};
    std::atomic<bool> Pending_{false};
    std::mutex Mutex_;
    std::condition_variable Wake_;
    bool Stopping_ = false;
    std::thread Thread_;

    void Run();
    bool Due() const;
};
