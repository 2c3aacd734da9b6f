/*
 * Drains the outbox to the server with at most one post in flight. Post sends the oldest batch and
 * its reply decides what follows: success posts the next batch at once, a content refusal narrows
 * the batch to one, a failure starts the retry timer, and a refused token stops the posts until
 * Start. Kick and the timer both lead back to Post, and Kick does nothing but signal while a reply
 * or a pause is pending.
 */
#include "classroom/qt/verdict_sender.h"

#include "classroom/qt/outbox_store.h"
#include "classroom/qt/server_address.h"
#include "platform/qt/qt_text.h"
#include "platform/text.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkReply>

namespace {

using platform::qt::Utf;

QJsonObject VerdictJson(const TClassVerdict& v) {
    return {{QStringLiteral("id"), QString::fromStdString(v.Id)},
            {QStringLiteral("edition"), Utf(v.Edition)},
            {QStringLiteral("code"), Utf(v.Code)},
            {QStringLiteral("grammar"), Utf(v.Grammar)},
            {QStringLiteral("kind"), v.Kind},
            {QStringLiteral("right"), v.Right},
            {QStringLiteral("answer"), Utf(v.Answer)},
            {QStringLiteral("expected"), Utf(v.Expected)},
            {QStringLiteral("seconds"), v.Seconds},
            {QStringLiteral("points"), v.Points},
            {QStringLiteral("mode"), QString::fromStdString(v.Mode)},
            {QStringLiteral("exam_id"), v.ExamId.empty() ? QJsonValue() : QJsonValue(QString::fromStdString(v.ExamId))},
            {QStringLiteral("at"), QString::fromStdString(v.At)}};
}

} // namespace

TVerdictSender::TVerdictSender(TOutboxStore& outbox, QObject* parent) : QObject(parent), Outbox_(outbox) {
    Retry_.setSingleShot(true);
    connect(&Retry_, &QTimer::timeout, this, &TVerdictSender::Post);
}

void TVerdictSender::Start(const QString& server, const QString& token) {
    if (Reply_) {
        // abort makes the reply emit finished, so it is disconnected first; otherwise the old
        // handler would count the abort as a failure and start a pause.
        Reply_->disconnect(this);
        Reply_->abort();
        Reply_->deleteLater();
        Reply_ = nullptr;
    }
    Retry_.stop();
    Pause_.Succeeded();
    Batch_ = kBatch;
    Server_ = server;
    Token_ = token;
    Reachable_ = true;
    TokenRefused_ = false;
    Kick();
}

void TVerdictSender::SetPauses(int firstMs, int longestMs) { Pause_ = TRetryPause(firstMs, longestMs); }

void TVerdictSender::Kick() {
    if (!Reply_ && !Retry_.isActive()) Post();
    emit Changed();
}

void TVerdictSender::Post() {
    if (Token_.isEmpty() || TokenRefused_ || Outbox_.Size() == 0) return;
    QJsonArray batch;
    for (const TClassVerdict& v : Outbox_.Oldest(static_cast<std::size_t>(Batch_))) batch.append(VerdictJson(v));
    Reply_ = Network_.post(JsonRequest(ServerUrl(Server_, QStringLiteral("/api/verdicts")), Token_),
                           QJsonDocument(QJsonObject{{QStringLiteral("verdicts"), batch}}).toJson(QJsonDocument::Compact));
    // The ids are remembered for each post, since the outbox may take in new verdicts before the
    // answer comes.
    QStringList posted;
    for (const auto& v : batch) posted << v.toObject().value(QStringLiteral("id")).toString();
    QNetworkReply* reply = Reply_;
    connect(reply, &QNetworkReply::finished, this, [this, reply, posted] {
        Reply_ = nullptr;
        reply->deleteLater();
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status == 401) {
            // Another token is needed: joining again in the settings gives one.
            TokenRefused_ = true;
            emit Changed();
            return;
        }
        // Malformed, too large, or holding an id another learner's verdict has.
        if (status == 400 || status == 403 || status == 413) return Refused(posted);
        // Without an HTTP answer the status is 0, which lands here too.
        if (status != 200 || !TakeAcknowledged(reply->readAll(), posted)) return Failed();
        Reachable_ = true;
        Pause_.Succeeded();
        Batch_ = kBatch;
        emit Changed();
        Post();
    });
}

bool TVerdictSender::TakeAcknowledged(const QByteArray& answer, const QStringList& posted) {
    QStringList stored;
    // Only ids of this post count. If 150 of 200 are acknowledged, those 150 leave the outbox and
    // the false result makes the other 50 wait for a retry.
    for (const auto& id : QJsonDocument::fromJson(answer).object().value(QStringLiteral("stored")).toArray())
        if (posted.contains(id.toString())) stored << id.toString();
    Outbox_.Remove(stored);
    return stored.size() == posted.size();
}

void TVerdictSender::Refused(const QStringList& posted) {
    Reachable_ = true;
    // A lone refused verdict is set aside so that it can't block those behind it; when that fails,
    // a pause follows instead of an endless run of immediate posts.
    if (posted.size() == 1 && !Outbox_.SetAside(posted.front())) return Failed();
    // Each success restores the full batch, so with a bad verdict third among 200 the posts hold
    // 200, 1, 199, 1, 198 and 1 verdicts.
    Batch_ = 1;
    emit Changed();
    Post();
}

void TVerdictSender::Failed() {
    Reachable_ = false;
    Retry_.start(Pause_.Failed());
    emit Changed();
}
