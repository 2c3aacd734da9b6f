#pragma once
#include <QAbstractHttpServer>

#include "classroom/classroom_api.h"

// The classroom's routes on Qt HttpServer: each request goes whole to the
// API, which answers it on the spot (a post is stored when it answers).
class TClassroomHttpServer : public QAbstractHttpServer {
public:
    TClassroomHttpServer(TClassroomApi& api, bool secure, QObject* parent = nullptr);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    TClassroomApi& Api_;
    bool Secure_;
};

// The request as the API takes it.
THttpRequest ToApiRequest(const QHttpServerRequest& request, bool secure);
