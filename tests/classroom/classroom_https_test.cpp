// With a certificate and key the server speaks only HTTPS, and the
// teacher's cookie is marked Secure.
#include <QCoreApplication>
#include <QSslSocket>
#include <cstdlib>
#include <fstream>

#include "server_fixture.h"

// Takes the store, password file and cleanup from the server fixture, but its test launches the
// server itself because StartServer passes no certificate options.
class TClassroomHttpsTest : public TClassroomServerTest {};

TEST_P(TClassroomHttpsTest, AnswersOverTlsWithASecureCookie) {
    const std::string cert = (Store_.Folder / "cert.pem").string();
    const std::string key = (Store_.Folder / "key.pem").string();
    // The self-signed pair goes into the test's own folder, so TearDown removes it with the store.
    // -nodes leaves the key without a passphrase, so nothing has to be typed.
    ASSERT_EQ(std::system(("openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=localhost -keyout " + key +
                           " -out " + cert + " >/dev/null 2>&1").c_str()),
              0);
    TServerProcess::TLaunch launch;
    launch.Database = Store_.Url;
    launch.PasswordFile = PasswordFile_;
    launch.Extra = {"--cert", cert, "--key", key};
    Server_ = std::make_unique<TServerProcess>(launch);
    ASSERT_TRUE(Server_->Start()) << Server_->ErrorOutput();

    // QCoreApplication keeps references to argc and argv, so these locals are declared first and
    // outlive it.
    int argc = 1;
    char name[] = "classroom_https_test";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    QSslSocket socket;
    socket.setPeerVerifyMode(QSslSocket::VerifyNone);  // the test's own certificate
    socket.connectToHostEncrypted(QStringLiteral("127.0.0.1"), quint16(Server_->Port()));
    ASSERT_TRUE(socket.waitForEncrypted(30000)) << socket.errorString().toStdString();
    const QByteArray body = QByteArrayLiteral("{\"password\":\"") + QByteArray("учитель-пароль") + "\"}";
    // size() counts bytes, as Content-Length must: the 14-letter password takes 27 bytes in UTF-8,
    // which makes the body 42 bytes long.
    socket.write("POST /api/login HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: " +
                 QByteArray::number(body.size()) + "\r\n\r\n" + body);
    QByteArray reply;
    // Reading stops once the empty JSON object follows the headers, or when no data comes for 30
    // seconds or the connection closes.
    while (!reply.contains("\r\n\r\n{}") && socket.waitForReadyRead(30000))
        reply += socket.readAll();
    EXPECT_TRUE(reply.startsWith("HTTP/1.1 200")) << reply.toStdString();
    EXPECT_TRUE(reply.contains("HttpOnly; SameSite=Strict; Max-Age=43200; Secure")) << reply.toStdString();

    // Plain HTTP gets no answer.
    THttpClient plain(Server_->Port());
    // THttpClient reports status 0 when it could not read a whole HTTP reply.
    EXPECT_EQ(plain.Send("GET", "/api/classes").Status, 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, TClassroomHttpsTest, testing::Values("sqlite"), EngineName);
