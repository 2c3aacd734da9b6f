// The classroom server's request handling on arbitrary requests: the first
// line is "METHOD PATH[?QUERY]", the second picks who asks ("teacher",
// "learner" or anything for nobody), the rest is the body. Every request
// gets an answer with a status the server knows, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "classroom/classroom_api.h"
#include "classroom/json_value.h"
#include "classroom/secrets.h"

namespace {

// The store kept in memory, as small as the routes need.
class TMemoryStore : public IClassroomStore {
public:
    std::optional<std::string> Password;
    std::map<std::int64_t, std::pair<std::string, std::string>> ClassList;  // id: name, code hash
    std::map<std::string, TLearnerInfo> LearnerList;                        // by token hash
    // Keyed by verdict id, each with the learner who sent it.
    std::map<std::string, std::pair<std::int64_t, TVerdictRecord>> VerdictList;

    std::optional<std::string> TeacherPasswordHash() override { return Password; }
    void SetTeacherPasswordHash(const std::string& hash) override { Password = hash; }
    TClassInfo CreateClass(const std::string& name, const std::string& codeHash) override {
        // Ids count up from 1 and stay unique because nothing is ever taken out of ClassList.
        const std::int64_t id = std::int64_t(ClassList.size()) + 1;
        ClassList[id] = {name, codeHash};
        return {id, name};
    }
    std::vector<TClassInfo> Classes() override {
        std::vector<TClassInfo> out;
        for (const auto& [id, c] : ClassList)
            out.push_back({id, c.first});
        return out;
    }
    std::optional<TClassInfo> ClassById(std::int64_t id) override {
        const auto it = ClassList.find(id);
        return it == ClassList.end() ? std::nullopt : std::optional(TClassInfo{id, it->second.first});
    }
    std::optional<TClassInfo> ClassByCodeHash(const std::string& codeHash) override {
        for (const auto& [id, c] : ClassList)
            if (c.second == codeHash)
                return TClassInfo{id, c.first};
        return std::nullopt;
    }
    TLearnerInfo AddLearner(std::int64_t classId, const std::string& name, const std::string& tokenHash) override {
        const TLearnerInfo learner{std::int64_t(LearnerList.size()) + 1, classId, name};
        LearnerList[tokenHash] = learner;
        return learner;
    }
    std::optional<TLearnerInfo> LearnerByTokenHash(const std::string& tokenHash) override {
        const auto it = LearnerList.find(tokenHash);
        return it == LearnerList.end() ? std::nullopt : std::optional(it->second);
    }
    std::vector<TLearnerInfo> Learners(std::int64_t classId) override {
        std::vector<TLearnerInfo> out;
        for (const auto& [hash, l] : LearnerList)
            if (l.ClassId == classId)
                out.push_back(l);
        return out;
    }
    bool StoreVerdicts(const TLearnerInfo& learner, const std::vector<TVerdictRecord>& verdicts) override {
        // The whole batch is checked before anything is stored: one id held by another learner
        // refuses it all and leaves the store as it was. The learner's own ids pass, so a batch
        // can be sent again.
        for (const auto& v : verdicts) {
            const auto it = VerdictList.find(v.Id);
            if (it != VerdictList.end() && it->second.first != learner.Id)
                return false;
        }
        // The limit keeps memory bounded over a long run. It is tested once per batch, so the last
        // batch may go past it; after that new verdicts are dropped while the result is still
        // true. emplace leaves an id already present untouched, so a resent verdict is not counted
        // twice.
        if (VerdictList.size() < 100000)
            for (const auto& v : verdicts)
                VerdictList.emplace(v.Id, std::pair{learner.Id, v});
        return true;
    }
    // Class and day range are ignored: the tallies cover every stored verdict. Each learner and
    // code get one row, so two learners who tried the same code give two rows.
    std::vector<TCodeTally> CodeTallies(std::int64_t, const TDayRange&) override {
        std::map<std::pair<std::int64_t, std::string>, TCodeTally> tallies;
        for (const auto& [id, stored] : VerdictList) {
            auto& t = tallies[{stored.first, stored.second.Code}];
            t.LearnerId = stored.first;
            t.Code = stored.second.Code;
            ++t.Tries;
            t.Right += stored.second.Right;
            t.Last = std::max(t.Last, stored.second.At);
        }
        std::vector<TCodeTally> out;
        for (auto& [key, t] : tallies)
            out.push_back(t);
        return out;
    }
    std::vector<TWrongAnswerTally> WrongAnswers(std::int64_t, const TDayRange&) override {
        std::vector<TWrongAnswerTally> out;
        // Equal wrong answers are not merged: the same one given twice makes two rows of 1.
        for (const auto& [id, stored] : VerdictList)
            if (!stored.second.Right)
                out.push_back({stored.second.Code, stored.second.Answer, 1});
        return out;
    }
    std::vector<TExamVerdict> ExamVerdicts(std::int64_t) override {
        std::vector<TExamVerdict> out;
        for (const auto& [id, stored] : VerdictList)
            if (!stored.second.ExamId.empty())
                out.push_back({stored.first, "Ученик", stored.second});
        return out;
    }
    void ForEachVerdict(std::int64_t, const std::function<void(const TStoredVerdict&)>& visit) override {
        for (const auto& [id, stored] : VerdictList)
            visit({"Ученик", stored.second});
    }
};

// The server under test with a teacher and a learner signed in. Store has to be declared before
// Api, since members are built in that order and Api is given the store.
struct TWorld {
    TMemoryStore Store;
    TClassroomApi Api{Store, {}};
    std::string Cookie;
    std::string Token;

    TWorld() {
        // The hash goes straight into the store; the rest runs through Api.Handle, so the cookie
        // and token are ones the server issued itself. The order is fixed: login gives the cookie,
        // the cookie creates the class, and the class code lets the learner join.
        Store.Password = PasswordHash("fuzz-password");
        THttpRequest login{"POST", "/api/login", {}, {{"content-type", "application/json"}}, "{\"password\":\"fuzz-password\"}", "t"};
        const THttpAnswer answer = Api.Handle(login);
        // Only the part before the first semicolon is sent back in requests: "s=1; Path=/" leaves
        // "s=1".
        for (const auto& [name, value] : answer.Headers)
            if (name == "Set-Cookie")
                Cookie = value.substr(0, value.find(';'));
        const THttpRequest create{"POST", "/api/classes", {}, {{"content-type", "application/json"}, {"cookie", Cookie}},
                                  "{\"name\":\"10А\"}", "t"};
        const auto created = ParseJson(Api.Handle(create).Body);
        const THttpRequest join{"POST", "/api/join", {}, {{"content-type", "application/json"}},
                                "{\"class_code\":" + JsonQuoted(created->Find("code")->AsString()) + ",\"name\":\"Ира\"}", "l"};
        Token = ParseJson(Api.Handle(join).Body)->Find("token")->AsString();
    }
};

// Cuts the first line off the front of text and returns it without its newline: "a\nb" gives "a"
// and leaves "b". Without a newline the whole rest is the line, and a further call returns an
// empty string.
std::string Line(std::string_view& text) {
    const std::size_t end = text.find('\n');
    const std::string line(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    return line;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Built on the first input and kept for later ones, so what one request stores is seen by the
    // next and a failure may depend on earlier inputs.
    static TWorld world;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    THttpRequest request;
    const std::string first = Line(text);
    const std::string who = Line(text);
    request.Method = first.substr(0, first.find(' '));
    std::string target = first.find(' ') == std::string::npos ? "/" : first.substr(first.find(' ') + 1);
    const std::size_t question = target.find('?');
    if (question != std::string::npos) {
        std::string_view query = std::string_view(target).substr(question + 1);
        // "a=1&b" gives a the value 1 and b an empty one. A repeated name keeps its last value,
        // and nothing is percent-decoded. Each pass removes at least one character, so the loop
        // ends.
        while (!query.empty()) {
            const std::size_t amp = query.find('&');
            const std::string_view pair = query.substr(0, amp);
            const std::size_t eq = pair.find('=');
            request.Query[std::string(pair.substr(0, eq))] = eq == std::string_view::npos ? "" : std::string(pair.substr(eq + 1));
            query.remove_prefix(amp == std::string_view::npos ? query.size() : amp + 1);
        }
        // query is a view into target, so the cut has to wait until the loop is done with it.
        target.resize(question);
    }
    request.Path = target;
    request.Headers["content-type"] = "application/json";
    if (who == "teacher")
        request.Headers["cookie"] = world.Cookie;
    else if (who == "learner")
        request.Headers["authorization"] = "Bearer " + world.Token;
    request.Body = std::string(text);
    request.Peer = "fuzz";
    const THttpAnswer answer = world.Api.Handle(request);
    static const int known[] = {200, 201, 400, 401, 403, 404, 405, 413, 415, 429};
    bool ok = false;
    for (const int status : known)
        ok = ok || answer.Status == status;
    if (!ok)
        std::abort();
    // Every JSON answer is itself valid JSON.
    if (answer.ContentType.rfind("application/json", 0) == 0) {
        // Answers can list what the store has gathered over the run, so both limits are raised to
        // 16777216; with tighter ones a long but valid answer could be taken for a broken one.
        TJsonLimits limits;
        limits.MaxString = 1 << 24;
        limits.MaxItems = 1 << 24;
        if (!ParseJson(answer.Body, limits))
            std::abort();
    }
    return 0;
}
