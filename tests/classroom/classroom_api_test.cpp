// The server's API on a real process over loopback, on SQLite and PostgreSQL.
#include <fstream>
#include <set>

#include "server_fixture.h"

namespace {

// The remainders spread the verdicts over four codes and five answers, with each third one right:
// i = 5 gives code B02, wrong, answer "0". Ids differ only in the number after the prefix, so two
// calls with the same prefix produce the same ids.
std::vector<TVerdictSpec> Numbered(const std::string& prefix, int count) {
    std::vector<TVerdictSpec> verdicts;
    for (int i = 0; i < count; ++i)
        verdicts.push_back({prefix + std::to_string(i), "B0" + std::to_string(i % 4 + 1), i % 3 == 0, std::to_string(i % 5)});
    return verdicts;
}

// Adds up the class-wide tallies of the codes, not those under each learner, so a verdict is
// counted here once.
std::int64_t TotalTries(const TJsonValue& results) {
    std::int64_t tries = 0;
    for (const auto& code : results.Find("codes")->Items())
        tries += std::int64_t(code.Find("tries")->AsNumber());
    return tries;
}

// The verdict ids of a CSV export, one per row after the header.
std::multiset<std::string> CsvIds(const std::string& csv) {
    // A multiset, so that a verdict exported twice shows up as a difference instead of merging
    // into one entry.
    std::multiset<std::string> ids;
    // Starts past the header's line end. An export of the header alone leaves this position at the
    // end of the text, and the result is empty.
    std::size_t at = csv.find("\r\n") + 2;
    while (at < csv.size()) {
        const std::size_t end = csv.find("\r\n", at);
        const std::string row = csv.substr(at, end - at);
        // The id is the last column, so the text after the last semicolon is enough, even when a
        // quoted answer earlier in the row holds semicolons. Splitting by line end does need
        // answers without line breaks.
        ids.insert(row.substr(row.rfind(';') + 1));
        at = end + 2;
    }
    return ids;
}

}  // namespace

// Adds nothing to the fixture; a type of its own lets this suite be instantiated for each engine
// at the end.
class TClassroomApiTest : public TClassroomServerTest {};

TEST_P(TClassroomApiTest, JoinedLearnerPostsAndRetriedPostsCountOnce) {
    StartServer();
    const auto [classId, code] = CreateClass("10А");
    ASSERT_EQ(code.size(), 8u);
    // The code as a learner types it off the board.
    std::string typed = code.substr(0, 4) + "-" + code.substr(4);
    // Together with the hyphen in the middle, lower case makes the typed code differ from the
    // issued one in two ways, and joining has to accept it all the same.
    for (auto& c : typed)
        c = char(std::tolower(c));
    const std::string token = Join(typed, "Иванов Пётр");
    ASSERT_EQ(token.size(), 64u);

    THttpClient learner(Server_->Port());
    const auto batch = Numbered("v", 6);
    // Both rounds must get the same reply. "stored" lists the ids the server holds, not the ones
    // new in this post, so a learner whose first answer was lost still finds out that the batch
    // has arrived.
    for (int post = 0; post < 2; ++post) {
        const auto reply = learner.PostJson("/api/verdicts", VerdictsBody(batch), token);
        ASSERT_EQ(reply.Status, 200) << reply.Body;
        EXPECT_EQ(reply.Body, R"({"stored":["v0","v1","v2","v3","v4","v5"]})");
    }
    // A post overlapping the first, with an id twice in it.
    std::vector<TVerdictSpec> overlap{batch[4], batch[5], {"v6"}, {"v6"}};
    // v4 and v5 are listed although they were stored before, and v6 is listed once although the
    // body holds it twice.
    EXPECT_EQ(learner.PostJson("/api/verdicts", VerdictsBody(overlap), token).Body, R"({"stored":["v4","v5","v6"]})");

    const auto results = Teacher().Send("GET", "/api/classes/" + std::to_string(classId) + "/results");
    ASSERT_EQ(results.Status, 200);
    // The three posts carried 6 + 6 + 4 = 16 entries but seven different ids, and both the tallies
    // and the export must go by the ids.
    EXPECT_EQ(TotalTries(ParsedBody(results)), 7);
    const auto csv = Teacher().Send("GET", "/api/classes/" + std::to_string(classId) + "/export.csv");
    EXPECT_EQ(CsvIds(csv.Body), (std::multiset<std::string>{"v0", "v1", "v2", "v3", "v4", "v5", "v6"}));
}

TEST_P(TClassroomApiTest, TokensDecideWhoPosts) {
    StartServer();
    const auto [classId, code] = CreateClass("10Б");
    const std::string first = Join(code, "Первый");
    const std::string second = Join(code, "Второй");
    THttpClient client(Server_->Port());
    // Gives the first learner a stored verdict, whose id the second learner tries to use further
    // down.
    ASSERT_EQ(client.PostJson("/api/verdicts", VerdictsBody({{"mine"}}), first).Status, 200);

    const std::string body = VerdictsBody({{"fresh"}});
    const struct {
        const char* Why;
        std::vector<std::pair<std::string, std::string>> Headers;
        int Status;
    } cases[] = {
        {"no token", {}, 401},
        {"not a bearer", {{"Authorization", "Basic " + first}}, 401},
        {"unknown token", {{"Authorization", "Bearer " + std::string(64, 'a')}}, 401},
        {"token cut short", {{"Authorization", "Bearer " + first.substr(0, 63)}}, 401},
    };
    // Each case is sent with a valid body and the JSON content type, so that the token is the one
    // thing left to refuse.
    for (const auto& c : cases) {
        auto headers = c.Headers;
        headers.emplace_back("Content-Type", "application/json");
        const auto reply = client.Send("POST", "/api/verdicts", body, headers);
        EXPECT_EQ(reply.Status, c.Status) << c.Why;
        EXPECT_NE(ParsedBody(reply).Find("error"), nullptr) << c.Why;
    }
    // The second learner cannot claim the first one's verdict, nor slip one
    // in beside it: the post is refused whole.
    const auto foreign = client.PostJson("/api/verdicts", VerdictsBody({{"fresh"}, {"mine"}}), second);
    // The status is 403 and not 401 because the token itself is valid: the server knows the
    // learner, but the id "mine" belongs to another one.
    EXPECT_EQ(foreign.Status, 403);
    // A learner reads nothing.
    for (const std::string path : {"/api/classes", "/api/classes/1/results", "/api/classes/1/export.csv"})
        EXPECT_EQ(client.Send("GET", path, "", {{"Authorization", "Bearer " + first}}).Status, 401) << path;

    // "fresh" was in each of the refused posts, so its absence shows that none of them stored
    // anything, not even the acceptable half of the mixed one.
    const auto csv = Teacher().Send("GET", "/api/classes/" + std::to_string(classId) + "/export.csv");
    EXPECT_EQ(CsvIds(csv.Body), (std::multiset<std::string>{"mine"}));
}

TEST_P(TClassroomApiTest, BadBodiesAreRefusedWhole) {
    StartServer();
    const auto [classId, code] = CreateClass("11А");
    const std::string token = Join(code, "Ученик");
    // Puts a comma before each item but the first, so the 1001 verdicts form valid JSON and the
    // refusal is about their number.
    std::string many = "{\"verdicts\":[";
    for (int i = 0; i < 1001; ++i)
        many += (i ? "," : "") + VerdictJson({"m" + std::to_string(i)});
    many += "]}";
    std::string valid = VerdictJson({"ok"});
    // Spoils one spot of a valid verdict and puts the untouched "ok0" in front of it. The text to
    // replace must appear exactly as VerdictJson writes it, since replace throws when find comes
    // back with npos. An empty replacement cuts the field out.
    const auto with = [&](const std::string& from, const std::string& to) {
        std::string v = valid;
        v.replace(v.find(from), from.size(), to);
        return "{\"verdicts\":[" + VerdictJson({"ok0"}) + "," + v + "]}";
    };
    // Type falls back to JSON, so a case names it only when the content type is what is being
    // tested.
    const struct {
        const char* Why;
        std::string Body;
        int Status;
        std::string Type = "application/json";
    } cases[] = {
        {"not JSON", "{\"verdicts\":[", 400},
        {"trailing text", VerdictsBody({{"a"}}) + "x", 400},
        {"not an object", "[]", 400},
        {"a missing field", with(",\"kind\":0", ""), 400},
        {"an unknown field", with("\"kind\":0", "\"kind\":0,\"extra\":1"), 400},
        {"a field twice", with("\"kind\":0", "\"kind\":0,\"kind\":1"), 400},
        {"a wrong type", with("\"right\":false", "\"right\":\"no\""), 400},
        {"a kind out of range", with("\"kind\":0", "\"kind\":8"), 400},
        {"a fractional count", with("\"seconds\":30", "\"seconds\":30.5"), 400},
        {"an overlong answer", with("\"answer\":\"1\"", "\"answer\":\"" + std::string(1001, '7') + "\""), 400},
        {"an id with a quote", with("\"id\":\"ok\"", "\"id\":\"o'k\""), 400},
        {"a broken time", with("05:00:00Z", "05:00:00"), 400},
        {"an exam without its id", with("\"mode\":\"training\"", "\"mode\":\"exam\""), 400},
        {"invalid UTF-8", with("\"answer\":\"1\"", "\"answer\":\"\xC3\x28\""), 400},
        {"too many verdicts", many, 413},
        {"too large a body", "{\"verdicts\":[],\"pad\":\"" + std::string(1 << 20, ' ') + "\"}", 413},
        {"no JSON type", VerdictsBody({{"a"}}), 415, "text/plain"},
    };
    THttpClient client(Server_->Port());
    // The status alone is not enough: each refusal must also have a JSON body with an "error"
    // member, even when the request was not JSON.
    for (const auto& c : cases) {
        const auto reply = client.Send("POST", "/api/verdicts", c.Body,
                                       {{"Content-Type", c.Type}, {"Authorization", "Bearer " + token}});
        EXPECT_EQ(reply.Status, c.Status) << c.Why;
        EXPECT_NE(ParsedBody(reply).Find("error"), nullptr) << c.Why;
    }
    // Most of the bodies held at least one well-formed verdict, such as "ok0". An empty export
    // shows that one bad entry keeps its good neighbours out too.
    const auto csv = Teacher().Send("GET", "/api/classes/" + std::to_string(classId) + "/export.csv");
    EXPECT_TRUE(CsvIds(csv.Body).empty()) << csv.Body;
}

TEST_P(TClassroomApiTest, TeacherRoutesNeedTheSession) {
    StartServer();
    CreateClass("9А");
    THttpClient stranger(Server_->Port());
    const std::pair<std::string, std::string> routes[] = {
        {"GET", "/api/classes"}, {"POST", "/api/classes"}, {"GET", "/api/classes/1/results"},
        {"GET", "/api/classes/1/exams"}, {"GET", "/api/classes/1/export.csv"}, {"GET", "/data/math/x"},
    };
    for (const auto& [method, path] : routes) {
        // The GET routes get the same body and content type as the POST one, so a single loop
        // covers both and the POST is not turned away for its form before the session matters.
        const auto reply = stranger.Send(method, path, "{\"name\":\"x\"}", {{"Content-Type", "application/json"}});
        EXPECT_EQ(reply.Status, 401) << method << " " << path;
    }
    // A cookie with the right name but a value that no login handed out counts as no session.
    stranger.Cookie = "orbelin_session=" + std::string(64, '0');
    EXPECT_EQ(stranger.Send("GET", "/api/classes").Status, 401);

    // The session cookie as the browser must keep it; a form post is refused.
    THttpClient browser(Server_->Port());
    // The client keeps the cookie from this reply, which is why the browser calls that follow pass
    // without naming it.
    const auto login = browser.PostJson("/api/login", "{\"password\":\"учитель-пароль\"}");
    ASSERT_EQ(login.Status, 200);
    const std::string cookie = login.Headers.at("set-cookie");
    EXPECT_NE(cookie.find("HttpOnly"), std::string::npos) << cookie;
    EXPECT_NE(cookie.find("SameSite=Strict"), std::string::npos) << cookie;
    // The session is valid here, so 415 is purely about the content type. An HTML form has no way
    // to send application/json.
    EXPECT_EQ(browser.Send("POST", "/api/classes", "name=x", {{"Content-Type", "application/x-www-form-urlencoded"}}).Status, 415);
    EXPECT_EQ(browser.Send("GET", "/api/classes").Status, 200);
    // With a session an unknown class is 404; the stranger above got 401 without learning whether
    // a class exists.
    EXPECT_EQ(browser.Send("GET", "/api/classes/99/results").Status, 404);
    EXPECT_EQ(browser.PostJson("/api/logout", "{}").Status, 200);
    EXPECT_EQ(browser.Send("GET", "/api/classes").Status, 401);
}

TEST_P(TClassroomApiTest, LoginAttemptsAreLimited) {
    StartServer();
    THttpClient client(Server_->Port());
    // The fifth wrong password still gets the ordinary 401; the limit shows from the sixth request
    // on.
    for (int attempt = 0; attempt < 5; ++attempt)
        EXPECT_EQ(client.PostJson("/api/login", "{\"password\":\"угадываю\"}").Status, 401) << attempt;
    // Past the limit even the right password waits.
    const auto limited = client.PostJson("/api/login", "{\"password\":\"учитель-пароль\"}");
    EXPECT_EQ(limited.Status, 429);
    // The waiting time comes as a number in the header, and it must be above zero or a client
    // would retry at once.
    EXPECT_GT(std::stoi(limited.Headers.at("retry-after")), 0);
    // No cookie was set, so the correct password did not open a session behind the 429.
    EXPECT_TRUE(client.Cookie.empty());
}

TEST_P(TClassroomApiTest, SmallClassResultsAndExport) {
    StartServer();
    const auto [classId, code] = CreateClass("10В");
    const std::string anna = Join(code, "Анна");
    const std::string boris = Join(code, "Борис");
    Join(code, "Вера");  // joined, has not trained yet
    THttpClient client(Server_->Port());
    // The fields are id, code, right, answer, time, then exam id, points and seconds. Verdicts
    // that stop at the time appear in the export below as training with 0 points and 30 seconds.
    ASSERT_EQ(client.PostJson("/api/verdicts", VerdictsBody({
        {"a1", "B01", true, "5", "2027-01-02T09:00:00Z"},
        {"a2", "B01", false, "4", "2027-01-03T09:05:00Z"},
        {"a3", "B02", false, "x;\"y\"", "2027-01-03T09:06:00Z"},
        {"a4", "B01", true, "5", "2027-01-03T10:00:00Z", "exam-1", 1, 60},
        {"a5", "B02", false, "=1+2", "2027-01-03T10:02:00Z", "exam-1", 0, 90},
    }), anna).Status, 200);
    // Answer "4" to B01 repeats Анна's wrong answer, so the class tally has a count of two to put
    // first.
    ASSERT_EQ(client.PostJson("/api/verdicts", VerdictsBody({
        {"b1", "B01", false, "4", "2027-01-02T09:01:00Z"},
        {"b2", "B01", false, "3", "2027-01-03T09:02:00Z"},
    }), boris).Status, 200);

    const std::string base = "/api/classes/" + std::to_string(classId);
    // For B01, Анна has a1, a2 and a4 and Борис has b1 and b2: 3 + 2 = 5 tries, two of them right.
    // The wrong answer "4" comes from a2 and b1, "3" from b2. The two wrong answers to B02 tie at
    // one and go by their text. Вера is listed with no codes, so a teacher also sees who has not
    // started.
    EXPECT_EQ(Teacher().Send("GET", base + "/results").Body,
              R"({"learners":[)"
              R"({"id":1,"name":"Анна","codes":[{"code":"B01","tries":3,"right":2,"last":"2027-01-03T10:00:00Z"},)"
              R"({"code":"B02","tries":2,"right":0,"last":"2027-01-03T10:02:00Z"}]},)"
              R"({"id":2,"name":"Борис","codes":[{"code":"B01","tries":2,"right":0,"last":"2027-01-03T09:02:00Z"}]},)"
              R"({"id":3,"name":"Вера","codes":[]}],)"
              R"("codes":[{"code":"B01","tries":5,"right":2,"wrong_answers":[{"answer":"4","count":2},{"answer":"3","count":1}]},)"
              R"({"code":"B02","tries":2,"right":0,"wrong_answers":[{"answer":"=1+2","count":1},{"answer":"x;\"y\"","count":1}]}]})");
    // Both ends of the range are included, so one date in both places means that whole day. a1 and
    // b1 of the day before drop out: B01 falls from 5 tries to 3, and "4" from two to one, which
    // ties it with "3" and moves it behind.
    EXPECT_EQ(Teacher().Send("GET", base + "/results?from=2027-01-03&to=2027-01-03").Body,
              R"({"learners":[)"
              R"({"id":1,"name":"Анна","codes":[{"code":"B01","tries":2,"right":1,"last":"2027-01-03T10:00:00Z"},)"
              R"({"code":"B02","tries":2,"right":0,"last":"2027-01-03T10:02:00Z"}]},)"
              R"({"id":2,"name":"Борис","codes":[{"code":"B01","tries":1,"right":0,"last":"2027-01-03T09:02:00Z"}]},)"
              R"({"id":3,"name":"Вера","codes":[]}],)"
              R"("codes":[{"code":"B01","tries":3,"right":1,"wrong_answers":[{"answer":"3","count":1},{"answer":"4","count":1}]},)"
              R"({"code":"B02","tries":2,"right":0,"wrong_answers":[{"answer":"=1+2","count":1},{"answer":"x;\"y\"","count":1}]}]})");
    // Dates have to be written as year-month-day; another notation is refused instead of being
    // ignored, which would return unfiltered results.
    EXPECT_EQ(Teacher().Send("GET", base + "/results?from=3.1.2027").Status, 400);
    // Only a4 and a5 carry an exam id, so they form the single run. Its start is the earlier of
    // their times, its points are 1 + 0 and its seconds 60 + 90 = 150.
    EXPECT_EQ(Teacher().Send("GET", base + "/exams").Body,
              R"({"exams":[{"exam_id":"exam-1","learner":{"id":1,"name":"Анна"},"start":"2027-01-03T10:00:00Z",)"
              R"("points":1,"seconds":150,"tasks":[)"
              R"({"code":"B01","right":true,"points":1,"seconds":60,"answer":"5","expected":"5","at":"2027-01-03T10:00:00Z"},)"
              R"({"code":"B02","right":false,"points":0,"seconds":90,"answer":"=1+2","expected":"5","at":"2027-01-03T10:02:00Z"}]}]})");

    const auto csv = Teacher().Send("GET", base + "/export.csv");
    EXPECT_EQ(csv.Headers.at("content-type"), "text/csv; charset=utf-8");
    // The text opens with a UTF-8 byte order mark, by which spreadsheet programs recognise the
    // encoding. An answer with a semicolon or quotes is quoted and its inner quotes doubled. =1+2
    // gets a leading apostrophe so that a spreadsheet shows it as text instead of calculating it;
    // the JSON above leaves it as it was. Rows go by learner and then by time, so b1 of 2 January
    // follows Анна's rows of 3 January.
    EXPECT_EQ(csv.Body,
              "\xEF\xBB\xBF"
              "Время;Ученик;Издание;Код;Грамматика;Вид ответа;Верно;Ответ;Ожидалось;Секунд;Баллы;Режим;Экзамен;Вердикт\r\n"
              "2027-01-02T09:00:00Z;Анна;math;B01;Gra\\B01\\task.gra;0;да;5;5;30;0;тренировка;;a1\r\n"
              "2027-01-03T09:05:00Z;Анна;math;B01;Gra\\B01\\task.gra;0;нет;4;5;30;0;тренировка;;a2\r\n"
              "2027-01-03T09:06:00Z;Анна;math;B02;Gra\\B02\\task.gra;0;нет;\"x;\"\"y\"\"\";5;30;0;тренировка;;a3\r\n"
              "2027-01-03T10:00:00Z;Анна;math;B01;Gra\\B01\\task.gra;0;да;5;5;60;1;экзамен;exam-1;a4\r\n"
              "2027-01-03T10:02:00Z;Анна;math;B02;Gra\\B02\\task.gra;0;нет;'=1+2;5;90;0;экзамен;exam-1;a5\r\n"
              "2027-01-02T09:01:00Z;Борис;math;B01;Gra\\B01\\task.gra;0;нет;4;5;30;0;тренировка;;b1\r\n"
              "2027-01-03T09:02:00Z;Борис;math;B01;Gra\\B01\\task.gra;0;нет;3;5;30;0;тренировка;;b2\r\n");
}

TEST_P(TClassroomApiTest, ThirtyLearnersEachCountedOnce) {
    StartServer();
    const auto [classId, code] = CreateClass("11Б");
    std::multiset<std::string> sent;
    THttpClient client(Server_->Port());
    for (int l = 0; l < 30; ++l) {
        const std::string token = Join(code, "Ученик " + std::to_string(100 + l));
        // The dash keeps ids apart between learners: without it learner 1's verdict 12 and learner
        // 11's verdict 2 would both be "l112", and the second post would be refused as another
        // learner's.
        const auto verdicts = Numbered("l" + std::to_string(l) + "-", 40);
        // Batches of ten, each sent twice as a trainer that lost the answer would.
        for (std::size_t from = 0; from < verdicts.size(); from += 10) {
            // The end iterator is valid because 40 divides evenly into tens; another count would
            // need a shorter last batch.
            const std::vector<TVerdictSpec> batch(verdicts.begin() + from, verdicts.begin() + from + 10);
            for (int post = 0; post < 2; ++post)
                ASSERT_EQ(client.PostJson("/api/verdicts", VerdictsBody(batch), token).Status, 200);
        }
        // Each id is noted once although it was posted twice, so this set is what the export has
        // to match.
        for (const auto& v : verdicts)
            sent.insert(v.Id);
    }
    const std::string base = "/api/classes/" + std::to_string(classId);
    const TJsonValue results = ParsedBody(Teacher().Send("GET", base + "/results"));
    // 30 learners with 40 verdicts each make 1200, though 2400 were posted.
    EXPECT_EQ(TotalTries(results), 1200);
    ASSERT_EQ(results.Find("learners")->Items().size(), 30u);
    // The total alone would not notice verdicts credited to the wrong learner, so each one's tries
    // are added up as well.
    for (const auto& learner : results.Find("learners")->Items()) {
        std::int64_t tries = 0;
        for (const auto& c : learner.Find("codes")->Items())
            tries += std::int64_t(c.Find("tries")->AsNumber());
        EXPECT_EQ(tries, 40) << learner.Find("name")->AsString();
    }
    // Comparing multisets catches a lost id, a doubled one and an unknown one in a single check.
    EXPECT_EQ(CsvIds(Teacher().Send("GET", base + "/export.csv").Body), sent);
}

TEST_P(TClassroomApiTest, DataTreesServeOnlyTheirFiles) {
    namespace fs = std::filesystem;
    const fs::path tree = Store_.Folder / "math";
    fs::create_directories(tree / "Gra" / "B01");
    std::ofstream(tree / "Gra" / "B01" / "task.gra") << "grammar";
    // This file really exists right beside the served tree, so a 404 for it below means refusal
    // and not a missing file.
    std::ofstream(Store_.Folder / "secret.txt") << "secret";
    // The link's own path lies inside the tree while its target lies outside, which a check of the
    // path text alone would not notice.
    fs::create_symlink(Store_.Folder / "secret.txt", tree / "link.txt");
    // The server is launched by hand because this test needs the extra --data argument. The tree's
    // folder name, math, is the name its files are requested under.
    TServerProcess::TLaunch launch{Store_.Url, PasswordFile_, {"--data", tree.string()}};
    Server_ = std::make_unique<TServerProcess>(launch);
    ASSERT_TRUE(Server_->Start()) << Server_->ErrorOutput();
    const auto [classId, code] = CreateClass("10Г");
    const std::string token = Join(code, "Ученик");
    THttpClient client(Server_->Port());
    // A learner's token is enough for the data files, unlike the class routes, which refuse it.
    const auto get = [&](const std::string& path) { return client.Send("GET", path, "", {{"Authorization", "Bearer " + token}}); };
    const auto file = get("/data/math/Gra/B01/task.gra");
    EXPECT_EQ(file.Status, 200);
    EXPECT_EQ(file.Body, "grammar");
    // The paths climb out with plain and percent-encoded dots, follow the link, slip in an
    // absolute path after a double slash, name a folder, name a tree that is not served and use
    // encoded backslashes. All get the same 404.
    for (const std::string path : {"/data/math/../secret.txt", "/data/math/Gra/../../secret.txt", "/data/math/%2E%2E/secret.txt",
                                   "/data/math/link.txt", "/data/math//etc/passwd", "/data/math/Gra", "/data/russian/x",
                                   "/data/math/Gra%5CB01%5Ctask.gra"})
        EXPECT_EQ(get(path).Status, 404) << path;
}

// Runs each test above once per engine, so both stores are held to the same replies, down to the
// order of rows.
INSTANTIATE_TEST_SUITE_P(Engines, TClassroomApiTest, testing::Values("sqlite", "postgresql"), EngineName);
