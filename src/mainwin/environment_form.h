#pragma once
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TJoinRequest;
class TPictureButton;

// "Настройка программы": the font size of the formula views and the class
// the learner belongs to. Constructing it checks the stored settings against
// the build, writes the defaults when needed, loads the font size and posts
// the deferred start-up to the main window. Joining runs in the background;
// the window stays usable meanwhile.
class TEnvironmentForm : public QDialog {
    Q_OBJECT
public:
    static inline const char* const kBuildName = "Build 010";

    TEnvironmentForm(QWidget* mainForm, QWidget* selectTeamForm);

    int FontSize() const;
    // "Подключиться": checks the fields and asks the server to join.
    void Join();
    bool Joining() const;
    // Centred over the client area of the window; true on OK.
    bool ShowOver(const QWidget& window);

    void reject() override; // Cancel, Escape and the window's close box

signals:
    // The class in the settings changed: joined, left or another server.
    void ClassroomChanged();

protected:
    void done(int result) override;
    void keyPressEvent(QKeyEvent* event) override; // Enter confirms like OK
    void resizeEvent(QResizeEvent* event) override;

private:
    void WriteDefaults(QWidget* mainForm, QWidget* selectTeamForm);
    void LoadFontSize();
    void BuildClassroomFields();
    void LoadClassroom();
    void ShowJoined();
    void Joined(const QString& token, const QString& className);
    void JoinFailed(const QString& message);
    // OK with an address other than the joined one leaves the class.
    void KeepServerAddress();

    QComboBox* ComboBox5;
    QLabel* IP_label;
    QLineEdit* IP_edit;
    QLineEdit* NameEdit;
    QLineEdit* CodeEdit;
    QPushButton* JoinButton;
    QLabel* ClassState;
    TJoinRequest* JoinRequest;
    TPictureButton* Image1;
    TPictureButton* Image2;
};
