/*
 * Builds and places the widgets that the statistics dialogs have in common and wraps their file
 * work in messages. A dialog takes its frame from BuildStatWindow, fills the content with labels
 * from StatRowLabel, and sets the buttons with PlaceStatButtons once the table's size is known.
 * Saving and opening run callbacks given by the caller, so the file formats stay outside; a TError
 * thrown by such a callback ends here as a message box. The one state kept between calls is the
 * table of replacement file dialogs, keyed by extension.
 */
#include "stats/qt/stat_window.h"

#include "platform/error.h"
#include "platform/text.h"
#include "widgets/gradient.h"
#include "widgets/message_box.h"
#include "widgets/picture_button.h"
#include "widgets/pictures.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QStandardPaths>
#include <algorithm>
#include <map>

namespace {
// Created at the first call, so a dialog can be set even during static initialisation.
std::map<QString, TStatFileDialog>& Dialogs() {
    static std::map<QString, TStatFileDialog> dialogs;
    return dialogs;
}
} // namespace

void SetStatFileDialog(const QString& extension, TStatFileDialog dialog) { Dialogs()[extension] = std::move(dialog); }

QString AskStatFileName(QWidget* parent, bool save, const QString& extension, const QString& kind,
                        const QString& suggested) {
    // The lookup adds an empty function for an extension not seen before. An empty function tests
    // false, so the Qt dialog below is used, as it is after an empty one was set.
    if (const TStatFileDialog& dialog = Dialogs()[extension]) return dialog(parent, save);
    // A native file dialog can change the working directory of the process, and relative paths
    // would then resolve elsewhere. It is put back after exec, on cancel as well.
    const QString workingDirectory = QDir::currentPath();
    QFileDialog dialog(parent);
    // The dialog starts in the user's documents folder; the working directory
    // stays the data tree.
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    dialog.setNameFilter(QStringLiteral("%1 (*.%2)").arg(kind, extension));
    // A name typed without an extension gets this one: "results" becomes "results.st1".
    dialog.setDefaultSuffix(extension);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // AnyFile lets a save name a file that does not exist yet; ExistingFile keeps an open to files
    // that do.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    if (save && !suggested.isEmpty()) dialog.selectFile(suggested);
    const bool chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    QDir::setCurrent(workingDirectory);
    return chosen ? dialog.selectedFiles().first() : QString();
}

QLabel* StatLabel(QWidget* parent, const char* utf8, int x, int y, const QColor& colour) {
    auto* label = new QLabel(QString::fromUtf8(utf8), parent);
    label->setFont(QFont("Arial", 10, QFont::Bold));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->move(x, y);
    label->adjustSize();
    return label;
}

void CentreStatWindow(QWidget* window, const QWidget* mainWindow) {
    const QRect main = mainWindow ? mainWindow->geometry() : window->screen()->availableGeometry();
    // Uses the window's present size, so size the window first. A main window at 100 and 800 wide
    // puts one 600 wide at 100 + 400 - 300 = 200.
    window->move(std::max(0, main.left() + main.width() / 2 - window->width() / 2),
                 std::max(0, main.top() + main.height() / 2 - window->height() / 2));
    KeepStatWindowOnScreen(window);
}

void KeepStatWindowOnScreen(QWidget* window) {
    const QRect area = window->screen()->availableGeometry();
    const QSize frame = window->frameGeometry().size();
    // QRect::right() is left + width - 1, hence the + 1. On an area from 0 to 1919 a frame 600
    // wide goes no further right than 1320. The outer max wins when the frame is larger than the
    // area, so the top left corner stays visible.
    window->move(std::max(area.left(), std::min(window->x(), area.right() + 1 - frame.width())),
                 std::max(area.top(), std::min(window->y(), area.bottom() + 1 - frame.height())));
}

TStatWindowParts BuildStatWindow(QDialog* window, const char* objectName, int boxLeft, int boxTop) {
    window->setObjectName(objectName);
    window->setWindowTitle(QString::fromUtf8("Статистика"));
    window->setAutoFillBackground(true);
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, QColor(238, 238, 238));
    window->setPalette(palette);
    constexpr int kHeaderHeight = 24;
    auto* header = new QLabel(window);
    // The strip is far wider than the dialog needs at first, so a window that grows later is still
    // covered up to 2000 pixels; the window clips the rest.
    header->setPixmap(QPixmap::fromImage(ui::GradientPicture(2000, kHeaderHeight, ui::kToolbarGradientStart)));
    header->setGeometry(0, 0, 2000, kHeaderHeight);

    TStatWindowParts parts{};
    parts.Box = new QScrollArea(window);
    parts.Box->setObjectName("ScrollBox1");
    parts.Box->move(boxLeft, boxTop);
    // Made without a parent because setWidget below hands it to the scroll area, which then owns
    // it.
    parts.Content = new QWidget;
    parts.Content->setAutoFillBackground(true);
    parts.Content->setPalette(palette);
    parts.Box->setWidget(parts.Content);
    parts.Box->setWidgetResizable(true);
    const QString open = QString::fromUtf8("Открыть"), save = QString::fromUtf8("Сохранить");
    parts.Open = new TPictureButton(window, ui::DialogButtonPicture(open));
    parts.Save = new TPictureButton(window, ui::DialogButtonPicture(save), ui::DialogButtonPicture(save, false));
    parts.Close = new TPictureButton(window, ui::DialogButtonPicture(QString::fromUtf8("Закрыть")));
    parts.Open->setObjectName("ButtonOpen");
    parts.Save->setObjectName("ButtonSave");
    parts.Close->setObjectName("ButtonClose");
    // Only the close button is connected here; the caller connects the other two.
    QObject::connect(parts.Close, &TPictureButton::released, window, &QDialog::accept);
    return parts;
}

// A name read from a file is shown as the text it is, never as markup, and
// a long one is cut so the window stays of a size to read.
QLabel* StatRowLabel(QWidget* content, const QLabel* model, const QString& text) {
    constexpr int kLongestName = 200;
    auto* label = new QLabel(content);
    label->setTextFormat(Qt::PlainText);
    // A name of 250 characters shows its first 200 and an ellipsis; one of exactly 200 stays
    // whole.
    label->setText(text.size() > kLongestName ? text.left(kLongestName) + QChar(0x2026) : text);
    QFont font = model->font();
    font.setBold(true);
    label->setFont(font);
    label->setPalette(model->palette());
    label->adjustSize();
    // A child added to a parent that is already visible stays hidden until it is shown.
    label->show();
    return label;
}

// A false result and a TError both give a message and return false, so the caller can mark its
// data as saved on true alone. Other exceptions pass through.
bool WriteStatFile(QWidget* window, const std::function<bool()>& write) {
    try {
        if (write()) return true;
        ui::ShowMessage(window, QString::fromUtf8("Нет доступа для записи файла статистики !"),
                        QString::fromUtf8("Ошибка !"));
    } catch (const TError& error) {
        ui::ShowMessageCp(window, error.Message(), platform::Cp("Ошибка"));
    }
    return false;
}

void ReportStatSaved(QWidget* window) {
    ui::ShowMessage(window, QString::fromUtf8("Статистика сохранена !"), QString::fromUtf8("Сообщение !"),
                    ui::TMessageIcon::Information);
}

// The first reset keeps the rows of an earlier file from mixing with the new ones; the second
// clears what load put in before it threw. A failed open therefore leaves an empty window, not the
// earlier contents.
void OpenStatWindowFile(QWidget* window, const std::function<void()>& reset, const std::function<std::string()>& load) {
    reset();
    try {
        const std::string note = load();
        if (!note.empty()) ui::ShowMessageCp(window, note, platform::Cp("Сообщение"), ui::TMessageIcon::Information);
    } catch (const TError& error) {
        reset();
        ui::ShowMessageCp(window, error.Message(), platform::Cp("Ошибка !"));
    }
}

// The width of the open button stands for all three. With boxLeft 8, boxWidth and tableWidth 600
// and buttons 100 wide, they land at 18, 245 and 498.
void PlaceStatButtons(const TStatWindowParts& parts, int boxLeft, int boxWidth, int tableWidth, int top) {
    const int buttonWidth = parts.Open->width();
    parts.Open->move(boxLeft + 10, top);
    parts.Save->move(tableWidth / 2 - buttonWidth / 2 - 5, top);
    parts.Close->move(boxLeft + boxWidth - buttonWidth - 10, top);
}
