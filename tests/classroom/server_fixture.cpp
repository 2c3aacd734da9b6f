/*
 * Gives each test its own store, a server process on it and clients that talk to it over HTTP.
 * SetUp prepares only the store and the password file; a test calls StartServer before it uses
 * Teacher, CreateClass or Join. Teacher keeps one logged-in client for as long as that server
 * runs, and CreateClass goes through it. The free functions build verdict posts and parse replies.
 */
#include "server_fixture.h"

#include <atomic>
#include <unistd.h>
#include <fstream>

namespace fs = std::filesystem;

// The engine becomes the suffix of the test's name, where googletest accepts only letters, digits
// and underscores.
std::string EngineName(const testing::TestParamInfo<std::string>& info) { return info.param; }

void TClassroomServerTest::SetUp() {
    static std::atomic<int> count{0};
    char folder[] = "/tmp/orbelin-classroom-test.XXXXXX";
    // mkdtemp writes the final name over the X characters, so it needs a writable array and not a
    // literal.
    Store_.Folder = ::mkdtemp(folder);
    Store_.Engine = GetParam();
    if (IsSqlite()) {
        Store_.Url = "sqlite:" + (Store_.Folder / "classroom.sqlite").string();
    } else {
        // Skipping here keeps the test body from running, but TearDown still runs and removes the
        // folder.
        if (!HasPrivatePostgres())
            GTEST_SKIP() << "no private PostgreSQL: run under tests/classroom/with_postgres";
        // The process id keeps parallel test programs apart and the counter keeps apart the tests
        // within one, as in t4242_0 and t4242_1.
        Store_.Url = NewPostgresDatabase("t" + std::to_string(::getpid()) + "_" + std::to_string(count++));
        ASSERT_FALSE(Store_.Url.empty());
    }
    PasswordFile_ = (Store_.Folder / "password").string();
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // server reads it.
    std::ofstream(PasswordFile_) << "учитель-пароль\n";
}

void TClassroomServerTest::TearDown() {
    Teacher_.reset();
    // The server goes before the folder, which holds its password file and, on SQLite, its
    // database.
    Server_.reset();
    std::error_code ignored;
    fs::remove_all(Store_.Folder, ignored);
}

void TClassroomServerTest::StartServer(long fileSizeLimit) {
    // The old client holds the old server's port, so it is dropped and the next Teacher call logs
    // in anew. Store_ stays as it was, so a restart finds the same data.
    Teacher_.reset();
    Server_.reset();
    TServerProcess::TLaunch launch;
    launch.Database = Store_.Url;
    launch.PasswordFile = PasswordFile_;
    launch.FileSizeLimit = fileSizeLimit;
    Server_ = std::make_unique<TServerProcess>(launch);
    ASSERT_TRUE(Server_->Start()) << Server_->ErrorOutput();
}

THttpClient& TClassroomServerTest::Teacher() {
    if (!Teacher_) {
        Teacher_ = std::make_unique<THttpClient>(Server_->Port());
        const auto reply = Teacher_->PostJson("/api/login", "{\"password\":\"учитель-пароль\"}");
        // EXPECT is used because a googletest ASSERT cannot stand in a function that returns a
        // value.
        EXPECT_EQ(reply.Status, 200) << reply.Body;
    }
    return *Teacher_;
}

std::pair<std::int64_t, std::string> TClassroomServerTest::CreateClass(const std::string& name) {
    const auto reply = Teacher().PostJson("/api/classes", "{\"name\":" + JsonQuoted(name) + "}");
    EXPECT_EQ(reply.Status, 201) << reply.Body;
    const TJsonValue created = ParsedBody(reply);
    const TJsonValue* id = created.Find("id");
    const TJsonValue* code = created.Find("code");
    if (!id || !code)
        return {0, ""};
    return {std::int64_t(id->AsNumber()), code->AsString()};
}

std::string TClassroomServerTest::Join(const std::string& code, const std::string& name) {
    // A client of its own keeps the teacher's cookie out of the learner's request.
    THttpClient client(Server_->Port());
    const auto reply = client.PostJson("/api/join", "{\"class_code\":" + JsonQuoted(code) + ",\"name\":" + JsonQuoted(name) + "}");
    EXPECT_EQ(reply.Status, 200) << reply.Body;
    const TJsonValue joined = ParsedBody(reply);
    const TJsonValue* token = joined.Find("token");
    return token ? token->AsString() : "";
}

// ExamId alone decides the mode: empty gives "training" with a null exam_id, while "e1" gives
// "exam" with that id.
std::string VerdictJson(const TVerdictSpec& v) {
    return "{\"id\":" + JsonQuoted(v.Id) + ",\"edition\":\"math\",\"code\":" + JsonQuoted(v.Code) +
           ",\"grammar\":\"Gra\\\\" + v.Code + "\\\\task.gra\",\"kind\":0,\"right\":" + (v.Right ? "true" : "false") +
           ",\"answer\":" + JsonQuoted(v.Answer) + ",\"expected\":\"5\",\"seconds\":" + std::to_string(v.Seconds) +
           ",\"points\":" + std::to_string(v.Points) + ",\"mode\":" + (v.ExamId.empty() ? "\"training\"" : "\"exam\"") +
           ",\"exam_id\":" + (v.ExamId.empty() ? "null" : JsonQuoted(v.ExamId)) + ",\"at\":" + JsonQuoted(v.At) + "}";
}

std::string VerdictsBody(const std::vector<TVerdictSpec>& verdicts) {
    std::string body = "{\"verdicts\":[";
    // The comma goes before each verdict but the first, so an empty vector still gives a valid
    // body with an empty list.
    for (std::size_t i = 0; i < verdicts.size(); ++i)
        body += (i ? "," : "") + VerdictJson(verdicts[i]);
    return body + "]}";
}

TJsonValue ParsedBody(const THttpReply& reply) {
    TJsonLimits limits;
    // Both limits are raised to 16,777,216 so that long replies from the server can be parsed.
    limits.MaxString = 1 << 24;
    limits.MaxItems = 1 << 24;
    auto parsed = ParseJson(reply.Body, limits);
    EXPECT_TRUE(parsed) << reply.Body;
    // A reply that does not parse fails the test above, and the caller gets a default value in
    // place of an empty optional.
    return parsed ? *parsed : TJsonValue();
}
