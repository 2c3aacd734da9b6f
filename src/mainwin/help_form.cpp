/*
 * Shows an HTML document beside a fixed list of keyboard commands. The constructor builds both
 * panes once; ShowDocument loads a document into the left one and brings the window forward,
 * without blocking the caller, so it can be called again while the window is open.
 */
#include "mainwin/help_form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTextBrowser>

namespace {

// One HTML string joined from adjacent literals. The tags at its start let QLabel recognise it as
// rich text, and it has to be decoded as UTF-8.
const char* const kKeys =
    "<b>Ответ с клавиатуры</b>"
    "<p><b>Ввод значения:</b> Enter — к следующему полю, в последнем — ответить; Ctrl+Enter — ответить.</p>"
    "<p><b>Выбор ответа:</b> ↑ ↓ ← → — к другому варианту, Enter — ответить; "
    "несколько вариантов — пробел отмечает.</p>"
    "<p><b>Порядок:</b> ↑ ↓ — к соседнему элементу, Ctrl+↑ Ctrl+↓ — переставить его, Enter — ответить.</p>"
    "<p><b>Соответствие:</b> Tab — к следующему элементу, пробел или клавиша меню — выбрать группу, "
    "Enter — ответить.</p>"
    "<p><b>Команды:</b> Ctrl+T — выбор темы, Ctrl+N — новая задача, Ctrl+1, Ctrl+2, Ctrl+3 — вкладки, "
    "Ctrl+P — печать, Ctrl+I — статистика, Ctrl+E — экзамен, F1 — помощь; Ctrl+R — продолжить прошлую тему, "
    "в окнах тем и статистики — начать рекомендованную.</p>"
    "<p><b>Экзамен:</b> Ctrl+L — вернуться к задаче позже.</p>";

} // namespace

THelpForm::THelpForm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("HelpForm"));
    setWindowTitle(QString::fromUtf8("Помощь"));
    Browser_ = new QTextBrowser(this);
    Browser_->setObjectName(QStringLiteral("HelpBrowser"));
    // Links to web addresses go to the desktop's browser; otherwise QTextBrowser would try to load
    // them itself.
    Browser_->setOpenExternalLinks(true);
    Keys_ = new QLabel(QString::fromUtf8(kKeys), this);
    Keys_->setObjectName(QStringLiteral("HelpKeys"));
    Keys_->setWordWrap(true);
    Keys_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    Keys_->setFixedWidth(260);
    Keys_->setStyleSheet(QStringLiteral("QLabel { background: rgb(238,238,238); padding: 8px; }"));
    auto* layout = new QHBoxLayout(this);
    // The stretch of 1 gives the document all extra width, as the key list stays at 260 pixels.
    layout->addWidget(Browser_, 1);
    layout->addWidget(Keys_);
    resize(1000, 700);
}

void THelpForm::ShowDocument(const QUrl& document) {
    Browser_->setSource(document);
    show();
    // For a window already open, show changes nothing; these two calls bring it to the front and
    // ask for the focus.
    raise();
    activateWindow();
}
