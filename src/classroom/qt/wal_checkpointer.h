#pragma once
#include <QString>
#include <condition_variable>
#include <mutex>
#include <thread>

// Copies an SQLite store's write-ahead log into the database file from a
// thread and connection of its own, every second: left to the committing
// request, the copy and its sync stall posts for a quarter of a second.
class TWalCheckpointer {
public:
    explicit TWalCheckpointer(const QString& path);
    ~TWalCheckpointer();

private:
    QString Path_;
    std::mutex Mutex_;
    std::condition_variable Wake_;
    bool Stopping_ = false;
    std::thread Thread_;

    void Run();
};
