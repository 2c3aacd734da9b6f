// Faults under a load of posts: the server killed, the database restarted,
// the disk full. Acknowledged verdicts are kept, none counted twice.
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <set>
#include <thread>

#include "server_fixture.h"

namespace {

// Learners posting batches as trainers do, each batch again until the
// server acknowledges it; what was acknowledged and what was sent is noted.
class TPostingLoad {
public:
    // Starts one thread per token. The index and token are captured by value because the vector
    // parameter is gone once the constructor returns, while the threads go on.
    TPostingLoad(int port, std::vector<std::string> tokens, bool retry) : Port_(port), Retry_(retry) {
        for (std::size_t l = 0; l < tokens.size(); ++l)
            Threads_.emplace_back([this, l, token = tokens[l]] { Post(int(l), token); });
    }
    // Joins the threads before the members they use are destroyed, also when a failed assertion
    // leaves the test early.
    ~TPostingLoad() { Stop(); }

    // A thread finishes the post it is in before it sees the flag, so the noted sets are final
    // once this returns. The joinable check lets the destructor call it again. Threads that leave
    // by this flag after an acknowledged batch do not count as ended, so the waits belong before
    // this call.
    void Stop() {
        Stopping_ = true;
        for (auto& t : Threads_)
            if (t.joinable())
                t.join();
    }
    // Waits until count more batches are acknowledged, or the load ends.
    void WaitForAcknowledged(std::size_t more) {
        std::unique_lock lock(Mutex_);
        // The target is counted from now, not from the start of the load. The check on ended
        // threads keeps the test from hanging when nobody is left to post.
        const std::size_t target = Batches_ + more;
        Changed_.wait(lock, [&] { return Batches_ >= target || Ended_ == Threads_.size(); });
    }
    // Waits for a refused post, or for the load to end without one.
    void WaitForFailure() {
        std::unique_lock lock(Mutex_);
        // Failures are counted from the start, so this returns at once if one has already
        // happened.
        Changed_.wait(lock, [&] { return Failures_ > 0 || Ended_ == Threads_.size(); });
    }
    std::set<std::string> Acknowledged() {
        std::lock_guard lock(Mutex_);
        return Acknowledged_;
    }
    std::set<std::string> Sent() {
        std::lock_guard lock(Mutex_);
        return Sent_;
    }
    std::set<int> FailureStatuses() {
        std::lock_guard lock(Mutex_);
        return FailureStatuses_;
    }
private:
    // Bounds the load when the expected fault does not come: 2000 batches of 20 are 40,000
    // verdicts per learner.
    static constexpr int kMostBatches = 2000;
    std::atomic<int> Port_;
    bool Retry_;
    std::atomic<bool> Stopping_{false};
    std::vector<std::thread> Threads_;
    std::mutex Mutex_;
    std::condition_variable Changed_;
    std::set<std::string> Acknowledged_, Sent_;
    std::set<int> FailureStatuses_;
    std::size_t Batches_ = 0, Failures_ = 0, Ended_ = 0;

    void Post(int learner, const std::string& token) {
        for (int batch = 0; !Stopping_; ++batch) {
            if (batch == kMostBatches) {
                std::lock_guard lock(Mutex_);
                ++Ended_;
                Changed_.notify_all();
                return;
            }
            std::vector<TVerdictSpec> verdicts;
            for (int i = 0; i < 20; ++i)
                verdicts.push_back({"f" + std::to_string(learner) + "-" + std::to_string(batch) + "-" + std::to_string(i),
                                    "B0" + std::to_string(i % 9 + 1), i % 2 == 0, std::to_string(i)});
            {
                // Noted before the post goes out: the server may store a batch and go down before
                // answering, and such ids must still be known as sent.
                std::lock_guard lock(Mutex_);
                for (const auto& v : verdicts)
                    Sent_.insert(v.Id);
            }
            const std::string body = VerdictsBody(verdicts);
            for (;;) {
                // A new client for each attempt, so that a connection broken by the fault is not
                // used again.
                THttpClient client(Port_);
                const auto reply = client.PostJson("/api/verdicts", body, token);
                // Taken only after the reply is in; held during the post, it would let one learner
                // post at a time.
                std::lock_guard lock(Mutex_);
                if (reply.Status == 200) {
                    for (const auto& v : verdicts)
                        Acknowledged_.insert(v.Id);
                    ++Batches_;
                    Changed_.notify_all();
                    break;
                }
                ++Failures_;
                FailureStatuses_.insert(reply.Status);
                Changed_.notify_all();
                // Without retry the first refusal ends this learner. With it, the loop sends the
                // same body and ids again, which the server must not count twice.
                if (!Retry_ || Stopping_) {
                    ++Ended_;
                    Changed_.notify_all();
                    return;
                }
            }
        }
    }
};

// The verdict ids of a class as its export lists them, each as often as kept.
std::multiset<std::string> ExportedIds(THttpClient& teacher, std::int64_t classId) {
    const auto csv = teacher.Send("GET", "/api/classes/" + std::to_string(classId) + "/export.csv");
    std::multiset<std::string> ids;
    std::size_t at = csv.Body.find("\r\n") + 2;
    while (at < csv.Body.size()) {
        const std::size_t end = csv.Body.find("\r\n", at);
        const std::string row = csv.Body.substr(at, end - at);
        ids.insert(row.substr(row.rfind(';') + 1));
        at = end + 2;
    }
    return ids;
}

std::int64_t ClassTries(THttpClient& teacher, std::int64_t classId) {
    const TJsonValue results = ParsedBody(teacher.Send("GET", "/api/classes/" + std::to_string(classId) + "/results"));
    std::int64_t tries = 0;
    for (const auto& code : results.Find("codes")->Items())
        tries += std::int64_t(code.Find("tries")->AsNumber());
    return tries;
}

void ExpectKeptOnce(const std::multiset<std::string>& kept, const std::set<std::string>& acknowledged,
                    const std::set<std::string>& sent) {
    // An acknowledged verdict must be there exactly once. One that was sent but not acknowledged
    // may be there too, since its answer can be lost after it was stored, so the second loop asks
    // only that it was sent. The last check rules out doubles among those as well.
    for (const auto& id : acknowledged)
        EXPECT_EQ(kept.count(id), 1u) << id;
    for (const auto& id : kept)
        EXPECT_TRUE(sent.count(id)) << id;
    EXPECT_EQ(std::set<std::string>(kept.begin(), kept.end()).size(), kept.size());
}

}  // namespace

class TClassroomFaultTest : public TClassroomServerTest {
protected:
    std::vector<std::string> JoinLearners(const std::string& code, int count) {
        std::vector<std::string> tokens;
        for (int i = 0; i < count; ++i)
            tokens.push_back(Join(code, "Ученик " + std::to_string(i)));
        return tokens;
    }
};

TEST_P(TClassroomFaultTest, KilledDuringLoadKeepsEveryAcknowledgedVerdictOnce) {
    StartServer();
    const auto [classId, code] = CreateClass("10А");
    TPostingLoad load(Server_->Port(), JoinLearners(code, 6), false);
    // With 30 batches, 600 verdicts, acknowledged and the threads still posting, the kill lands in
    // the middle of the load.
    load.WaitForAcknowledged(30);
    Server_->Kill();
    load.Stop();

    // Starts on the same store, so what is read now is what survived the kill.
    StartServer();
    const auto kept = ExportedIds(Teacher(), classId);
    ExpectKeptOnce(kept, load.Acknowledged(), load.Sent());
    // The tallies and the export must agree on how many verdicts there are.
    EXPECT_EQ(ClassTries(Teacher(), classId), std::int64_t(kept.size()));
}

TEST_P(TClassroomFaultTest, DatabaseRestartedDuringLoadIsReportedAndRecovered) {
    if (IsSqlite())
        GTEST_SKIP() << "SQLite has no database server to restart";
    StartServer();
    const auto [classId, code] = CreateClass("10Б");
    TPostingLoad load(Server_->Port(), JoinLearners(code, 4), true);
    load.WaitForAcknowledged(20);
    // The fast mode drops open connections instead of waiting for them to close, and -w returns
    // once the database accepts connections again. ORBELIN_PG_DATA has to name its data folder.
    ASSERT_TRUE(RunPostgresTool("pg_ctl", std::string("-D ") + std::getenv("ORBELIN_PG_DATA") + " -m fast -w restart"));
    // First a failure, then 20 more acknowledged batches: the second wait shows that the server
    // finds its way back to the database without being restarted itself.
    load.WaitForFailure();
    load.WaitForAcknowledged(20);
    load.Stop();

    // While the database is away each refusal must be a 503, not a dropped connection or another
    // status.
    EXPECT_EQ(load.FailureStatuses(), std::set<int>{503});
    const auto kept = ExportedIds(Teacher(), classId);
    ExpectKeptOnce(kept, load.Acknowledged(), load.Sent());
    EXPECT_EQ(ClassTries(Teacher(), classId), std::int64_t(kept.size()));
    Server_->Stop();
    EXPECT_NE(Server_->ErrorOutput().find("store failed"), std::string::npos);
}

TEST_P(TClassroomFaultTest, FullDiskAnswersServerErrorAndAcknowledgesOnlyWhatIsStored) {
    if (!IsSqlite())
        GTEST_SKIP() << "the disk of a PostgreSQL server is its own";
    // No file of the store may grow past 2 MB: the disk is full there.
    StartServer(2 << 20);
    const auto [classId, code] = CreateClass("10В");
    // No retry, as the limit stays and a refused batch would be refused again.
    TPostingLoad load(Server_->Port(), JoinLearners(code, 3), false);
    load.WaitForFailure();
    load.Stop();
    EXPECT_EQ(load.FailureStatuses(), std::set<int>{503});

    StartServer();
    const auto kept = ExportedIds(Teacher(), classId);
    // The server outlives this fault and can answer each post, so the check after this one is
    // stricter: kept and acknowledged ids must be equal, with no part of a refused batch of 20
    // left over.
    ExpectKeptOnce(kept, load.Acknowledged(), load.Sent());
    // The refused posts left nothing behind.
    EXPECT_EQ(std::set<std::string>(kept.begin(), kept.end()), load.Acknowledged());
}

INSTANTIATE_TEST_SUITE_P(Engines, TClassroomFaultTest, testing::Values("sqlite", "postgresql"), EngineName);
