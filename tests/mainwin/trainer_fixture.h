#pragma once
#include "catalogue/qt/select_team_form.h"
#include "mainwin/about_form.h"
#include "mainwin/environment_form.h"
#include "mainwin/main_form.h"
#include "platform/qt/qt_text.h"
#include "widgets/message_box.h"
#include "stats/qt/stat_form.h"

#include <QString>
#include <QTemporaryDir>
#include <utility>
#include <vector>

// Settings in a private folder, a copy of a staged data tree as the working
// directory, and the message boxes taken instead of shown.
class TTrainerTestBase {
public:
    TTrainerTestBase();
    ~TTrainerTestBase();

    // A fresh copy of build/data/<subject>, made the data directory.
    QString UseDataTreeCopy(const QString& subject = QStringLiteral("math"));
    // A fresh copy of any data tree, made the data directory.
    QString UseCopyOf(const QString& tree);
    // Also empties the user's data folder, so no progress is left.
    void ClearSettings();
    // No settings, no messages, a fresh copy of the math tree.
    void StartFresh();

    struct TMessage {
        QString Text, Caption;
        ui::TMessageIcon Icon = ui::TMessageIcon::Warning;
    };
    std::vector<TMessage> Messages;

private:
    QTemporaryDir SettingsDir;
    QTemporaryDir UserDataDir; // the progress files
    std::vector<std::unique_ptr<QTemporaryDir>> DataDirs;
};

// The catalogue of the data tree in the working directory, read and written
// whole as UTF-8.
QString ReadCatalogueText();
void WriteCatalogueText(const QString& text);

// Gives the topic of code one grammar in both trees of the catalogue in the
// working directory: its "gra:" lines (those of Gra\<code>\) become one
// line naming kept.
void KeepOnlyGrammar(const QString& code, const QString& kept);

// The trainer's windows, created in the program's order, with the deferred
// start-up run.
struct TTrainer {
    TTrainer();
    ~TTrainer();

    // Confirms the first node whose heading code starts with code and waits
    // for the worker; false when the catalogue has no such node.
    bool ChooseTopic(const QString& code);
    // Index of the first node whose code starts with code, -1 when none.
    int NodeOf(const QString& code);
    void NewTask();

    TMainForm Form;
    TAboutForm About;
    TStatForm Statistics;
    TSelectTeamForm Topics;
    TEnvironmentForm Settings;
};

// Copies the files below from into to, folders included.
void CopyTree(const QString& from, const QString& to);

// Answers the task shown, in training or the exam: with the answer its set
// expects when right, else with a wrong value or option (orders and matches
// as they stand); a preview of the answer is confirmed.
void AnswerTask(TTrainer& trainer, bool right);

// A value that the check of a mathematics task with these answers judges
// wrong in its first field, whatever the seed made of the task.
QString WrongValueFor(const TEngineAnswer& answers);

// The core's CP1251 text as UTF-8 for comparisons, and back.
using platform::qt::Utf;
inline std::string Cp(const QString& text) { return platform::qt::Cp1251(text); }
