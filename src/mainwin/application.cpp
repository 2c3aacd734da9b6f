/*
 * Wraps the delivery of every event, so an exception from a handler ends that handler, is shown as
 * a message and leaves the event loop running. The event then counts as not handled.
 */
#include "mainwin/application.h"

#include "platform/error.h"
#include "platform/text.h"
#include "widgets/message_box.h"

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const TError& error) {
        ui::ShowMessage(nullptr, QString::fromStdString(platform::MessageUtf8(error)), QStringLiteral("Orbelin"));
    } catch (const std::exception& error) {
        ui::ShowMessage(nullptr, QString::fromLocal8Bit(error.what()), QStringLiteral("Orbelin"));
    }
    return false;
}
