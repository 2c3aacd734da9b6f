#include "mainwin/my_thread.h"

#include "formula/qt/view_formula.h"
#include "grammar/help_file.h"
#include "mainwin/main_form.h"
#include "mainwin/tab_control.h"
#include "widgets/message_box.h"
#include "platform/error.h"
#include "platform/text.h"

#include <QLabel>
#include <QProgressBar>

namespace {
const std::string kNotFound = platform::Cp("Не найден файл: ");
const std::string kHelpCaption = platform::Cp("Ошибка !!!");
const std::string kSolutionViewCaption = platform::Cp("Ошибка в окне пути решения");
const std::string kHelpViewCaption = platform::Cp("Ошибка в окне помощи");
} // namespace

const std::string& TMyThread::NoHelpText() {
    static const std::string text = platform::Cp("Нет Help файла ;-)");
    return text;
}

const std::string& TMyThread::HelpMissingText() {
    static const std::string text = platform::Cp("Не найден файл помощи !!!");
    return text;
}

const std::string& TMyThread::SettingsMarker() {
    static const std::string text = platform::Cp("Настройки");
    return text;
}

int TMyThread::DollarCount(const std::string& text) {
    if (text.empty()) return 0;
    int count = 0;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) count += text[i] == '$';
    return count;
}

TMyThread::TMyThread(TMainForm& form, TInput input) : Form(form), Input(std::move(input)) {}

void TMyThread::OnUi(const std::function<void()>& step) {
    if (isInterruptionRequested()) throw TViewStopped();
    QMetaObject::invokeMethod(&Form, step, Qt::BlockingQueuedConnection);
}

// Changes that the worker need not wait for: they are applied in the order
// posted, before any later step of the worker.
void TMyThread::Post(std::function<void()> change) {
    if (isInterruptionRequested()) throw TViewStopped();
    QMetaObject::invokeMethod(&Form, std::move(change), Qt::QueuedConnection);
}

void TMyThread::Message(const std::string& text, const std::string& caption) {
    OnUi([&] { ui::ShowMessageCp(&Form, text, caption); });
}

std::string TMyThread::LoadHelp() {
    if (Input.ShownHelp == SettingsMarker()) return Input.CurrentHelp;
    // A topic may name no help file: its help tab stays empty.
    if (Input.HelpFile.empty()) return std::string();
    const std::string path = "HelpForTeam\\" + Input.HelpFile;
    try {
        const std::string help = ReadHelpText(TCrypt(), path);
        if (!help.empty()) return help;
    } catch (const TError& error) {
        if (error.Message() != OpenFailedMessage()) {
            Message(error.Message(), kHelpCaption);
            return NoHelpText();
        }
        Message(kNotFound + path, kHelpCaption);
        return HelpMissingText();
    }
    return NoHelpText();
}

// On the user-interface thread: a prepared view shown, or the failure that
// ends the worker.
std::optional<TMyThread::TFailure> TMyThread::ShowPrepared(TViewFormula& view, const std::string& caption) {
    try {
        view.ShowPrepared();
        return std::nullopt;
    } catch (const TError& error) {
        return TFailure{error.Message(), caption};
    }
}

// On the user-interface thread: the gauge full, the status back, the tabs open.
void TMyThread::Finish() {
    Form.Gauge->setValue(Form.Gauge->maximum());
    Form.LabelStatus->show();
    Form.Gauge->hide();
    Form.TabControl1->setEnabled(true);
    Form.WorkerOwnsViews = false;
}

// Analyses the text for the view here; a markup error is shown under the
// view's caption.
bool TMyThread::Prepare(TViewFormula& view, const std::string& text, const std::string& caption) {
    try {
        view.Prepare(text);
        return true;
    } catch (const TError& error) {
        Message(error.Message(), caption);
        return false;
    }
}

void TMyThread::run() {
    try {
        const bool helpChanged = Input.HelpFile != Input.ShownHelp;
        const std::string help = helpChanged ? LoadHelp() : NoHelpText();
        const int maximum = DollarCount(Input.Solution) + DollarCount(help);
        Post([&form = Form, maximum] {
            form.Gauge->setRange(0, maximum);
            form.Gauge->setValue(0);
            form.LabelStatus->hide();
            form.Gauge->show();
        });
        // Each text is analysed here and its view laid out and drawn in one
        // hand-over, which also applies the results that follow it.
        if (!Prepare(*Form.SolutionView_, Input.Solution, kSolutionViewCaption)) return;
        std::optional<TFailure> failure;
        OnUi([&] {
            failure = ShowPrepared(*Form.SolutionView_, kSolutionViewCaption);
            if (failure) return;
            if (helpChanged) Form.ShownHelp_ = Input.HelpFile;
            else Finish();
            HelpUnshown = helpChanged;
        });
        if (!failure && helpChanged && Prepare(*Form.HelpView_, help, kHelpViewCaption)) {
            OnUi([&] {
                HelpUnshown = false;
                failure = ShowPrepared(*Form.HelpView_, kHelpViewCaption);
                if (!failure) Finish();
            });
        } else {
            HelpUnshown = false; // a help that does not parse is told once
        }
        if (failure) Message(failure->Text, failure->Caption);
    } catch (const TViewStopped&) {
        // ShowTask asked to stop; the next worker draws again.
    } catch (const std::exception& error) {
        // Nothing may end the program from here: any other failure takes
        // the message route, and the tabs stay disabled as after a view error.
        Report(error);
    } catch (...) {
        Report(TError(platform::Cp("Неизвестная ошибка")));
    }
}

void TMyThread::Report(const std::exception& error) {
    const auto* known = dynamic_cast<const TError*>(&error);
    const std::string text = known ? known->Message() : std::string(error.what());
    try {
        Message(text, kHelpCaption);
    } catch (const TViewStopped&) {
    }
}
