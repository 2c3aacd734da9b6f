/*
 * Sets a numbered, wrapped list of topics beside a fixed-size button that emits StartFirst.
 * SetLines fills the text and decides whether the box shows. HeightFor and resizeEvent must take
 * off the same paddings and button width, or the text would be measured at one width and laid out
 * at another.
 */
#include "widgets/recommendation_box.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace {
constexpr int kPadding = 6, kButtonWidth = 210, kButtonHeight = 28;
} // namespace

TRecommendationBox::TRecommendationBox(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Recommendations"));
    // A QWidget subclass does not paint its style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("TRecommendationBox { background: rgb(255,250,230); border: 1px solid rgb(230,190,90); }"));
    Text_ = new QLabel(this);
    Text_->setWordWrap(true);
    Text_->setTextFormat(Qt::RichText);
    Start_ = new QPushButton(QString::fromUtf8("Потренировать первую (Ctrl+R)"), this);
    Start_->setObjectName(QStringLiteral("StartRecommended"));
    Start_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    Start_->setFixedSize(kButtonWidth, kButtonHeight);
    connect(Start_, &QPushButton::clicked, this, &TRecommendationBox::StartFirst);
    hide();
}

void TRecommendationBox::SetLines(const QStringList& lines) {
    Lines_ = lines;
    QString html = QString::fromUtf8("<b>Рекомендуем потренировать:</b>");
    // Escaping keeps a < or & in a topic from being read as markup.
    for (qsizetype k = 0; k < lines.size(); ++k) html += QStringLiteral("<br>%1. %2").arg(k + 1).arg(lines[k].toHtmlEscaped());
    Text_->setText(html);
    Text_->setAccessibleName(QString::fromUtf8("Рекомендуем потренировать: ") + lines.join(QStringLiteral("; ")));
    Start_->setToolTip(lines.isEmpty() ? QString() : lines.front());
    setVisible(!lines.isEmpty());
}

int TRecommendationBox::HeightFor(int width) const {
    // The three paddings are left, middle and right: at width 600 the text gets 600 - 210 - 18 =
    // 372.
    const int text = Text_->heightForWidth(width - kButtonWidth - 3 * kPadding);
    return std::max(text, kButtonHeight) + 2 * kPadding;
}

void TRecommendationBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Text_->setGeometry(kPadding, kPadding, width() - kButtonWidth - 3 * kPadding, height() - 2 * kPadding);
    Start_->move(width() - kButtonWidth - kPadding, (height() - kButtonHeight) / 2);
}
