#pragma once
#include "classroom/class_verdict.h"
#include "classroom/qt/classroom_settings.h"
#include "classroom/qt/outbox_store.h"
#include "classroom/qt/verdict_sender.h"

#include <QObject>
#include <QString>

// What the trainer's windows see of the class: verdicts handed over as to
// the progress files, and a line saying where the class stands. Without a
// class (no server address or no token) it takes nothing.
class TClassroomLink : public QObject {
    Q_OBJECT
public:
    // folder: the user's data folder, where the outbox lives.
    explicit TClassroomLink(const QString& folder, QObject* parent = nullptr);

    // Takes the class from the settings and sends what waits. A damaged
    // outbox is set aside; its path is returned, empty otherwise.
    QString Configure(const TClassroomSettings& settings);
    bool Active() const { return Settings_.Joined(); }
    // Into the outbox and on its way; false when the outbox file could not
    // be written.
    bool Add(TClassVerdict verdict);

    // "Класс 10А: отправлено", "Нет связи с сервером: ждут отправки 3";
    // empty without a class.
    QString StatusText() const;
    std::size_t Waiting() const { return Outbox_.Size(); }
    QString OutboxPath() const { return Outbox_.Path(); }
    TVerdictSender& Sender() { return Sender_; }

signals:
    void StatusChanged(const QString& text);

private:
    TClassroomSettings Settings_;
    TOutboxStore Outbox_;
    TVerdictSender Sender_;
};

// A new verdict id: 128 random bits in hex, unique across the class.
std::string NewVerdictId();
// Now, as the verdicts carry it.
std::string VerdictTime();
