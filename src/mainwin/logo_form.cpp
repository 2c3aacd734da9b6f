/*
 * Builds the start-up picture window, centred on the primary screen, with three small stage
 * pictures of which ShowStage reveals one at a time.
 */
#include "mainwin/logo_form.h"

#include "widgets/pictures.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QLabel>
#include <QScreen>

TLogoForm::TLogoForm(const QString& logoPath)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::SplashScreen) {
    setObjectName(QStringLiteral("TLogoForm"));
    setFixedSize(500, 500);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 500, 500);
    // The picture is stretched to 500 by 500 whatever its own proportions.
    Image1->setScaledContents(true);
    QImageReader reader(logoPath);
    const QImage loaded = reader.read();
    // A missing or unreadable file gives a null image, which selects the built-in picture.
    FromFile_ = !loaded.isNull();
    Image1->setPixmap(QPixmap::fromImage(FromFile_ ? loaded : ui::LogoPicture(false)));
    for (int i = 0; i < 3; ++i) {
        Stages[i] = new QLabel(this);
        Stages[i]->setObjectName(QStringLiteral("ImageStage%1").arg(i + 1));
        Stages[i]->setPixmap(ui::LogoStagePicture(i));
        // All three share one place, 16 pixels from the right and bottom edges, so no more than
        // one should be visible.
        Stages[i]->setGeometry(500 - 114 - 16, 500 - 40 - 16, 114, 40);
        Stages[i]->hide();
    }
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());
}

void TLogoForm::ShowStage(int index) {
    // An index outside 0 to 2 hides all three.
    for (int i = 0; i < 3; ++i) Stages[i]->setVisible(i == index);
}
