#pragma once
#include "answer/answer_model.h"
#include "answer/qt/markup_renderer.h"

#include <QImage>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

class QAbstractButton;
class QFrame;
class QLabel;
class QLineEdit;
class QKeyEvent;
class QMenu;
class QPlainTextEdit;
class QScrollArea;
class TPictureControl;

// The answer panel: the controls of one task's answer inside the main
// window's answer area, a view on a TAnswerModel.
//
// The main window creates one panel with its answer scroll area and itself
// as the target of AnswerNow, then calls SetTask(answers, PanelKind) for each
// new task, Clear when a verdict is given or the solution is shown,
// SetFontSize when the font size setting changes and FocusFirstEntry when
// the tab "Ваш ответ" is shown. The panel posts the event AnswerNow (1174)
// to the target for Enter in an entry field and for choosing a single-choice
// option; the target's handler runs the answer check (answer_check.h).
class TTestPanel : public QWidget {
    Q_OBJECT
public:
    static constexpr int AnswerNowEvent = 1174;
    static constexpr int DefaultFontSize = 14;

    // Becomes the scroll area's widget.
    TTestPanel(QScrollArea* area, QObject* answerTarget);
    ~TTestPanel() override;

    // A kind outside 0..7 is ignored and the current controls stay.
    void SetTask(const TEngineAnswer& answers, int kind);
    // Refused while one of the panel's own handlers runs.
    void Clear();
    void ShowText(const std::string& text);
    void SetFontSize(int size);
    int FontSize() const { return FontSize_; }
    void FocusFirstEntry();

    int Kind() const { return Model_.Kind(); }
    const TAnswerModel& Model() const { return Model_; }
    bool IsCorrect(bool mathematics) const { return Model_.IsCorrect(mathematics); }

    TAnswerInput SaveInput() const { return Model_.Input(); }
    void RestoreInput(const TAnswerInput& input);

    // The controls, for the check and for tests.
    const std::vector<QLineEdit*>& EntryFields() const { return Entries_; }
    // Kind 3 (essays): multi-line fields instead of the value fields.
    const std::vector<QPlainTextEdit*>& EssayFields() const { return Essays_; }
    // Under each essay field, its words as the learner types.
    const std::vector<QLabel*>& WordCounts() const { return WordCounts_; }
    const std::vector<QAbstractButton*>& OptionButtons() const { return Buttons_; }
    const std::vector<TPictureControl*>& OptionPictures() const { return OptionPictures_; }
    TPictureControl* PlaceControl(std::size_t place) const { return Places_.at(place); }
    const std::vector<QLabel*>& PositionLabels() const { return Labels_; }
    QMenu* CategoryMenu() const { return Menu_; }

signals:
    // The controls were built anew for a new width of the area; the window
    // orders them for Tab again.
    void rebuilt();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TGuard;

    void Build();
    // Built again with the learner's input kept.
    void Rebuild();
    // Room for pictures that start left pixels into the area; 0 where the
    // area is too narrow to break lines in.
    int RoomFrom(int left) const;
    int AreaRoom() const;
    void AreaResized();
    void BuildEntries();
    QWidget* MakeEntryField(std::size_t i, const QFont& font);
    QWidget* MakeEssayField(std::size_t i, const QFont& font);
    void BuildOptions();
    void BuildOrdering();
    void BuildMatching();
    void BuildTextOnly();
    void AddKeysHint();
    void DestroyControls();
    void FitToControls();
    void ShowInArea(QWidget* control);
    void ShowInput();
    void ShowOption(std::size_t option, bool highlighted);
    void ShowPlaces();
    void LayOutColumn();
    QImage ItemPicture(int item, bool highlighted) const;
    void PostAnswerNow();

    void RadioClicked(std::size_t option);
    // Selects and highlights an option without submitting it.
    void MoveChoice(std::size_t option);
    bool PlaceKey(std::size_t place, const QKeyEvent* key);
    void OptionPictureClicked(std::size_t option);
    void BoxToggled(std::size_t option, bool ticked);
    void DragPressed(TPictureControl* control);
    void DragMoved(QPoint panelPos);
    void DragOver(std::size_t target, int yInTarget);
    void DragEnded();
    void MenuRequested(TPictureControl* control, QPoint globalPos);
    void CategoryChosen(int categoryNumber);

    QObject* AnswerTarget_;
    QScrollArea* Area_;
    TMarkupRenderer Renderer_;
    TAnswerModel Model_;
    bool Idle_ = true;
    int Highlighted_ = -1;
    int FontSize_ = DefaultFontSize;

    std::vector<QWidget*> Controls_; // everything built, destroyed by Clear
    std::vector<QLineEdit*> Entries_;
    std::vector<QPlainTextEdit*> Essays_;
    std::vector<QLabel*> WordCounts_;
    std::vector<QAbstractButton*> Buttons_;
    std::vector<TPictureControl*> OptionPictures_;
    std::vector<std::pair<QImage, QImage>> OptionImages_; // normal, highlighted
    std::vector<TPictureControl*> Places_;
    std::vector<QLabel*> Labels_;
    std::vector<std::pair<QImage, QImage>> ItemImages_; // per item: normal, highlighted
    QImage EmptySlot_;
    QMenu* Menu_ = nullptr;
    int MenuTarget_ = -1;
    int Pressed_ = -1;
    int Dragged_ = -1;
    int BuiltRoom_ = 0;     // the area's room the controls were built for
    bool BuiltWrapped_ = false;
};
