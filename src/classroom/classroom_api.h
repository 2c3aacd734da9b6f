#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "classroom/attempt_limiter.h"
#include "classroom/classroom_store.h"
#include "classroom/http_exchange.h"
#include "classroom/served_folder.h"
#include "classroom/teacher_sessions.h"

// A file of the teacher's page: its content type and bytes.
struct TPageFile {
    std::string ContentType;
    std::string Bytes;
};
using TPageSource = std::function<std::optional<TPageFile>(const std::string& path)>;

// The classroom's routes: every request to an answer, over the store, the
// served data trees and the page's files. Not thread-safe: one caller.
class TClassroomApi {
public:
    struct TOptions {
        std::map<std::string, TServedFolder> DataTrees;  // by the name in "/data/NAME/..."
        TPageSource Page;
        std::function<double()> Clock;  // seconds, monotonic
        std::function<void(const std::string&)> Log;  // never given a secret
    };

    TClassroomApi(IClassroomStore& store, TOptions options);

    THttpAnswer Handle(const THttpRequest& request);

private:
    IClassroomStore& Store_;
    TOptions Options_;
    TTeacherSessions Sessions_;
    TAttemptLimiter Logins_{5, 60};
    TAttemptLimiter Joins_{20, 60};
    std::map<std::string, TLearnerInfo> Learners_;  // by token hash; learners are never removed

    THttpAnswer Route(const THttpRequest& request);
    THttpAnswer RouteClass(const THttpRequest& request, const std::string& rest);
    THttpAnswer Join(const THttpRequest& request);
    THttpAnswer PostVerdicts(const THttpRequest& request);
    THttpAnswer Login(const THttpRequest& request);
    THttpAnswer Logout(const THttpRequest& request);
    THttpAnswer ListClasses();
    THttpAnswer CreateClass(const THttpRequest& request);
    THttpAnswer Results(const THttpRequest& request, std::int64_t classId);
    THttpAnswer Exams(std::int64_t classId);
    THttpAnswer ExportCsv(std::int64_t classId);
    THttpAnswer DataFile(const THttpRequest& request, const std::string& rest);
    THttpAnswer PageFile(const std::string& path);

    std::optional<TLearnerInfo> Learner(const THttpRequest& request);
    bool IsTeacher(const THttpRequest& request);
};
