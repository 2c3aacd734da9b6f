/*
 * Answers the join and verdict posts of a learner's client from memory, inside the test's own
 * process. Listen builds a new QHttpServer with both routes each time, while the port, the mood
 * and the records live in the outer object and so outlast an outage. A verdict post passes the
 * token check, the mood check and a check of the whole batch before anything is recorded.
 */
#include "fake_class_server.h"

#include <QHttpServerRequest>
#include <QHttpServerResponse>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {
// Each join gets this same token, and the verdicts route accepts no other.
const QString kToken = QStringLiteral("learner-token");

QHttpServerResponse Error(const char* message, QHttpServerResponse::StatusCode status) {
    return QHttpServerResponse(QJsonObject{{QStringLiteral("error"), QString::fromUtf8(message)}}, status);
}
} // namespace

// Port 0 lets the system pick a free port, and Listen keeps the number for ComeBack.
TFakeClassServer::TFakeClassServer() { Listen(0); }

void TFakeClassServer::GoAway() { Server_.reset(); }
void TFakeClassServer::ComeBack() { Listen(Port_); }

void TFakeClassServer::Listen(quint16 port) {
    using Status = QHttpServerResponse::StatusCode;
    Server_ = std::make_unique<QHttpServer>();
    Server_->route(QStringLiteral("/api/join"), QHttpServerRequest::Method::Post, [](const QHttpServerRequest& request) {
        const QJsonObject body = QJsonDocument::fromJson(request.body()).object();
        if (body.value(QStringLiteral("class_code")).toString() != QStringLiteral("K7Q2"))
            return Error("Класс не найден", Status::NotFound);
        if (body.value(QStringLiteral("name")).toString().isEmpty()) return Error("Имя ученика не принято", Status::BadRequest);
        return QHttpServerResponse(QJsonObject{{QStringLiteral("token"), kToken}, {QStringLiteral("class"), QString::fromUtf8("10А")}});
    });
    Server_->route(QStringLiteral("/api/verdicts"), QHttpServerRequest::Method::Post, [this](const QHttpServerRequest& request) {
        // The token is checked before the mood, so a wrong one gets 401 even while the server is
        // failing.
        if (request.value("Authorization") != "Bearer " + kToken.toLatin1()) return Error("Нет доступа", Status::Unauthorized);
        if (Mood_ == TMood::Failing) return Error("Сервер занят", Status::ServiceUnavailable);
        // A body that is not JSON, or has no verdicts array, gives an empty array here and stores
        // nothing.
        const QJsonArray posted = QJsonDocument::fromJson(request.body()).object().value(QStringLiteral("verdicts")).toArray();
        // As the real server: one verdict it will not take refuses the post whole.
        for (const auto& item : posted)
            if (item.toObject().value(QStringLiteral("answer")).toString() == QStringLiteral("refused"))
                return Error("Неверный вердикт", Status::BadRequest);
        QJsonArray stored;
        for (const auto& item : posted) {
            const QJsonObject verdict = item.toObject();
            const QString id = verdict.value(QStringLiteral("id")).toString();
            // Received counts repeats while Stored is a set: one id posted twice adds 2 here and 1
            // there.
            ++Received;
            Stored.insert(id);
            Verdicts[id] = verdict;
            stored.append(id);
        }
        // The records are already kept at this point, so the client sees a failure and its next
        // post of the same ids arrives as repeats.
        if (Mood_ == TMood::StoringButFailing) return Error("Сервер занят", Status::InternalServerError);
        return QHttpServerResponse(QJsonObject{{QStringLiteral("stored"), stored}});
    });
    Port_ = Server_->listen(QHostAddress::LocalHost, port);
}
