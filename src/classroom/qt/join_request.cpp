/*
 * Runs one join request at a time and turns its reply into a signal. Start posts the code and the
 * name; Finished runs when the reply ends and emits either Joined or Failed. Reply_ is set just
 * while a request runs, and Server_ and Code_ are kept for the messages.
 */
#include "classroom/qt/join_request.h"

#include "classroom/qt/server_address.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>

TJoinRequest::TJoinRequest(QObject* parent) : QObject(parent) {}

void TJoinRequest::Start(const QString& server, const QString& code, const QString& name) {
    if (Reply_) {
        // abort() emits finished at once: without the disconnect first, the old request would
        // report a failure of its own.
        Reply_->disconnect(this);
        Reply_->abort();
        Reply_->deleteLater();
    }
    Server_ = server.trimmed();
    Code_ = code.trimmed();
    const QJsonObject body{{QStringLiteral("class_code"), Code_}, {QStringLiteral("name"), name.trimmed()}};
    Reply_ = Network_.post(JsonRequest(ServerUrl(Server_, QStringLiteral("/api/join"))),
                           QJsonDocument(body).toJson(QJsonDocument::Compact));
    QNetworkReply* reply = Reply_;
    connect(reply, &QNetworkReply::finished, this, [this, reply] { Finished(reply); });
}

void TJoinRequest::Finished(QNetworkReply* reply) {
    reply->deleteLater();
    // Cleared before the signals, so that a slot sees Running() as false and may call Start again;
    // reply stays readable until the event loop deletes it.
    Reply_ = nullptr;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status == 0) {
        emit Failed(QString::fromUtf8("Нет связи с сервером %1.\nПроверьте IP сервера и что сервер класса запущен.").arg(Server_));
        return;
    }
    if (status == 200) {
        const QJsonObject answer = QJsonDocument::fromJson(reply->readAll()).object();
        const QString token = answer.value(QStringLiteral("token")).toString();
        const QString className = answer.value(QStringLiteral("class")).toString();
        if (!token.isEmpty()) {
            emit Joined(token, className.isEmpty() ? Code_ : className);
            return;
        }
    }
    // After a 200 without a token the body is already read, so said is empty and the last message
    // is shown.
    const QString said = ServerError(*reply);
    if (status == 404 || status == 403)
        emit Failed(QString::fromUtf8("Класс с кодом «%1» не найден.\nПроверьте код класса у учителя.").arg(Code_));
    else if (status == 429)
        emit Failed(QString::fromUtf8("Слишком много попыток подключения.\nПодождите минуту и попробуйте снова."));
    else if (!said.isEmpty())
        emit Failed(QString::fromUtf8("Сервер класса не принял подключение:\n%1").arg(said));
    else
        emit Failed(QString::fromUtf8("Сервер %1 ответил не так, как сервер класса (код %2).").arg(Server_).arg(status));
}
