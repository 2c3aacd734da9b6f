/*
 * Brings a store's tables from the version it records to the one asked for. UpgradeSchema learns
 * from SchemaVersion where the store stands and runs the missing steps of kSteps in order, each
 * statement put into the engine's words by the dialect. A step commits together with its version
 * number, so an interrupted upgrade goes on later from the step that did not finish.
 */
#include "classroom/qt/sql_schema.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <vector>

#include "classroom/classroom_store.h"

namespace {

// Step N brings the schema from version N to N + 1. A step once shipped
// never changes: stores in schools were made by it.
const std::vector<std::vector<const char*>> kSteps = {
    {
        "CREATE TABLE teacher (id INTEGER PRIMARY KEY, password_hash TEXT NOT NULL)",
        "CREATE TABLE classes (id {id}, name TEXT NOT NULL, code_hash TEXT NOT NULL UNIQUE)",
        "CREATE TABLE learners (id {id}, class_id {big} NOT NULL REFERENCES classes(id), name TEXT NOT NULL,"
        " token_hash TEXT NOT NULL UNIQUE)",
        "CREATE INDEX learners_class ON learners(class_id)",
        "CREATE TABLE verdicts (seq {id}, id TEXT NOT NULL UNIQUE, learner_id {big} NOT NULL REFERENCES learners(id),"
        " edition TEXT NOT NULL, code TEXT NOT NULL, grammar TEXT NOT NULL, kind INTEGER NOT NULL,"
        " is_right INTEGER NOT NULL, answer TEXT NOT NULL, expected TEXT NOT NULL, seconds INTEGER NOT NULL,"
        " points INTEGER NOT NULL, mode TEXT NOT NULL, exam_id TEXT NOT NULL, at TEXT NOT NULL)",
        "CREATE INDEX verdicts_learner ON verdicts(learner_id, seq)",
    },
    {
        // Counters per learner, code and day (and day "" for all days), so
        // that a class's results read thousands of rows, not millions of
        // verdicts.
        "CREATE TABLE code_days (learner_id {big} NOT NULL REFERENCES learners(id), code TEXT NOT NULL,"
        " day TEXT NOT NULL, tries {big} NOT NULL, rights {big} NOT NULL, last_at TEXT NOT NULL,"
        " PRIMARY KEY (learner_id, code, day))",
        "CREATE TABLE wrong_answers (class_id {big} NOT NULL REFERENCES classes(id), code TEXT NOT NULL,"
        " day TEXT NOT NULL, answer TEXT NOT NULL, count {big} NOT NULL, PRIMARY KEY (class_id, code, day, answer))",
        "INSERT INTO code_days (learner_id, code, day, tries, rights, last_at)"
        " SELECT learner_id, code, substr(at, 1, 10), COUNT(*), SUM(is_right), MAX(at) FROM verdicts"
        " GROUP BY learner_id, code, substr(at, 1, 10)",
        "INSERT INTO code_days (learner_id, code, day, tries, rights, last_at)"
        " SELECT learner_id, code, '', COUNT(*), SUM(is_right), MAX(at) FROM verdicts GROUP BY learner_id, code",
        "INSERT INTO wrong_answers (class_id, code, day, answer, count)"
        " SELECT l.class_id, v.code, substr(v.at, 1, 10), v.answer, COUNT(*) FROM verdicts v"
        " JOIN learners l ON l.id = v.learner_id WHERE v.is_right = 0"
        " GROUP BY l.class_id, v.code, substr(v.at, 1, 10), v.answer",
        "INSERT INTO wrong_answers (class_id, code, day, answer, count)"
        " SELECT l.class_id, v.code, '', v.answer, COUNT(*) FROM verdicts v"
        " JOIN learners l ON l.id = v.learner_id WHERE v.is_right = 0 GROUP BY l.class_id, v.code, v.answer",
        "CREATE INDEX verdicts_exam ON verdicts(exam_id, learner_id)",
    },
};

// Turns a failed statement into an exception, which UpgradeSchema needs to roll the step back.
void Run(QSqlQuery& q, const QString& statement) {
    if (!q.exec(statement))
        throw TStoreFailure(q.lastError().text().toStdString());
}

}  // namespace

// A store without the schema_version table counts as version 0. The table list is asked first,
// because selecting from a missing table would throw.
int SchemaVersion(QSqlDatabase& db) {
    if (!db.tables().contains(QStringLiteral("schema_version")))
        return 0;
    QSqlQuery q(db);
    Run(q, QStringLiteral("SELECT version FROM schema_version"));
    return q.next() ? q.value(0).toInt() : 0;
}

// A new store runs step 0 to reach version 1 and step 1 to reach 2; a store at 1 runs the second
// alone, which also fills the counters from the verdicts it holds. A store at version or beyond is
// left as it is. version may be at most the number of entries in kSteps, which current indexes.
void UpgradeSchema(QSqlDatabase& db, const TSqlDialect& dialect, int version) {
    for (int current = SchemaVersion(db); current < version; ++current) {
        if (!db.transaction())
            throw TStoreFailure(db.lastError().text().toStdString());
        try {
            QSqlQuery q(db);
            // Made in the same transaction as the first tables, so neither is left without the
            // other.
            if (current == 0)
                Run(q, QStringLiteral("CREATE TABLE schema_version (version INTEGER NOT NULL)"));
            for (const char* statement : kSteps[current])
                Run(q, dialect.Schema(QString::fromUtf8(statement)));
            // The first step inserts the single row and later ones update it: at current 1 it is
            // set to 2.
            Run(q, current == 0 ? QStringLiteral("INSERT INTO schema_version (version) VALUES (1)")
                                : QStringLiteral("UPDATE schema_version SET version = %1").arg(current + 1));
            if (!db.commit())
                throw TStoreFailure(db.lastError().text().toStdString());
        } catch (...) {
            // Takes back the step's tables and rows; steps committed earlier stay.
            db.rollback();
            throw;
        }
    }
}
