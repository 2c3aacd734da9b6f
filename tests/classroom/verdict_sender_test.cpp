/*
 * Drives the learner's side of the classroom link against a fake server inside the same process.
 * Joining is checked row by row; the other tests put verdicts into a TClassroomLink over a
 * temporary folder, change the server's behaviour or the settings, and wait for the outbox to
 * reach the expected state. Client and server share one event loop, so results are awaited with
 * the QTRY macros, which keep that loop running.
 */
#include "fake_class_server.h"

#include "classroom/qt/classroom_link.h"
#include "classroom/qt/join_request.h"
#include "platform/text.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Each call takes a new id, so calling it twice with one n gives two different verdicts. The code
// keeps only the last digit of n: 12 gives "B02". The answer is put through Cp, which lets a test
// see whether it reaches the server as UTF-8.
TClassVerdict Verdict(int n) {
    TClassVerdict v;
    v.Id = NewVerdictId();
    v.Edition = "math";
    v.Code = "B0" + std::to_string(n % 10);
    v.Right = n % 2 == 0;
    v.Answer = platform::Cp("ответ ") + std::to_string(n);
    v.Mode = kTrainingMode;
    v.At = VerdictTime();
    return v;
}

TClassroomSettings Joined(const QString& server) {
    return {server, QString::fromUtf8("Аня"), QStringLiteral("K7Q2"), QStringLiteral("learner-token"), QString::fromUtf8("10А")};
}

// A port nothing listens on.
QString AbsentServer() {
    // The kernel picks a free port, and the probe gives it up when it is destroyed on return, so a
    // connection there is refused.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return QStringLiteral("127.0.0.1:%1").arg(probe.serverPort());
}

} // namespace

// Qt Test runs each private slot as a test of its own; the slot ending in _data only fills the
// table for its namesake.
class TVerdictSenderTest : public QObject {
    Q_OBJECT
private slots:
    void JoiningAnswersEachCase_data();
    void JoiningAnswersEachCase();
    void AnOfflineSpellLosesNothing();
    void ARetriedPostIsStoredOnce();
    void ARestartSendsWhatWaits();
    void ARefusedVerdictIsSetAsideAndTheRestGoes();
    void ARefusedTokenKeepsTheVerdicts();
    void NoClassTakesNothing();
};

void TVerdictSenderTest::JoiningAnswersEachCase_data() {
    QTest::addColumn<bool>("reachable");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("said"); // a part of the message; empty when joined
    QTest::newRow("joined") << true << "K7Q2" << QString::fromUtf8("Аня") << QString();
    QTest::newRow("wrong code") << true << "ZZZZ" << QString::fromUtf8("Аня") << QString::fromUtf8("Класс с кодом «ZZZZ» не найден");
    QTest::newRow("refused name") << true << "K7Q2" << "" << QString::fromUtf8("не принял подключение:\nИмя ученика не принято");
    QTest::newRow("no server") << false << "K7Q2" << QString::fromUtf8("Аня") << QString::fromUtf8("Нет связи с сервером");
}

void TVerdictSenderTest::JoiningAnswersEachCase() {
    QFETCH(bool, reachable);
    QFETCH(QString, code);
    QFETCH(QString, name);
    QFETCH(QString, said);
    TFakeClassServer server;
    TJoinRequest join;
    QSignalSpy joined(&join, &TJoinRequest::Joined);
    QSignalSpy failed(&join, &TJoinRequest::Failed);
    // The signal spies are attached before this call, so not even an immediate answer is missed.
    join.Start(reachable ? server.Address() : AbsentServer(), code, name);
    QTRY_VERIFY(!join.Running());
    if (said.isEmpty()) {
        QCOMPARE(joined.size(), 1);
        QCOMPARE(joined[0][0].toString(), QStringLiteral("learner-token"));
        QCOMPARE(joined[0][1].toString(), QString::fromUtf8("10А"));
        return;
    }
    QCOMPARE(failed.size(), 1);
    QVERIFY2(failed[0][0].toString().contains(said), qPrintable(failed[0][0].toString()));
}

// The server away: the verdicts wait in the file; back: each is stored once
// and the outbox is empty.
void TVerdictSenderTest::AnOfflineSpellLosesNothing() {
    QTemporaryDir folder;
    TFakeClassServer server;
    // Away before the link is configured, so no verdict can slip through before the offline state
    // is checked.
    server.GoAway();
    TClassroomLink link(folder.path());
    // Short pauses let several retries fit into the few seconds a QTRY macro waits.
    link.Sender().SetPauses(20, 200);
    link.Configure(Joined(server.Address()));
    for (int n = 0; n < 5; ++n) QVERIFY(link.Add(Verdict(n)));
    QTRY_COMPARE(link.StatusText(), QString::fromUtf8("Нет связи с сервером: ждут отправки 5"));
    // A second store over the same folder sees only what was really written to disk, not what the
    // link holds in memory.
    TOutboxStore onDisk(folder.path());
    // The empty result here does not mean an empty outbox: the next line finds 5 verdicts in it.
    QVERIFY(onDisk.Load().isEmpty());
    QCOMPARE(onDisk.Size(), 5u);

    server.ComeBack();
    QTRY_COMPARE(link.StatusText(), QString::fromUtf8("Класс 10А: отправлено"));
    QCOMPARE(server.Stored.size(), 5);
    // Equal to the number stored, so nothing was sent twice once the server was back.
    QCOMPARE(server.Received, 5);
    QVERIFY(onDisk.Load().isEmpty());
    QCOMPARE(onDisk.Size(), 0u);
    // The answer arrives in UTF-8 as the learner typed it.
    QStringList answers;
    for (const QJsonObject& verdict : server.Verdicts) answers << verdict.value(QStringLiteral("answer")).toString();
    QVERIFY(answers.contains(QString::fromUtf8("ответ 3")));
}

// A post stored but not acknowledged is posted again; the server counts it once.
void TVerdictSenderTest::ARetriedPostIsStoredOnce() {
    QTemporaryDir folder;
    TFakeClassServer server;
    server.SetMood(TFakeClassServer::TMood::StoringButFailing);
    TClassroomLink link(folder.path());
    link.Sender().SetPauses(20, 200);
    link.Configure(Joined(server.Address()));
    for (int n = 0; n < 3; ++n) link.Add(Verdict(n));
    // Three verdicts sent once each make 3, so a count of 6 proves that posts were repeated before
    // the server recovers.
    QTRY_VERIFY(server.Received >= 6);
    server.SetMood(TFakeClassServer::TMood::Working);
    QTRY_COMPARE(link.Waiting(), 0u);
    QCOMPARE(server.Stored.size(), 3);
}

// More than a batch waits from an earlier run; starting sends all of it.
void TVerdictSenderTest::ARestartSendsWhatWaits() {
    QTemporaryDir folder;
    TFakeClassServer server;
    // Two full batches and 7 more, so one post, or even two, cannot empty the outbox.
    const int count = TVerdictSender::kBatch * 2 + 7;
    {
        // The inner block destroys the first link before the second opens the same folder; only
        // the file carries the verdicts over.
        TClassroomLink earlier(folder.path());
        earlier.Configure(Joined(AbsentServer()));
        for (int n = 0; n < count; ++n) earlier.Add(Verdict(n));
    }
    TClassroomLink link(folder.path());
    link.Configure(Joined(server.Address()));
    QTRY_COMPARE(link.Waiting(), 0u);
    QCOMPARE(server.Stored.size(), count);
}

// The server refuses a post whole for one verdict: that one is kept aside,
// the others are stored.
void TVerdictSenderTest::ARefusedVerdictIsSetAsideAndTheRestGoes() {
    QTemporaryDir folder;
    TFakeClassServer server;
    TClassroomLink link(folder.path());
    // With no server to reach, all five verdicts pile up first and are then posted together, the
    // bad one among good ones.
    link.Configure(Joined(AbsentServer()));
    for (int n = 0; n < 5; ++n) {
        TClassVerdict verdict = Verdict(n);
        if (n == 2) verdict.Answer = "refused";
        link.Add(verdict);
    }
    link.Configure(Joined(server.Address()));
    // The refused verdict leaves the outbox too; otherwise it would hold up the queue for good.
    QTRY_COMPARE(link.Waiting(), 0u);
    QCOMPARE(server.Stored.size(), 4);
    QFile refused(TOutboxStore(folder.path()).RefusedPath());
    QVERIFY(refused.open(QIODevice::ReadOnly));
    // The tabs on both sides match a whole field, and a count of 1 shows that the verdict was set
    // aside once.
    QCOMPARE(refused.readAll().count("\trefused\t"), 1);
}

void TVerdictSenderTest::ARefusedTokenKeepsTheVerdicts() {
    QTemporaryDir folder;
    TFakeClassServer server;
    TClassroomLink link(folder.path());
    TClassroomSettings settings = Joined(server.Address());
    // Everything but the token is as after a real join, so the refusal can come from the token
    // alone.
    settings.Token = QStringLiteral("someone-else");
    link.Configure(settings);
    link.Add(Verdict(1));
    QTRY_VERIFY(link.Sender().TokenRefused());
    QCOMPARE(link.StatusText(), QString::fromUtf8("Класс 10А: подключитесь заново в настройке, ждут отправки 1"));
    QCOMPARE(link.Waiting(), 1u);
    // Joined again: the verdict goes.
    link.Configure(Joined(server.Address()));
    // The same link goes on after new settings; the verdict it kept is sent without being added
    // again.
    QTRY_COMPARE(link.Waiting(), 0u);
    QCOMPARE(server.Stored.size(), 1);
}

// An empty address is today's trainer: no file, no status.
void TVerdictSenderTest::NoClassTakesNothing() {
    QTemporaryDir folder;
    TClassroomLink link(folder.path());
    // Name, class and token are filled in; the empty address alone turns the link off.
    TClassroomSettings settings = Joined({});
    link.Configure(settings);
    // Add reports success although nothing is kept, so a trainer outside a class sees no error.
    QVERIFY(link.Add(Verdict(1)));
    QCOMPARE(link.Waiting(), 0u);
    QVERIFY(link.StatusText().isEmpty());
    QVERIFY(!QFile::exists(TOutboxStore(folder.path()).Path()));
}

// An event loop without a GUI is enough here. The moc file is included below because the Q_OBJECT
// class is defined in this source file.
QTEST_GUILESS_MAIN(TVerdictSenderTest)
#include "verdict_sender_test.moc"
