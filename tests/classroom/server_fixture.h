#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "classroom/json_value.h"
#include "support/http_client.h"
#include "support/postgres_tools.h"
#include "support/server_process.h"

// A store on one engine, fresh for each test: an SQLite file in a
// temporary folder, or a new database on the private PostgreSQL that
// with_postgres started (the tests on it are skipped without one).
struct TTestStore {
    std::string Engine;  // "sqlite" or "postgresql"
    std::string Url;
    std::filesystem::path Folder;
};

std::string EngineName(const testing::TestParamInfo<std::string>& info);

class TClassroomServerTest : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override;
    void TearDown() override;

    bool IsSqlite() const { return GetParam() == "sqlite"; }
    // Starts (again) the server on the test's store.
    void StartServer(long fileSizeLimit = 0);
    THttpClient& Teacher();  // logged in
    // A new class: its id and join code.
    std::pair<std::int64_t, std::string> CreateClass(const std::string& name);
    std::string Join(const std::string& code, const std::string& name);

    TTestStore Store_;
    std::unique_ptr<TServerProcess> Server_;
    std::unique_ptr<THttpClient> Teacher_;
    std::string PasswordFile_;
};

// A verdict's JSON as the trainer sends it.
struct TVerdictSpec {
    std::string Id;
    std::string Code = "B01";
    bool Right = false;
    std::string Answer = "1";
    std::string At = "2027-01-03T05:00:00Z";
    std::string ExamId;
    int Points = 0;
    int Seconds = 30;
};
std::string VerdictJson(const TVerdictSpec& v);
std::string VerdictsBody(const std::vector<TVerdictSpec>& verdicts);

TJsonValue ParsedBody(const THttpReply& reply);
