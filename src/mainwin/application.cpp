#include "mainwin/application.h"

#include "platform/error.h"
#include "widgets/message_box.h"

bool TApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const TError& error) {
        ui::ShowMessageCp(nullptr, error.Message(), "Orbelin");
    } catch (const std::exception& error) {
        ui::ShowMessage(nullptr, QString::fromLocal8Bit(error.what()), QStringLiteral("Orbelin"));
    }
    return false;
}
