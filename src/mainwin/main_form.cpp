/*
 * Builds the trainer's main window, takes it through start-up and closes it. The constructor
 * creates the controls, views and fonts and holds the logo on screen; the separate windows for
 * topics, settings and statistics arrive later through SetWindows. A kDeferredStart event then
 * runs the second half, which restores the geometry, lays out the areas, loads the progress and
 * shows the window. Failures found early, such as a missing font file, are kept in members and
 * reported in that second half. Closing asks about a running exam, stops the worker, stores the
 * geometry and emits closed().
 */
#include "mainwin/main_form.h"

#include "answer/qt/test_panel.h"
#include "catalogue/catalogue_file.h"
#include "catalogue/qt/select_team_form.h"
#include "classroom/qt/classroom_link.h"
#include "formula/qt/view_formula.h"
#include "exam/qt/qt_exam_clock.h"
#include "graph/qt/form_for_picture.h"
#include "mainwin/about_form.h"
#include "mainwin/environment_form.h"
#include "mainwin/events.h"
#include "mainwin/logo_form.h"
#include "mainwin/my_thread.h"
#include "mainwin/tab_control.h"
#include "mainwin/toolbar.h"
#include "print/qt/form_for_print.h"
#include "print/qt/printer_device.h"
#include "print/qt/print_chooser_form.h"
#include "print/qt/wait_print.h"
#include "widgets/message_box.h"
#include "widgets/picture_button.h"
#include "widgets/pictures.h"
#include "widgets/settings_names.h"
#include "widgets/window_state.h"
#include "platform/error.h"
#include "platform/files.h"
#include "platform/qt/api_font.h"
#include "platform/text.h"
#include "stats/progress_store.h"
#include "stats/qt/exam_history_store.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QScrollArea>
#include <QSettings>
#include <QStatusBar>

namespace {
// The first string of each pair is the file RegisterFonts looks for, the second the name passed to
// TApiFont with it.
const char* const kFontFiles[2][2] = {{"Fonts\\Symbo2.ttf", "Symbo2"},
                                      {"Fonts\\micross.ttf", "Microsoft Sans Serif"}};
const QColor kPanelGrey(238, 238, 238);

// A plain QWidget paints its palette's background only with autoFillBackground on; without it the
// strip would show its parent's colour. The parent owns the strip.
QWidget* MakeLine(QWidget* parent, const char* name, const QColor& colour) {
    auto* line = new QWidget(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setAutoFillBackground(true);
    line->setPalette(QPalette(colour));
    return line;
}
} // namespace

// Read while the constructor runs, so a new value counts only if set before the window is created.
// With 0 the logo is painted once and the wait is skipped.
int TMainForm::LogoMilliseconds = 2000;

// Exam_ is built from *ExamClock, which works because the header declares ExamClock before Exam_;
// members are initialised in declaration order, whatever the order written here. BuildControls has
// to precede BuildViews, which uses the Gauge and Toolbar it creates.
TMainForm::TMainForm()
    : QWidget(nullptr), ExamClock(std::make_unique<TQtExamClock>(this)), Exam_(*ExamClock, *this) {
    setObjectName(QStringLiteral("TMainForm"));
    setMinimumSize(900, 500);
    resize(949, 500);
    BuildControls();
    BuildExamControls();
    LabelStatus->clear();
    RegisterFonts();
    setWindowTitle(QString::fromUtf8("Орбелин"));
    // Taken now but written to the settings only in DeferredStart, so a change of the current
    // directory in between does not alter the stored value.
    StartDirectory = QDir::currentPath().toStdString();
    HelpFile_ = platform::Cp("Нет");
    TabControl1->setEnabled(false);
    SetNewTaskEnabled(false);
    EnableAnswering(false);
    BuildViews();
    BuildPrinting();
    ShowTab();
    ShowLogo();
    // Has to be done before DeferredStart: LoadProgress chooses the subject's files by
    // VersionText_.
    SplitVersion(ReadEdition(), ExamMinutes_, VersionText_);
    // One filter on the application sees every key and wheel of the window
    // once; a filter on a control besides would see them twice.
    qApp->installEventFilter(this);
}

// The worker has to end while the members and views still exist. closeEvent stops it too, but a
// window can be destroyed without having been closed, so StopWorker must bear a second call.
TMainForm::~TMainForm() {
    qApp->removeEventFilter(this);
    StopWorker();
}

// The pointers are only kept, not owned. Null is allowed: DeferredStart then uses font size 14
// without a settings window and zero topics without a topic window, and toolbar button 5 stays
// disabled without a statistics window.
void TMainForm::SetWindows(const TRunWindows& windows) {
    AboutForm = windows.About;
    SelectTeamForm = windows.Topics;
    EnvironmentForm = windows.Settings;
    StatForm = windows.Statistics;
    Toolbar->SetButtonEnabled(5, StatForm != nullptr);
}

void TMainForm::BuildControls() {
    setAutoFillBackground(true);
    setPalette(QPalette(kPanelGrey));
    Toolbar = new TToolbar(this);
    connect(Toolbar->Button(1), &TPictureButton::released, this, &TMainForm::ChooseTopic);
    connect(Toolbar->Button(2), &TPictureButton::released, this, [this] {
        Toolbar->RestorePictures();
        NewTask();
    });
    connect(Toolbar->Button(3), &TPictureButton::released, this, &TMainForm::OpenSettings);
    connect(Toolbar->Button(4), &TPictureButton::released, this, &TMainForm::PrintViews);
    connect(Toolbar->Button(5), &TPictureButton::released, this, &TMainForm::ShowStatistics);
    connect(Toolbar->Button(7), &TPictureButton::released, this, &TMainForm::OpenHelp);
    connect(Toolbar->Button(8), &TPictureButton::released, this, &TMainForm::ShowAbout);
    connect(Toolbar->Button(9), &TPictureButton::released, this, &TMainForm::Exit);
    // Printing waits for the first task; the statistics wait for their window.
    for (int n : {4, 5}) Toolbar->SetButtonEnabled(n, false);

    Panel2 = MakeLine(this, "Panel2", QColor(150, 175, 205));
    SplitPanel = MakeLine(this, "SplitPanel", QColor(214, 224, 236));
    SplitPanel->setCursor(Qt::SizeVerCursor);
    SplitPanel->installEventFilter(this);
    TabControl1 = new TTabControl(this);
    connect(TabControl1, &QTabBar::currentChanged, this, &TMainForm::ShowTab);

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setPalette(QPalette(kPanelGrey));
    ScrollBox1->setWidgetResizable(false);
    ScrollBox1->setFocusPolicy(Qt::NoFocus);
    AnswerPanel_ = new TTestPanel(ScrollBox1, this);
    // OrderAnswerTabs orders only the child controls that exist when it runs, so the tab chain is
    // laid again whenever the panel reports a rebuild.
    connect(AnswerPanel_, &TTestPanel::rebuilt, this, &TMainForm::OrderAnswerTabs);
    FonPanel5 = MakeLine(this, "FonPanel5", QColor(150, 175, 205));
    BuildStatusPanel();
}

void TMainForm::BuildStatusPanel() {
    Panel1 = MakeLine(this, "Panel1", kPanelGrey);
    LabelStatus = new QLabel(Panel1);
    LabelStatus->setObjectName(QStringLiteral("LabelStatus"));
    LabelStatus->setTextFormat(Qt::PlainText); // the topic's heading from the catalogue
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(15);
    font.setBold(true);
    LabelStatus->setFont(font);
    LabelStatus->setStyleSheet(QStringLiteral("color: rgb(50,50,50)"));
    LabelStatus->setGeometry(10, 16, 600, 22);
    Gauge = new QProgressBar(Panel1);
    Gauge->setObjectName(QStringLiteral("Gauge"));
    // The bar lies almost exactly over LabelStatus and, being created later, above it: while
    // visible it covers the first 500 of the label's 600 pixels. That is why it starts hidden.
    Gauge->setGeometry(10, 15, 500, 20);
    Gauge->setTextVisible(false);
    Gauge->setStyleSheet(QStringLiteral("QProgressBar { background: rgb(205,233,255); border: none; }"
                                        "QProgressBar::chunk { background: rgb(50,50,50); }"));
    Gauge->hide();
    ImageAnswer = new TPictureButton(Panel1, ui::AnswerButtonPicture(true), ui::AnswerButtonPicture(false));
    ImageAnswer->setObjectName(QStringLiteral("ImageAnswer"));
    ImageAnswer->setAccessibleName(QString::fromUtf8("Принять ответ"));
    ImageAnswer->SetShortcut(QKeySequence(Qt::CTRL | Qt::Key_Return));
    connect(ImageAnswer, &TPictureButton::released, this, [this] {
        // EnableAnswering switches the flag and the button together; asking the flag again keeps a
        // release that arrives after answering was turned off from starting a check.
        if (AnswerEnabled) AnswerNow();
    });
    BuildResumeOffer();
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    for (int width : {300, 50}) {
        auto* panel = new QLabel(StatusBar1);
        panel->setFixedWidth(width);
        StatusBar1->addWidget(panel);
        // StatusScore is null only on the first pass, so it takes the 300-pixel panel; no pointer
        // is kept to the 50-pixel one.
        if (!StatusScore) StatusScore = panel;
    }
    StatusScore->setObjectName(QStringLiteral("StatusScore"));
    StatusClass = new QLabel(StatusBar1);
    StatusClass->setObjectName(QStringLiteral("StatusClass"));
    StatusBar1->addWidget(StatusClass, 1);
    // The exam's clock stands where the training score does.
    ClockLabel_ = new QLabel(StatusBar1);
    ClockLabel_->setObjectName(QStringLiteral("ExamClock"));
    ClockLabel_->setMinimumWidth(420);
    QFont clockFont = ClockLabel_->font();
    clockFont.setBold(true);
    ClockLabel_->setFont(clockFont);
    StatusBar1->insertWidget(0, ClockLabel_);
    ClockLabel_->hide();
}

// The solution and help views share the one Gauge, while the statement view gets none. All three
// open pictures in the same FormForPicture.
void TMainForm::BuildViews() {
    const auto make = [this](const QString& name, QProgressBar* progress) {
        auto* view = new TViewFormula(this, progress);
        view->setObjectName(name);
        view->PictureArea()->setObjectName(name);
        view->PictureArea()->setAccessibleName(name);
        view->SetWrapping(true);
        return view;
    };
    TaskView_ = make(QStringLiteral("TaskView"), nullptr);
    SolutionView_ = make(QStringLiteral("SolutionView"), Gauge);
    HelpView_ = make(QStringLiteral("HelpView"), Gauge);
    FormForPicture = new TFormForPicture(this);
    for (TViewFormula* view : {TaskView_, SolutionView_, HelpView_}) view->SetPictureWindow(FormForPicture);
    // Widgets created later stack above their older siblings, so the toolbar is raised again to
    // stay on top of the views.
    Toolbar->raise();
}

// Nothing is shown here: the error is kept for DeferredStart, which reports it and closes the
// window. If both files are missing, the second message replaces the first.
void TMainForm::RegisterFonts() {
    for (const auto& font : kFontFiles)
        Fonts.push_back(std::make_unique<platform::qt::TApiFont>(font[0], font[1]));
    for (const auto& font : kFontFiles) {
        if (platform::FileExists(font[0])) continue;
        FontError = platform::Cp("Не найден файл: ") + font[0];
        FontMissing = true;
    }
}

// Blocks the constructor until LogoMilliseconds have passed, while still letting paint and timer
// events through. User input is not discarded but held back until the loop ends. The logo and the
// busy cursor outlive this method; DeferredStart removes both just before it shows the window.
void TMainForm::ShowLogo() {
    LogoForm = std::make_unique<TLogoForm>(QStringLiteral("logo.jpg"));
    LogoForm->ShowStage(1);
    LogoForm->show();
    LogoForm->repaint();
    QApplication::setOverrideCursor(Qt::BusyCursor);
    QElapsedTimer shown;
    shown.start();
    while (shown.elapsed() < LogoMilliseconds)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
}

// The edition text of the catalogue; a catalogue that cannot be read is
// reported by the topic window.
std::string TMainForm::ReadEdition() {
    try {
        return GetVer();
    } catch (const TError&) {
        return {};
    }
}

// Both limits are inclusive and both must hold: 1366x768 passes, 1920x720 does not. DeferredStart
// passes QScreen::size(), which is in device-independent pixels, so a 1920x1080 display scaled to
// 200% counts as 960x540.
bool TMainForm::ScreenLargeEnough(int width, int height) { return width >= 1024 && height >= 768; }

// Only the first bar divides: "180|A|B" gives 180 minutes and the version "A|B". Without a bar the
// minutes are 0 and the whole text is the version; a part before the bar that does not start with
// a number also gives 0.
void TMainForm::SplitVersion(const std::string& text, int& minutes, std::string& version) {
    const auto bar = text.find('|');
    minutes = 0;
    version = text;
    if (bar == std::string::npos) return;
    minutes = std::atoi(text.substr(0, bar).c_str());
    version = text.substr(bar + 1);
}

// The two custom types are used up here. Everything else has to reach QWidget::event, which
// dispatches to handlers such as closeEvent.
bool TMainForm::event(QEvent* event) {
    if (event->type() == kDeferredStart) {
        DeferredStart();
        return true;
    }
    if (event->type() == kAnswerNow) {
        AnswerNow();
        return true;
    }
    return QWidget::event(event);
}

void TMainForm::DeferredStart() {
    const QSize screen = QGuiApplication::primaryScreen()->size();
    if (!ScreenLargeEnough(screen.width(), screen.height())) {
        ui::ShowMessage(this, QString::fromUtf8("Для работы программы необходимо разрешение экрана 1024x768"),
                        QString::fromUtf8("Ошибка !"));
        close();
        return;
    }
    // Hidden while geometry, fonts and progress are set up, so the user does not watch the window
    // being rearranged; show() near the end brings it back.
    hide();
    QSettings settings(ui::kSettingsOrganisation, ui::kSettingsApplication);
    settings.setValue(QStringLiteral("Directory"), QString::fromStdString(StartDirectory));
    RestoreGeometry();
    Engine_.EvaluateExpressions = true;
    Answers = TEngineAnswer();
    LayOutAreas();
    // Half of the restored height, 250 for a window 500 high, so RestoreGeometry has to come
    // first.
    MoveSplitter(height() / 2);
    ApplyFontSizes(EnvironmentForm ? EnvironmentForm->FontSize() : 14);
    try {
        TaskView_->SetText(platform::Cp("Выберите тему задачи."));
    } catch (const TError& error) {
        // A failure to lay out the greeting is reported, but start-up goes on.
        ui::ShowMessageCp(this, error.Message(), platform::Cp("Ошибка в окне задачи"));
    }
    // One counter per topic, sized before LoadProgress fills them from the store.
    TopicCounters.Resize(SelectTeamForm ? SelectTeamForm->TopicCount() : 0);
    Exam_.SetTopics(TopicLabels(), [this](int topic) { return SelectTeamForm->TopicPoints(topic); });
    LoadProgress();
    ConnectClassroom();
    TaskView_->SetShown(true);
    SolutionView_->SetShown(false);
    HelpView_->SetShown(false);
    if (FontMissing) {
        ui::ShowMessageCp(this, FontError, platform::Cp("Ошибка !"));
        // Qt sends a close event even to a hidden window, so closeEvent still runs and emits
        // closed().
        close();
        return;
    }
    Toolbar->LayOut();
    LogoForm.reset();
    QApplication::restoreOverrideCursor();
    OfferLastTopic();
    show();
    if (SelectTeamForm && !SelectTeamForm->MenuError().empty()) {
        ui::ShowMessageCp(this, SelectTeamForm->MenuError(), platform::Cp("Ошибка !"));
        close();
    }
}

// Without a stored width, as on a first run, the constructor's 949x500 stays. The rectangle is
// applied before the state, so that a maximised window has a normal size to go back to.
void TMainForm::RestoreGeometry() {
    QSettings settings(ui::kSettingsOrganisation, ui::kSettingsApplication);
    settings.beginGroup(ui::kMainFormGroup);
    if (!settings.contains(QStringLiteral("Width"))) return;
    ui::RestoreGeometryOnScreen(*this, {settings.value(QStringLiteral("Left")).toInt(), settings.value(QStringLiteral("Top")).toInt(),
                                        settings.value(QStringLiteral("Width")).toInt(),
                                        settings.value(QStringLiteral("Height")).toInt()});
    ui::ApplyStoredState(*this, settings.value(QStringLiteral("State")).toInt());
}

void TMainForm::SaveGeometry() {
    QSettings settings(ui::kSettingsOrganisation, ui::kSettingsApplication);
    settings.beginGroup(ui::kMainFormGroup);
    const int state = ui::StoredState(*this);
    settings.setValue(QStringLiteral("State"), state);
    // A maximised window's rectangle is not its normal one, so only the state is written and the
    // rectangle stored earlier stays.
    if (state == ui::kStateMaximised) return;
    settings.setValue(QStringLiteral("Left"), x());
    // A top of -49 is still stored; at -50 or above that the earlier value is kept, while left,
    // width and height are written all the same.
    if (y() >= -49) settings.setValue(QStringLiteral("Top"), y());
    settings.setValue(QStringLiteral("Width"), width());
    settings.setValue(QStringLiteral("Height"), height());
}

// The question comes before anything is ended, so a refusal leaves the exam, the worker and the
// settings untouched. closed() is emitted last: whoever receives it finds the worker stopped and
// the geometry stored.
void TMainForm::closeEvent(QCloseEvent* event) {
    if (ExamMode() && !ConfirmLeavingExam()) {
        event->ignore();
        return;
    }
    Exam_.Leave();
    StopWorker();
    SaveGeometry();
    event->accept();
    emit closed();
}
