#pragma once
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>
#include <memory>

#include "classroom/classroom_store.h"
#include "classroom/qt/sql_dialect.h"
#include "classroom/qt/store_location.h"
#include "classroom/qt/wal_checkpointer.h"

class QSqlQuery;

// The classroom's store over Qt SQL, the same statements on SQLite and
// PostgreSQL. After a failure (the database restarted, the disk full) the
// next call connects anew, so the server recovers by itself.
class TSqlStore : public IClassroomStore {
public:
    // Connects and upgrades the schema; throws TStoreFailure.
    explicit TSqlStore(const TStoreLocation& location);
    ~TSqlStore() override;

    std::optional<std::string> TeacherPasswordHash() override;
    void SetTeacherPasswordHash(const std::string& hash) override;
    TClassInfo CreateClass(const std::string& name, const std::string& codeHash) override;
    std::vector<TClassInfo> Classes() override;
    std::optional<TClassInfo> ClassById(std::int64_t id) override;
    std::optional<TClassInfo> ClassByCodeHash(const std::string& codeHash) override;
    TLearnerInfo AddLearner(std::int64_t classId, const std::string& name, const std::string& tokenHash) override;
    std::optional<TLearnerInfo> LearnerByTokenHash(const std::string& tokenHash) override;
    std::vector<TLearnerInfo> Learners(std::int64_t classId) override;
    bool StoreVerdicts(const TLearnerInfo& learner, const std::vector<TVerdictRecord>& verdicts) override;
    std::vector<TCodeTally> CodeTallies(std::int64_t classId, const TDayRange& days) override;
    std::vector<TWrongAnswerTally> WrongAnswers(std::int64_t classId, const TDayRange& days) override;
    std::vector<TExamVerdict> ExamVerdicts(std::int64_t classId) override;
    void ForEachVerdict(std::int64_t classId, const std::function<void(const TStoredVerdict&)>& visit) override;

private:
    TStoreLocation Location_;
    TSqlDialect Dialect_;
    QString Connection_;
    bool Broken_ = false;
    std::unique_ptr<TWalCheckpointer> Checkpointer_;

    QSqlDatabase& Db();
    QSqlDatabase Database_;
    // Runs statement with values bound in order; marks the store broken and
    // throws on failure.
    QSqlQuery Run(const QString& statement, const QVariantList& values = {});
    template <class F>
    auto InTransaction(F&& work);
    std::vector<std::string> InsertVerdicts(const TLearnerInfo& learner, const std::vector<const TVerdictRecord*>& fresh);
    bool AnyForeign(const TLearnerInfo& learner, const std::vector<const TVerdictRecord*>& known);
    void CountVerdicts(const TLearnerInfo& learner, const std::vector<const TVerdictRecord*>& added);
};
