/*
 * Builds URLs and JSON requests for the class server and reads the error text out of its replies.
 */
#include "classroom/qt/server_address.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {
const int kAnswerTimeoutMs = 15000;
}

QUrl ServerUrl(const QString& address, const QString& path) {
    const QString trimmed = address.trimmed();
    QUrl url = QUrl::fromUserInput(trimmed.contains(QStringLiteral("://")) ? trimmed : QStringLiteral("http://") + trimmed);
    if (url.port() < 0) url.setPort(kClassroomPort);
    url.setPath(path);
    return url;
}

QNetworkRequest JsonRequest(const QUrl& url, const QString& token) {
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    if (!token.isEmpty()) request.setRawHeader("Authorization", "Bearer " + token.toLatin1());
    request.setTransferTimeout(kAnswerTimeoutMs);
    return request;
}

QString ServerError(QNetworkReply& reply) {
    // A body that is not a JSON object gives empty values down the chain, so the result is an
    // empty string.
    const QJsonDocument answer = QJsonDocument::fromJson(reply.readAll());
    return answer.object().value(QStringLiteral("error")).toString().left(300);
}
