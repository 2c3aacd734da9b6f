// What the trainer tells the learner between tasks: the progress beside each
// topic and the offer to go on with the last topic.
#include "mainwin/main_form.h"

#include "catalogue/qt/select_team_form.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/text.h"
#include "widgets/message_box.h"
#include "stats/qt/exam_history_store.h"
#include "stats/qt/stat_form.h"
#include "stats/recommendation.h"
#include "stats/progress_store.h"

#include <QApplication>
#include <QDate>
#include <algorithm>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>

namespace {

// The tries that count as recent.
constexpr int kRecentDays = 30;

QString Utf(const std::string& cp1251) { return QString::fromStdString(platform::ToUtf8(cp1251)); }

} // namespace

// The result runs parallel to TopicCodes(), so index k means the same node in both, and sections
// stay in it as zero entries to keep that match. It is empty when the topic window or the progress
// store is missing, so a caller must check its size before indexing.
std::vector<TTopicShare> TMainForm::RecentShares() const {
    std::vector<TTopicShare> shares;
    if (!SelectTeamForm || !Progress) return shares;
    const std::vector<std::string> codes = TopicCodes();
    const QDate today = QDate::currentDate();
    shares.resize(codes.size());
    // Day 0 is today, so on 30 March the last pass reads 1 March.
    for (int day = 0; day < kRecentDays; ++day) {
        const std::string date = today.addDays(-day).toString(Qt::ISODate).toStdString();
        for (std::size_t k = 0; k < codes.size(); ++k) {
            // A section has no code of its own: its topics count for it.
            if (codes[k] == "---") continue;
            const TTopicCounter counts = Progress->History().At(date, codes[k]);
            shares[k].Right += counts.Right;
            shares[k].Tries += counts.Right + counts.Wrong;
        }
    }
    return shares;
}

QString TMainForm::LastTopicPath() const {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/%1-last-topic.txt").arg(QString::fromLatin1(SubjectName()));
}

// The node confirmed last, by its heading, so a catalogue that changes keeps it.
void TMainForm::KeepLastTopic() {
    const int node = SelectTeamForm ? SelectTeamForm->CurrentNode() : -1;
    if (node < 0) return;
    QDir().mkpath(QFileInfo(LastTopicPath()).path());
    const QByteArray heading = Utf(SelectTeamForm->TopicCode(node)).toUtf8();
    platform::WriteHostFileAtomically(QFile::encodeName(LastTopicPath()).toStdString(), heading.toStdString());
}

// Looks the kept heading up in the present catalogue. The answer is -1 without the topic window,
// without a readable file, for a blank heading or when no topic bears it now; of equal headings
// the first wins.
int TMainForm::LastTopicNode() const {
    QFile file(LastTopicPath());
    if (!SelectTeamForm || !file.open(QIODevice::ReadOnly)) return -1;
    const QString heading = QString::fromUtf8(file.read(1000)).trimmed();
    for (int k = 0; !heading.isEmpty() && k < SelectTeamForm->TopicCount(); ++k)
        if (Utf(SelectTeamForm->TopicCode(k)) == heading) return k;
    return -1;
}

void TMainForm::BuildResumeOffer() {
    ResumeButton = new QPushButton(Panel1);
    ResumeButton->setObjectName(QStringLiteral("ResumeTopic"));
    ResumeButton->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    ResumeButton->hide();
    connect(ResumeButton, &QPushButton::clicked, this, &TMainForm::ResumeLastTopic);
}

void TMainForm::OfferLastTopic() {
    const int node = LastTopicNode();
    if (node < 0) return;
    // A single & in a button's text marks a shortcut letter and is not drawn, so each one in the
    // heading is doubled.
    ResumeButton->setText(QString::fromUtf8("Продолжить: %1 (Ctrl+R)").arg(Utf(SelectTeamForm->TopicCode(node)).replace(QLatin1Char('&'), QStringLiteral("&&"))));
    // Sized before it is moved, because the centring uses the new height: in a panel 60 high a
    // button of 24 lands at y = 18.
    ResumeButton->adjustSize();
    ResumeButton->move(10, (Panel1->height() - ResumeButton->height()) / 2);
    ResumeButton->show();
}

void TMainForm::ResumeLastTopic() {
    ResumeButton->hide();
    StartTopicNode(LastTopicNode());
}

// As if the learner had confirmed the node in the topic window.
void TMainForm::StartTopicNode(int node) {
    if (node < 0 || ExamMode() || !SelectTeamForm) return;
    ResumeButton->hide();
    SelectTeamForm->Highlight(node);
    SelectTeamForm->Confirm();
    // Comes after Confirm so that the node saved is the one just confirmed. TopicChosen_ is set
    // before NewTask because ShowTask shows only the prompt to choose a topic while it is false.
    KeepLastTopic();
    TopicChosen_ = true;
    NewTask();
}

// Sets firstNode to the node of the first recommendation, or to -1 when there is none. One record
// is pushed for each node, sections included, so that r.Topic, an index into the records, is also
// the node's number; leaving a section out would shift the nodes after it.
QStringList TMainForm::RecommendedTopics(int& firstNode) const {
    firstNode = -1;
    QStringList lines;
    if (!SelectTeamForm) return lines;
    const std::vector<TTopicShare> shares = RecentShares();
    std::vector<TTopicRecord> topics;
    for (int k = 0; k < SelectTeamForm->TopicCount() && k < static_cast<int>(shares.size()); ++k) {
        const auto& share = shares[static_cast<std::size_t>(k)];
        // A section's heading has no code and is worth no points of its own.
        const bool section = SelectTeamForm->TopicCode(k).rfind("---", 0) == 0;
        topics.push_back({SelectTeamForm->TopicCode(k), section ? 0 : SelectTeamForm->TopicPoints(k), share.Right, share.Tries});
    }
    for (const TRecommendation& r : Recommend(topics)) {
        if (firstNode < 0) firstNode = static_cast<int>(r.Topic);
        lines << Utf(RecommendationLine(topics[r.Topic], r));
    }
    return lines;
}

QString TMainForm::MistakesPath() const {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/%1-mistakes.txt").arg(QString::fromLatin1(SubjectName()));
}

void TMainForm::LoadMistakes() {
    QFile file(MistakesPath());
    if (!file.open(QIODevice::ReadOnly)) return;
    int dropped = 0;
    Mistakes_ = TMistakeQueue::Decode(file.readAll().toStdString(), dropped);
}

// Needs the topic, grammar and task number still as NewTask left them for the task being answered.
// The queue is written to disk after each counted answer, and mistakes mode ends once an answer
// leaves the queue empty.
void TMainForm::CountMistake(bool right) {
    if (TopicIndex_ < 0 || TopicIndex_ >= static_cast<int>(TopicCodes().size())) return;
    Mistakes_.Count(TopicCodes()[static_cast<std::size_t>(TopicIndex_)], GrammarFile_, right, TaskNumber_);
    QDir().mkpath(QFileInfo(MistakesPath()).path());
    platform::WriteHostFileAtomically(QFile::encodeName(MistakesPath()).toStdString(), Mistakes_.Encode());
    if (!MistakesMode_ || !Mistakes_.Empty()) return;
    MistakesMode_ = false;
    LabelStatus->setText(QString::fromUtf8("Работа над ошибками закончена: каждая тема решена верно дважды подряд."));
}

void TMainForm::StartMistakes() {
    if (Mistakes_.Empty() || ExamMode()) return;
    ResumeButton->hide();
    MistakesMode_ = true;
    TopicChosen_ = true;
    NewTask();
}

// A queued mistake goes first, then the topic window's own choice. False means no task, and
// NewTask then stops before it replaces the grammar, help file or topic.
bool TMainForm::NextChoice(SelectGrammatik& choice) {
    const std::vector<std::string> codes = TopicCodes();
    const std::string current = TopicIndex_ >= 0 && TopicIndex_ < static_cast<int>(codes.size()) ? codes[static_cast<std::size_t>(TopicIndex_)] : "";
    // In mistakes mode the first entry is taken whatever the task number; otherwise only what Due
    // returns for this number and the current topic.
    while (const TMistakeQueue::TEntry* entry = MistakesMode_ ? Mistakes_.First() : Mistakes_.Due(TaskNumber_, current)) {
        // Copied because Forget and Postpone below change the queue that entry may point into.
        const TMistakeQueue::TEntry given = *entry;
        const auto node = std::find(codes.begin(), codes.end(), given.Code);
        // A code missing from the catalogue yields an empty list, so the search below fails and
        // the entry is dropped.
        const auto& grammars = node == codes.end() ? std::vector<std::string>()
                                                   : SelectTeamForm->Topics().Entries()[static_cast<std::size_t>(node - codes.begin())].Grammars;
        if (std::find(grammars.begin(), grammars.end(), given.Grammar) == grammars.end()) {
            Mistakes_.Forget(given.Code, given.Grammar); // gone from the catalogue
            continue;
        }
        // Postponed when offered, not when answered, so a task left unanswered is put off too. At
        // task 12 the number passed is 12 + kFirstSpacing.
        Mistakes_.Postpone(given.Code, given.Grammar, TaskNumber_ + TMistakeQueue::kFirstSpacing);
        choice = SelectTeamForm->Topics().ChoiceOf(static_cast<int>(node - codes.begin()), given.Grammar);
        choice.Title = platform::Cp(MistakesMode_ ? "Работа над ошибками (тем: " + std::to_string(Mistakes_.TopicCount()) + "):"
                                                  : "Повторение ошибки:") + choice.Title;
        return true;
    }
    // Reached in mistakes mode only when the queue has no usable entry left, for example when all
    // were dropped above. The mode ends, and an ordinary choice follows unless First() is
    // negative.
    if (MistakesMode_) {
        MistakesMode_ = false;
        if (SelectTeamForm->Topics().First() < 0) return false;
    }
    try {
        choice = SelectTeamForm->ChooseGrammar();
    } catch (const TError& error) {
        ui::ShowMessageCp(this, error.Message(), platform::Cp("Ошибка"));
        return false;
    }
    return true;
}

