/*
 * Keeps one subject's progress in step with a file that several running trainers may write. Load
 * remembers the counters it read as a base, and Save takes the difference between the caller's
 * counters and that base, adds it to what the file holds by then and makes the sum the new base.
 * The history works the same way through a list of pending verdicts. Reading, merging and writing
 * happen under one lock, which the public methods take, since the private helpers that read and
 * write take none. Export and import both save first, so bundles meet this run's latest counts.
 */
#include "stats/progress_store.h"

#include "platform/file_lock.h"
#include "platform/files.h"

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <limits>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// False when the file is not there; one that is there but cannot be read
// is damaged as a whole.
bool ReadIfThere(const std::string& path, std::string& bytes, bool& unreadable) {
    // A false result covers two cases, told apart by unreadable, which stays untouched when
    // nothing is there; callers set it to false beforehand. symlink_status does not follow links,
    // so a dangling link counts as there and then as unreadable.
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(path, ec))) return false;
    unreadable = !platform::ReadHostFileBytes(path, bytes);
    return !unreadable;
}

// The damaged file keeps its bytes under a name with the time it was found.
std::string SetAside(const std::string& path) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    const std::string aside = path + ".damaged-" + stamp;
    std::error_code ec;
    fs::rename(path, aside, ec);
    // When the rename fails, a copy still keeps the bytes, and the original stays in place for the
    // rewrite to replace.
    if (ec) fs::copy_file(path, aside, fs::copy_options::overwrite_existing, ec);
    return aside;
}

// A count of this run changed since the last read or write, applied to
// what the file holds now.
std::int32_t Changed(std::int32_t disk, std::int32_t now, std::int32_t base) {
    // With 12 in the file, 8 now and a base of 5, this run added 3 and the result is 15. The sum
    // is 64 bits wide so that it cannot overflow before it is clamped to the range from 0 to the
    // largest 32-bit count.
    const std::int64_t sum = static_cast<std::int64_t>(disk) + now - base;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max()));
}

} // namespace

TProgressStore::TProgressStore(std::string hostFolder, std::string subject)
    : Folder_(std::move(hostFolder)), Subject_(std::move(subject)) {}

std::string TProgressStore::ProgressPath() const { return Folder_ + "/" + Subject_ + "-progress.txt"; }
std::string TProgressStore::ExamsPath() const { return Folder_ + "/" + Subject_ + "-exams.txt"; }
std::string TProgressStore::EarlierHistoryPath() const { return Folder_ + "/" + Subject_ + "-history.txt"; }

// The file, with the history file of the earlier layout while the file has
// no history of its own. With damage given, a damaged file is set aside.
TProgressContents TProgressStore::ReadFiles(const std::vector<std::string>& codes, TLoadReport* damage) const {
    // Sized up front so that a missing or unreadable file still yields counters for the whole
    // catalogue.
    TProgressContents contents;
    contents.Counters.Resize(codes.size());
    std::string bytes;
    bool unreadable = false;
    const bool there = ReadIfThere(ProgressPath(), bytes, unreadable);
    if (there) contents = DecodeProgress(bytes, codes);
    // An unreadable file has no lines to count, so it stands as one dropped line, enough to have
    // it set aside.
    std::size_t dropped = unreadable ? 1 : contents.Dropped;
    if (damage && dropped > 0) damage->SetAside.push_back(SetAside(ProgressPath()));
    if (!contents.WithHistory) {
        std::size_t historyDropped = 0;
        // Cleared because the flag may still be set from the progress file.
        unreadable = false;
        if (ReadIfThere(EarlierHistoryPath(), bytes, unreadable))
            contents.History = DecodeHistoryFile(bytes, historyDropped);
        if (unreadable) historyDropped = 1;
        if (damage && historyDropped > 0) damage->SetAside.push_back(SetAside(EarlierHistoryPath()));
        dropped += historyDropped;
    }
    if (damage) damage->Dropped = dropped;
    return contents;
}

bool TProgressStore::WriteFile(const TProgressContents& contents, const std::vector<std::string>& codes) const {
    if (!platform::WriteHostFileAtomically(ProgressPath(), EncodeProgress(contents.Counters, codes, contents.History)))
        return false;
    std::error_code ec;
    // Removed only after the write succeeded, or a failure would lose the earlier days. If the
    // removal fails nothing is counted twice, as ReadFiles skips this file once the progress file
    // has a history section.
    fs::remove(EarlierHistoryPath(), ec); // its days are in the file now
    platform::RemoveStrayTemporaries(Folder_, "-progress.txt");
    return true;
}

TProgressStore::TLoadReport TProgressStore::Load(const std::vector<std::string>& codes, TTopicCounters& counters) {
    TLoadReport report;
    const platform::TFileLock lock(Folder_ + "/" + Subject_ + "-progress.lock");
    TProgressContents contents = ReadFiles(codes, &report);
    counters = contents.Counters;
    // The base has to equal what was just read, so that the next Save sees only the changes made
    // after it.
    Base_ = contents.Counters;
    History_ = contents.History;
    Pending_.Clear();
    if (!report.SetAside.empty()) {
        report.Rewritten = WriteFile(contents, codes);
        if (!report.Rewritten) { // written with the next verdict
            Base_.Resize(codes.size());
            // The history that was read becomes pending, so that the next Save writes it along
            // with the new verdicts.
            Pending_ = History_;
        }
    }
    return report;
}

// Touches the history only. The caller raises its own counters, and Save finds that change by
// comparing them with Base_.
void TProgressStore::CountVerdict(const std::string& date, const std::string& code, bool right) {
    History_.Count(date, code, right);
    Pending_.Count(date, code, right);
}

bool TProgressStore::Save(TTopicCounters& counters, const std::vector<std::string>& codes) {
    std::error_code ec;
    // The lock file lives in this folder, so the folder has to exist before the lock is taken.
    fs::create_directories(Folder_, ec);
    const platform::TFileLock lock(Folder_ + "/" + Subject_ + "-progress.lock");
    if (!lock.Locked()) return false;
    if (Base_.Size() != codes.size()) Base_.Resize(codes.size());
    // Read again under the lock, because another trainer may have written since the last read;
    // null leaves damaged files where they are.
    TProgressContents contents = ReadFiles(codes, nullptr);
    for (std::size_t t = 0; t < codes.size() && t < counters.Size(); ++t) {
        const TTopicCounter &disk = contents.Counters[t], &now = counters[t], &base = Base_[t];
        contents.Counters.Set(t, {Changed(disk.Right, now.Right, base.Right), Changed(disk.Wrong, now.Wrong, base.Wrong)});
    }
    contents.History.Add(Pending_);
    if (!WriteFile(contents, codes)) return false;
    // Reached only after a successful write. Had the base or the pending list moved earlier, a
    // failed save would lose its changes; were they left as they are, the next save would add the
    // same verdicts twice.
    counters = contents.Counters;
    Base_ = contents.Counters;
    History_ = contents.History;
    Pending_.Clear();
    return true;
}

std::string TProgressStore::ExportBundle(TTopicCounters& counters, const std::vector<std::string>& codes) {
    // The result is not needed: on failure counters and History_ still hold this run's verdicts,
    // and on success they also hold those of other trainers.
    Save(counters, codes);
    TProgressBundle bundle{Subject_, {}, {}};
    bundle.Progress.Counters = counters;
    bundle.Progress.History = History_;
    std::string exams;
    bool unreadable = false;
    if (ReadIfThere(ExamsPath(), exams, unreadable)) bundle.Exams = DecodeExamLines(exams);
    return EncodeBundle(bundle, codes);
}

TProgressStore::TImportReport TProgressStore::ImportBundle(const std::string& bytes, TTopicCounters& counters,
                                                           const std::vector<std::string>& codes) {
    using TResult = TImportReport::TResult;
    TImportReport report;
    TProgressBundle bundle;
    if (!DecodeBundle(bytes, codes, bundle)) return {TResult::NotProgress, {}, 0};
    if (bundle.Subject != Subject_) return {TResult::OtherSubject, {}, 0};
    report.Dropped = bundle.Progress.Dropped;
    // Puts this run's changes in the file first, so that the merge below starts from the full
    // counts and Pending_ is empty when the state is replaced.
    if (!Save(counters, codes)) return {TResult::NotWritten, {}, report.Dropped};
    const platform::TFileLock lock(Folder_ + "/" + Subject_ + "-progress.lock");
    if (!lock.Locked()) return {TResult::NotWritten, {}, report.Dropped};
    // Save gave up its lock on return, so another trainer may have written in between; the file is
    // read afresh under the new lock.
    TProgressContents contents = ReadFiles(codes, nullptr);
    std::string examText;
    bool unreadable = false;
    std::vector<std::string> exams;
    if (ReadIfThere(ExamsPath(), examText, unreadable)) exams = DecodeExamLines(examText);
    // Stops before anything is written, since exams would be empty here and writing it would
    // replace the scores in the file.
    if (unreadable) return {TResult::NotWritten, {}, report.Dropped};
    report.Added = MergeBundle(contents, exams, bundle, codes);
    if (report.Added.Exams > 0 && !platform::WriteHostFileAtomically(ExamsPath(), EncodeExamLines(exams)))
        return {TResult::NotWritten, {}, report.Dropped};
    if (report.Added.Verdicts > 0 && !WriteFile(contents, codes)) return {TResult::NotWritten, {}, report.Dropped};
    counters = contents.Counters;
    Base_ = contents.Counters;
    History_ = contents.History;
    return report;
}
