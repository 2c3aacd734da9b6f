#pragma once
#include <QThread>
#include <functional>
#include <optional>
#include <string>

class TMainForm;

// The background worker of one task: loads the topic's help file when it
// changed, lays out the solution and the help in their views and enables the
// tabs when it is done. Its changes to window controls run on the
// user-interface thread while it waits.
class TMyThread : public QThread {
    Q_OBJECT
public:
    struct TInput {
        std::string Solution;
        std::string HelpFile;
        std::string ShownHelp;
        std::string CurrentHelp; // used only with the settings marker
    };

    TMyThread(TMainForm& form, TInput input);

    // Texts of the worker, CP1251.
    static const std::string& NoHelpText();
    static const std::string& HelpMissingText();
    static const std::string& SettingsMarker();

    // The number of "$" in all characters of the text but its last.
    static int DollarCount(const std::string& text);

    // Stopped after it took on a new help but before the help view showed
    // it: the help is still to be laid out (read once the worker has ended).
    bool HelpLeftUnshown() const { return HelpUnshown; }

protected:
    void run() override;

private:
    std::string LoadHelp();
    void OnUi(const std::function<void()>& step);
    void Post(std::function<void()> change);
    void Message(const std::string& text, const std::string& caption);
    void Report(const std::exception& error);
    struct TFailure {
        std::string Text;
        std::string Caption;
    };
    bool Prepare(class TViewFormula& view, const std::string& text, const std::string& caption);
    std::optional<TFailure> ShowPrepared(class TViewFormula& view, const std::string& caption);
    void Finish();

    TMainForm& Form;
    TInput Input;
    bool HelpUnshown = false; // set and cleared in hand-overs
};
