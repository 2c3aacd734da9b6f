#pragma once
#include "catalogue/catalogue_file.h"
#include "exam/exam_task.h"
#include "grammar/crypt.h"
#include "grammar/engine.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// One entry of the exam list: a topic of the exam tree and how many tasks
// to generate for it.
struct TExamEntry {
    int Number = 0; // position from 1
    std::string Text;
    int Count = 1;
    int Node = 0; // index in the flat exam tree
};

// A grammar that may serve an entry: the node it hangs on and the file.
struct TGenGraInfo {
    std::string NodeText;
    std::string GrammarFile;
};

// Composes exams from the exam tree with an engine of its own. The use
// counters live as long as the composer, so the grammars of a topic rotate
// from one exam to the next.
class TExamComposer {
public:
    static constexpr int kMaxEntries = 100;
    static constexpr int kMaxCandidates = 100;

    // Grammar weight of training topic `topic` at list position `position`.
    using TWeights = std::function<int(int topic, int position)>;
    // Called after every generated task, so a window can show the progress.
    using TProgress = std::function<void(int done, int total)>;

    // The exam tree in node order; with keys, or the data tree's keys.
    explicit TExamComposer(std::vector<TopicEntry> tree, std::optional<TCipherKeys> keys = {});

    const std::vector<TopicEntry>& Tree() const { return Tree_; }
    const std::vector<TExamEntry>& List() const { return List_; }

    void SetWeights(TWeights weights) { Weights_ = std::move(weights); }
    void SetProgress(TProgress progress) { Progress_ = std::move(progress); }
    // The Russian edition ties the tasks after the first "A28" one to its text.
    void SetRussian(bool russian) { Russian_ = russian; }

    // A new text is appended; a known one counts once more. Ignored past 100 entries.
    void AddEntry(const std::string& text, int node, int count = 1);
    void AddToCount(std::size_t entry, int delta);
    void SetCount(std::size_t entry, int count);
    // The entry leaves the list; those after it move up a number.
    void RemoveEntry(std::size_t entry);
    void ClearList() { List_.clear(); }

    // Every level-1 node once, generated into `into`; the list is empty again
    // after. A tree without level-1 nodes is an error.
    void ComposeAll(TGrammatiksTeacher& into);
    // The tasks of the list replace those of `into`; throws TError on the
    // first failure and leaves `into` as it was.
    void Generate(TGrammatiksTeacher& into);

    // The node and the nodes below it, each with every grammar in order.
    std::vector<TGenGraInfo> Candidates(int node) const;
    int Uses(int entry, int position) const { return Uses_[entry][position]; }

private:
    std::size_t ChooseCandidate(int entry, const std::vector<TGenGraInfo>& candidates);
    int Weight(int entry, int position) const;
    TExamTask GenerateTask(const TGenGraInfo& candidate);

    std::vector<TopicEntry> Tree_;
    std::unique_ptr<TEngine> Engine_;
    std::vector<TExamEntry> List_;
    std::vector<std::vector<int>> Uses_;
    TWeights Weights_;
    TProgress Progress_;
    bool Russian_ = false;
    std::optional<std::size_t> TextPosition_;
};

// The exam tree of the catalogue as a flat list in node order.
std::vector<TopicEntry> FlattenTree(const std::vector<TTopicNode>& roots);
