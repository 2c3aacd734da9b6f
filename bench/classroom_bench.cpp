// The classroom server under load on loopback: learners posting batches of
// verdicts as trainers do, then a class's results over a large store; SQLite
// and, under with_postgres, PostgreSQL side by side.
//   classroom_bench [--learners 300] [--batch 20] [--seconds 10] [--rate 5000]
//                   [--class-learners 30] [--per-learner 10000]
// --rate is the verdicts per second the class offers, spread evenly over the
// learners; a request's time runs from when it was due, so a server falling
// behind shows in it. --rate 0 posts as fast as the server answers.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <atomic>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "classroom/json_value.h"
#include "classroom/qt/sql_store.h"
#include "classroom/secrets.h"
#include "http_client.h"
#include "postgres_tools.h"
#include "server_process.h"

namespace {

using TClock = std::chrono::steady_clock;

// Each run goes through two phases on two separate databases. The load phase starts a server,
// joins the learners one by one, then gives each a thread of its own, while two more threads probe
// the disk and the server's memory. The results phase fills a second database directly through the
// store, and only then starts a second server on it to time the teacher's results request. Both
// phases write into one TFigures, which main keeps as a row per engine and prints once all runs
// are over.
struct TSettings {
    int Learners = 300;
    int Batch = 20;
    int Seconds = 10;
    // Zero or less switches the pacing off.
    int Rate = 5000;
    int ClassLearners = 30;
    int PerLearner = 10000;
};

struct TFigures {
    double VerdictsPerSecond = 0;
    double P50 = 0, P99 = 0, Max = 0;  // ms
    long PeakRssKb = 0;
    double SyncP50 = 0, SyncP99 = 0;  // ms of a bare 4 KB write and fdatasync meanwhile, the disk's own share
    // Acknowledged counts the verdicts of batches answered with 200, Stored the tries the server
    // reports afterwards; the table says yes only when the two are equal.
    long Stored = 0, Acknowledged = 0;
    double ResultsMedian = 0, ResultsMax = 0;  // ms
    long ResultsVerdicts = 0;
};

// Run writes it to the server's password file and both phases log in with it. It is pasted into
// JSON unescaped, so it must hold no quotes or backslashes.
const char* const kPassword = "нагрузка-пароль";

// The JSON is put together without escaping, so id and at must hold no quotes or backslashes. The
// index alone varies the content: 27 gives code B11, right false and answer 6.
std::string Verdict(const std::string& id, int i, const char* at) {
    return "{\"id\":\"" + id + "\",\"edition\":\"math\",\"code\":\"B" + std::to_string(10 + i % 26) +
           "\",\"grammar\":\"Gra\\\\B01\\\\percent.gra\",\"kind\":0,\"right\":" + (i % 3 ? "true" : "false") +
           ",\"answer\":\"" + std::to_string(i % 7) + "\",\"expected\":\"1\",\"seconds\":25,\"points\":0,"
           "\"mode\":\"training\",\"exam_id\":null,\"at\":\"" + at + "\"}";
}

// Gives 0 when the process has gone or its status has no VmRSS line, which leaves a running
// maximum unchanged.
long RssKb(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}

// Returns the code learners join with and hands the class id back through the reference. The
// teacher must have logged in on this client before.
std::string CreateClass(THttpClient& teacher, const std::string& name, std::int64_t& id) {
    const auto reply = teacher.PostJson("/api/classes", "{\"name\":\"" + name + "\"}");
    const auto json = ParseJson(reply.Body);
    id = std::int64_t(json->Find("id")->AsNumber());
    return json->Find("code")->AsString();
}

// Takes a copy, so sorting leaves the caller's order alone. No values give 0.
double Percentile(std::vector<double> values, double share) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    // The index is cut down to a whole number and capped at the last value: of 10 values, share
    // 0.5 picks index 5, and share 1 would pick index 10 but gets 9, the maximum.
    return values[std::min(values.size() - 1, std::size_t(values.size() * share))];
}

// Times a small synced write every 20 ms until done: on a shared machine
// the disk's stalls show in the server's times too.
std::vector<double> TimeSyncs(const std::string& path, const std::atomic<bool>& done) {
    std::vector<double> times;
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const std::string block(4096, 'x');
    while (!done) {
        const auto start = TClock::now();
        // Every write extends the file, so the sync has to bring its new size to disk as well as
        // the data. A failure ends the probe with the times gathered so far; after a failed open
        // the first write fails and the list stays empty.
        if (::write(fd, block.data(), block.size()) < 0 || ::fdatasync(fd) != 0)
            break;
        // Taken before the pause, so the 20 ms of sleep are not counted.
        times.push_back(std::chrono::duration<double, std::milli>(TClock::now() - start).count());
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::close(fd);
    ::unlink(path.c_str());
    return times;
}

// Logging in, creating the class and joining the learners all happen before the clock starts, so
// none of it enters the figures.
void LoadPhase(TServerProcess& server, const TSettings& settings, const std::string& folder, TFigures& figures) {
    THttpClient teacher(server.Port());
    teacher.PostJson("/api/login", std::string("{\"password\":\"") + kPassword + "\"}");
    std::int64_t classId = 0;
    const std::string code = CreateClass(teacher, "Нагрузка", classId);
    std::vector<std::string> tokens;
    for (int l = 0; l < settings.Learners; ++l) {
        THttpClient client(server.Port());
        const auto reply = client.PostJson("/api/join", "{\"class_code\":\"" + code + "\",\"name\":\"У" + std::to_string(l) + "\"}");
        // The position in this list ties a token to its learner: thread l posts with tokens[l].
        tokens.push_back(ParseJson(reply.Body)->Find("token")->AsString());
    }
    // Sized before the threads start and never resized while they run. Each thread touches only
    // its own element, so no lock is needed.
    std::vector<std::vector<double>> latencies(settings.Learners);
    std::vector<long> acknowledged(settings.Learners, 0);
    std::atomic<bool> done{false};
    const auto start = TClock::now();
    const auto end = start + std::chrono::seconds(settings.Seconds);
    std::vector<std::thread> threads;
    // The index is captured by value because the loop goes on changing it; everything else is
    // captured by reference and outlives the threads, which are joined below.
    for (int l = 0; l < settings.Learners; ++l)
        threads.emplace_back([&, l] {
            THttpClient client(server.Port());
            // The time between two posts of one learner: 300 learners with batches of 20 at 5000
            // verdicts a second give 1.2 s.
            const auto interval = std::chrono::duration<double>(
                settings.Rate > 0 ? double(settings.Learners) * settings.Batch / settings.Rate : 0);
            // Shifts each learner by its share of the interval, so the posts don't arrive in one
            // burst: with the defaults learner 150 starts 0.6 s in, and a post falls due every 4
            // ms.
            auto due = start + std::chrono::duration_cast<TClock::duration>(interval * (double(l) / settings.Learners));
            // The end is checked before the wait, so a post begun in time may finish after it.
            for (int post = 0; TClock::now() < end; ++post) {
                if (settings.Rate > 0) {
                    // Returns at once when the due time has passed, so a learner that is behind
                    // posts without pause until it catches up.
                    std::this_thread::sleep_until(due);
                } else {
                    due = TClock::now();
                }
                std::string body = "{\"verdicts\":[";
                // Learner, post and position make every id unique within the run, as in b7-2-19,
                // so no verdict repeats an earlier one.
                for (int i = 0; i < settings.Batch; ++i)
                    body += (i ? "," : "") + Verdict("b" + std::to_string(l) + "-" + std::to_string(post) + "-" + std::to_string(i), i,
                                                     "2027-01-03T09:00:00Z");
                body += "]}";
                const auto reply = client.PostJson("/api/verdicts", body, tokens[l]);
                latencies[l].push_back(std::chrono::duration<double, std::milli>(TClock::now() - due).count());
                // Advances from the due time and not from now, so a slow answer doesn't thin out
                // the load offered later.
                due += std::chrono::duration_cast<TClock::duration>(interval);
                // The time above is kept for any status, but only a 200 counts as acknowledged.
                if (reply.Status == 200)
                    acknowledged[l] += settings.Batch;
            }
        });
    // Written by the probe thread and read only after that thread is joined.
    std::vector<double> syncs;
    std::thread syncer([&] { syncs = TimeSyncs(folder + "/sync-probe", done); });
    std::thread sampler([&] {
        while (!done) {
            // Nothing else touches this field while the sampler runs. A peak between two samples
            // 50 ms apart can be missed.
            figures.PeakRssKb = std::max(figures.PeakRssKb, RssKb(server.Pid()));
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    for (auto& t : threads)
        t.join();
    // Measured, not taken from the settings, because the last posts run past the end. It is read
    // before the two helper threads are stopped, so their last sleeps don't lower the rate.
    const double elapsed = std::chrono::duration<double>(TClock::now() - start).count();
    done = true;
    sampler.join();
    syncer.join();
    figures.SyncP50 = Percentile(syncs, 0.5);
    figures.SyncP99 = Percentile(syncs, 0.99);

    std::vector<double> all;
    for (const auto& l : latencies)
        all.insert(all.end(), l.begin(), l.end());
    for (long a : acknowledged)
        figures.Acknowledged += a;
    figures.VerdictsPerSecond = figures.Acknowledged / elapsed;
    figures.P50 = Percentile(all, 0.5);
    figures.P99 = Percentile(all, 0.99);
    figures.Max = Percentile(all, 1);
    // What the server kept is read back through the teacher's results, adding up the tries of
    // every code.
    const auto results = ParseJson(teacher.Send("GET", "/api/classes/" + std::to_string(classId) + "/results").Body,
                                   TJsonLimits{16, 4096, 1 << 24});
    for (const auto& c : results->Find("codes")->Items())
        figures.Stored += long(c.Find("tries")->AsNumber());
}

// A class of the size asked, filled through the store itself (the API at
// its pace would take an hour), over 120 days of the school year.
std::int64_t SeedClass(const std::string& url, const TSettings& settings) {
    QString error;
    TSqlStore store(*TStoreLocation::Parse(QString::fromStdString(url), error));
    // The secrets are arbitrary: the results phase logs in only as the teacher.
    const TClassInfo created = store.CreateClass("Большой класс", SecretHash("seed"));
    for (int l = 0; l < settings.ClassLearners; ++l) {
        const TLearnerInfo learner = store.AddLearner(created.Id, "Ученик " + std::to_string(l), SecretHash(std::to_string(l)));
        std::vector<TVerdictRecord> batch;
        for (int i = 0; i < settings.PerLearner; ++i) {
            TVerdictRecord v;
            v.Id = "s" + std::to_string(l) + "-" + std::to_string(i);
            v.Edition = "math";
            // Gives 65 different codes, B10 to B35 and C36 to C74: index 70 becomes B15, index 30
            // becomes C40.
            v.Code = (i % 65 < 26 ? "B" : "C") + std::to_string(10 + i % 65);
            v.Grammar = "g";
            v.Right = i % 3 != 0;
            v.Answer = std::to_string(i % 20);
            v.Expected = "1";
            v.Mode = "training";
            // Spreads the indexes evenly over days 0 to 119, whatever the number per learner: of
            // 10000, index 5000 falls on day 60.
            const int day = i * 120 / settings.PerLearner;
            char at[32];
            // Thirty days go to each month from January to April, and the last two fold back to
            // the 1st and 2nd so that February stays valid: day 59 becomes 2027-02-02.
            std::snprintf(at, sizeof at, "2027-%02d-%02dT10:00:00Z", 1 + day / 30, day % 30 % 28 + 1);
            v.At = at;
            batch.push_back(std::move(v));
            if (batch.size() == 1000) {
                store.StoreVerdicts(learner, batch);
                batch.clear();
            }
        }
        // Stores what is left below a thousand; with the default 10000 nothing is left and the
        // batch is empty.
        store.StoreVerdicts(learner, batch);
    }
    return created.Id;
}

void ResultsPhase(TServerProcess& server, std::int64_t classId, TFigures& figures) {
    THttpClient teacher(server.Port());
    teacher.PostJson("/api/login", std::string("{\"password\":\"") + kPassword + "\"}");
    std::vector<double> times;
    // An odd number of requests, so the middle of the sorted times is a true median.
    for (int i = 0; i < 21; ++i) {
        const auto sent = TClock::now();
        const auto reply = teacher.Send("GET", "/api/classes/" + std::to_string(classId) + "/results");
        times.push_back(std::chrono::duration<double, std::milli>(TClock::now() - sent).count());
        // Parsed once, after the time is taken, so reading the JSON is not part of any figure.
        if (i == 0) {
            const auto json = ParseJson(reply.Body, TJsonLimits{16, 4096, 1 << 24});
            for (const auto& c : json->Find("codes")->Items())
                figures.ResultsVerdicts += long(c.Find("tries")->AsNumber());
        }
    }
    figures.ResultsMax = *std::max_element(times.begin(), times.end());
    std::sort(times.begin(), times.end());
    figures.ResultsMedian = times[times.size() / 2];
}

TServerProcess::TLaunch Launch(const std::string& url, const std::string& passwordFile) {
    TServerProcess::TLaunch launch;
    launch.Database = url;
    launch.PasswordFile = passwordFile;
    return launch;
}

TFigures Run(const std::string& loadUrl, const std::string& resultsUrl, const std::string& folder, const TSettings& settings) {
    TFigures figures;
    const std::string passwordFile = folder + "/password";
    // The temporary stream closes at the end of this statement, so the password is on file before
    // a server starts.
    std::ofstream(passwordFile) << kPassword << "\n";
    {
        TServerProcess server(Launch(loadUrl, passwordFile));
        if (!server.Start()) {
            std::fprintf(stderr, "the server did not start: %s\n", server.ErrorOutput().c_str());
            std::exit(1);
        }
        LoadPhase(server, settings, folder, figures);
    }
    // The store SeedClass opens is gone when it returns, before the second server opens the same
    // database.
    const std::int64_t classId = SeedClass(resultsUrl, settings);
    TServerProcess server(Launch(resultsUrl, passwordFile));
    if (!server.Start())
        std::exit(1);
    ResultsPhase(server, classId, figures);
    return figures;
}

}  // namespace

int main(int argc, char** argv) {
    TSettings settings;
    // Arguments are taken in pairs: an unknown name is skipped with its value, a last name without
    // a value is ignored, and a value that is no number becomes 0.
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        const int value = std::atoi(argv[i + 1]);
        if (name == "--learners") settings.Learners = value;
        else if (name == "--batch") settings.Batch = value;
        else if (name == "--seconds") settings.Seconds = value;
        else if (name == "--rate") settings.Rate = value;
        else if (name == "--class-learners") settings.ClassLearners = value;
        else if (name == "--per-learner") settings.PerLearner = value;
    }
    ::setenv("ORBELIN_CLASSROOM_BIN", ORBELIN_CLASSROOM_BINARY, 0);
    // A writable array, because mkdtemp replaces the X's in place.
    char dir[] = "/tmp/orbelin-classroom-bench.XXXXXX";
    const std::string folder = ::mkdtemp(dir);

    std::vector<std::pair<std::string, TFigures>> rows;
    rows.emplace_back("SQLite", Run("sqlite:" + folder + "/load.sqlite", "sqlite:" + folder + "/class.sqlite", folder, settings));
    if (HasPrivatePostgres()) {
        // The process id in the names keeps the databases of separate runs apart.
        const std::string id = std::to_string(::getpid());
        rows.emplace_back("PostgreSQL", Run(NewPostgresDatabase("load" + id), NewPostgresDatabase("class" + id), folder, settings));
    } else {
        std::fprintf(stderr, "no private PostgreSQL: run under tests/classroom/with_postgres for both engines\n");
    }
    std::filesystem::remove_all(folder);

    std::printf("%d learners posting batches of %d for %d s on loopback, offering %s verdicts/s;"
                " results of %d learners x %d verdicts over 65 codes\n",
                settings.Learners, settings.Batch, settings.Seconds,
                settings.Rate > 0 ? std::to_string(settings.Rate).c_str() : "as many", settings.ClassLearners,
                settings.PerLearner);
    // The widths here must match those of the row format below.
    std::printf("%-11s %10s %8s %8s %8s %8s %10s %10s %11s %11s %11s\n", "engine", "verdicts/s", "p50 ms", "p99 ms",
                "max ms", "RSS MB", "acked=kept", "results ms", "results max", "disk p50 ms", "disk p99 ms");
    for (const auto& [engine, f] : rows)
        std::printf("%-11s %10.0f %8.2f %8.2f %8.2f %8.1f %10s %10.2f %11.2f %11.2f %11.2f\n", engine.c_str(),
                    f.VerdictsPerSecond, f.P50, f.P99, f.Max, f.PeakRssKb / 1024.0, f.Acknowledged == f.Stored ? "yes" : "NO",
                    f.ResultsMedian, f.ResultsMax, f.SyncP50, f.SyncP99);
    return 0;
}
