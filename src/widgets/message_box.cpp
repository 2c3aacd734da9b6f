/*
 * Shows modal messages and questions, or hands their text to a replaceable function instead. Each
 * entry point looks at its sink first and builds a QMessageBox only when that sink is empty, so
 * with a sink set nothing waits for a click. The offer sink takes part only while a message sink
 * is set: alone it has no effect, and the box is shown.
 */
#include "widgets/message_box.h"

#include "platform/qt/qt_text.h"
#include "platform/text.h"

#include <QMessageBox>
#include <QPushButton>

using platform::qt::Utf;

namespace ui {
namespace {
// The static lives inside the function, so it is built on first use, even if that happens during
// another file's static initialisation.
TMessageSink& Sink() {
    static TMessageSink sink;
    return sink;
}
TQuestionSink& Questions() {
    static TQuestionSink sink;
    return sink;
}
} // namespace

void ShowMessage(QWidget* parent, const QString& text, const QString& caption, TMessageIcon icon) {
    if (Sink()) {
        Sink()(text, caption, icon);
        return;
    }
    QMessageBox box(icon == TMessageIcon::Information ? QMessageBox::Information : QMessageBox::Warning, caption, text,
                    QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText); // messages quote file names and contents
    box.exec();
}

void ShowMessageCp(QWidget* parent, const std::string& text, const std::string& caption, TMessageIcon icon) {
    ShowMessage(parent, Utf(text), Utf(caption), icon);
}

void SetMessageSink(TMessageSink sink) { Sink() = std::move(sink); }

namespace {
std::function<bool(const QString&, const QString&)>& OfferSink() {
    static std::function<bool(const QString&, const QString&)> sink;
    return sink;
}
} // namespace

bool ShowMessageWithOffer(QWidget* parent, const QString& text, const QString& caption, const QString& offer) {
    if (Sink()) {
        Sink()(text, caption, TMessageIcon::Warning);
        // The first test is needed because calling an empty std::function throws.
        return OfferSink() && OfferSink()(text, offer);
    }
    QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    QPushButton* chosen = box.addButton(offer, QMessageBox::AcceptRole);
    box.setDefaultButton(QMessageBox::Ok);
    box.exec();
    return box.clickedButton() == chosen;
}

void SetOfferSink(std::function<bool(const QString& text, const QString& offer)> sink) {
    OfferSink() = std::move(sink);
}
bool AskYesNo(QWidget* parent, const QString& text, const QString& caption) {
    if (Questions()) return Questions()(text, caption);
    QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    QAbstractButton* yes = box.addButton(QString::fromUtf8("Да"), QMessageBox::YesRole);
    // "Нет" is the default button, so pressing Enter straight away answers false.
    box.setDefaultButton(box.addButton(QString::fromUtf8("Нет"), QMessageBox::NoRole));
    box.exec();
    return box.clickedButton() == yes;
}

void SetQuestionSink(TQuestionSink sink) { Questions() = std::move(sink); }

} // namespace ui
