/*
 * Carries training progress between the store and a file the user picks. Both commands ask for a
 * name, end quietly when the dialog returns none, and otherwise finish with one message box.
 * Saving writes the bundle that the store exports; loading reads the bytes, lets the store merge
 * them with the counters, and turns the result of that merge into a message.
 */
#include "stats/qt/progress_transfer.h"

#include "platform/files.h"
#include "stats/progress_store.h"
#include "stats/qt/stat_window.h"
#include "widgets/message_box.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kExtension = QStringLiteral("orbp");
// A saved progress of years of daily training stays far below this; a larger
// file is not read into memory at all.
constexpr qint64 kLargestFile = 64 * 1024 * 1024;

// A save offers a name that tells the subject and the day.
QString AskFile(QWidget* parent, bool save, const TProgressStore& store) {
    const QString subject = QString::fromUtf8(store.Subject() == "math" ? "математика" : "русский язык");
    const QString suggested = QString::fromUtf8("Прогресс (%1) %2.%3")
                                  .arg(subject, QDate::currentDate().toString(Qt::ISODate), kExtension);
    return AskStatFileName(parent, save, kExtension, QString::fromUtf8("файлы прогресса"), suggested);
}

void Tell(QWidget* parent, const QString& text, bool failed) {
    ui::ShowMessage(parent, text, QString::fromUtf8(failed ? "Ошибка !" : "Сообщение !"),
                    failed ? ui::TMessageIcon::Warning : ui::TMessageIcon::Information);
}

QString Shown(const QString& name) { return QDir::toNativeSeparators(name); }

// Verdicts and exams are judged together: 12 and 0 report an addition, while 0 and 0 say the file
// held nothing new. Dropped lines are told in both cases, so a partly damaged file does not pass
// for a whole one.
QString MergeText(const TProgressStore::TImportReport& report) {
    QString text = report.Added.Verdicts + report.Added.Exams == 0
                       ? QString::fromUtf8("Всё из этого файла уже было в прогрессе.")
                       : QString::fromUtf8("Прогресс загружен. Добавлено ответов: %1, результатов экзаменов: %2.")
                             .arg(report.Added.Verdicts)
                             .arg(report.Added.Exams);
    if (report.Dropped > 0) text += QString::fromUtf8("\nНе прочитано повреждённых строк: %1.").arg(report.Dropped);
    return text;
}

} // namespace

void SaveProgressToFile(QWidget* parent, TProgressStore& store, TTopicCounters& counters,
                        const std::vector<std::string>& codes) {
    const QString name = AskFile(parent, true, store);
    if (name.isEmpty()) return;
    // The platform call takes the name as bytes in the file system's encoding, while the messages
    // go on using the QString.
    if (!platform::WriteHostFileAtomically(QFile::encodeName(name).toStdString(), store.ExportBundle(counters, codes))) {
        Tell(parent, QString::fromUtf8("Не удалось записать прогресс в файл\n%1").arg(Shown(name)), true);
        return;
    }
    Tell(parent, QString::fromUtf8("Прогресс сохранён в файл\n%1").arg(Shown(name)), false);
}

void LoadProgressFromFile(QWidget* parent, TProgressStore& store, TTopicCounters& counters,
                          const std::vector<std::string>& codes) {
    const QString name = AskFile(parent, false, store);
    if (name.isEmpty()) return;
    std::string bytes;
    // The size is tested first, so a file above 64 MiB skips the read, leaves bytes empty and does
    // not count as a read error. A read that fails returns before the store or the counters are
    // touched.
    if (QFileInfo(name).size() <= kLargestFile && !platform::ReadHostFileBytes(QFile::encodeName(name).toStdString(), bytes)) {
        Tell(parent, QString::fromUtf8("Не удалось прочитать файл\n%1").arg(Shown(name)), true);
        return;
    }
    using TResult = TProgressStore::TImportReport::TResult;
    // An oversized file stays unread and so holds no progress.
    const TProgressStore::TImportReport report = store.ImportBundle(bytes, counters, codes);
    switch (report.Result) {
    case TResult::Merged: Tell(parent, MergeText(report), false); return;
    case TResult::NotProgress:
        Tell(parent, QString::fromUtf8("В файле нет сохранённого прогресса:\n%1").arg(Shown(name)), true);
        return;
    case TResult::OtherSubject:
        Tell(parent, QString::fromUtf8("В файле прогресс по другому предмету:\n%1").arg(Shown(name)), true);
        return;
    // What failed here is the write to the store's own progress file, so the message names that
    // path and not the file the user chose.
    case TResult::NotWritten:
        Tell(parent,
             QString::fromUtf8("Не удалось записать прогресс в файл\n%1")
                 .arg(Shown(QFile::decodeName(store.ProgressPath().c_str()))),
             true);
        return;
    }
}
