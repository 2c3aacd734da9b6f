/*
 * Runs the trainer's windows in a test without a user. TTrainerTestBase redirects settings,
 * progress files and message boxes to itself, and its copy methods point the process at a
 * temporary data tree, which has to happen before the catalogue helpers, since they open
 * catalogue.txt relative to the working directory. TTrainer builds the windows; its ChooseTopic
 * and NewTask wait for the worker before returning, and AnswerTask then fills the panel and
 * submits by clicks.
 */
#include "trainer_fixture.h"

#include "answer/answer_kind.h"
#include "answer/answer_model.h"
#include "answer/answer_verdict.h"
#include "answer/expected_answer.h"
#include "answer/qt/test_panel.h"
#include "platform/error.h"
#include "widgets/picture_button.h"
#include "mainwin/events.h"
#include "platform/qt/qt_text.h"
#include "widgets/message_box.h"
#include "platform/files.h"
#include "platform/text.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <QTimer>

// Only files are iterated, so folders are made from each file's own path and an empty folder is
// not recreated. QFile::copy does not overwrite: a file already present in the target keeps its
// contents.
void CopyTree(const QString& from, const QString& to) {
    QDirIterator it(from, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(file);
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(file, target);
    }
}


TTrainerTestBase::TTrainerTestBase() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, SettingsDir.path());
    qputenv("XDG_DATA_HOME", UserDataDir.path().toLocal8Bit());
    TMainForm::LogoMilliseconds = 0;
    // The sink captures this, so the destructor has to replace it before Messages goes away.
    ui::SetMessageSink([this](const QString& text, const QString& caption, ui::TMessageIcon icon) {
        Messages.push_back({text, caption, icon});
    });
}

TTrainerTestBase::~TTrainerTestBase() { ui::SetMessageSink({}); }

void TTrainerTestBase::ClearSettings() {
    QSettings settings(QStringLiteral("Orbelin"), QStringLiteral("Orbelin"));
    settings.clear();
    QDir(UserDataDir.path()).removeRecursively();
    QDir().mkpath(UserDataDir.path());
}

void TTrainerTestBase::StartFresh() {
    ClearSettings();
    Messages.clear();
    UseDataTreeCopy();
}

QString TTrainerTestBase::UseDataTreeCopy(const QString& subject) {
    return UseCopyOf(qEnvironmentVariable("ORBELIN_DATA_DIR") + QLatin1Char('/') + subject);
}

QString TTrainerTestBase::UseCopyOf(const QString& tree) {
    auto dir = std::make_unique<QTemporaryDir>();
    CopyTree(tree, dir->path());
    QDir::setCurrent(dir->path());
    platform::SetDataDirectory(dir->path().toStdString());
    // Earlier copies stay on disk until the fixture is destroyed, so a path returned before
    // remains valid after another copy is made.
    DataDirs.push_back(std::move(dir));
    return DataDirs.back()->path();
}

QString ReadCatalogueText() {
    QFile catalogue(QStringLiteral("catalogue.txt"));
    if (!catalogue.open(QIODevice::ReadOnly)) qFatal("no catalogue.txt");
    return QString::fromUtf8(catalogue.readAll());
}

void WriteCatalogueText(const QString& text) {
    QFile catalogue(QStringLiteral("catalogue.txt"));
    if (!catalogue.open(QIODevice::WriteOnly | QIODevice::Truncate)) qFatal("catalogue.txt not writable");
    catalogue.write(text.toUtf8());
}

// With code B01 and kept x.gra, a line "gra: Gra\B01\t1.gra" becomes "gra: x.gra"; text before
// "gra: " is kept. Only neighbouring equal results are merged, so the same topic in a separate
// part of the catalogue keeps its own line.
void KeepOnlyGrammar(const QString& code, const QString& kept) {
    const QString folder = QStringLiteral("gra: Gra\\%1\\").arg(code);
    QStringList lines;
    for (const QString& line : ReadCatalogueText().split(QLatin1Char('\n'))) {
        const int at = line.indexOf(folder);
        const QString edited = at < 0 ? line : line.left(at) + QStringLiteral("gra: ") + kept;
        // A topic's lines all become the kept one: it stays once.
        if (at < 0 || lines.isEmpty() || lines.back() != edited) lines.push_back(edited);
    }
    WriteCatalogueText(lines.join(QLatin1Char('\n')));
}

// Settings takes the address of Topics, and members are built in declaration order, so Topics has
// to stay declared before it.
TTrainer::TTrainer() : About(&Form), Statistics(&Form), Topics(&Form), Settings(&Form, &Topics) {
    Form.SetWindows({&About, &Topics, &Settings, &Statistics});
    // Delivers just the deferred start event to Form at once, without running an event loop.
    QCoreApplication::sendPostedEvents(&Form, kDeferredStart);
}

TTrainer::~TTrainer() {
    // Closed here, while the other windows still exist: Form is declared first and so is destroyed
    // last.
    if (Form.isVisible()) Form.close();
}

int TTrainer::NodeOf(const QString& code) {
    for (int k = 0; k < Topics.TopicCount(); ++k)
        if (Utf(Topics.TopicCode(k)).startsWith(code)) return k;
    return -1;
}

bool TTrainer::ChooseTopic(const QString& code) {
    const int node = NodeOf(code);
    if (node < 0) return false;
    // Queued before Form.ChooseTopic is called, because that call does not return to this function
    // until the choice is over; the timer makes the choice from inside an event loop.
    QTimer::singleShot(0, &Topics, [this, node] {
        Topics.Highlight(node);
        Topics.Confirm();
    });
    Form.ChooseTopic();
    Form.WaitForWorker();
    return true;
}

void TTrainer::NewTask() {
    Form.NewTask();
    Form.WaitForWorker();
}

QString WrongValueFor(const TEngineAnswer& answers) {
    TAnswerModel model;
    model.SetTaskInOrder(answers, akValues);
    // Candidates are tried in turn, each overwriting the first field. If -1000 does not get the
    // wrong verdict, 1000 is tried; when none does, the result is an empty string.
    for (const char* candidate : {"-1000", "1000", "0.125"}) {
        model.SetEntry(0, candidate);
        if (JudgeAnswer(model, true) == WrongVerdictMessage()) return QString::fromLatin1(candidate);
    }
    return {};
}

void AnswerTask(TTrainer& trainer, bool right) {
    TTestPanel& panel = trainer.Form.AnswerPanel();
    // A copy: changes reach the panel only through RestoreInput below.
    TAnswerModel model = panel.Model();
    try {
        EnterExpectedAnswer(model);
    } catch (const TError&) {
        // The entries stay as they are.
    }
    if (!right && IsTypedKind(model.Kind()))
        for (std::size_t field = 0; field < model.Input().Entries.size(); ++field) model.SetEntry(field, "1");
    // Steps to the next option and wraps round: with four options and correct index 3, (3 + 1) % 4
    // selects 0.
    if (!right && model.Kind() == akSingleChoice)
        model.Select((model.CorrectOption() + 1) % static_cast<int>(model.Answers().Answers.size()));
    panel.RestoreInput(model.Input());
    // The preview, if one opens, is confirmed; the timer goes with this call,
    // so it never meets a later window.
    QTimer preview;
    preview.setSingleShot(true);
    QObject::connect(&preview, &QTimer::timeout, [] {
        if (auto* window = qobject_cast<QDialog*>(QApplication::activeModalWidget())) window->accept();
    });
    // Started before the click, since a modal preview would hold up the click call and only a
    // timer already running could accept it.
    preview.start(0);
    // The check for a selection also keeps a negative index from turning into a huge std::size_t.
    if (model.Kind() == akSingleChoice && model.Input().Selected >= 0)
        panel.OptionButtons()[static_cast<std::size_t>(model.Input().Selected)]->click();
    else
        trainer.Form.findChild<TPictureButton*>(QStringLiteral("ImageAnswer"))->Click();
    QCoreApplication::processEvents(); // a chosen option's answer is posted
}
