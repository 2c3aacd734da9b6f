#pragma once
#include <QColor>
#include <QString>
#include <functional>
#include <string>

class QDialog;
class QLabel;
class QScrollArea;
class QWidget;
class TPictureButton;

// What the two statistics windows share: the file dialog, their bold labels
// and their placement on the screen.

// Asks for a file name (save or open); empty when cancelled.
using TStatFileDialog = std::function<QString(QWidget* parent, bool save)>;

// The file dialog for statistics files with the given extension ("st1"),
// or what a test set in its place; the working directory stays the data tree.
// kind names the files in the dialog's filter; suggested is the name a save
// offers.
QString AskStatFileName(QWidget* parent, bool save, const QString& extension,
                        const QString& kind = QString::fromUtf8("файлы статистики"), const QString& suggested = {});
// An empty dialog restores the file dialog.
void SetStatFileDialog(const QString& extension, TStatFileDialog dialog);

// A bold 10-point Arial label at (x, y).
QLabel* StatLabel(QWidget* parent, const char* utf8, int x, int y, const QColor& colour);

// Centred on the main window (the screen without one), never left of or
// above the screen's corner.
void CentreStatWindow(QWidget* window, const QWidget* mainWindow);
// A window grown by a long file stays whole on the screen.
void KeepStatWindowOnScreen(QWidget* window);

// The frame of a statistics window: caption "Статистика", grey background,
// the gradient header, the scroll box at (boxLeft, boxTop) with its content
// and the buttons "Открыть", "Сохранить" (disabled picture too), "Закрыть".
struct TStatWindowParts {
    QScrollArea* Box;
    QWidget* Content;
    TPictureButton* Open;
    TPictureButton* Save;
    TPictureButton* Close;
};
TStatWindowParts BuildStatWindow(QDialog* window, const char* objectName, int boxLeft, int boxTop);

// A visible row label with the template's font (bold) and colours.
QLabel* StatRowLabel(QWidget* content, const QLabel* model, const QString& text);

// Runs write (false: the file could not be written) and shows the message
// of a failure; true when the file was written.
bool WriteStatFile(QWidget* window, const std::function<bool()>& write);
// "Статистика сохранена !"
void ReportStatSaved(QWidget* window);

// Open: reset, then load (which throws TError for a malformed file); a
// failure resets the window again and shows its message.
// `load` returns a note for the learner (rows left out), empty for none.
void OpenStatWindowFile(QWidget* window, const std::function<void()>& reset, const std::function<std::string()>& load);

// "Открыть" at the box's left, "Сохранить" centred under the table,
// "Закрыть" at the box's right, all at the given top.
void PlaceStatButtons(const TStatWindowParts& parts, int boxLeft, int boxWidth, int tableWidth, int top);
