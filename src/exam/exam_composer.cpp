/*
 * Turns a list of topics into generated exam tasks. For each task Generate takes the grammars that
 * Candidates finds in the branch of the entry's node, lets ChooseCandidate pick one by past use,
 * and has GenerateTask run the composer's engine on it. ComposeAll does the same with a list it
 * builds from the level-1 nodes and then clears.
 */
#include "exam/exam_composer.h"

#include "platform/error.h"
#include "platform/random.h"
#include "platform/text.h"

#include <algorithm>
#include <limits>

namespace {

using platform::Cp;

// The three characters after the first space of a node text.
std::string CodeOf(const std::string& nodeText) {
    const auto space = nodeText.find(' ');
    return space == std::string::npos ? std::string() : nodeText.substr(space + 1, 3);
}

// A sign in front of a grammar name is not part of the file name.
std::string FileOf(const std::string& grammar) {
    if (!grammar.empty() && (grammar[0] == '+' || grammar[0] == '-')) return grammar.substr(1);
    return grammar;
}

// Pre-order: a node comes directly before its whole subtree, which lets Candidates read a branch
// as one contiguous run of the flat list.
void Flatten(const std::vector<TTopicNode>& nodes, std::vector<TopicEntry>& into) {
    for (const TTopicNode& node : nodes) {
        into.push_back(node.Entry);
        Flatten(node.Children, into);
    }
}

} // namespace

std::vector<TopicEntry> FlattenTree(const std::vector<TTopicNode>& roots) {
    std::vector<TopicEntry> flat;
    Flatten(roots, flat);
    return flat;
}

TExamComposer::TExamComposer(std::vector<TopicEntry> tree, std::optional<TCipherKeys> keys)
    : Tree_(std::move(tree)),
      Engine_(keys ? std::make_unique<TEngine>(*keys, 100) : std::make_unique<TEngine>(100)),
      Uses_(kMaxEntries, std::vector<int>(kMaxCandidates, 0)) {}

void TExamComposer::AddEntry(const std::string& text, int node, int count) {
    const auto same = std::find_if(List_.begin(), List_.end(), [&](const TExamEntry& e) { return e.Text == text; });
    if (same != List_.end()) {
        ++same->Count;
        return;
    }
    if (List_.size() >= static_cast<std::size_t>(kMaxEntries)) return;
    List_.push_back({static_cast<int>(List_.size()) + 1, text, count, node});
}

void TExamComposer::AddToCount(std::size_t entry, int delta) {
    if (entry < List_.size()) List_[entry].Count += delta;
}

void TExamComposer::SetCount(std::size_t entry, int count) {
    if (entry < List_.size()) List_[entry].Count = count;
}

void TExamComposer::RemoveEntry(std::size_t entry) {
    if (entry >= List_.size()) return;
    List_.erase(List_.begin() + static_cast<std::ptrdiff_t>(entry));
    for (std::size_t k = entry; k < List_.size(); ++k) List_[k].Number = static_cast<int>(k) + 1;
}

// The list serves as scratch space here: entries set earlier are lost, and it is emptied on
// failure too, before the exception goes on.
void TExamComposer::ComposeAll(TGrammatiksTeacher& into) {
    ClearList();
    for (std::size_t k = 0; k < Tree_.size(); ++k)
        if (Tree_[k].Level == 1) AddEntry(Tree_[k].Heading, static_cast<int>(k));
    // An exam without tasks would only count the minutes down.
    if (List_.empty()) throw TError(Cp("В дереве экзамена нет ни одной темы"));
    try {
        Generate(into);
    } catch (...) {
        ClearList();
        throw;
    }
    ClearList();
}

std::vector<TGenGraInfo> TExamComposer::Candidates(int node) const {
    std::vector<TGenGraInfo> candidates;
    if (node < 0 || static_cast<std::size_t>(node) >= Tree_.size()) return candidates;
    const int level = Tree_[static_cast<std::size_t>(node)].Level;
    // Levels 1, 2, 3, 2, 1 with node 0 give nodes 0 to 3, as node 4 is back at level 1; with node
    // 1 they give nodes 1 and 2.
    for (std::size_t k = static_cast<std::size_t>(node); k < Tree_.size(); ++k) {
        // The branch ends at the next node that is not below the entry's.
        if (k > static_cast<std::size_t>(node) && Tree_[k].Level <= level) break;
        for (const std::string& grammar : Tree_[k].Grammars) {
            if (candidates.size() == static_cast<std::size_t>(kMaxCandidates)) return candidates;
            candidates.push_back({Tree_[k].Heading, grammar});
        }
    }
    return candidates;
}

// Weights_ counts topics from 1, hence entry + 1; a weight below 1 becomes 1 because
// ChooseCandidate divides by it.
int TExamComposer::Weight(int entry, int position) const {
    const int weight = Weights_ ? Weights_(entry + 1, position) : 1;
    return weight > 0 ? weight : 1;
}

// Draws at random until it hits a candidate with the least load, which is uses divided by weight
// in whole numbers. Uses 2 and 1 with weights 3 and 1 give loads 0 and 1, so the first is taken;
// then both stand at 1 and either may come.
std::size_t TExamComposer::ChooseCandidate(int entry, const std::vector<TGenGraInfo>& candidates) {
    const int count = static_cast<int>(candidates.size());
    std::vector<int>& uses = Uses_[static_cast<std::size_t>(entry)];
    const auto load = [&](int p) { return uses[static_cast<std::size_t>(p)] / Weight(entry, p); };
    int least = std::numeric_limits<int>::max();
    for (int p = 0; p < count; ++p) least = std::min(least, load(p));
    int drawn = count > 0 ? platform::Random() % count : 0;
    while (count > 0 && load(drawn) > least) drawn = platform::Random() % count;
    ++uses[static_cast<std::size_t>(drawn)];
    std::size_t chosen = static_cast<std::size_t>(drawn);
    // Overrides the draw with the position kept by Generate; it may lie past the end of a shorter
    // candidate list, which Generate checks.
    if (Russian_ && TextPosition_) chosen = *TextPosition_;
    return chosen;
}

TExamTask TExamComposer::GenerateTask(const TGenGraInfo& candidate) {
    const std::string file = FileOf(candidate.GrammarFile);
    try {
        Engine_->Generate(file);
    } catch (const TError& error) {
        // Only the message tells a missing file from other engine errors, so this text must equal
        // the engine's own.
        if (error.Message() == Cp("Ошибка открытия файла!")) throw TError(Cp("Не найден файл: ") + file);
        throw;
    }
    TExamTask task;
    Engine_->BuildAnswers(task.Answers);
    task.Kind = Engine_->PanelKind;
    task.Text = Engine_->Section(9);
    task.Solution = Engine_->Section(1);
    task.Code = CodeOf(candidate.NodeText);
    task.Grammar = file;
    return task;
}

void TExamComposer::Generate(TGrammatiksTeacher& into) {
    Engine_->EvaluateExpressions = true;
    // The tasks gather in a local exam that is moved out last, so a throw half-way leaves the
    // caller's exam untouched, though the use counters have already moved.
    TGrammatiksTeacher exam;
    for (const TExamEntry& entry : List_) exam.CountSum += entry.Count;
    exam.TaskCount = exam.CountSum;
    // Counts can sum to below zero after AddToCount, and the cast would turn that into a huge
    // size.
    exam.Tasks.reserve(static_cast<std::size_t>(std::max(0, exam.TaskCount)));
    if (Progress_) Progress_(0, exam.TaskCount);
    platform::SeedRandomFromClock();
    TextPosition_.reset();
    for (std::size_t i = 0; i < List_.size(); ++i) {
        const TExamEntry& entry = List_[i];
        const std::vector<TGenGraInfo> candidates = Candidates(entry.Node);
        for (int n = 0; n < entry.Count; ++n) {
            if (candidates.empty()) throw TError(Cp("У темы экзамена нет ни одной грамматики: ") + entry.Text);
            const std::size_t chosen = ChooseCandidate(static_cast<int>(i), candidates);
            if (chosen >= candidates.size())
                throw TError(Cp("У темы экзамена нет грамматики для текста номер ") + std::to_string(chosen + 1) + ": " +
                             entry.Text);
            const TGenGraInfo& candidate = candidates[chosen];
            // Set after the pick, so the first "A28" grammar is itself chosen freely and fixes the
            // position for the tasks after it.
            if (Russian_ && candidate.GrammarFile.find("A28") != std::string::npos) TextPosition_ = chosen;
            exam.Tasks.push_back(GenerateTask(candidate));
            if (Progress_) Progress_(static_cast<int>(exam.Tasks.size()), exam.TaskCount);
        }
    }
    into = std::move(exam);
}
