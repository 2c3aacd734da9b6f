/*
 * Edits the font size and the class membership, both kept in persistent settings rather than in
 * the dialog. The constructor builds the controls, resets the settings if another build wrote
 * them, and only then loads the fields. Join hands the fields to a background request whose
 * signals lead to Joined or JoinFailed, and both refresh the state line from the stored settings.
 * OK and Cancel meet in done, which stores the font size; reject first puts the stored values
 * back, so a cancelled choice is not saved.
 */
#include "mainwin/environment_form.h"

#include "classroom/qt/classroom_settings.h"
#include "classroom/qt/join_request.h"
#include "mainwin/events.h"
#include "widgets/message_box.h"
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
#include <QPushButton>
#include <QScreen>
#include <QSettings>

namespace {
// Up to 48 points for a projector or weak eyes; an unknown stored size falls
// back to 32, the largest of the first sizes offered.
const int kFontSizes[] = {12, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 32, 36, 40, 44, 48};
// Has to be one of kFontSizes: its index is used without a check, and a missing entry would leave
// the combo box with no selection.
const QString kFallbackFontSize = QStringLiteral("32");
// The font frame ends at y 72, so the class box starts 8 pixels below it. Its last row ends 128
// pixels down, within the 140 of its height.
const int kClassBoxTop = 80;
const int kClassBoxHeight = 140;

// Stores a geometry that centres the window on the primary screen: 900 wide on a 1920 screen gives
// Left 510. Without withState no State key is written and the state argument is ignored.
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
    // 130 + 140 + 8 makes 278 pixels, leaving room for the buttons under the class box. The window
    // is still hidden, so Qt holds back the resize event until it is shown, when the buttons that
    // resizeEvent moves exist.
    setFixedSize(480, 130 + kClassBoxHeight + 8);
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
    BuildClassroomFields();

    Image1 = new TPictureButton(this, ui::DialogButtonPicture(QStringLiteral("OK")));
    Image1->setObjectName(QStringLiteral("Image1"));
    Image2 = new TPictureButton(this, ui::DialogButtonPicture(QString::fromUtf8("Отмена")));
    Image2->setObjectName(QStringLiteral("Image2"));
    connect(Image1, &TPictureButton::released, this, &QDialog::accept);
    connect(Image2, &TPictureButton::released, this, &TEnvironmentForm::reject);

    QSettings settings(ui::kSettingsOrganisation, ui::kSettingsApplication);
    const QString version = settings.value(QStringLiteral("Version")).toString();
    // Settings without a Version read as an empty string and so count as another build. This must
    // come before the two loads below, which would otherwise show values about to be erased.
    if (version != QString::fromLatin1(kBuildName)) WriteDefaults(mainForm, selectTeamForm);
    QApplication::restoreOverrideCursor();
    LoadFontSize();
    LoadClassroom();
    // The event queue takes ownership of the event. Posting instead of sending delays it until
    // events are processed, by which time main has handed the main window its other windows.
    QCoreApplication::postEvent(mainForm, new QEvent(kDeferredStart));
}

// The class box below the font size: the server, the learner's name, the
// class code and the state of joining; the token stays out of sight.
void TEnvironmentForm::BuildClassroomFields() {
    // The frame is only a backdrop: the fields are children of the dialog, so their coordinates
    // count from its corner. Created first, the frame lies beneath them.
    auto* box = new QFrame(this);
    box->setObjectName(QStringLiteral("ClassBevel"));
    box->setFrameShape(QFrame::Box);
    box->setFrameShadow(QFrame::Sunken);
    box->setGeometry(10, kClassBoxTop, width() - 20, kClassBoxHeight);
    // Rows are 32 pixels apart. In row 2 the edit starts at y 152 and the label at 154; being 26
    // and 22 high, both are centred on y 165.
    const auto field = [this](const char* caption, const QString& name, int row, int maxLength) {
        auto* label = new QLabel(QString::fromUtf8(caption), this);
        label->setObjectName(name + QStringLiteral("_label"));
        label->setGeometry(24, kClassBoxTop + 10 + row * 32, 120, 22);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(name + QStringLiteral("_edit"));
        edit->setMaxLength(maxLength);
        edit->setGeometry(150, kClassBoxTop + 8 + row * 32, 160, 26);
        label->setBuddy(edit);
        return std::pair{label, edit};
    };
    std::tie(IP_label, IP_edit) = field("IP сервера:", QStringLiteral("IP"), 0, 64);
    IP_edit->setPlaceholderText(QString::fromUtf8("нет — без класса"));
    NameEdit = field("Имя ученика:", QStringLiteral("Name"), 1, 60).second;
    CodeEdit = field("Код класса:", QStringLiteral("Code"), 2, 16).second;
    JoinButton = new QPushButton(QString::fromUtf8("Подключиться"), this);
    JoinButton->setObjectName(QStringLiteral("JoinButton"));
    // An auto-default button would take Enter when focused and start joining; without it Enter
    // reaches keyPressEvent and confirms the dialog.
    JoinButton->setAutoDefault(false);
    JoinButton->setGeometry(320, kClassBoxTop + 8 + 2 * 32, 140, 26);
    ClassState = new QLabel(this);
    ClassState->setObjectName(QStringLiteral("ClassState"));
    ClassState->setGeometry(24, kClassBoxTop + 10 + 3 * 32, width() - 48, 22);
    JoinRequest = new TJoinRequest(this);
    connect(JoinButton, &QPushButton::clicked, this, &TEnvironmentForm::Join);
    connect(JoinRequest, &TJoinRequest::Joined, this, &TEnvironmentForm::Joined);
    connect(JoinRequest, &TJoinRequest::Failed, this, &TEnvironmentForm::JoinFailed);
}

void TEnvironmentForm::LoadClassroom() {
    const TClassroomSettings stored = TClassroomSettings::Load();
    IP_edit->setText(stored.Server);
    NameEdit->setText(stored.Name);
    CodeEdit->setText(stored.Code);
    ShowJoined();
}

// Describes what is stored, not what is typed. It also enables the button again, so each outcome
// of a request has to pass through here.
void TEnvironmentForm::ShowJoined() {
    const TClassroomSettings stored = TClassroomSettings::Load();
    JoinButton->setEnabled(true);
    if (stored.Joined()) ClassState->setText(QString::fromUtf8("Подключено: класс %1").arg(stored.ClassName));
    else if (stored.Server.isEmpty()) ClassState->setText(QString::fromUtf8("Без класса"));
    else ClassState->setText(QString::fromUtf8("Не подключено"));
}

bool TEnvironmentForm::Joining() const { return JoinRequest->Running(); }

void TEnvironmentForm::Join() {
    // Shows the message first and then moves the focus to the empty field. The checks below stop
    // at the first field that is empty or only spaces.
    const auto missing = [this](const char* text, QLineEdit* edit) {
        ui::ShowMessage(this, QString::fromUtf8(text), QString::fromUtf8("Ошибка !"));
        edit->setFocus();
    };
    if (IP_edit->text().trimmed().isEmpty()) return missing("Введите IP сервера класса.", IP_edit);
    if (NameEdit->text().trimmed().isEmpty()) return missing("Введите имя ученика.", NameEdit);
    if (CodeEdit->text().trimmed().isEmpty()) return missing("Введите код класса, который дал учитель.", CodeEdit);
    // Stays disabled until ShowJoined runs, so a second click cannot start another request
    // meanwhile.
    JoinButton->setEnabled(false);
    ClassState->setText(QString::fromUtf8("Подключение…"));
    JoinRequest->Start(IP_edit->text(), CodeEdit->text(), NameEdit->text());
}

void TEnvironmentForm::Joined(const QString& token, const QString& className) {
    TClassroomSettings joined;
    // Trimmed as in KeepServerAddress, so pressing OK afterwards with the same address finds no
    // difference and keeps the token.
    joined.Server = IP_edit->text().trimmed();
    joined.Name = NameEdit->text().trimmed();
    joined.Code = CodeEdit->text().trimmed();
    joined.Token = token;
    joined.ClassName = className;
    joined.Save();
    // Needs the save above, because it loads the settings afresh; listeners of ClassroomChanged
    // are told last.
    ShowJoined();
    emit ClassroomChanged();
}

// Nothing is saved, so a class joined earlier remains and is shown again. The state is refreshed
// before the message opens, so the window no longer says it is connecting.
void TEnvironmentForm::JoinFailed(const QString& message) {
    ShowJoined();
    ui::ShowMessage(this, message, QString::fromUtf8("Ошибка !"));
}

void TEnvironmentForm::KeepServerAddress() {
    TClassroomSettings stored = TClassroomSettings::Load();
    const QString server = IP_edit->text().trimmed();
    // An unchanged address keeps the membership and emits nothing. Clearing the field counts as a
    // change and leaves the class.
    if (server == stored.Server) return;
    stored.Server = server;
    // Token and class name came from the previous server, so they go with its address; the stored
    // name and code stay.
    stored.Token.clear();
    stored.ClassName.clear();
    stored.Save();
    emit ClassroomChanged();
}

void TEnvironmentForm::WriteDefaults(QWidget* mainForm, QWidget* selectTeamForm) {
    QSettings settings(ui::kSettingsOrganisation, ui::kSettingsApplication);
    // Erases everything stored for this organisation and application, not just the keys written
    // below.
    settings.clear();
    // Resized before its size is read below, so the stored width is 900; the height is kept.
    mainForm->resize(900, mainForm->height());
    settings.setValue(ui::kEnvironmentGroup + QStringLiteral("/FontSize"), 14);
    WriteCentred(settings, ui::kMainFormGroup, mainForm->size(), ui::StoredState(*mainForm), true);
    WriteCentred(settings, ui::kSelectTeamFormGroup, selectTeamForm->size(), 0, false);
    // Marks the settings as belonging to this build, so the next start skips the reset.
    settings.setValue(QStringLiteral("Version"), QString::fromLatin1(kBuildName));
}

void TEnvironmentForm::LoadFontSize() {
    QSettings settings(ui::kSettingsOrganisation, ui::kSettingsApplication);
    const QString stored = settings.value(ui::kEnvironmentGroup + QStringLiteral("/FontSize")).toString();
    // The match is by text, so a stored 14 finds "14", while 13 or a missing value gives -1 and
    // selects 32.
    const int index = ComboBox5->findText(stored);
    ComboBox5->setCurrentIndex(index >= 0 ? index : ComboBox5->findText(kFallbackFontSize));
}

int TEnvironmentForm::FontSize() const { return ComboBox5->currentText().toInt(); }

// Blocks until the dialog closes. For a window centre of (800, 500) the 480 by 278 dialog goes to
// (560, 361).
bool TEnvironmentForm::ShowOver(const QWidget& window) {
    const QPoint centre = window.mapToGlobal(window.rect().center());
    move(centre - QPoint(width() / 2, height() / 2));
    return exec() == QDialog::Accepted;
}

void TEnvironmentForm::reject() {
    // Both loads must precede QDialog::reject, which calls done: done stores the size shown in the
    // combo box, and that has to be the old one again.
    LoadFontSize();
    LoadClassroom();
    QDialog::reject();
}

void TEnvironmentForm::done(int result) {
    QSettings settings(ui::kSettingsOrganisation, ui::kSettingsApplication);
    settings.setValue(ui::kEnvironmentGroup + QStringLiteral("/FontSize"), FontSize());
    // On Cancel the address is left alone. On OK, ClassroomChanged may be emitted here, before the
    // dialog has closed.
    if (result == QDialog::Accepted) KeepServerAddress();
    QDialog::done(result);
}

void TEnvironmentForm::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        accept();
        return;
    }
    // Escape goes this way: QDialog answers it with reject, which restores the fields.
    QDialog::keyPressEvent(event);
}

void TEnvironmentForm::resizeEvent(QResizeEvent* event) {
    if (auto* bevel = findChild<QFrame*>(QStringLiteral("Bevel1"))) bevel->resize(width() - 20, 62);
    // Both buttons keep 14 pixels from the bottom edge and 10 from their side, whatever the size
    // of their pictures.
    Image1->move(10, height() - Image1->height() - 14);
    Image2->move(width() - Image2->width() - 10, height() - Image2->height() - 14);
    QDialog::resizeEvent(event);
}
