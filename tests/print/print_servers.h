#pragma once
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <atomic>
#include <memory>
#include <thread>

// A print server that never serves: on a free loopback port it takes
// connections and either drops each at once or holds it open without a
// word, until it is destroyed.
class TMuteServer {
public:
    enum TMode { Drops, NeverAnswers };

    explicit TMuteServer(TMode mode);
    // Both modes as rows of a data-driven test, in the column "mode"; the
    // server of the current row, named in CUPS_SERVER.
    static void AddRows();
    static std::unique_ptr<TMuteServer> StartForRow();
    TMode Mode;
    ~TMuteServer();

    // "127.0.0.1:port", as CUPS_SERVER takes it.
    QString Address() const;
    int Accepted() const { return Accepted_; }
    // Connections taken and still waiting for an answer.
    int Waiting() const { return Waiting_; }

private:
    void Serve();

    int Listener = -1;
    int Port = 0;
    std::atomic<int> Accepted_{0};
    std::atomic<int> Waiting_{0};
    std::atomic<bool> Stopping{false};
    std::thread Thread;
};

// A private CUPS server for one test: its own configuration, spool and
// socket in a temporary folder, with one raw queue "Orbelin" whose pages
// go to /dev/null. Started by the constructor, stopped by the destructor.
class TPrivateCups {
public:
    TPrivateCups();
    ~TPrivateCups();

    // Empty when the server runs; else why it does not.
    QString Failure() const { return Failure_; }
    // The socket, as CUPS_SERVER takes it.
    QString Socket() const;
    // Runs a CUPS client command (lpadmin, cupsdisable...) against it.
    bool Run(const QString& program, QStringList arguments);
    // Jobs of every state the queue has seen.
    int AllJobs();

    static constexpr const char* kQueue = "Orbelin";

private:
    bool Start();

    QTemporaryDir Dir;
    QProcess Daemon;
    QString Failure_;
};
