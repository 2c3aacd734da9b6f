#pragma once
#include <QHttpServer>
#include <QJsonObject>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <memory>

// A class server as small as the trainer's side needs: one class "10А" with
// the code "K7Q2", one token per joined learner, the verdicts kept by id.
class TFakeClassServer {
public:
    enum class TMood { Working, Failing, StoringButFailing };

    TFakeClassServer();
    quint16 Port() const { return Port_; }
    QString Address() const { return QStringLiteral("127.0.0.1:%1").arg(Port_); }
    // The server goes away and comes back on the same port.
    void GoAway();
    void ComeBack();
    void SetMood(TMood mood) { Mood_ = mood; }

    QSet<QString> Stored;   // every verdict id stored
    int Received = 0;       // verdicts posted, repeats included
    QMap<QString, QJsonObject> Verdicts; // by id, as last received

private:
    void Listen(quint16 port);

    std::unique_ptr<QHttpServer> Server_;
    quint16 Port_ = 0;
    TMood Mood_ = TMood::Working;
};
