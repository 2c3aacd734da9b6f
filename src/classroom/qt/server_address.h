#pragma once
#include <QString>
#include <QUrl>

class QNetworkReply;
class QNetworkRequest;

// The classroom server as the learner types it: an address with an optional
// port ("192.168.1.10", "192.168.1.10:9876", "teacher-pc"); the server's
// own port when none is given.
inline constexpr int kClassroomPort = 9876;
QUrl ServerUrl(const QString& address, const QString& path);

// A JSON post to the server; the answer must come within the timeout.
QNetworkRequest JsonRequest(const QUrl& url, const QString& token = {});

// The server's own message of a refused request ("error"), or empty.
QString ServerError(QNetworkReply& reply);
