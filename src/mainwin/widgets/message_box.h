#pragma once
#include <QString>
#include <functional>

class QWidget;

// Every message box of the trainer goes through here, so that a test can take
// the messages instead of a person.
namespace ui {

using TMessageSink = std::function<void(const QString& text, const QString& caption)>;

// Shows a modal warning box with the caption as its title, or hands the pair
// to the sink when one is set.
void ShowMessage(QWidget* parent, const QString& text, const QString& caption);

// The same for CP1251 texts of the core.
void ShowMessageCp(QWidget* parent, const std::string& text, const std::string& caption);

// An empty sink restores the boxes.
void SetMessageSink(TMessageSink sink);

} // namespace ui
