#pragma once
#include "catalogue/catalogue_file.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The result of a topic choice.
struct SelectGrammatik {
    int Topic = -1;
    std::string HelpName;
    std::string Title;
    std::string GrammarFile;
};

// The training topics with their grammar files, the selection of a topic or
// a branch and the balanced, weighted choice of the grammar for the next
// task. The topic window shows it; it holds no widget.
class TTopicCatalogue {
public:
    explicit TTopicCatalogue(std::vector<TopicEntry> entries);

    // "v" and a digit 2 to 9 right before a four-character extension give
    // that weight; any other name weighs 1.
    static int GrammarWeight(const std::string& fileName);

    const std::vector<TopicEntry>& Entries() const { return Entries_; }
    int TopicCount() const { return static_cast<int>(Entries_.size()); }
    // The heading after its first space; empty outside the entries.
    std::string TopicCode(int k) const;
    // The points before the first space of the heading; 0 outside the
    // entries, and 0 with "Ошибка чтения баллов за тему" passed to the
    // error handler when they are no integer.
    int TopicPoints(int k) const;
    // The same without a report: nothing when they are no integer.
    std::optional<int> PointsOf(int k) const;
    void SetErrorHandler(std::function<void(const std::string& message)> handler) { OnError_ = std::move(handler); }

    // The weight of grammar `position` of entry k; 1 outside the table.
    int Weight(int k, int position) const;

    // The highlighted node; Confirm makes its branch the selection and is
    // ignored (false) while none is highlighted.
    void SetCurrent(int k) { Current_ = k; }
    bool Confirm();
    int Current() const { return Current_; }
    int First() const { return First_; }
    int Last() const { return Last_; }

    // One grammar file of entry k, "Нет Грамматик" when it has none.
    std::string PickGrammar(int k);
    // A grammar of the selected branch with its topic, title and help file.
    SelectGrammatik ChooseGrammar();
    // Grammar g of entry k with the topic's title and help file, leaving the
    // selection and the balanced choice as they are.
    SelectGrammatik ChoiceOf(int k, const std::string& g) const;
    // The help name of the nearest ancestor-or-self that has one.
    std::string HelpFor(int k) const;

private:
    std::vector<TopicEntry> Entries_;
    std::vector<std::vector<int>> GrammarWeights_;
    std::vector<std::vector<int>> GrammarUses_;
    int First_ = -10;
    int Last_ = -10;
    int Current_ = -10;
    std::function<void(const std::string&)> OnError_;
};
