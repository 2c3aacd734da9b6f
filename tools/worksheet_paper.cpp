#include "tools/worksheet_paper.h"

#include "answer/answer_kind.h"
#include "platform/text.h"
#include "print/qt/form_for_print.h"
#include "print/qt/my_printer.h"
#include "print/qt/pdf_pages.h"
#include "print/qt/printed_text.h"
#include "tools/worksheet_pages.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <memory>

namespace {

using platform::Cp;

QString Utf(const std::string& cp1251) { return QString::fromStdString(platform::ToUtf8(cp1251)); }

// Sizes in pixels of the 300-dpi page: 11 pt text, as on an exam paper.
constexpr int kMarkupSize = 34; // the layout's points, measured at 96 dpi
constexpr int kBody = 46;
constexpr int kSmall = 38;
constexpr int kHeading = 58;
constexpr int kTitle = 67;
constexpr int kNumberColumn = 170;
constexpr int kFooter = 90;
constexpr int kRuled = 84;
constexpr int kBoxHeight = 100;
constexpr int kBoxWidth = 1000;
constexpr int kPromptWidth = 620;
constexpr int kGridCell = 72;

QFont Font(int pixels, bool bold = false) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

QString Minutes(int n) {
    const int last = n % 10, tens = n % 100;
    const char* word = last == 1 && tens != 11                               ? "минута"
                       : last >= 2 && last <= 4 && (tens < 12 || tens > 14) ? "минуты"
                                                                              : "минут";
    return QString::fromUtf8(word);
}

int TextRowHeight(const QFont& font, const QString& text, int width) {
    return QFontMetrics(font).boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap, text).height() + 12;
}

// A marked-up text laid out once and kept for the pages that draw it.
struct TMarkup {
    TMarkup(platform::qt::TQtCanvas& canvas, const std::string& text, int width) : Text(Prepare(width), canvas,
                                                                                          kMarkupSize, kMarkupSize, text) {}
    formula::GlobalStruct& Prepare(int width) {
        Settings.Mode = formula::lmPrinter;
        Settings.TextStyle = Settings.FormulaStyle = 0;
        Settings.TextFontName = "Microsoft Sans Serif";
        Settings.TextColor = Settings.FormulaColor = platform::kBlack;
        Settings.BackColor = Settings.TextBackColor = Settings.FormulaBackColor = platform::kWhite;
        Settings.Transparent = 0;
        Settings.WrapWidth = width;
        Settings.PageHeight = TPrintedText::kUnbroken;
        return Settings;
    }
    formula::GlobalStruct Settings;
    TPrintedText Text;
};

class TPaperBuilder {
public:
    TPaperBuilder(const TPaperOptions& options, QSize page) : Options(options), Page(page) {}

    std::vector<TPaperBlock> Blocks;

    void AddVariant(const TPaperVariant& variant);
    void AddKey(const std::vector<TPaperVariant>& variants);
    void AddSolutions(const TPaperVariant& variant);

private:
    TPaperBlock& NewBlock(const QString& footer, int gap = 0) {
        Blocks.push_back({});
        Blocks.back().Footer = footer;
        Blocks.back().Gap = gap;
        return Blocks.back();
    }
    void AddText(TPaperBlock& block, const QFont& font, const QString& text, int x = 0, Qt::Alignment align = Qt::AlignLeft);
    // The lines of a markup text as rows at x; the first row also draws label.
    void AddMarkup(TPaperBlock& block, const std::string& text, int x, const QString& label = {});
    void AddHeader(const TPaperVariant& variant, const QString& footer);
    void AddPartHeading(char part, const TPaperVariant& variant, const QString& footer);
    void AddTask(const TPaperTask& task, bool inGrid, const QString& footer);
    void AddOptions(TPaperBlock& block, const TPaperTask& task);
    void AddAnswerPlace(TPaperBlock& block, const TPaperTask& task);
    void AddPromptBox(TPaperBlock& block, const std::string& prompt);
    void AddGrid(const std::vector<const TPaperTask*>& tasks, const QString& footer);
    QString VariantFooter(int number) const {
        return Options.Edition + QString::fromUtf8(" · Вариант %1").arg(number);
    }

    const TPaperOptions& Options;
    QSize Page;
    TFormForPrint Pictures;
    std::vector<std::unique_ptr<TMarkup>> Texts;
};

void TPaperBuilder::AddText(TPaperBlock& block, const QFont& font, const QString& text, int x, Qt::Alignment align) {
    const int width = Page.width() - x;
    const int height = TextRowHeight(font, text, width);
    block.Add(height, [=](QPainter& p, int y) {
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QRect(x, y, width, height), align | Qt::TextWordWrap, text);
    });
}

void TPaperBuilder::AddMarkup(TPaperBlock& block, const std::string& text, int x, const QString& label) {
    if (text.empty()) {
        if (!label.isEmpty()) AddText(block, Font(kBody, true), label);
        return;
    }
    Texts.push_back(std::make_unique<TMarkup>(Pictures.ImageTemp(), text, Page.width() - x));
    TPrintedText* printed = &Texts.back()->Text;
    for (std::size_t k = 0; k < printed->Lines().size(); ++k) {
        const bool first = k == 0;
        block.Add(printed->Lines()[k].Height, [=](QPainter& p, int y) {
            printed->Draw(p, k, k + 1, x, y);
            if (!first || label.isEmpty()) return;
            p.setFont(Font(kBody, true));
            p.setPen(Qt::black);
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
    std::string first, last;
    for (const TPaperTask& task : variant.Tasks)
        if (!task.Code.empty() && task.Code[0] == part) (first.empty() ? first : last) = task.Number;
    const QString range = Utf(first) + (last.empty() ? QString() : QString::fromUtf8("–") + Utf(last));
    const int number = part == 'A' ? 1 : part == 'B' ? 2 : 3;
    TPaperBlock& block = NewBlock(footer, 20);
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
    std::string oneLine;
    for (std::size_t j = 0; j < task.Options.size(); ++j)
        oneLine += (j ? "       " : "") + std::to_string(j + 1) + ") " + task.Options[j];
    // Options share a line where they fit, as on the exam paper.
    TMarkup trial(Pictures.ImageTemp(), oneLine + "\r\n", Page.width() - kNumberColumn);
    std::string lines = trial.Text.Wrapped() ? std::string() : oneLine + "\r\n";
    if (lines.empty())
        for (std::size_t j = 0; j < task.Options.size(); ++j)
            lines += std::to_string(j + 1) + ") " + task.Options[j] + "\r\n";
    AddMarkup(block, lines, kNumberColumn);
    if (task.Kind == akMatching && !task.Prompts.empty()) {
        std::string groups = Cp("Группы: ");
        for (std::size_t c = 0; c < task.Prompts.size(); ++c)
            groups += (c ? ";   " : "") + std::to_string(c + 1) + ") " + task.Prompts[c];
        AddMarkup(block, groups + "\r\n", kNumberColumn);
    }
}

void AddBox(TPaperBlock& block, const QString& label) {
    block.Add(kBoxHeight + 30, [label](QPainter& p, int y) {
        p.setFont(Font(kBody));
        p.setPen(QPen(Qt::black, 3));
        const int labelWidth = std::max(QFontMetrics(p.font()).horizontalAdvance(label) + 24, kPromptWidth);
        p.drawText(QRect(kNumberColumn, y + 15, labelWidth, kBoxHeight), Qt::AlignVCenter, label);
        p.drawRect(kNumberColumn + kPromptWidth, y + 15, kBoxWidth, kBoxHeight);
    });
}

void AddRuledLines(TPaperBlock& block, int count, int width) {
    for (int k = 0; k < count; ++k)
        block.Add(kRuled, [width](QPainter& p, int y) {
            p.setPen(QPen(QColor(110, 110, 110), 2));
            p.drawLine(kNumberColumn, y + kRuled - 10, width, y + kRuled - 10);
        });
}

void TPaperBuilder::AddAnswerPlace(TPaperBlock& block, const TPaperTask& task) {
    const bool partC = !task.Code.empty() && task.Code[0] == 'C';
    if (task.Kind == akUnchecked) {
        AddRuledLines(block, partC ? 24 : 6, Page.width());
        return;
    }
    if (partC) AddRuledLines(block, 8, Page.width());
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
    if (prompt.find_first_not_of(' ') == std::string::npos || prompt == Cp("Ответ:")) {
        AddBox(block, QString::fromUtf8("Ответ:"));
        return;
    }
    Texts.push_back(std::make_unique<TMarkup>(Pictures.ImageTemp(), prompt + "\r\n", kPromptWidth - 20));
    TPrintedText* printed = &Texts.back()->Text;
    const int height = std::max(kBoxHeight, printed->Height()) + 30;
    block.Add(height, [printed, height](QPainter& p, int y) {
        printed->Draw(p, 0, printed->Lines().size(), kNumberColumn, y + (height - printed->Height()) / 2);
        p.setPen(QPen(Qt::black, 3));
        p.drawRect(kNumberColumn + kPromptWidth, y + (height - kBoxHeight) / 2, kBoxWidth, kBoxHeight);
    });
}

void TPaperBuilder::AddTask(const TPaperTask& task, bool inGrid, const QString& footer) {
    TPaperBlock& block = NewBlock(footer, 50);
    AddMarkup(block, task.Statement, kNumberColumn, Utf(task.Number));
    AddOptions(block, task);
    if (!inGrid) AddAnswerPlace(block, task);
}

// The answer table of part A: a row a task, a cell an option, in columns
// of ten tasks.
void TPaperBuilder::AddGrid(const std::vector<const TPaperTask*>& tasks, const QString& footer) {
    if (tasks.empty()) return;
    std::size_t options = 0;
    for (const TPaperTask* task : tasks) options = std::max(options, task->Options.size());
    TPaperBlock& block = NewBlock(footer, 50);
    AddText(block, Font(kBody, true), QString::fromUtf8("Таблица ответов к заданиям части 1"));
    constexpr std::size_t kRows = 10;
    const int groupWidth = kGridCell * 3 / 2 + static_cast<int>(options) * kGridCell;
    const std::size_t groups = (tasks.size() + kRows - 1) / kRows;
    const int rows = static_cast<int>(std::min(tasks.size(), kRows)) + 1;
    std::vector<QString> numbers;
    for (const TPaperTask* task : tasks) numbers.push_back(Utf(task->Number));
    block.Add(rows * kGridCell + 20, [=](QPainter& p, int y) {
        p.setFont(Font(kSmall));
        p.setPen(QPen(Qt::black, 2));
        for (std::size_t g = 0; g < groups; ++g) {
            const int left = static_cast<int>(g) * (groupWidth + kGridCell);
            for (std::size_t o = 0; o < options; ++o)
                p.drawText(QRect(left + kGridCell * 3 / 2 + static_cast<int>(o) * kGridCell, y, kGridCell, kGridCell),
                           Qt::AlignCenter, QString::number(o + 1));
            for (std::size_t r = 0; r < kRows && g * kRows + r < numbers.size(); ++r) {
                const int top = y + static_cast<int>(r + 1) * kGridCell;
                p.drawText(QRect(left, top, kGridCell * 3 / 2, kGridCell), Qt::AlignCenter, numbers[g * kRows + r]);
                for (std::size_t o = 0; o < options; ++o)
                    p.drawRect(left + kGridCell * 3 / 2 + static_cast<int>(o) * kGridCell, top, kGridCell, kGridCell);
            }
        }
    });
}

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
            AddGrid(grid, footer);
            grid.clear();
            part = letter;
            AddPartHeading(part, variant, footer);
        }
        if (static_cast<int>(t) == variant.SharedFrom) {
            TPaperBlock& heading = NewBlock(footer, 10);
            heading.KeepWithNext = true;
            AddText(heading, Font(kBody, true),
                    QString::fromUtf8("Прочитайте текст и выполните задания %1–%2.")
                        .arg(Utf(task.Number), Utf(variant.Tasks[static_cast<std::size_t>(variant.SharedTo - 1)].Number)));
            TPaperBlock& text = NewBlock(footer, 50);
            text.Splits = true;
            AddMarkup(text, variant.SharedText, kNumberColumn);
        }
        const bool inGrid = exam && letter == 'A' && task.Kind == akSingleChoice;
        if (inGrid) grid.push_back(&task);
        AddTask(task, inGrid, footer);
    }
    AddGrid(grid, footer);
}

// One table for all variants: a row a task, a column a variant, as many
// variants side by side as their longest word allows.
void TPaperBuilder::AddKey(const std::vector<TPaperVariant>& variants) {
    const QString footer = QString::fromUtf8("Ответы");
    const QFont font = Font(kSmall);
    const QFontMetrics metrics(font);
    int widest = metrics.horizontalAdvance(QString::fromUtf8("Вариант 10"));
    for (const TPaperVariant& v : variants)
        for (const TPaperTask& task : v.Tasks)
            for (const QString& word : Utf(task.Key).split(QLatin1Char(' ')))
                widest = std::max(widest, metrics.horizontalAdvance(word));
    const int cellWidth = widest + 30;
    const std::size_t perBand =
        std::clamp<std::size_t>(static_cast<std::size_t>((Page.width() - kNumberColumn) / cellWidth), 1, variants.size());
    const int width = (Page.width() - kNumberColumn) / static_cast<int>(perBand);
    for (std::size_t first = 0; first < variants.size(); first += perBand) {
        const std::size_t last = std::min(first + perBand, variants.size());
        TPaperBlock& title = NewBlock(footer, 10);
        title.NewPage = first == 0;
        title.KeepWithNext = true;
        AddText(title, Font(kHeading, true), Options.Edition + QString::fromUtf8(". Ответы"));
        // A band goes whole to the next page rather than lose its header
        // row; only a band taller than a page breaks.
        TPaperBlock& table = NewBlock(footer, 60);
        const auto addRow = [&](const QString& head, const std::vector<QString>& cells, bool bold) {
            int height = kGridCell - 20;
            for (const QString& cell : cells) height = std::max(height, TextRowHeight(font, cell, width - 16) + 8);
            table.Add(height, [=](QPainter& p, int y) {
                p.setPen(QPen(Qt::black, 2));
                p.setFont(Font(kSmall, true));
                p.drawRect(0, y, kNumberColumn, height);
                p.drawText(QRect(0, y, kNumberColumn, height), Qt::AlignCenter, head);
                p.setFont(Font(kSmall, bold));
                for (std::size_t c = 0; c < cells.size(); ++c) {
                    const int left = kNumberColumn + static_cast<int>(c) * width;
                    p.drawRect(left, y, width, height);
                    p.drawText(QRect(left + 8, y + 4, width - 16, height - 8),
                               Qt::AlignCenter | Qt::TextWordWrap, cells[c]);
                }
            });
        };
        std::vector<QString> heads;
        for (std::size_t v = first; v < last; ++v) heads.push_back(QString::fromUtf8("Вариант %1").arg(variants[v].Number));
        addRow(QString::fromUtf8("Задание"), heads, true);
        for (std::size_t t = 0; t < variants[first].Tasks.size(); ++t) {
            std::vector<QString> cells;
            for (std::size_t v = first; v < last; ++v)
                cells.push_back(t < variants[v].Tasks.size() ? Utf(variants[v].Tasks[t].Key) : QString());
            addRow(Utf(variants[first].Tasks[t].Number), cells, false);
        }
    }
}

void TPaperBuilder::AddSolutions(const TPaperVariant& variant) {
    const QString footer = QString::fromUtf8("Решения · Вариант %1").arg(variant.Number);
    TPaperBlock& heading = NewBlock(footer, 30);
    heading.NewPage = true;
    heading.KeepWithNext = true;
    AddText(heading, Font(kHeading, true), QString::fromUtf8("Вариант № %1. Решения").arg(variant.Number));
    for (const TPaperTask& task : variant.Tasks) {
        TPaperBlock& block = NewBlock(footer, 40);
        block.Splits = true;
        AddMarkup(block, task.Solution, kNumberColumn, Utf(task.Number));
    }
}

} // namespace

void WritePaper(const std::vector<TPaperVariant>& variants, const TPaperOptions& options, const QString& file) {
    TPdfPages pdf(file, QString::fromUtf8(TMyPrinter::kDocumentTitle), options.FixedDate);
    const QSize page = pdf.PageSize();
    TPaperBuilder builder(options, page);
    for (const TPaperVariant& variant : variants) builder.AddVariant(variant);
    builder.AddKey(variants);
    if (options.Solutions)
        for (const TPaperVariant& variant : variants) builder.AddSolutions(variant);
    TPaperPages pages(page.height(), kFooter);
    pages.Place(builder.Blocks);
    pages.Output(pdf, [&](QPainter& p, const QString& footer, int number) {
        p.setFont(Font(kSmall));
        p.setPen(QPen(QColor(90, 90, 90), 2));
        const int top = page.height() - kFooter + 20;
        p.drawLine(0, top, page.width(), top);
        p.drawText(QRect(0, top + 8, page.width(), kFooter - 28), Qt::AlignLeft | Qt::AlignVCenter, footer);
        p.drawText(QRect(0, top + 8, page.width(), kFooter - 28), Qt::AlignRight | Qt::AlignVCenter,
                   QString::fromUtf8("Страница %1").arg(number));
    });
    pdf.Finish();
}
