/*
 * Keeps classes, learners and verdicts in SQL over one connection that is made anew after a
 * failure. Statements go through Run, which gets the connection from Db; writing methods wrap
 * theirs in InTransaction, so a change is stored whole or not at all. Verdicts are kept as rows
 * and also summed into code_days and wrong_answers in the same transaction. CodeTallies and
 * WrongAnswers read those sums, ExamVerdicts and ForEachVerdict the rows.
 */
#include "classroom/qt/sql_store.h"

#include <QAtomicInt>
#include <QSqlError>
#include <QSqlQuery>
#include <map>
#include <set>
#include <tuple>

#include "classroom/qt/sql_schema.h"

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }
std::string S(const QVariant& value) { return value.toString().toStdString(); }

// Rows per multi-row insert: within SQLite's and PostgreSQL's bound limits.
constexpr std::size_t kRowsPerInsert = 500;

// Two rows of three columns give "(?,?,?),(?,?,?)". Neither number may be 0, as an empty VALUES
// list is not valid SQL.
QString Placeholders(std::size_t rows, int columns) {
    QString one = QStringLiteral("(") + QStringLiteral("?,").repeated(columns - 1) + QStringLiteral("?)");
    QStringList all;
    for (std::size_t i = 0; i < rows; ++i)
        all << one;
    return all.join(QLatin1Char(','));
}

// The day rows of the range; without one, the rows of all days (day "").
QString DayFilter(const TDayRange& days, QVariantList& values) {
    if (days.From.empty() && days.To.empty())
        return QStringLiteral(" AND day = ''");
    // The day "" row already sums all days: added to the day rows, it would count each try twice.
    // Both ends of the range are inclusive, and an empty one leaves that side open.
    QString filter = QStringLiteral(" AND day <> ''");
    if (!days.From.empty()) {
        filter += QStringLiteral(" AND day >= ?");
        values << Q(days.From);
    }
    if (!days.To.empty()) {
        filter += QStringLiteral(" AND day <= ?");
        values << Q(days.To);
    }
    return filter;
}

// VerdictAt reads these by position, so the two must change together; the query has to call the
// table v.
const char* const kVerdictColumns =
    "v.id, v.edition, v.code, v.grammar, v.kind, v.is_right, v.answer, v.expected, v.seconds, v.points, v.mode,"
    " v.exam_id, v.at";

// A verdict read from the columns above, starting at column from.
TVerdictRecord VerdictAt(const QSqlQuery& q, int from) {
    TVerdictRecord v;
    v.Id = S(q.value(from));
    v.Edition = S(q.value(from + 1));
    v.Code = S(q.value(from + 2));
    v.Grammar = S(q.value(from + 3));
    v.Kind = q.value(from + 4).toInt();
    v.Right = q.value(from + 5).toInt() != 0;
    v.Answer = S(q.value(from + 6));
    v.Expected = S(q.value(from + 7));
    v.Seconds = q.value(from + 8).toInt();
    v.Points = q.value(from + 9).toInt();
    v.Mode = S(q.value(from + 10));
    v.ExamId = S(q.value(from + 11));
    v.At = S(q.value(from + 12));
    return v;
}

}  // namespace

TSqlStore::TSqlStore(const TStoreLocation& location) : Location_(location), Dialect_(location.Engine) {
    static QAtomicInt stores;
    // Qt keeps connections in one list by name for the whole process, so each store needs a name
    // of its own. The counter has to be unique and nothing more, for which relaxed order is
    // enough.
    Connection_ = QStringLiteral("classroom-store-%1").arg(stores.fetchAndAddRelaxed(1));
    UpgradeSchema(Db(), Dialect_);
    if (location.Engine == TStoreLocation::EEngine::Sqlite)
        Checkpointer_ = std::make_unique<TWalCheckpointer>(location.Path);
}

TSqlStore::~TSqlStore() {
    // The checkpointer goes before the connection closes. Database_ is then emptied because
    // removeDatabase expects no handle still using the connection.
    Checkpointer_.reset();
    Database_.close();
    Database_ = QSqlDatabase();
    QSqlDatabase::removeDatabase(Connection_);
}

// Hands out the open connection, making it on first use and again after a failure. The broken one
// is removed here, not where it failed, because InTransaction still needs it for the rollback.
QSqlDatabase& TSqlStore::Db() {
    if (Broken_ && Database_.isValid()) {
        Database_.close();
        Database_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(Connection_);
    }
    if (!Database_.isValid() || !Database_.isOpen()) {
        Database_ = QSqlDatabase::addDatabase(Dialect_.DriverName(), Connection_);
        QString error;
        if (!Dialect_.Open(Database_, Location_, error)) {
            Broken_ = true;
            throw TStoreFailure("cannot open the store: " + error.toStdString());
        }
        Broken_ = false;
    }
    return Database_;
}

// Prepares and executes one statement, with values filling the "?" marks in order. The query comes
// back standing before its first row, so callers step with next(). A failure of either kind marks
// the connection broken, even a violated constraint, as causes are not told apart.
QSqlQuery TSqlStore::Run(const QString& statement, const QVariantList& values) {
    QSqlQuery q(Db());
    q.setForwardOnly(true);
    bool done = q.prepare(statement);
    if (done) {
        for (const auto& value : values)
            q.addBindValue(value);
        done = q.exec();
    }
    if (!done) {
        Broken_ = true;
        throw TStoreFailure(q.lastError().text().toStdString());
    }
    return q;
}

// Runs work between begin and commit and returns its result, so work has to return a value.
// Statements inside it reach the same connection through Run. Whatever is thrown rolls back and
// passes on to the caller.
template <class F>
auto TSqlStore::InTransaction(F&& work) {
    QSqlDatabase& db = Db();
    if (!db.transaction()) {
        Broken_ = true;
        throw TStoreFailure(db.lastError().text().toStdString());
    }
    try {
        auto result = work();
        if (!db.commit()) {
            Broken_ = true;
            throw TStoreFailure(db.lastError().text().toStdString());
        }
        if (Checkpointer_)
            Checkpointer_->Committed();
        return result;
    } catch (...) {
        // A throw that is no database error, such as TForeign in StoreVerdicts, leaves Broken_
        // unset and the connection in use.
        db.rollback();
        throw;
    }
}

std::optional<std::string> TSqlStore::TeacherPasswordHash() {
    QSqlQuery q = Run(QStringLiteral("SELECT password_hash FROM teacher WHERE id = 1"));
    if (!q.next())
        return std::nullopt;
    return S(q.value(0));
}

// Delete and insert are one transaction, so a failed insert keeps the old password. The row gets
// id 1, the one TeacherPasswordHash reads.
void TSqlStore::SetTeacherPasswordHash(const std::string& hash) {
    InTransaction([&] {
        Run(QStringLiteral("DELETE FROM teacher"));
        Run(QStringLiteral("INSERT INTO teacher (id, password_hash) VALUES (1, ?)"), {Q(hash)});
        return true;
    });
}

// RETURNING gives the new key from the insert itself. A code hash already in use breaks the
// schema's UNIQUE rule and throws TStoreFailure.
TClassInfo TSqlStore::CreateClass(const std::string& name, const std::string& codeHash) {
    return InTransaction([&] {
        QSqlQuery q = Run(QStringLiteral("INSERT INTO classes (name, code_hash) VALUES (?, ?) RETURNING id"),
                          {Q(name), Q(codeHash)});
        if (!q.next())
            throw TStoreFailure("no id for the new class");
        return TClassInfo{q.value(0).toLongLong(), name};
    });
}

std::vector<TClassInfo> TSqlStore::Classes() {
    QSqlQuery q = Run(QStringLiteral("SELECT id, name FROM classes ORDER BY id"));
    std::vector<TClassInfo> classes;
    while (q.next())
        classes.push_back({q.value(0).toLongLong(), S(q.value(1))});
    return classes;
}

std::optional<TClassInfo> TSqlStore::ClassById(std::int64_t id) {
    QSqlQuery q = Run(QStringLiteral("SELECT id, name FROM classes WHERE id = ?"), {qint64(id)});
    if (!q.next())
        return std::nullopt;
    return TClassInfo{q.value(0).toLongLong(), S(q.value(1))};
}

std::optional<TClassInfo> TSqlStore::ClassByCodeHash(const std::string& codeHash) {
    QSqlQuery q = Run(QStringLiteral("SELECT id, name FROM classes WHERE code_hash = ?"), {Q(codeHash)});
    if (!q.next())
        return std::nullopt;
    return TClassInfo{q.value(0).toLongLong(), S(q.value(1))};
}

// Names may repeat, since it is the token hash that is UNIQUE: joining twice under one name makes
// two learners.
TLearnerInfo TSqlStore::AddLearner(std::int64_t classId, const std::string& name, const std::string& tokenHash) {
    return InTransaction([&] {
        QSqlQuery q = Run(QStringLiteral("INSERT INTO learners (class_id, name, token_hash) VALUES (?, ?, ?) RETURNING id"),
                          {qint64(classId), Q(name), Q(tokenHash)});
        if (!q.next())
            throw TStoreFailure("no id for the new learner");
        return TLearnerInfo{q.value(0).toLongLong(), classId, name};
    });
}

std::optional<TLearnerInfo> TSqlStore::LearnerByTokenHash(const std::string& tokenHash) {
    QSqlQuery q = Run(QStringLiteral("SELECT id, class_id, name FROM learners WHERE token_hash = ?"), {Q(tokenHash)});
    if (!q.next())
        return std::nullopt;
    return TLearnerInfo{q.value(0).toLongLong(), q.value(1).toLongLong(), S(q.value(2))};
}

std::vector<TLearnerInfo> TSqlStore::Learners(std::int64_t classId) {
    QSqlQuery q = Run(QStringLiteral("SELECT id, class_id, name FROM learners WHERE class_id = ? ORDER BY id"),
                      {qint64(classId)});
    std::vector<TLearnerInfo> learners;
    while (q.next())
        learners.push_back({q.value(0).toLongLong(), q.value(1).toLongLong(), S(q.value(2))});
    return learners;
}

// Stores a learner's post so that it can be sent again: ids already stored are skipped and not
// counted anew. False means some id belongs to another learner, and then nothing of the post is
// kept.
bool TSqlStore::StoreVerdicts(const TLearnerInfo& learner, const std::vector<TVerdictRecord>& verdicts) {
    // Within one post the first verdict of an id wins. The pointers lead into verdicts, which
    // outlives them.
    std::vector<const TVerdictRecord*> unique;
    std::set<std::string> seen;
    for (const auto& v : verdicts)
        if (seen.insert(v.Id).second)
            unique.push_back(&v);
    if (unique.empty())
        return true;
    // Thrown to leave InTransaction, because a plain return would commit; a type of its own keeps
    // it apart from store failures.
    struct TForeign {};
    try {
        return InTransaction([&] {
        std::set<std::string> inserted;
        // 1200 verdicts go as 500, 500 and 200; a full chunk binds 500 x 14 = 7000 values.
        for (std::size_t from = 0; from < unique.size(); from += kRowsPerInsert) {
            const std::vector<const TVerdictRecord*> chunk(
                unique.begin() + from, unique.begin() + std::min(unique.size(), from + kRowsPerInsert));
            for (auto& id : InsertVerdicts(learner, chunk))
                inserted.insert(std::move(id));
        }
        std::vector<const TVerdictRecord*> added;
        std::vector<const TVerdictRecord*> known;
        for (const auto* v : unique)
            (inserted.count(v->Id) ? added : known).push_back(v);
        // An id not inserted was there before: from this learner's earlier post, which is fine, or
        // from another learner, which undoes the chunks inserted above.
        if (!known.empty() && AnyForeign(learner, known))
            throw TForeign{};
        // Counts just the rows really inserted, or a repeated post would raise the sums again.
        CountVerdicts(learner, added);
        return true;
        });
    } catch (const TForeign&) {
        return false;
    }
}

// Returns the ids that were new. fresh must not be empty, and each row binds 14 values in the
// order of the column list.
std::vector<std::string> TSqlStore::InsertVerdicts(const TLearnerInfo& learner,
                                                   const std::vector<const TVerdictRecord*>& fresh) {
    QVariantList values;
    for (const auto* v : fresh)
        values << Q(v->Id) << qint64(learner.Id) << Q(v->Edition) << Q(v->Code) << Q(v->Grammar) << v->Kind
               << int(v->Right) << Q(v->Answer) << Q(v->Expected) << v->Seconds << v->Points << Q(v->Mode)
               << Q(v->ExamId) << Q(v->At);
    // Only the rows inserted come back: a known id is skipped by the key.
    QSqlQuery q = Run(QStringLiteral("INSERT INTO verdicts (id, learner_id, edition, code, grammar, kind, is_right,"
                                     " answer, expected, seconds, points, mode, exam_id, at) VALUES ") +
                          Placeholders(fresh.size(), 14) + QStringLiteral(" ON CONFLICT (id) DO NOTHING RETURNING id"),
                      values);
    std::vector<std::string> inserted;
    while (q.next())
        inserted.push_back(S(q.value(0)));
    return inserted;
}

// known must not be empty: three ids give "?,?,?", two repeated marks and the last. The learner's
// id is bound first, for the "<>".
bool TSqlStore::AnyForeign(const TLearnerInfo& learner, const std::vector<const TVerdictRecord*>& known) {
    QVariantList values{qint64(learner.Id)};
    for (const auto* v : known)
        values << Q(v->Id);
    QSqlQuery q = Run(QStringLiteral("SELECT COUNT(*) FROM verdicts WHERE learner_id <> ? AND id IN (") +
                          QStringLiteral("?,").repeated(int(known.size()) - 1) + QStringLiteral("?)"),
                      values);
    return q.next() && q.value(0).toLongLong() > 0;
}

// The counters the results read, grouped first so that each key is
// written once per post: one row per day, and one for all days (day "")
// that the results without a range read.
void TSqlStore::CountVerdicts(const TLearnerInfo& learner, const std::vector<const TVerdictRecord*>& added) {
    struct TDay {
        std::int64_t Tries = 0, Rights = 0;
        std::string Last;
    };
    // Keyed by code and day. PostgreSQL refuses an upsert that meets one key twice in a statement,
    // so the sums have to be complete before the insert.
    std::map<std::pair<std::string, std::string>, TDay> days;
    std::map<std::tuple<std::string, std::string, std::string>, std::int64_t> wrong;
    for (const auto* v : added) {
        // A verdict counts under its day, the first 10 characters of At as in the schema's
        // substr(at, 1, 10), and under "". Two tries of a code on one day, one of them right, give
        // both rows tries 2 and rights 1.
        for (const std::string& day : {v->At.substr(0, 10), std::string()}) {
            auto& d = days[{v->Code, day}];
            ++d.Tries;
            d.Rights += v->Right;
            // Compared as text, so At has to sort in time order for this to be the latest.
            d.Last = std::max(d.Last, v->At);
            if (!v->Right)
                ++wrong[{v->Code, day, v->Answer}];
        }
    }
    if (!days.empty()) {
        QVariantList values;
        for (const auto& [key, d] : days)
            values << qint64(learner.Id) << Q(key.first) << Q(key.second) << qint64(d.Tries) << qint64(d.Rights)
                   << Q(d.Last);
        // New keys are inserted and known ones added to: a stored 5 tries with 3 right plus a post
        // of 2 with 1 right becomes 7 and 4. last_at never moves back.
        Run(QStringLiteral("INSERT INTO code_days (learner_id, code, day, tries, rights, last_at) VALUES ") +
                Placeholders(days.size(), 6) +
                QStringLiteral(" ON CONFLICT (learner_id, code, day) DO UPDATE SET"
                               " tries = code_days.tries + excluded.tries, rights = code_days.rights + excluded.rights,"
                               " last_at = CASE WHEN excluded.last_at > code_days.last_at"
                               " THEN excluded.last_at ELSE code_days.last_at END"),
            values);
    }
    if (!wrong.empty()) {
        // Kept for the class as a whole, hence ClassId in place of the learner's id.
        QVariantList values;
        for (const auto& [key, count] : wrong)
            values << qint64(learner.ClassId) << Q(std::get<0>(key)) << Q(std::get<1>(key)) << Q(std::get<2>(key))
                   << qint64(count);
        Run(QStringLiteral("INSERT INTO wrong_answers (class_id, code, day, answer, count) VALUES ") +
                Placeholders(wrong.size(), 5) +
                QStringLiteral(" ON CONFLICT (class_id, code, day, answer) DO UPDATE SET"
                               " count = wrong_answers.count + excluded.count"),
            values);
    }
}

// One tally for each learner and code with tries in the range. Without a range SUM meets the
// single day "" row; with one it adds up the day rows.
std::vector<TCodeTally> TSqlStore::CodeTallies(std::int64_t classId, const TDayRange& days) {
    QVariantList values{qint64(classId)};
    // The class id is bound before the days, as its mark comes first in the statement.
    const QString filter = DayFilter(days, values);
    QSqlQuery q = Run(QStringLiteral("SELECT learner_id, code, SUM(tries), SUM(rights), MAX(last_at) FROM code_days"
                                     " WHERE learner_id IN (SELECT id FROM learners WHERE class_id = ?)") +
                          filter + QStringLiteral(" GROUP BY learner_id, code"),
                      values);
    std::vector<TCodeTally> tallies;
    while (q.next())
        tallies.push_back({q.value(0).toLongLong(), S(q.value(1)), q.value(2).toLongLong(), q.value(3).toLongLong(),
                           S(q.value(4))});
    return tallies;
}

std::vector<TWrongAnswerTally> TSqlStore::WrongAnswers(std::int64_t classId, const TDayRange& days) {
    QVariantList values{qint64(classId)};
    const QString filter = DayFilter(days, values);
    QSqlQuery q = Run(QStringLiteral("SELECT code, answer, SUM(count) FROM wrong_answers WHERE class_id = ?") + filter +
                          QStringLiteral(" GROUP BY code, answer"),
                      values);
    std::vector<TWrongAnswerTally> wrong;
    while (q.next())
        wrong.push_back({S(q.value(0)), S(q.value(1)), q.value(2).toLongLong()});
    return wrong;
}

// An empty exam_id marks a verdict outside an exam. Columns 0 and 1 are the learner's, so
// VerdictAt starts at 2.
std::vector<TExamVerdict> TSqlStore::ExamVerdicts(std::int64_t classId) {
    QSqlQuery q = Run(QStringLiteral("SELECT l.id, l.name, ") + QLatin1String(kVerdictColumns) +
                          QStringLiteral(" FROM verdicts v JOIN learners l ON l.id = v.learner_id"
                                         " WHERE l.class_id = ? AND v.exam_id <> '' ORDER BY v.seq"),
                      {qint64(classId)});
    std::vector<TExamVerdict> verdicts;
    while (q.next())
        verdicts.push_back({q.value(0).toLongLong(), S(q.value(1)), VerdictAt(q, 2)});
    return verdicts;
}

// Hands over one verdict at a time instead of gathering them in a vector. The query is still open
// while visit runs, so visit should not call back into this store, which has the one connection.
void TSqlStore::ForEachVerdict(std::int64_t classId, const std::function<void(const TStoredVerdict&)>& visit) {
    QSqlQuery q = Run(QStringLiteral("SELECT l.name, ") + QLatin1String(kVerdictColumns) +
                          QStringLiteral(" FROM verdicts v JOIN learners l ON l.id = v.learner_id"
                                         " WHERE l.class_id = ? ORDER BY v.seq"),
                      {qint64(classId)});
    while (q.next())
        visit({S(q.value(0)), VerdictAt(q, 1)});
}
