#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "classroom/class_verdict_record.h"

struct TClassInfo {
    std::int64_t Id = 0;
    std::string Name;
};

struct TLearnerInfo {
    std::int64_t Id = 0;
    std::int64_t ClassId = 0;
    std::string Name;
};

// Days, inclusive, "2027-01-03"; empty ends are open.
struct TDayRange {
    std::string From;
    std::string To;
};

// The tries of one learner on one code over a range of days.
struct TCodeTally {
    std::int64_t LearnerId = 0;
    std::string Code;
    std::int64_t Tries = 0;
    std::int64_t Right = 0;
    std::string Last;  // the time of the latest try
};

struct TWrongAnswerTally {
    std::string Code;
    std::string Answer;
    std::int64_t Count = 0;
};

// One verdict of an exam run, with the learner who sat it.
struct TExamVerdict {
    std::int64_t LearnerId = 0;
    std::string LearnerName;
    TVerdictRecord Verdict;
};

// The store failed (the database is away, the disk is full): nothing of the
// failed call was kept, and the request answers with a server error.
class TStoreFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the classroom keeps. Secrets come in already hashed.
class IClassroomStore {
public:
    virtual ~IClassroomStore() = default;

    virtual std::optional<std::string> TeacherPasswordHash() = 0;
    virtual void SetTeacherPasswordHash(const std::string& hash) = 0;

    virtual TClassInfo CreateClass(const std::string& name, const std::string& codeHash) = 0;
    virtual std::vector<TClassInfo> Classes() = 0;
    virtual std::optional<TClassInfo> ClassById(std::int64_t id) = 0;
    virtual std::optional<TClassInfo> ClassByCodeHash(const std::string& codeHash) = 0;

    virtual TLearnerInfo AddLearner(std::int64_t classId, const std::string& name, const std::string& tokenHash) = 0;
    virtual std::optional<TLearnerInfo> LearnerByTokenHash(const std::string& tokenHash) = 0;
    virtual std::vector<TLearnerInfo> Learners(std::int64_t classId) = 0;

    // Keeps verdicts in one transaction, durable when it returns; an id
    // already kept from this learner is skipped. False, keeping nothing,
    // when an id was kept from another learner.
    virtual bool StoreVerdicts(const TLearnerInfo& learner, const std::vector<TVerdictRecord>& verdicts) = 0;

    virtual std::vector<TCodeTally> CodeTallies(std::int64_t classId, const TDayRange& days) = 0;
    virtual std::vector<TWrongAnswerTally> WrongAnswers(std::int64_t classId, const TDayRange& days) = 0;
    virtual std::vector<TExamVerdict> ExamVerdicts(std::int64_t classId) = 0;
    // Every verdict of the class in the order it came, one call per verdict.
    virtual void ForEachVerdict(std::int64_t classId, const std::function<void(const TStoredVerdict&)>& visit) = 0;
};
