/*
 * Shows a picture in a window cut to its size near the right edge of the screen. LoadPicture only
 * stores the picture; what is on screen changes when ShowPicture scales it, sizes the window and
 * moves it.
 */
#include "graph/qt/form_for_picture.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

TFormForPicture::TFormForPicture(QWidget* owner) : QWidget(owner, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("TFormForPicture"));
    setWindowTitle(QString::fromUtf8("График"));
    setAutoFillBackground(true);
    setPalette(QPalette(Qt::white));
    Image1_ = new QLabel(this);
    Image1_->setObjectName(QStringLiteral("Image1"));
    Image1_->setAlignment(Qt::AlignCenter);
    setMinimumSize(kMinWidth, kMinHeight);
    setMaximumSize(kMaxWidth, kMaxHeight);
    move(x(), QGuiApplication::primaryScreen()->geometry().top() + kScreenMargin);
}

bool TFormForPicture::LoadPicture(const QString& hostPath) {
    QPixmap loaded;
    // Loaded into a local first, so a failed read leaves the previous picture in place.
    if (!loaded.load(hostPath)) return false;
    Picture = loaded;
    return true;
}

void TFormForPicture::ShowPicture() {
    QPixmap shown = Picture;
    // A picture of 1100 by 510 is shown at 550 by 255.
    if (shown.width() > kMaxWidth || shown.height() > kMaxHeight)
        shown = Picture.scaled(kMaxWidth, kMaxHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    Image1_->setPixmap(shown);
    // A picture below the minimum, say 60 by 40, gets a window of 132 by 127 and stands centred in
    // it.
    const QSize client(std::clamp(shown.width(), kMinWidth, kMaxWidth), std::clamp(shown.height(), kMinHeight, kMaxHeight));
    resize(client);
    Image1_->setGeometry(0, 0, client.width(), client.height());
    show();
    // The frame is known once the window is up.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // QRect::right() is the last column inside the screen, hence the + 1.
    move(screen.right() + 1 - frameGeometry().width() - kScreenMargin, y());
    raise();
}
