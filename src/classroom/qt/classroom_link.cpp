#include "classroom/qt/classroom_link.h"

#include <QDateTime>
#include <QUuid>

namespace {
// The server bounds every string; a long free answer is cut rather than refused.
constexpr std::size_t kLongestText = 500;

void Bound(std::string& text) {
    if (text.size() > kLongestText) text.resize(kLongestText);
}
} // namespace

TClassroomLink::TClassroomLink(const QString& folder, QObject* parent)
    : QObject(parent), Outbox_(folder), Sender_(Outbox_) {
    connect(&Sender_, &TVerdictSender::Changed, this, [this] { emit StatusChanged(StatusText()); });
}

QString TClassroomLink::Configure(const TClassroomSettings& settings) {
    Settings_ = settings;
    if (!Active()) {
        Sender_.Start({}, {});
        emit StatusChanged({});
        return {};
    }
    const QString damaged = Outbox_.Load();
    Sender_.Start(Settings_.Server, Settings_.Token);
    return damaged;
}

bool TClassroomLink::Add(TClassVerdict verdict) {
    if (!Active()) return true;
    Bound(verdict.Answer);
    Bound(verdict.Expected);
    const bool saved = Outbox_.Add(verdict);
    Sender_.Kick();
    return saved;
}

QString TClassroomLink::StatusText() const {
    if (!Active()) return {};
    const qsizetype waiting = static_cast<qsizetype>(Outbox_.Size());
    if (Sender_.TokenRefused())
        return QString::fromUtf8("Класс %1: подключитесь заново в настройке, ждут отправки %2").arg(Settings_.ClassName).arg(waiting);
    if (!Sender_.Reachable()) return QString::fromUtf8("Нет связи с сервером: ждут отправки %1").arg(waiting);
    if (waiting == 0) return QString::fromUtf8("Класс %1: отправлено").arg(Settings_.ClassName);
    return QString::fromUtf8("Класс %1: ждут отправки %2").arg(Settings_.ClassName).arg(waiting);
}

std::string NewVerdictId() { return QUuid::createUuid().toString(QUuid::Id128).toStdString(); }

std::string VerdictTime() {
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toStdString();
}
