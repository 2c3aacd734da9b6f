#pragma once
#include "classroom/retry_pause.h"

#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <QTimer>

class QNetworkReply;
class TOutboxStore;

// Posts what waits in the outbox to the class, a batch at a time, and takes
// each verdict out once the server has acknowledged it. A failed post is
// tried again after a pause that grows while the server stays away. Every
// request runs in the background; nothing waits for an answer.
class TVerdictSender : public QObject {
    Q_OBJECT
public:
    static constexpr int kBatch = 200;
    static constexpr int kFirstPauseMs = 1000;
    static constexpr int kLongestPauseMs = 60000;

    explicit TVerdictSender(TOutboxStore& outbox, QObject* parent = nullptr);

    // Sends to this server with this token from now on; an empty token stops.
    void Start(const QString& server, const QString& token);
    // Something new waits; sent at once unless a post runs or a pause does.
    void Kick();
    // Shorter pauses (tests).
    void SetPauses(int firstMs, int longestMs);

    // The last post reached the server (true until one fails).
    bool Reachable() const { return Reachable_; }
    bool TokenRefused() const { return TokenRefused_; }
    bool Busy() const { return Reply_ != nullptr; }

signals:
    // The outbox or the reachability changed.
    void Changed();

private:
    void Post();
    // True when every verdict of the batch was acknowledged.
    bool TakeAcknowledged(const QByteArray& answer, const QStringList& posted);
    // A post refused for its content: one verdict at a time finds the one
    // the server will not take.
    void Refused(const QStringList& posted);
    void Failed();

    TOutboxStore& Outbox_;
    QNetworkAccessManager Network_;
    QNetworkReply* Reply_ = nullptr;
    QTimer Retry_;
    int Batch_ = kBatch;
    TRetryPause Pause_{kFirstPauseMs, kLongestPauseMs};
    QString Server_;
    QString Token_;
    bool Reachable_ = true;
    bool TokenRefused_ = false;
};
