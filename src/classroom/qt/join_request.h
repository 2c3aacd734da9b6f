#pragma once
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>

class QNetworkReply;

// Joining a class: the class code and the learner's name go to the server,
// which answers with the learner's token and the class's name. Runs in the
// background; the answer comes as a signal.
class TJoinRequest : public QObject {
    Q_OBJECT
public:
    explicit TJoinRequest(QObject* parent = nullptr);

    // A request still running is given up for the new one.
    void Start(const QString& server, const QString& code, const QString& name);
    bool Running() const { return Reply_ != nullptr; }

signals:
    void Joined(const QString& token, const QString& className);
    // Why not, as a message for the learner.
    void Failed(const QString& message);

private:
    void Finished(QNetworkReply* reply);

    QNetworkAccessManager Network_;
    QNetworkReply* Reply_ = nullptr;
    QString Server_;
    QString Code_;
};
