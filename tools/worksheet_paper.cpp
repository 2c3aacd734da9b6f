/*
 * Lays out the variants, their answer key and, if asked, their solutions as one PDF. A builder
 * turns each variant into a list of blocks whose rows are closures, TPaperPages then assigns them
 * to pages, and only after that is anything painted. Marked-up texts are laid out while the blocks
 * are built and kept by the builder, because the closures point into them. A time limit above 0
 * switches the whole layout from a plain test to an exam with parts and an answer grid.
 */
#include "tools/worksheet_paper.h"

#include "answer/answer_kind.h"
#include "platform/text.h"
#include "print/qt/form_for_print.h"
#include "print/qt/my_printer.h"
#include "print/qt/pdf_pages.h"
#include "print/qt/printed_text.h"
#include "tools/worksheet_key.h"
#include "tools/worksheet_pages.h"
#include "tools/worksheet_style.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <memory>

namespace {

using platform::Cp;
using namespace worksheet_style;

// A marked-up text laid out once and kept for the pages that draw it.
struct TMarkup {
    // Prepare runs inside the initialiser of Text, so the settings are filled before the layout
    // reads them. This works because Settings is declared, and so constructed, before Text;
    // swapping the two members would break it.
    TMarkup(platform::qt::TQtCanvas& canvas, const std::string& text, int width,
            const std::function<void(const std::string&)>& report)
        : Text(Prepare(width, report), canvas, kMarkupSize, kMarkupSize, text) {}
    formula::GlobalStruct& Prepare(int width, const std::function<void(const std::string&)>& report) {
        // The reporter is optional, and only the first of the two message strings is passed on.
        if (report) Settings.ShowMessage = [report](const std::string& text, const std::string&) { report(text); };
        Settings.Mode = formula::lmPrinter;
        Settings.TextStyle = Settings.FormulaStyle = 0;
        Settings.TextFontName = "Microsoft Sans Serif";
        Settings.TextColor = Settings.FormulaColor = platform::kBlack;
        Settings.BackColor = Settings.TextBackColor = Settings.FormulaBackColor = platform::kWhite;
        Settings.Transparent = 0;
        Settings.WrapWidth = width;
        // The text is not cut into pages here; its lines become rows, and TPaperPages decides
        // where they break.
        Settings.PageHeight = TPrintedText::kUnbroken;
        return Settings;
    }
    formula::GlobalStruct Settings;
    TPrintedText Text;
};

QString Minutes(int n) {
    // Picks the Russian plural form by the last digit, except for 11 to 14: 241 takes the first
    // form, 22 the second, and 235, 111 and 112 the third.
    const int last = n % 10, tens = n % 100;
    const char* word = last == 1 && tens != 11                               ? "минута"
                       : last >= 2 && last <= 4 && (tens < 12 || tens > 14) ? "минуты"
                                                                              : "минут";
    return QString::fromUtf8(word);
}

class TPaperBuilder {
public:
    TPaperBuilder(const TPaperOptions& options, QSize page) : Options(options), Page(page) {}

    std::vector<TPaperBlock> Blocks;

    void AddVariant(const TPaperVariant& variant);
    void AddSolutions(const TPaperVariant& variant);

private:
    // The reference is good until the next block is added, as Blocks may then move its elements.
    TPaperBlock& NewBlock(const QString& footer, int gap = 0) { return NewPaperBlock(Blocks, footer, gap); }
    void AddText(TPaperBlock& block, const QFont& font, const QString& text, int x = 0, Qt::Alignment align = Qt::AlignLeft) {
        AddTextRow(block, font, text, Page.width(), x, align);
    }
    // The lines of a markup text as rows at x; the first row also draws label.
    void AddMarkup(TPaperBlock& block, const std::string& text, int x, const QString& label = {});
    void AddHeader(const TPaperVariant& variant, const QString& footer);
    void AddPartHeading(char part, const TPaperVariant& variant, const QString& footer);
    void AddTask(const TPaperTask& task, bool inGrid, const QString& footer);
    void AddOptions(TPaperBlock& block, const TPaperTask& task);
    void AddAnswerPlace(TPaperBlock& block, const TPaperTask& task);
    void AddPromptBox(TPaperBlock& block, const std::string& prompt);
    void AddGrid(const std::vector<const TPaperTask*>& tasks, const QString& footer);
    // Differs from variant to variant, which makes page numbers start again at 1 for each.
    QString VariantFooter(int number) const {
        return Options.Edition + QString::fromUtf8(" · Вариант %1").arg(number);
    }

    // Held by reference, so the options must outlive the builder.
    const TPaperOptions& Options;
    QSize Page;
    TFormForPrint Pictures;
    // Owns the layouts that row closures point to. Each is allocated on its own so that it keeps
    // its address as the vector grows. Declared after Pictures, so the layouts are destroyed
    // before the canvas they were made on.
    std::vector<std::unique_ptr<TMarkup>> Texts;
};

void TPaperBuilder::AddMarkup(TPaperBlock& block, const std::string& text, int x, const QString& label) {
    // A task without text still shows its number; without a label nothing is added.
    if (text.empty()) {
        if (!label.isEmpty()) AddText(block, Font(kBody, true), label);
        return;
    }
    // The width left to the right of x is the wrapping width, so lines end at the page edge.
    Texts.push_back(std::make_unique<TMarkup>(Pictures.ImageTemp(), text, Page.width() - x, Options.Report));
    TPrintedText* printed = &Texts.back()->Text;
    for (std::size_t k = 0; k < printed->Lines().size(); ++k) {
        const bool first = k == 0;
        // Draws the single line k, as the range is half open. One row a line lets a block that may
        // split break between any two lines.
        block.Add(printed->Lines()[k].Height, [=](QPainter& p, int y) {
            printed->Draw(p, k, k + 1, x, y);
            if (!first || label.isEmpty()) return;
            p.setFont(Font(kBody, true));
            p.setPen(Qt::black);
            // The label stays inside the number column, left of the text, and takes no height of
            // its own.
            p.drawText(QRect(0, y, kNumberColumn - 20, kBody * 3 / 2), Qt::AlignLeft | Qt::AlignVCenter, label);
        });
    }
}

void TPaperBuilder::AddHeader(const TPaperVariant& variant, const QString& footer) {
    TPaperBlock& block = NewBlock(footer, 40);
    block.NewPage = true;
    const char* title = Options.Minutes > 0 ? "Экзаменационная работа" : "Проверочная работа";
    AddText(block, Font(kTitle, true), QString::fromUtf8(title), 0, Qt::AlignHCenter);
    AddText(block, Font(kBody), Options.Edition, 0, Qt::AlignHCenter);
    AddText(block, Font(kTitle + 12, true), QString::fromUtf8("Вариант № %1").arg(variant.Number), 0, Qt::AlignHCenter);
    if (Options.Minutes > 0)
        AddText(block, Font(kBody),
                QString::fromUtf8("На выполнение работы отводится %1 %2.").arg(Options.Minutes).arg(Minutes(Options.Minutes)),
                0, Qt::AlignHCenter);
    const int width = Page.width();
    // The field positions are shares of the page width: at 2000 units the name runs from 0 to
    // 1100, the class from 1160 to 1520 and the date from 1580 to 2000. Each writing line starts
    // 16 units after its label.
    block.Add(kBody * 3, [width](QPainter& p, int y) {
        p.setFont(Font(kBody));
        p.setPen(QPen(Qt::black, 3));
        const int base = y + kBody * 2;
        const struct {
            const char* Label;
            int From, To;
        } fields[] = {{"Фамилия, имя", 0, width * 55 / 100}, {"Класс", width * 58 / 100, width * 76 / 100},
                      {"Дата", width * 79 / 100, width}};
        for (const auto& f : fields) {
            const QString label = QString::fromUtf8(f.Label);
            const int labelWidth = QFontMetrics(p.font()).horizontalAdvance(label) + 16;
            p.drawText(f.From, base - 8, label);
            p.drawLine(f.From + labelWidth, base, f.To, base);
        }
    });
}

void TPaperBuilder::AddPartHeading(char part, const TPaperVariant& variant, const QString& footer) {
    // The first task of the part sets first and each later one overwrites last, so A1, A2, A3 give
    // "A1–A3". A part with one task leaves last empty and prints just that number.
    std::string first, last;
    for (const TPaperTask& task : variant.Tasks)
        if (!task.Code.empty() && task.Code[0] == part) (first.empty() ? first : last) = task.Number;
    const QString range = Utf(first) + (last.empty() ? QString() : QString::fromUtf8("–") + Utf(last));
    const int number = part == 'A' ? 1 : part == 'B' ? 2 : 3;
    TPaperBlock& block = NewBlock(footer, 20);
    // Keeps the heading and its instruction on the page of the first task that follows.
    block.KeepWithNext = true;
    AddText(block, Font(kHeading, true), QString::fromUtf8("Часть %1").arg(number));
    const char* call = part == 'A' ? "К каждому из заданий %1 даны ответы, из которых только один верный. Номер "
                                     "верного ответа отметьте крестиком в таблице ответов в конце части."
                       : part == 'B' ? "Ответом к заданиям %1 служит число или слово (несколько слов). Запишите "
                                       "ответ в рамку под заданием."
                                     : "Запишите полное решение или ответ к заданиям %1 на строках под заданием.";
    AddText(block, Font(kBody), QString::fromUtf8(call).arg(range));
}

void TPaperBuilder::AddOptions(TPaperBlock& block, const TPaperTask& task) {
    if (task.Options.empty()) return;
    // Numbers the options from 1 and joins them with wide spaces, so 5 and 7 become "1) 5       2)
    // 7".
    std::string oneLine;
    for (std::size_t j = 0; j < task.Options.size(); ++j)
        oneLine += (j ? "       " : "") + std::to_string(j + 1) + ") " + task.Options[j];
    // Options share a line where they fit, as on the exam paper.
    TMarkup trial(Pictures.ImageTemp(), oneLine + "\r\n", Page.width() - kNumberColumn, Options.Report);
    // An empty string marks a line that did not fit, and the loop below then puts each option on
    // its own line.
    std::string lines = trial.Text.Wrapped() ? std::string() : oneLine + "\r\n";
    if (lines.empty())
        for (std::size_t j = 0; j < task.Options.size(); ++j)
            lines += std::to_string(j + 1) + ") " + task.Options[j] + "\r\n";
    AddMarkup(block, lines, kNumberColumn);
    // Matching tasks get one plain answer box in AddAnswerPlace, so their prompts are printed here
    // as numbered groups or they would not appear on the paper.
    if (task.Kind == akMatching && !task.Prompts.empty()) {
        std::string groups = Cp("Группы: ");
        for (std::size_t c = 0; c < task.Prompts.size(); ++c)
            groups += (c ? ";   " : "") + std::to_string(c + 1) + ") " + task.Prompts[c];
        AddMarkup(block, groups + "\r\n", kNumberColumn);
    }
}

// Adds one row with a label and an empty frame. The frame starts at a fixed distance from the
// number column, so the boxes of a task line up whatever their labels; the 30 extra units are
// split above and below it.
void AddBox(TPaperBlock& block, const QString& label) {
    block.Add(kBoxHeight + 30, [label](QPainter& p, int y) {
        p.setFont(Font(kBody));
        p.setPen(QPen(Qt::black, 3));
        const int labelWidth = std::max(QFontMetrics(p.font()).horizontalAdvance(label) + 24, kPromptWidth);
        p.drawText(QRect(kNumberColumn, y + 15, labelWidth, kBoxHeight), Qt::AlignVCenter, label);
        p.drawRect(kNumberColumn + kPromptWidth, y + 15, kBoxWidth, kBoxHeight);
    });
}

// Each line is a row of its own, ruled 10 units above the bottom of the row.
void AddRuledLines(TPaperBlock& block, int count, int width) {
    for (int k = 0; k < count; ++k)
        block.Add(kRuled, [width](QPainter& p, int y) {
            p.setPen(QPen(QColor(110, 110, 110), 2));
            p.drawLine(kNumberColumn, y + kRuled - 10, width, y + kRuled - 10);
        });
}

// Chooses the room for an answer by kind and part. Unchecked tasks get ruled lines alone, 24 in
// part C and 6 elsewhere. Other tasks in part C get 8 lines for the working and then the boxes.
void TPaperBuilder::AddAnswerPlace(TPaperBlock& block, const TPaperTask& task) {
    const bool partC = !task.Code.empty() && task.Code[0] == 'C';
    if (task.Kind == akUnchecked) {
        AddRuledLines(block, partC ? 24 : 6, Page.width());
        return;
    }
    if (partC) AddRuledLines(block, 8, Page.width());
    // These kinds take one box for each prompt; the others, and tasks without prompts, share a
    // single box.
    const bool fields = task.Kind == akValues || task.Kind == akSum || task.Kind == akPairs;
    if (!fields || task.Prompts.empty()) {
        AddBox(block, QString::fromUtf8("Ответ:"));
        return;
    }
    for (const std::string& prompt : task.Prompts) AddPromptBox(block, prompt);
}

// A field's prompt is markup ("x{{1} =" is x with index 1): laid out as
// the statement is, left of its box.
void TPaperBuilder::AddPromptBox(TPaperBlock& block, const std::string& prompt) {
    // An empty or blank prompt, or one that is just the standard label, needs no markup layout and
    // gets the plain box. Cp converts the literal so that it can be compared with the prompt's
    // bytes.
    if (prompt.find_first_not_of(' ') == std::string::npos || prompt == Cp("Ответ:")) {
        AddBox(block, QString::fromUtf8("Ответ:"));
        return;
    }
    // Wrapped 20 units short of the box, so a long prompt grows downwards and does not run into
    // the frame.
    Texts.push_back(std::make_unique<TMarkup>(Pictures.ImageTemp(), prompt + "\r\n", kPromptWidth - 20, Options.Report));
    TPrintedText* printed = &Texts.back()->Text;
    // The taller of prompt and box sets the row, and both are centred in it. If the box is 60 high
    // and the prompt 100, the row is 130, with the prompt 15 below its top and the box 35 below.
    const int height = std::max(kBoxHeight, printed->Height()) + 30;
    block.Add(height, [printed, height](QPainter& p, int y) {
        printed->Draw(p, 0, printed->Lines().size(), kNumberColumn, y + (height - printed->Height()) / 2);
        p.setPen(QPen(Qt::black, 3));
        p.drawRect(kNumberColumn + kPromptWidth, y + (height - kBoxHeight) / 2, kBoxWidth, kBoxHeight);
    });
}

// The block may not split, so statement, options and answer place stay together unless they are
// taller than a page. A task answered in the grid gets no place of its own.
void TPaperBuilder::AddTask(const TPaperTask& task, bool inGrid, const QString& footer) {
    TPaperBlock& block = NewBlock(footer, 50);
    AddMarkup(block, task.Statement, kNumberColumn, Utf(task.Number));
    AddOptions(block, task);
    if (!inGrid) AddAnswerPlace(block, task);
}

// The answer table of part A: a row a task, a cell an option, in columns
// of ten tasks.
void TPaperBuilder::AddGrid(const std::vector<const TPaperTask*>& tasks, const QString& footer) {
    // Lets AddVariant call this at every change of part without asking whether tasks were
    // collected.
    if (tasks.empty()) return;
    // The task with the most options sets the number of cells for every row.
    std::size_t options = 0;
    for (const TPaperTask* task : tasks) options = std::max(options, task->Options.size());
    TPaperBlock& block = NewBlock(footer, 50);
    AddText(block, Font(kBody, true), QString::fromUtf8("Таблица ответов к заданиям части 1"));
    constexpr std::size_t kRows = 10;
    // One and a half cells for the task number, then a cell for each option: 5.5 cells when there
    // are four. A further empty cell separates the columns of tasks.
    const int groupWidth = kGridCell * 3 / 2 + static_cast<int>(options) * kGridCell;
    // Rounds up: 28 tasks need (28 + 9) / 10 = 3 columns. The row count adds one for the option
    // numbers on top, so the table is 11 cells high.
    const std::size_t groups = (tasks.size() + kRows - 1) / kRows;
    const int rows = static_cast<int>(std::min(tasks.size(), kRows)) + 1;
    // Copied as text so that the closure does not depend on the list of tasks, which the caller
    // clears after this call.
    std::vector<QString> numbers;
    for (const TPaperTask* task : tasks) numbers.push_back(Utf(task->Number));
    // The whole table is one row, so a page break cannot cut it.
    block.Add(rows * kGridCell + 20, [=](QPainter& p, int y) {
        p.setFont(Font(kSmall));
        p.setPen(QPen(Qt::black, 2));
        for (std::size_t g = 0; g < groups; ++g) {
            const int left = static_cast<int>(g) * (groupWidth + kGridCell);
            for (std::size_t o = 0; o < options; ++o)
                p.drawText(QRect(left + kGridCell * 3 / 2 + static_cast<int>(o) * kGridCell, y, kGridCell, kGridCell),
                           Qt::AlignCenter, QString::number(o + 1));
            // The second condition ends a short last column: with 28 tasks, the third one stops
            // after 8 rows.
            for (std::size_t r = 0; r < kRows && g * kRows + r < numbers.size(); ++r) {
                const int top = y + static_cast<int>(r + 1) * kGridCell;
                p.drawText(QRect(left, top, kGridCell * 3 / 2, kGridCell), Qt::AlignCenter, numbers[g * kRows + r]);
                for (std::size_t o = 0; o < options; ++o)
                    p.drawRect(left + kGridCell * 3 / 2 + static_cast<int>(o) * kGridCell, top, kGridCell, kGridCell);
            }
        }
    });
}

// Goes through the tasks once and adds headings, shared text and grids where they fall due. The
// part letter and the tasks waiting for a grid are carried from task to task; a plain test has
// neither, so each of its tasks gets its own answer place.
void TPaperBuilder::AddVariant(const TPaperVariant& variant) {
    const QString footer = VariantFooter(variant.Number);
    AddHeader(variant, footer);
    const bool exam = Options.Minutes > 0;
    char part = 0;
    std::vector<const TPaperTask*> grid;
    for (std::size_t t = 0; t < variant.Tasks.size(); ++t) {
        const TPaperTask& task = variant.Tasks[t];
        const char letter = task.Code.empty() ? 0 : task.Code[0];
        if (exam && letter != part) {
            // The grid of the part just ended must be added before the next heading, so that it
            // closes its own part.
            AddGrid(grid, footer);
            grid.clear();
            part = letter;
            AddPartHeading(part, variant, footer);
        }
        // The default of -1 matches no task, so a variant without a shared text skips this.
        if (static_cast<int>(t) == variant.SharedFrom) {
            TPaperBlock& heading = NewBlock(footer, 10);
            heading.KeepWithNext = true;
            AddText(heading, Font(kBody, true),
                    QString::fromUtf8("Прочитайте текст и выполните задания %1–%2.")
                        .arg(Utf(task.Number), Utf(variant.Tasks[static_cast<std::size_t>(variant.SharedTo - 1)].Number)));
            // The text may split while its heading may not, so the heading needs room for just the
            // first line of the text below it. SharedTo is exclusive, which is why the heading
            // above names the task before it.
            TPaperBlock& text = NewBlock(footer, 50);
            text.Splits = true;
            AddMarkup(text, variant.SharedText, kNumberColumn);
        }
        // Tasks of part A that are not single choice keep an answer place under the statement and
        // stay out of the grid.
        const bool inGrid = exam && letter == 'A' && task.Kind == akSingleChoice;
        if (inGrid) grid.push_back(&task);
        AddTask(task, inGrid, footer);
    }
    // Adds the grid still pending when the last tasks belong to part A.
    AddGrid(grid, footer);
}

void TPaperBuilder::AddSolutions(const TPaperVariant& variant) {
    // A footer of its own, so the pages of the solutions are numbered apart from those of the
    // variant.
    const QString footer = QString::fromUtf8("Решения · Вариант %1").arg(variant.Number);
    TPaperBlock& heading = NewBlock(footer, 30);
    heading.NewPage = true;
    heading.KeepWithNext = true;
    AddText(heading, Font(kHeading, true), QString::fromUtf8("Вариант № %1. Решения").arg(variant.Number));
    for (const TPaperTask& task : variant.Tasks) {
        TPaperBlock& block = NewBlock(footer, 40);
        // Solutions may continue on the next page between lines, unlike the tasks themselves.
        block.Splits = true;
        AddMarkup(block, task.Solution, kNumberColumn, Utf(task.Number));
    }
}

} // namespace

void WritePaper(const std::vector<TPaperVariant>& variants, const TPaperOptions& options, const QString& file) {
    TPdfPages pdf(file, QString::fromUtf8(TMyPrinter::kDocumentTitle), options.FixedDate);
    const QSize page = pdf.PageSize();
    // Must live until Output has returned, because the placed rows and the texts they draw belong
    // to it.
    TPaperBuilder builder(options, page);
    for (const TPaperVariant& variant : variants) builder.AddVariant(variant);
    AddKeyTable(builder.Blocks, variants, options.Edition, page.width());
    if (options.Solutions)
        for (const TPaperVariant& variant : variants) builder.AddSolutions(variant);
    TPaperPages pages(page.height(), kFooter);
    // Runs once all blocks exist, since a block added later could move the rows the pages point
    // to.
    pages.Place(builder.Blocks);
    pages.Output(pdf, [&](QPainter& p, const QString& footer, int number) {
        p.setFont(Font(kSmall));
        p.setPen(QPen(QColor(90, 90, 90), 2));
        // The footer is drawn in the strip that TPaperPages kept free of rows, so kFooter must be
        // the same in both places.
        const int top = page.height() - kFooter + 20;
        p.drawLine(0, top, page.width(), top);
        p.drawText(QRect(0, top + 8, page.width(), kFooter - 28), Qt::AlignLeft | Qt::AlignVCenter, footer);
        p.drawText(QRect(0, top + 8, page.width(), kFooter - 28), Qt::AlignRight | Qt::AlignVCenter,
                   QString::fromUtf8("Страница %1").arg(number));
    });
    pdf.Finish();
}
