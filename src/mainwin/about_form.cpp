/*
 * Builds a fixed 365 by 264 dialog of labels, a clickable address and one OK button, all placed by
 * hand in pixels. The constructor leaves the edition label empty; SetVersionText fills it, so call
 * it before ShowOver, which centres the dialog and blocks until it closes. OK, Enter and Escape
 * all end in accept, and ShowOver drops the result.
 */
#include "mainwin/about_form.h"

#include "widgets/gradient.h"
#include "widgets/picture_button.h"
#include "widgets/pictures.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QLabel>
#include <QUrl>

namespace {
// The product's site; a reserved name until the product has one of its own.
const char* const kSiteAddress = "https://orbelin.example/";

// The parent owns the label. Its size is fitted to the text given here, so a later setText needs
// its own adjustSize if the new text takes more room.
QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int x, int y, int pixels,
                  bool bold = false) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    label->setFont(font);
    label->move(x, y);
    label->adjustSize();
    return label;
}
} // namespace

TAboutForm::TAboutForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TAboutForm"));
    setWindowTitle(QString::fromUtf8("О программе"));
    setFixedSize(365, 264);
    setAutoFillBackground(true);
    setPalette(QPalette(QColor(238, 238, 238)));

    auto* header = new QLabel(this);
    header->setObjectName(QStringLiteral("Image2"));
    header->setGeometry(0, 0, 365, 70);
    header->setPixmap(QPixmap::fromImage(ui::GradientPicture(365, 70, ui::kToolbarGradientStart)));
    auto* title = MakeLabel(this, "Label2", QString::fromUtf8("Орбелин "), 20, 14, 30, true);
    title->setStyleSheet(QStringLiteral("color: rgb(24,52,110)"));
    MakeLabel(this, "Label8", QString::fromUtf8("Версия 1.1"), 250, 30, 14);

    MakeLabel(this, "Label4", QString::fromUtf8("Данная система предназначена для "), 20, 86, 14);
    MakeLabel(this, "Label5", QString::fromUtf8("приобретения навыков решения задач"), 20, 106, 14);
    Label6 = MakeLabel(this, "Label6", QString(), 20, 132, 14, true);
    Label6->setTextFormat(Qt::PlainText); // the edition text of the catalogue
    // With the width fixed and wrapping on, adjustSize in SetVersionText can change only the
    // height. From y 132 to the site line at y 180 there are 48 pixels for the text.
    Label6->setFixedWidth(330);
    Label6->setWordWrap(true);
    MakeLabel(this, "Label10", QString::fromUtf8("Сайт программы: "), 20, 180, 13);
    auto* link = MakeLabel(this, "Label9", QString::fromLatin1(kSiteAddress), 140, 180, 13);
    link->setStyleSheet(QStringLiteral("color: rgb(0,0,200); text-decoration: underline"));
    link->setCursor(Qt::PointingHandCursor);
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    link->setText(QStringLiteral("<a href=\"%1\" style=\"color: rgb(0,0,200)\">%1</a>").arg(kSiteAddress));
    // QLabel emits linkActivated only while it does not open links itself; with true here the
    // handler below would not run.
    link->setOpenExternalLinks(false);
    connect(link, &QLabel::linkActivated, this, [](const QString& url) { QDesktopServices::openUrl(QUrl(url)); });

    auto* ok = new TPictureButton(this, ui::DialogButtonPicture(QStringLiteral("OK")));
    ok->setObjectName(QStringLiteral("Image1"));
    ok->move((365 - ok->width()) / 2, 222);
    connect(ok, &TPictureButton::released, this, &QDialog::accept);
}

void TAboutForm::SetVersionText(const QString& versionText) {
    Label6->setText(versionText);
    Label6->adjustSize();
}

void TAboutForm::ShowOver(const QWidget& window) {
    const QPoint centre = window.mapToGlobal(window.rect().center());
    // Half the dialog is 182 by 132 in integer division, so a window centre of (800, 500) puts the
    // top-left corner at (618, 368).
    move(centre - QPoint(width() / 2, height() / 2));
    exec();
}

void TAboutForm::keyPressEvent(QKeyEvent* event) {
    // QDialog would turn Escape into reject; here it counts as OK, since there is nothing to
    // cancel.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
