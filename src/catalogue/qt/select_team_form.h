#pragma once
#include "catalogue/topic_catalogue.h"

#include <QDialog>
#include <memory>
#include <string>
#include <vector>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TPictureButton;
class TRecommendationBox;

// What the learner has done in a topic lately: right answers of tries.
struct TTopicShare {
    int Right = 0;
    int Tries = 0;
};

// The topic window: the training tree in which the learner picks a topic or
// a whole branch. It keeps its place and size between runs.
class TSelectTeamForm : public QDialog {
    Q_OBJECT
public:
    using TChoice = SelectGrammatik;

    explicit TSelectTeamForm(QWidget* parent);

    int TopicCount() const { return Catalogue->TopicCount(); }
    std::string TopicCode(int k) const { return Catalogue->TopicCode(k); }
    int TopicPoints(int k) const { return Catalogue->TopicPoints(k); }
    // A grammar of the confirmed branch; throws TError.
    TChoice ChooseGrammar() { return Catalogue->ChooseGrammar(); }
    TTopicCatalogue& Topics() { return *Catalogue; }

    // The catalogue's own complaint when it could not be read, else empty.
    const std::string& MenuError() const { return MenuError_; }

    // Modal; true when a topic was confirmed.
    bool ShowOver(const QWidget& window);
    // Highlights the node of absolute index k (as a click on it does).
    void Highlight(int k);
    // Confirms the highlighted node's branch; ignored while none is.
    void Confirm();
    // The highlighted node, -1 when none.
    int CurrentNode() const;
    // The progress beside each node, by absolute index; a branch shows the
    // sum of the topics below it. Nodes beyond the list show none.
    void SetShares(const std::vector<TTopicShare>& byNode);
    // "Работа над ошибками (N)" between OK and Отмена, for N topics answered
    // wrong; pressed, the window closes unconfirmed and MistakesChosen says so.
    void SetMistakes(int topics);
    bool MistakesChosen() const { return MistakesChosen_; }
    QPushButton* MistakesButton() const { return Mistakes_; }
    // "Рекомендуем потренировать" above the tree; its key confirms firstNode.
    void SetRecommendations(const QStringList& lines, int firstNode);
    TRecommendationBox* Recommendations() const { return Recommendations_; }
    // The progress as shown beside node k, for a screen reader; empty when none.
    QString ShareText(int k) const;

protected:
    void done(int result) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillTree();
    void RestoreGeometry();
    void SaveGeometry();
    void TreeMenuChange();
    QTreeWidgetItem* ItemOf(int k) const;
    void LayOut();

    std::unique_ptr<TTopicCatalogue> Catalogue;
    std::string MenuError_;
    QLabel* Image1;
    QTreeWidget* TreeMenu;
    TRecommendationBox* Recommendations_;
    int Recommended_ = -1;
    QPushButton* Mistakes_;
    bool MistakesChosen_ = false;
    TPictureButton* Image2;
    TPictureButton* Image3;
};
