#include "mainwin/environment_form.h"

#include "mainwin/events.h"
#include "widgets/picture_button.h"
#include "widgets/pictures.h"
#include "widgets/settings_names.h"
#include "widgets/window_state.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSettings>

namespace {
// Up to 48 points for a projector or weak eyes; an unknown stored size falls
// back to 32, the largest of the first sizes offered.
const int kFontSizes[] = {12, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 32, 36, 40, 44, 48};
const QString kFallbackFontSize = QStringLiteral("32");
const int kServerFieldWidth = 180;

void WriteCentred(QSettings& settings, const QString& group, const QSize& window, int state, bool withState) {
    const QSize screen = QGuiApplication::primaryScreen()->size();
    settings.beginGroup(group);
    if (withState) settings.setValue(QStringLiteral("State"), state);
    settings.setValue(QStringLiteral("Left"), (screen.width() - window.width()) / 2);
    settings.setValue(QStringLiteral("Top"), (screen.height() - window.height()) / 2);
    settings.setValue(QStringLiteral("Width"), window.width());
    settings.setValue(QStringLiteral("Height"), window.height());
    settings.endGroup();
}
} // namespace

TEnvironmentForm::TEnvironmentForm(QWidget* mainForm, QWidget* selectTeamForm) : QDialog(mainForm) {
    setObjectName(QStringLiteral("TEnvironmentForm"));
    setWindowTitle(QString::fromUtf8("Настройка программы"));
    setFixedSize(300 + kServerFieldWidth, 130);
    setAutoFillBackground(true);
    setPalette(QPalette(QColor(238, 238, 238)));

    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameShape(QFrame::Box);
    bevel->setFrameShadow(QFrame::Sunken);
    bevel->setGeometry(10, 10, width() - 20, 62);
    auto* label = new QLabel(QString::fromUtf8("Размер шрифта:"), this);
    label->setObjectName(QStringLiteral("Label17"));
    label->setGeometry(24, 30, 120, 22);
    ComboBox5 = new QComboBox(this);
    ComboBox5->setObjectName(QStringLiteral("ComboBox5"));
    for (int size : kFontSizes) ComboBox5->addItem(QString::number(size));
    ComboBox5->setCurrentIndex(ComboBox5->findText(kFallbackFontSize));
    ComboBox5->setGeometry(150, 28, 110, 26);
    IP_label = new QLabel(QString::fromUtf8("IP сервера:"), this);
    IP_label->setObjectName(QStringLiteral("IP_label"));
    IP_label->setGeometry(290, 30, 80, 22);
    IP_edit = new QLineEdit(QStringLiteral("127.0.0.1"), this);
    IP_edit->setObjectName(QStringLiteral("IP_edit"));
    IP_edit->setMaxLength(15);
    IP_edit->setGeometry(370, 28, 96, 26);

    Image1 = new TPictureButton(this, ui::DialogButtonPicture(QStringLiteral("OK")));
    Image1->setObjectName(QStringLiteral("Image1"));
    Image2 = new TPictureButton(this, ui::DialogButtonPicture(QString::fromUtf8("Отмена")));
    Image2->setObjectName(QStringLiteral("Image2"));
    connect(Image1, &TPictureButton::released, this, &QDialog::accept);
    connect(Image2, &TPictureButton::released, this, &TEnvironmentForm::reject);

    QSettings settings(ui::kSettingsOrganisation, ui::kSettingsApplication);
    const QString version = settings.value(QStringLiteral("Version")).toString();
    if (version != QString::fromLatin1(kBuildName)) WriteDefaults(mainForm, selectTeamForm);
    QApplication::restoreOverrideCursor();
    LoadFontSize();
    QCoreApplication::postEvent(mainForm, new QEvent(kDeferredStart));
}

void TEnvironmentForm::WriteDefaults(QWidget* mainForm, QWidget* selectTeamForm) {
    QSettings settings(ui::kSettingsOrganisation, ui::kSettingsApplication);
    settings.clear();
    mainForm->resize(900, mainForm->height());
    settings.setValue(ui::kEnvironmentGroup + QStringLiteral("/FontSize"), 14);
    WriteCentred(settings, ui::kMainFormGroup, mainForm->size(), ui::StoredState(*mainForm), true);
    WriteCentred(settings, ui::kSelectTeamFormGroup, selectTeamForm->size(), 0, false);
    settings.setValue(QStringLiteral("Version"), QString::fromLatin1(kBuildName));
}

void TEnvironmentForm::LoadFontSize() {
    QSettings settings(ui::kSettingsOrganisation, ui::kSettingsApplication);
    const QString stored = settings.value(ui::kEnvironmentGroup + QStringLiteral("/FontSize")).toString();
    const int index = ComboBox5->findText(stored);
    ComboBox5->setCurrentIndex(index >= 0 ? index : ComboBox5->findText(kFallbackFontSize));
}

int TEnvironmentForm::FontSize() const { return ComboBox5->currentText().toInt(); }

void TEnvironmentForm::HideServerAddress() {
    if (IP_edit->isHidden()) return;
    IP_label->hide();
    IP_edit->hide();
    setFixedSize(width() - kServerFieldWidth, height());
}

bool TEnvironmentForm::ShowOver(const QWidget& window) {
    const QPoint centre = window.mapToGlobal(window.rect().center());
    move(centre - QPoint(width() / 2, height() / 2));
    return exec() == QDialog::Accepted;
}

void TEnvironmentForm::reject() {
    LoadFontSize();
    QDialog::reject();
}

void TEnvironmentForm::done(int result) {
    QSettings settings(ui::kSettingsOrganisation, ui::kSettingsApplication);
    settings.setValue(ui::kEnvironmentGroup + QStringLiteral("/FontSize"), FontSize());
    QDialog::done(result);
}

void TEnvironmentForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TEnvironmentForm::resizeEvent(QResizeEvent* event) {
    if (auto* bevel = findChild<QFrame*>(QStringLiteral("Bevel1"))) bevel->resize(width() - 20, 62);
    Image1->move(10, height() - Image1->height() - 14);
    Image2->move(width() - Image2->width() - 10, height() - Image2->height() - 14);
    QDialog::resizeEvent(event);
}
