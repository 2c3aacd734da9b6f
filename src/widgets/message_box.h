#pragma once
#include <QString>
#include <functional>

class QWidget;

// Every message box of the trainer goes through here, so that a test can take
// the messages instead of a person.
namespace ui {

// A report of something done (a file saved, debug information) carries the
// information icon; everything else is a warning.
enum class TMessageIcon { Warning, Information };

using TMessageSink = std::function<void(const QString& text, const QString& caption, TMessageIcon icon)>;

// Shows a modal box with the caption as its title, or hands it to the sink
// when one is set.
void ShowMessage(QWidget* parent, const QString& text, const QString& caption,
                 TMessageIcon icon = TMessageIcon::Warning);

// The same for CP1251 texts of the core.
void ShowMessageCp(QWidget* parent, const std::string& text, const std::string& caption,
                   TMessageIcon icon = TMessageIcon::Warning);

// An empty sink restores the boxes.
void SetMessageSink(TMessageSink sink);

// A warning with OK and one more button, offer; true when the learner chose
// the offer. A message sink takes it as a warning and the answer is then
// the offer sink's, false without one.
bool ShowMessageWithOffer(QWidget* parent, const QString& text, const QString& caption, const QString& offer);
void SetOfferSink(std::function<bool(const QString& text, const QString& offer)> sink);
// A question with the buttons "Да" and "Нет"; true for "Да". A test sets a
// sink that answers instead of a person (an empty one restores the box).
using TQuestionSink = std::function<bool(const QString& text, const QString& caption)>;
bool AskYesNo(QWidget* parent, const QString& text, const QString& caption);
void SetQuestionSink(TQuestionSink sink);

} // namespace ui
