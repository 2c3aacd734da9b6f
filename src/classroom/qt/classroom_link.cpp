/*
 * Passes verdicts from the trainer to the outbox and wakes the sender, which works from that same
 * outbox. Configure decides whether there is a class at all, and the other calls follow the
 * settings it stored.
 */
#include "classroom/qt/classroom_link.h"

#include <QDateTime>
#include <QUuid>

namespace {
// The server refuses a post whole for one string too long or holding a
// control character; a free answer is cut and cleaned rather than refused.
void Bound(std::string& text, std::size_t longest) {
    if (text.size() > longest) text.resize(longest);
    for (char& c : text)
        if (static_cast<unsigned char>(c) < 0x20) c = ' ';
}
} // namespace

// Sender_ is built on Outbox_, so Outbox_ has to stay declared before it in the class.
TClassroomLink::TClassroomLink(const QString& folder, QObject* parent)
    : QObject(parent), Outbox_(folder), Sender_(Outbox_) {
    connect(&Sender_, &TVerdictSender::Changed, this, [this] { emit StatusChanged(StatusText()); });
}

QString TClassroomLink::Configure(const TClassroomSettings& settings) {
    // Stored first because Active reads Settings_.
    Settings_ = settings;
    if (!Active()) {
        Sender_.Start({}, {});
        emit StatusChanged({});
        return {};
    }
    // The waiting verdicts are loaded before the sender starts on them.
    const QString damaged = Outbox_.Load();
    Sender_.Start(Settings_.Server, Settings_.Token);
    return damaged;
}

bool TClassroomLink::Add(TClassVerdict verdict) {
    // Without a class there is nothing to save, which is not a failure.
    if (!Active()) return true;
    Bound(verdict.Answer, 500);
    Bound(verdict.Expected, 500);
    Bound(verdict.Grammar, 260);
    Bound(verdict.Code, 16);
    const bool saved = Outbox_.Add(verdict);
    Sender_.Kick();
    return saved;
}

QString TClassroomLink::StatusText() const {
    if (!Active()) return {};
    const qsizetype waiting = static_cast<qsizetype>(Outbox_.Size());
    // A refused token is reported ahead of a lost connection, since the user has to join again to
    // clear it.
    if (Sender_.TokenRefused())
        return QString::fromUtf8("Класс %1: подключитесь заново в настройке, ждут отправки %2").arg(Settings_.ClassName).arg(waiting);
    if (!Sender_.Reachable()) return QString::fromUtf8("Нет связи с сервером: ждут отправки %1").arg(waiting);
    if (waiting == 0) return QString::fromUtf8("Класс %1: отправлено").arg(Settings_.ClassName);
    return QString::fromUtf8("Класс %1: ждут отправки %2").arg(Settings_.ClassName).arg(waiting);
}

std::string NewVerdictId() { return QUuid::createUuid().toString(QUuid::Id128).toStdString(); }

// UTC with milliseconds, in the form "2027-01-03T08:15:30.123Z".
std::string VerdictTime() {
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString();
}
