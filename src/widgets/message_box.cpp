#include "widgets/message_box.h"

#include "platform/text.h"

#include <QMessageBox>

namespace ui {
namespace {
TMessageSink& Sink() {
    static TMessageSink sink;
    return sink;
}
} // namespace

void ShowMessage(QWidget* parent, const QString& text, const QString& caption, TMessageIcon icon) {
    if (Sink()) {
        Sink()(text, caption, icon);
        return;
    }
    if (icon == TMessageIcon::Information) QMessageBox::information(parent, caption, text);
    else QMessageBox::warning(parent, caption, text);
}

void ShowMessageCp(QWidget* parent, const std::string& text, const std::string& caption, TMessageIcon icon) {
    ShowMessage(parent, QString::fromStdString(platform::ToUtf8(text)),
                QString::fromStdString(platform::ToUtf8(caption)), icon);
}

void SetMessageSink(TMessageSink sink) { Sink() = std::move(sink); }

} // namespace ui
