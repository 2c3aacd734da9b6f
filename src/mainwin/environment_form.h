#pragma once
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class TPictureButton;

// "Настройка программы": the font size of the formula views. Constructing it
// checks the stored settings against the build, writes the defaults when
// needed, loads the font size and posts the deferred start-up to the main
// window.
class TEnvironmentForm : public QDialog {
    Q_OBJECT
public:
    static inline const char* const kBuildName = "Build 010";

    TEnvironmentForm(QWidget* mainForm, QWidget* selectTeamForm);

    int FontSize() const;
    // Hides the classroom server field; the window becomes 180 pixels narrower.
    void HideServerAddress();
    // Centred over the client area of the window; true on OK.
    bool ShowOver(const QWidget& window);

    void reject() override; // Cancel, Escape and the window's close box

protected:
    void done(int result) override;
    void keyPressEvent(QKeyEvent* event) override; // Enter confirms like OK
    void resizeEvent(QResizeEvent* event) override;

private:
    void WriteDefaults(QWidget* mainForm, QWidget* selectTeamForm);
    void LoadFontSize();

    QComboBox* ComboBox5;
    QLabel* IP_label;
    QLineEdit* IP_edit;
    TPictureButton* Image1;
    TPictureButton* Image2;
};
