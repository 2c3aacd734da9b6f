// A store of the first schema version, with a class's verdicts, upgraded
// in place when the server starts: the results count what it held.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUrl>
#include <QUrlQuery>

#include "classroom/qt/sql_schema.h"
#include "classroom/secrets.h"
#include "server_fixture.h"

// Fills the store by SQL before any server runs, so the test leaves StartServer until the old data
// is in place.
class TSchemaUpgradeTest : public TClassroomServerTest {};

TEST_P(TSchemaUpgradeTest, FirstVersionUpgradesInPlace) {
    QString error;
    // The location comes from the same URL the server is launched with, so both open one database.
    const auto location = TStoreLocation::Parse(QString::fromStdString(Store_.Url), error);
    ASSERT_TRUE(location) << error.toStdString();
    // Only the hash of this token goes into the learners row; the token itself is sent later as
    // the learner's bearer token.
    const std::string token(64, 'b');
    {
        const TSqlDialect dialect(location->Engine);
        // The connection and its query live in this inner block because removeDatabase must not
        // run while a QSqlDatabase or QSqlQuery still uses the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(dialect.DriverName(), "first-version");
        ASSERT_TRUE(dialect.Open(db, *location, error)) << error.toStdString();
        // The last argument stops the schema at version 1, which the SchemaVersion check below
        // confirms.
        UpgradeSchema(db, dialect, 1);
        QSqlQuery q(db);
        // The rows refer to class 1 and learner 1, the first ids a fresh database gives out. Of
        // the three verdicts one is right, and two share the wrong answer "4".
        const QString statements[] = {
            "INSERT INTO classes (name, code_hash) VALUES ('10А', 'c')",
            QString("INSERT INTO learners (class_id, name, token_hash) VALUES (1, 'Анна', '%1')")
                .arg(QString::fromStdString(SecretHash(token))),
            "INSERT INTO verdicts (id, learner_id, edition, code, grammar, kind, is_right, answer, expected, seconds,"
            " points, mode, exam_id, at) VALUES"
            " ('o1', 1, 'math', 'B01', 'g', 0, 1, '5', '5', 10, 0, 'training', '', '2027-01-02T08:00:00Z'),"
            " ('o2', 1, 'math', 'B01', 'g', 0, 0, '4', '5', 10, 0, 'training', '', '2027-01-02T08:01:00Z'),"
            " ('o3', 1, 'math', 'B01', 'g', 0, 0, '4', '5', 10, 0, 'training', '', '2027-01-03T08:00:00Z')",
        };
        for (const auto& s : statements)
            ASSERT_TRUE(q.exec(s)) << s.toStdString();
        EXPECT_EQ(SchemaVersion(db), 1);
        db.close();
    }
    QSqlDatabase::removeDatabase("first-version");

    StartServer();
    // A post after the upgrade counts with what the old store held; its
    // old ids stay known.
    THttpClient learner(Server_->Port());
    // "o3" is already stored, so this repeat must change nothing, while "n1" is new and right.
    // Three old tries and one new make 4, with 2 right. The repeat carries the default answer "1",
    // which therefore must not show up among the wrong answers.
    ASSERT_EQ(learner.PostJson("/api/verdicts", VerdictsBody({{"o3"}, {"n1", "B01", true, "5", "2027-01-03T09:00:00Z"}}), token).Status, 200);
    EXPECT_EQ(Teacher().Send("GET", "/api/classes/1/results").Body,
              R"({"learners":[{"id":1,"name":"Анна","codes":[{"code":"B01","tries":4,"right":2,"last":"2027-01-03T09:00:00Z"}]}],)"
              R"("codes":[{"code":"B01","tries":4,"right":2,"wrong_answers":[{"answer":"4","count":2}]}]})");
}

INSTANTIATE_TEST_SUITE_P(Engines, TSchemaUpgradeTest, testing::Values("sqlite", "postgresql"), EngineName);
