/*
 * Answers the HTTP requests of the classroom server. Handle passes a request to Route, which picks
 * a method by path and checks the HTTP method, then adds the common headers to whatever comes
 * back. Methods that read a body go through TakeBody, which yields either the parsed value or a
 * ready refusal. Teachers are recognised by a session cookie and learners by a bearer token. The
 * limiters, sessions and learner cache live in the object and are shared by all requests.
 */
#include "classroom/classroom_api.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "classroom/class_results.h"
#include "classroom/json_value.h"
#include "classroom/request_parsing.h"
#include "classroom/secrets.h"
#include "classroom/verdict_csv.h"

namespace {

const char* const kSessionCookie = "orbelin_session";

THttpAnswer Refused(const TRequestError& error) { return ErrorAnswer(error.Status, error.Message); }

THttpAnswer TooManyAttempts(double wait, const std::string& message) {
    THttpAnswer answer = ErrorAnswer(429, message);
    // Rounded up, so that a wait of 0.2 seconds is sent as 1 and not as 0.
    answer.Headers.emplace_back("Retry-After", std::to_string(static_cast<long>(std::ceil(wait))));
    return answer;
}

THttpAnswer MethodNotAllowed() { return ErrorAnswer(405, "Этот метод здесь не поддерживается"); }
THttpAnswer NotFound() { return ErrorAnswer(404, "Не найдено"); }

bool IsJsonContent(const THttpRequest& request) {
    std::string type = request.Header("content-type");
    // Parameters, spaces and letter case are ignored: "Application/JSON; charset=utf-8" passes.
    type = type.substr(0, type.find(';'));
    type.erase(std::remove(type.begin(), type.end(), ' '), type.end());
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::tolower(c); });
    return type == "application/json";
}

// The checks every body goes through before it is parsed.
std::optional<THttpAnswer> RefusedBody(const THttpRequest& request) {
    if (request.Body.size() > kMaxBodyBytes)
        return ErrorAnswer(413, "Слишком большой запрос");
    if (!IsJsonContent(request))
        return ErrorAnswer(415, "Нужен запрос в формате JSON (Content-Type: application/json)");
    return std::nullopt;
}

// The body of request as parse takes it, or the answer refusing it; with a
// limiter, an address past its failed attempts is refused first.
template <class T>
std::variant<T, THttpAnswer> TakeBody(const THttpRequest& request, TParsed<T> (*parse)(const std::string&),
                                      TAttemptLimiter* limiter = nullptr, double now = 0, const char* waitMessage = "") {
    // The wait is checked before the body is looked at. Failures are not counted here: the caller
    // reports them, so a malformed body does not use up an attempt.
    if (limiter)
        if (const double wait = limiter->WaitFor(request.Peer, now); wait > 0)
            return TooManyAttempts(wait, waitMessage);
    if (auto refused = RefusedBody(request))
        return *refused;
    auto parsed = parse(request.Body);
    if (const auto* error = std::get_if<TRequestError>(&parsed))
        return Refused(*error);
    return std::get<T>(std::move(parsed));
}

std::string CookieValue(const std::string& header, const std::string& name) {
    std::size_t at = 0;
    while (at < header.size()) {
        // The last pair has no semicolon, so its end is the end of the header. For "s=ab; t=cd"
        // and the name t, the second round strips the space and returns "cd".
        const std::size_t end = std::min(header.find(';', at), header.size());
        std::string pair = header.substr(at, end - at);
        pair.erase(0, pair.find_first_not_of(' '));
        // The equals sign belongs to the comparison, otherwise a longer name with the same
        // beginning would match.
        if (pair.compare(0, name.size() + 1, name + "=") == 0)
            return pair.substr(name.size() + 1);
        at = end + 1;
    }
    return {};
}

std::optional<std::int64_t> ClassIdText(const std::string& text) {
    // Eighteen digits always fit into 64 bits, so the conversion below cannot overflow; signs and
    // spaces are refused.
    if (text.empty() || text.size() > 18 || !std::all_of(text.begin(), text.end(), ::isdigit))
        return std::nullopt;
    return std::stoll(text);
}

bool IsHexToken(const std::string& text) {
    // Upper-case digits are refused, so a token has only one accepted spelling.
    return text.size() == 64 &&
           std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(c) || (c >= 'a' && c <= 'f'); });
}

}  // namespace

TClassroomApi::TClassroomApi(IClassroomStore& store, TOptions options) : Store_(store), Options_(std::move(options)) {
    // Without a clock, time stands still at 0; a caller that needs waiting periods to pass must
    // supply one.
    if (!Options_.Clock)
        Options_.Clock = [] { return 0.0; };
}

THttpAnswer TClassroomApi::Handle(const THttpRequest& request) {
    THttpAnswer answer;
    // Only a store failure is turned into an answer here; any other exception passes on to the
    // caller.
    try {
        answer = Route(request);
    } catch (const TStoreFailure& failure) {
        if (Options_.Log)
            Options_.Log(std::string("store failed: ") + failure.what());
        answer = ErrorAnswer(503, "Хранилище класса сейчас недоступно, повторите позже");
    }
    // Added after routing, so refusals and the 503 answer carry these headers as well.
    answer.Headers.emplace_back("X-Content-Type-Options", "nosniff");
    if (request.Path.rfind("/api/", 0) == 0)
        answer.Headers.emplace_back("Cache-Control", "no-store");
    return answer;
}

THttpAnswer TClassroomApi::Route(const THttpRequest& request) {
    const std::string& path = request.Path;
    const bool post = request.Method == "POST";
    const bool get = request.Method == "GET";
    // The path of a page is cut after its first character later on, which relies on this slash.
    if (path.empty() || path.front() != '/')
        return NotFound();
    if (path == "/api/join")
        return post ? Join(request) : MethodNotAllowed();
    if (path == "/api/verdicts")
        return post ? PostVerdicts(request) : MethodNotAllowed();
    if (path == "/api/login")
        return post ? Login(request) : MethodNotAllowed();
    if (path == "/api/logout")
        return post ? Logout(request) : MethodNotAllowed();
    if (path == "/api/classes") {
        // The session is checked before the method, so a request without one gets 401 whatever its
        // method.
        if (!IsTeacher(request))
            return ErrorAnswer(401, "Войдите как учитель");
        if (get)
            return ListClasses();
        return post ? CreateClass(request) : MethodNotAllowed();
    }
    // 13 is the length of the prefix, so "/api/classes/7/results" passes on "7/results".
    if (path.rfind("/api/classes/", 0) == 0)
        return RouteClass(request, path.substr(13));
    // Unknown paths under the API end here and are not looked up as page files.
    if (path.rfind("/api/", 0) == 0 || path == "/api")
        return NotFound();
    if (!get)
        return MethodNotAllowed();
    if (path.rfind("/data/", 0) == 0)
        return DataFile(request, path.substr(6));
    return PageFile(path);
}

THttpAnswer TClassroomApi::RouteClass(const THttpRequest& request, const std::string& rest) {
    if (!IsTeacher(request))
        return ErrorAnswer(401, "Войдите как учитель");
    // "7/results" splits into class 7 and "results". A bare "7" leaves the second part empty and
    // is answered with 404.
    const std::size_t slash = rest.find('/');
    const auto id = ClassIdText(rest.substr(0, slash));
    const std::string what = slash == std::string::npos ? "" : rest.substr(slash + 1);
    if (!id || (what != "results" && what != "exams" && what != "export.csv"))
        return NotFound();
    if (request.Method != "GET")
        return MethodNotAllowed();
    // The class is looked up once for all three reports, so each of them may take its id as
    // existing.
    if (!Store_.ClassById(*id))
        return ErrorAnswer(404, "Нет такого класса");
    if (what == "results")
        return Results(request, *id);
    if (what == "exams")
        return Exams(*id);
    return ExportCsv(*id);
}

THttpAnswer TClassroomApi::Join(const THttpRequest& request) {
    // One reading of the clock serves both the waiting check and the recorded failure.
    const double now = Options_.Clock();
    const auto body = TakeBody(request, ParseJoinBody, &Joins_, now, "Слишком много попыток подключения, подождите минуту");
    if (const auto* refused = std::get_if<THttpAnswer>(&body))
        return *refused;
    const auto& join = std::get<TJoinBody>(body);
    // The store is searched by the hash of the normalized code, so CreateClass must hash codes in
    // that same form.
    const auto found = Store_.ClassByCodeHash(SecretHash(NormalizedClassCode(join.ClassCode)));
    if (!found) {
        Joins_.Failed(request.Peer, now);
        return ErrorAnswer(404, "Нет класса с таким кодом");
    }
    // The token itself goes only into this answer; the store receives its hash, by which Learner
    // finds the learner later.
    const std::string token = NewToken();
    Store_.AddLearner(found->Id, join.Name, SecretHash(token));
    return JsonAnswer("{\"token\":" + JsonQuoted(token) + ",\"class\":" + JsonQuoted(found->Name) + "}");
}

std::optional<TLearnerInfo> TClassroomApi::Learner(const THttpRequest& request) {
    const std::string& header = request.Header("authorization");
    // The form is checked first, so that other text costs neither a hash nor a store query.
    if (header.rfind("Bearer ", 0) != 0 || !IsHexToken(header.substr(7)))
        return std::nullopt;
    const std::string hash = SecretHash(header.substr(7));
    // A learner found once is answered from memory afterwards, so a later change in the store does
    // not show for that token. Tokens that were not found are not remembered and ask the store
    // again.
    if (const auto it = Learners_.find(hash); it != Learners_.end())
        return it->second;
    auto learner = Store_.LearnerByTokenHash(hash);
    if (learner)
        Learners_.emplace(hash, *learner);
    return learner;
}

THttpAnswer TClassroomApi::PostVerdicts(const THttpRequest& request) {
    // A missing key and an unknown one both give 401, but with different advice to the learner.
    if (request.Header("authorization").empty())
        return ErrorAnswer(401, "Нужен ключ ученика: присоединитесь к классу");
    const auto learner = Learner(request);
    if (!learner)
        return ErrorAnswer(401, "Ключ ученика не подходит: присоединитесь к классу заново");
    const auto body = TakeBody(request, ParseVerdictsBody);
    if (const auto* refused = std::get_if<THttpAnswer>(&body))
        return *refused;
    const auto& verdicts = std::get<std::vector<TVerdictRecord>>(body);
    // The store takes the list as a whole and tells by false that one of the verdicts belongs to
    // someone else; no ids are confirmed then.
    if (!Store_.StoreVerdicts(*learner, verdicts))
        return ErrorAnswer(403, "Среди вердиктов есть чужой");
    std::string out = "{\"stored\":[";
    std::set<std::string> listed;
    for (const auto& v : verdicts) {
        // An id sent twice is confirmed once: a, b, a gives a, b. The insertion comes before the
        // comma test, so the first id sees a size of 1.
        if (!listed.insert(v.Id).second)
            continue;
        if (listed.size() > 1)
            out += ',';
        out += JsonQuoted(v.Id);
    }
    return JsonAnswer(out + "]}");
}

bool TClassroomApi::IsTeacher(const THttpRequest& request) {
    return Sessions_.IsOpen(CookieValue(request.Header("cookie"), kSessionCookie), Options_.Clock());
}

THttpAnswer TClassroomApi::Login(const THttpRequest& request) {
    const double now = Options_.Clock();
    const auto body = TakeBody(request, ParsePasswordBody, &Logins_, now, "Слишком много попыток входа, подождите минуту");
    if (const auto* refused = std::get_if<THttpAnswer>(&body))
        return *refused;
    const auto hash = Store_.TeacherPasswordHash();
    // A store without a password gives the same answer as a wrong password and also counts as a
    // failure.
    if (!hash || !PasswordMatches(*hash, std::get<std::string>(body))) {
        Logins_.Failed(request.Peer, now);
        return ErrorAnswer(401, "Неверный пароль");
    }
    // A successful login clears the earlier failures of the address.
    Logins_.Succeeded(request.Peer);
    THttpAnswer answer = JsonAnswer("{}");
    // The cookie lasts 12 hours and is hidden from page scripts. Secure is added only for a secure
    // request, since browsers do not send such a cookie back over plain HTTP.
    answer.Headers.emplace_back("Set-Cookie", std::string(kSessionCookie) + "=" + Sessions_.Open(now) +
                                                  "; Path=/; HttpOnly; SameSite=Strict; Max-Age=43200" +
                                                  (request.Secure ? "; Secure" : ""));
    return answer;
}

THttpAnswer TClassroomApi::Logout(const THttpRequest& request) {
    // No body is read here, yet the JSON type is required; a plain HTML form cannot send it.
    if (!IsJsonContent(request))
        return ErrorAnswer(415, "Нужен запрос в формате JSON (Content-Type: application/json)");
    Sessions_.Close(CookieValue(request.Header("cookie"), kSessionCookie));
    THttpAnswer answer = JsonAnswer("{}");
    // Name and path must equal those set by Login, or the browser would keep the old cookie; an
    // age of 0 deletes it.
    answer.Headers.emplace_back("Set-Cookie", std::string(kSessionCookie) + "=; Path=/; HttpOnly; SameSite=Strict; Max-Age=0");
    return answer;
}

THttpAnswer TClassroomApi::ListClasses() {
    std::string out = "{\"classes\":[";
    bool first = true;
    for (const auto& c : Store_.Classes()) {
        if (!first)
            out += ',';
        first = false;
        out += "{\"id\":" + JsonNumber(c.Id) + ",\"name\":" + JsonQuoted(c.Name) + "}";
    }
    return JsonAnswer(out + "]}");
}

THttpAnswer TClassroomApi::CreateClass(const THttpRequest& request) {
    const auto body = TakeBody(request, ParseClassNameBody);
    if (const auto* refused = std::get_if<THttpAnswer>(&body))
        return *refused;
    // The code is readable only in this answer, since the store gets its hash and ListClasses does
    // not return it.
    const std::string code = NewClassCode();
    const TClassInfo created = Store_.CreateClass(std::get<std::string>(body), SecretHash(code));
    return JsonAnswer("{\"id\":" + JsonNumber(created.Id) + ",\"name\":" + JsonQuoted(created.Name) +
                          ",\"code\":" + JsonQuoted(code) + "}",
                      201);
}

THttpAnswer TClassroomApi::Results(const THttpRequest& request, std::int64_t classId) {
    TDayRange days;
    // Both bounds take the same path: a missing or empty one leaves its default in days, and the
    // first malformed one ends the request before the store is asked.
    for (auto [name, into] : {std::pair{"from", &days.From}, std::pair{"to", &days.To}}) {
        const auto it = request.Query.find(name);
        if (it == request.Query.end() || it->second.empty())
            continue;
        if (!IsDate(it->second))
            return ErrorAnswer(400, std::string("Неверный запрос: дата ") + name + " не в виде ГГГГ-ММ-ДД");
        *into = it->second;
    }
    return JsonAnswer(ClassResultsJson(Store_.Learners(classId), Store_.CodeTallies(classId, days),
                                       Store_.WrongAnswers(classId, days)));
}

THttpAnswer TClassroomApi::Exams(std::int64_t classId) { return JsonAnswer(ExamRunsJson(Store_.ExamVerdicts(classId))); }

THttpAnswer TClassroomApi::ExportCsv(std::int64_t classId) {
    THttpAnswer answer;
    answer.ContentType = "text/csv; charset=utf-8";
    // The heading goes in first, so a class without verdicts still gives a file with its column
    // line. The whole export is gathered in memory before it is sent.
    answer.Body = VerdictCsvHeader();
    Store_.ForEachVerdict(classId, [&](const TStoredVerdict& row) { answer.Body += VerdictCsvRow(row); });
    answer.Headers.emplace_back("Content-Disposition",
                                "attachment; filename=\"class-" + std::to_string(classId) + ".csv\"");
    return answer;
}

THttpAnswer TClassroomApi::DataFile(const THttpRequest& request, const std::string& rest) {
    // Either a teacher's session or a learner's token will do; the token is looked at only when
    // there is no session.
    if (!IsTeacher(request) && !Learner(request))
        return ErrorAnswer(401, "Нужен ключ ученика: присоединитесь к классу");
    const std::size_t slash = rest.find('/');
    const auto tree = Options_.DataTrees.find(rest.substr(0, slash));
    // Without a slash the cut below would take the tree's name as the file name, so this test has
    // to come first.
    if (slash == std::string::npos || tree == Options_.DataTrees.end())
        return NotFound();
    const auto file = tree->second.Resolve(rest.substr(slash + 1));
    // A path that does not resolve and a file that cannot be read give the same 404.
    const auto bytes = file ? ReadWholeFile(*file) : std::nullopt;
    if (!bytes)
        return NotFound();
    THttpAnswer answer;
    answer.ContentType = "application/octet-stream";
    answer.Body = *bytes;
    return answer;
}

THttpAnswer TClassroomApi::PageFile(const std::string& path) {
    const std::string name = path == "/" ? "index.html" : path.substr(1);
    auto file = Options_.Page ? Options_.Page(name) : std::nullopt;
    if (!file) {
        // Only the start page has a built-in substitute, used when no page source is set or it has
        // no index.html.
        if (path != "/")
            return NotFound();
        file = TPageFile{"text/html; charset=utf-8",
                         "<!DOCTYPE html><html lang=\"ru\"><meta charset=\"utf-8\"><title>Класс</title>"
                         "<p>Сервер класса работает; страница учителя не входит в эту сборку.</p></html>"};
    }
    THttpAnswer answer;
    answer.ContentType = file->ContentType;
    answer.Body = std::move(file->Bytes);
    // The page may load content only from its own server. Framing is forbidden twice, as older
    // browsers know only the second header.
    answer.Headers.emplace_back("Content-Security-Policy", "default-src 'self'; frame-ancestors 'none'");
    answer.Headers.emplace_back("X-Frame-Options", "DENY");
    return answer;
}
