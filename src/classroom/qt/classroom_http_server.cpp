/*
 * Carries requests from Qt to the classroom API and its answers back. Each request is copied into
 * a plain THttpRequest, handled at once in the same call, and the answer is written to the socket
 * as status line, headers and body, in that order.
 */
#include "classroom/qt/classroom_http_server.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QUrlQuery>

namespace {

std::string MethodName(QHttpServerRequest::Method method) {
    switch (method) {
    case QHttpServerRequest::Method::Get: return "GET";
    case QHttpServerRequest::Method::Post: return "POST";
    case QHttpServerRequest::Method::Put: return "PUT";
    case QHttpServerRequest::Method::Delete: return "DELETE";
    case QHttpServerRequest::Method::Head: return "HEAD";
    case QHttpServerRequest::Method::Options: return "OPTIONS";
    case QHttpServerRequest::Method::Patch: return "PATCH";
    default: return "OTHER";
    }
}

}  // namespace

THttpRequest ToApiRequest(const QHttpServerRequest& request, bool secure) {
    THttpRequest out;
    out.Method = MethodName(request.method());
    out.Path = request.url().path(QUrl::FullyDecoded).toStdString();
    // emplace keeps the first value when a query name is repeated.
    for (const auto& [name, value] : request.query().queryItems(QUrl::FullyDecoded))
        out.Query.emplace(name.toStdString(), value.toStdString());
    // Names are lowered because THttpRequest::Header looks them up exactly as given. Of a repeated
    // header the last value stays.
    for (const auto& [name, value] : request.headers())
        out.Headers[name.toLower().toStdString()] = value.toStdString();
    out.Body = request.body().toStdString();
    out.Peer = request.remoteAddress().toString().toStdString();
    out.Secure = secure;
    return out;
}

// Only a reference to the API is kept, so it must outlive the server.
TClassroomHttpServer::TClassroomHttpServer(TClassroomApi& api, bool secure, QObject* parent)
    : QAbstractHttpServer(parent), Api_(api), Secure_(secure) {}

bool TClassroomHttpServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    const THttpAnswer answer = Api_.Handle(ToApiRequest(request, Secure_));
    QHttpServerResponder responder = makeResponder(request, socket);
    responder.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(answer.Status));
    responder.writeHeader("Content-Type", QByteArray::fromStdString(answer.ContentType));
    // The length counts bytes, not characters, so Cyrillic text in UTF-8 counts two for each
    // letter.
    responder.writeHeader("Content-Length", QByteArray::number(qsizetype(answer.Body.size())));
    for (const auto& [name, value] : answer.Headers)
        responder.writeHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    responder.writeBody(answer.Body.data(), qint64(answer.Body.size()));
    // True tells Qt that the request was dealt with, even when the answer is an error status;
    // false would send it on to missingHandler.
    return true;
}

void TClassroomHttpServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    makeResponder(request, socket).write(QHttpServerResponder::StatusCode::NotFound);
}
