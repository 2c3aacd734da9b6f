#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The topic catalogue of a data tree, read from its catalogue.txt (UTF-8
// text, format in content/README.md): the edition text, the training tree
// and the exam tree. Texts are handed out in CP1251.

// One node of a topic tree.
struct TopicEntry {
    std::string HelpName; // under "HelpForTeam\", may be empty
    std::string Heading;  // points, a space, the three-character code and the topic
    std::vector<std::string> Grammars;
    int Level = 0; // 0 at the top
};

// A node of the exam tree with the nodes below it.
struct TTopicNode {
    TopicEntry Entry;
    std::vector<TTopicNode> Children;
};

struct TCatalogueFile {
    std::string Version; // "minutes|edition text"
    // The least share of the exam's maximum, in per cent, for the grades 3, 4
    // and 5 ("grade: 30 55 80"); none when the catalogue leaves it to the trainer.
    std::optional<std::array<int, 3>> GradeThresholds;
    std::vector<TopicEntry> Training; // node order
    std::vector<TopicEntry> Exam;     // node order
};

inline constexpr const char* kCatalogueFileName = "catalogue.txt";
// The topic tables hold at most this many nodes per tree and grammars a node.
inline constexpr std::size_t kMaxTopics = 100;
inline constexpr std::size_t kMaxGrammars = 100;
// Larger files and longer lines (headings, file names) are refused.
inline constexpr std::size_t kMaxCatalogueSize = 1024 * 1024;
inline constexpr std::size_t kMaxCatalogueLine = 1000;

// Throws "Не найден или неправильно раскодирован файл " + name + " !!!",
// followed by the line at fault where there is one.
TCatalogueFile ParseCatalogue(std::string_view utf8, const std::string& name);
// The data tree's catalogue.
TCatalogueFile ReadCatalogue();

// The nodes as a tree, children under the node before them of one level less.
std::vector<TTopicNode> TopicTree(const std::vector<TopicEntry>& entries);

// What the trainer asks of its catalogue.
std::string GetVer();
std::vector<TopicEntry> FillTreeViewForKelt();
std::vector<TTopicNode> FillTreeViewForVorbit();
