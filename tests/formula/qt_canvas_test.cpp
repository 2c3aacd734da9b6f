/*
 * Checks the Qt canvas with real fonts, from glyph lookup up to whole formulas laid out and drawn.
 * One application and two private fonts are made for the whole suite and shared by its tests. The
 * canvas tests measure, draw and count pixels, mostly against loose thresholds, so that smoothed
 * edges do not decide the outcome. The later tests go through a helper that lays out a markup,
 * fits a canvas to it and draws it, then look for rows of ink within the columns the layout
 * reports for an argument or element.
 */
#include "formula/common_actions.h"
#include "formula/formula_layout.h"
#include "formula/glyphs.h"
#include "formula/my_error.h"
#include "platform/files.h"
#include "platform/qt/api_font.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/symbol_font.h"
#include "platform/text.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

namespace {

// Symbol codes the layout draws.
const unsigned char kCodes[] = {68,  94,  97,  98,  103, 106, 112, 163, 165, 174, 177, 179, 182,
                                185, 198, 206, 208, 229, 236, 237, 238, 239, 242, 252, 253, 254};

// The members are static because a process can hold only one QGuiApplication at a time, while
// googletest makes a new fixture object for each test.
class QtCanvasTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The application picks its platform plugin when constructed, so this comes first;
        // offscreen needs no display, and a value already set by the caller is kept.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // QGuiApplication keeps referring to argc and argv, so they are static and outlive this
        // function.
        static int argc = 1;
        static char name[] = "qt_canvas_test";
        static char* argv[] = {name, nullptr};
        App = new QGuiApplication(argc, argv);
        const char* data = std::getenv("ORBELIN_DATA_DIR");
        platform::SetDataDirectory(std::string(data ? data : ".") + "/math");
        Symbol = new platform::qt::TApiFont("Fonts\\Symbo2.ttf", "Symbo2");
        Sans = new platform::qt::TApiFont("Fonts\\micross.ttf", "Microsoft Sans Serif");
    }
    // Torn down before the program's static objects, which Qt relies on.
    static void TearDownTestSuite() {
        delete Symbol;
        delete Sans;
        delete App;
    }
    static QGuiApplication* App;
    static platform::qt::TApiFont* Symbol;
    static platform::qt::TApiFont* Sans;
};

QGuiApplication* QtCanvasTest::App = nullptr;
platform::qt::TApiFont* QtCanvasTest::Symbol = nullptr;
platform::qt::TApiFont* QtCanvasTest::Sans = nullptr;

TEST_F(QtCanvasTest, PrivateFontsHaveEverySymbolGlyph) {
    // Qt silently substitutes another font for a missing one, so without these stops the glyph
    // checks could judge the wrong font.
    ASSERT_TRUE(Symbol->Loaded());
    ASSERT_TRUE(Sans->Loaded());
    QFont font(platform::qt::FamilyForFace("Symbo2"));
    QFontMetrics metrics(font);
    for (unsigned char code : kCodes) {
        const QString glyph = platform::qt::SymbolToUnicode(std::string(1, static_cast<char>(code)));
        ASSERT_EQ(glyph.size(), 1);
        // An unmapped code would stay plain ASCII: 97 must not come back as the letter a.
        EXPECT_GT(glyph[0].unicode(), 0x7F) << "code " << int(code) << " stands for a symbol";
        EXPECT_TRUE(metrics.inFontUcs4(glyph[0].unicode())) << "code " << int(code);
    }
    EXPECT_EQ(platform::qt::SymbolToUnicode("\xEC\xFE"), QString::fromUtf8("⎧⎭"));
}

TEST_F(QtCanvasTest, ClassicFacesResolveToTheirMetricTwins) {
    for (auto [face, family] : {std::pair{"Times New Roman", "Liberation Serif"}, {"Arial", "Liberation Sans"},
                                {"Courier New", "Liberation Mono"}}) {
        QFont font(platform::qt::FamilyForFace(face));
        // QFontInfo tells the font Qt really uses, while QFont only repeats the one asked for. The
        // face itself passes where it is installed, its twin elsewhere.
        const QString resolved = QFontInfo(font).family();
        EXPECT_TRUE(resolved == face || resolved == family) << face << " -> " << resolved.toStdString();
    }
}

TEST_F(QtCanvasTest, MeasuresAndPaintsText) {
    platform::qt::TQtCanvas canvas(200, 60);
    canvas.SetFontName("Times New Roman");
    canvas.SetFontSize(14);
    const int w = canvas.TextWidth("x+1");
    EXPECT_GT(w, 10);
    EXPECT_GT(canvas.TextHeight("x"), 14);
    EXPECT_EQ(canvas.TextHeight(""), 0);
    canvas.SetFontColor(platform::kBlack);
    canvas.TextOut(5, 5, "x+1");
    const QImage& image = canvas.Image();
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) dark += qGray(image.pixel(x, y)) < 128;
    EXPECT_GT(dark, 20);
}

// Widths and glyphs are kept per face, size and style: coming back to a face
// gives what it gave before, and a text keeps apart in each face.
TEST_F(QtCanvasTest, KeepsMeasuresApartPerFaceSizeAndStyle) {
    platform::qt::TQtCanvas canvas(200, 60);
    canvas.SetFontName("Times New Roman");
    canvas.SetFontSize(14);
    const int small = canvas.TextWidth("Sin");
    const int smallHeight = canvas.TextHeight("Sin");
    canvas.SetFontSize(28);
    // The size doubles, so the width must grow by more than half; a width kept from size 14 would
    // equal small and fail.
    EXPECT_GT(canvas.TextWidth("Sin"), small * 3 / 2);
    EXPECT_GT(canvas.TextHeight("Sin"), smallHeight * 3 / 2);
    canvas.SetFontStyle(platform::fsBold);
    const int bold = canvas.TextWidth("Sin");
    canvas.SetFontStyle(0);
    EXPECT_NE(bold, canvas.TextWidth("Sin"));
    canvas.SetFontName("Symbo2");
    const platform::TRect sum = canvas.InkBounds("\xE5");
    canvas.SetFontSize(14);
    EXPECT_GT(sum.Bottom - sum.Top, canvas.InkBounds("\xE5").Bottom - canvas.InkBounds("\xE5").Top);
    canvas.SetFontName("Times New Roman");
    EXPECT_EQ(canvas.TextWidth("Sin"), small);
    EXPECT_EQ(canvas.TextHeight("Sin"), smallHeight);
}

// The same text drawn in two faces leaves two different pictures.
TEST_F(QtCanvasTest, DrawsEachTextInTheFaceInEffect) {
    auto draw = [](const char* face) {
        platform::qt::TQtCanvas canvas(80, 40);
        canvas.SetFontSize(14);
        canvas.SetFontName("Times New Roman");
        // The same letter is drawn in Times New Roman first, so that a glyph remembered by its
        // text alone would turn up again in the second drawing; the fill in between wipes this one
        // out.
        canvas.TextOut(2, 2, "p");
        canvas.SetFontName(face);
        canvas.FillRect(0, 0, 80, 40);
        canvas.TextOut(2, 2, "p");
        return canvas.Image().copy();
    };
    EXPECT_NE(draw("Symbo2"), draw("Times New Roman"));
}

// Each drawing takes the colours in effect, whatever was drawn between, on
// the canvas's own image and on another painter whose owner set its pen.
TEST_F(QtCanvasTest, DrawsInTheColoursInEffectOnAnySurface) {
    const auto reddish = [](const QImage& image, QRect area) {
        int count = 0;
        // QRect's bottom() and right() are the last row and column inside it, hence <=: a width of
        // 30 from 0 covers columns 0 to 29.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                count += c.red() > 150 && c.green() < 100 && c.blue() < 100;
            }
        return count;
    };
    platform::qt::TQtCanvas canvas(120, 40);
    canvas.SetFontName("Times New Roman");
    canvas.SetFontSize(20);
    canvas.SetBrushStyle(platform::TBrushStyle::Clear);
    canvas.SetFontColor(platform::kRed);
    canvas.TextOut(2, 2, "H");
    canvas.SetPenColor(platform::kBlue);
    canvas.Line(40, 20, 60, 20);
    canvas.TextOut(70, 2, "H");
    const QImage own = canvas.Image().copy();
    EXPECT_GT(reddish(own, QRect(0, 0, 30, 40)), 10);
    // Both letters start 2 pixels into their areas, at 2 from 0 and at 70 from 68, so the counts
    // match exactly if colour and shape do.
    EXPECT_EQ(reddish(own, QRect(0, 0, 30, 40)), reddish(own, QRect(68, 0, 30, 40)));

    QImage page(120, 40, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        canvas.PaintOn(&painter);
        canvas.TextOut(2, 2, "H");
        // The pen is changed behind the canvas's back, so the canvas cannot rely on the pen it
        // used for the first letter.
        painter.setPen(Qt::green);
        canvas.TextOut(70, 2, "H");
        // Detached before the painter goes out of scope, so the canvas is not left drawing on a
        // painter that is gone.
        canvas.PaintOn(nullptr);
    }
    EXPECT_EQ(reddish(page, QRect(0, 0, 30, 40)), reddish(own, QRect(0, 0, 30, 40)));
    EXPECT_EQ(reddish(page, QRect(68, 0, 30, 40)), reddish(own, QRect(0, 0, 30, 40)));
}

// Pictures are kept once decoded, but a file that changes is read again and
// a file that is gone is gone.
TEST_F(QtCanvasTest, KeepsAPictureWhileItsFileStaysTheSame) {
    QTemporaryDir dir;
    const QString path = dir.filePath("p.png");
    const auto save = [&](int w, int h) {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(Qt::red);
        ASSERT_TRUE(image.save(path));
    };
    platform::qt::TQtCanvas canvas(10, 10);
    save(20, 10);
    auto first = canvas.LoadPicture(path.toStdString());
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Width(), 20);
    EXPECT_EQ(platform::qt::TQtCanvas(5, 5).LoadPicture(path.toStdString())->Height(), 10);
    // Same path, new size: a picture kept by name alone would still be 20 wide.
    save(30, 40);
    auto second = canvas.LoadPicture(path.toStdString());
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Width(), 30);
    EXPECT_EQ(first->Width(), 20) << "a picture already handed out stays as it was";
    QFile::remove(path);
    EXPECT_FALSE(canvas.LoadPicture(path.toStdString()));
}

TEST_F(QtCanvasTest, LaysOutAFormula) {
    platform::qt::TQtCanvas canvas(400, 200);
    formula::TFormulaLayout layout;
    layout.SetCanvas(&canvas);
    layout.SetText(platform::Cp("Ответ: $<SysUr(x=Sqrt(2),yть/2)>$"));
    layout.Redraw(0, 0, 200);
    EXPECT_GT(layout.ContentWidth(), 100);
    EXPECT_GT(layout.ContentHeight(), 40);
}

// A markup laid out and drawn as a view at `size` draws it (the views' text
// face, navy text, black formulas); messages of the layout are collected.
struct TRendered {
    // The layout is given the canvas's address; members are destroyed in reverse order, so the
    // canvas, declared first, outlives it. The starting size is only a placeholder until the
    // content has been measured.
    platform::qt::TQtCanvas Canvas{16, 16};
    formula::TFormulaLayout Layout;
    std::vector<std::string> Messages;

    TRendered(const std::string& cpMarkup, int size) {
        // Sizes, face and message handler are set before SetText, which lays the text out; the
        // content size is read right after it.
        Layout.SetCanvas(&Canvas);
        Layout.SetTextSize(size);
        Layout.SetFormulaSize(size);
        Layout.Settings().TextFontName = formula::TextFaceFor(size);
        Layout.Settings().TextColor = platform::kNavy;
        // The handler captures this and the layout is given the address of Canvas, so a TRendered
        // must not be copied or moved.
        Layout.Settings().ShowMessage = [this](const std::string& text, const std::string&) {
            Messages.push_back(platform::ToUtf8(text));
        };
        try {
            Layout.SetText(cpMarkup);
        } catch (const formula::MyError& e) {
            Messages.push_back(platform::ToUtf8(e.Message()));
        }
        // Fitted and filled with white before drawing, as the ink searches below take dark pixels
        // for ink.
        Canvas.Resize(Layout.ContentWidth() + 5, Layout.ContentHeight() + 5);
        Canvas.SetBrushColor(platform::kWhite);
        Canvas.FillRect(0, 0, Layout.ContentWidth() + 5, Layout.ContentHeight() + 5);
        Layout.Redraw(0, 0, Layout.ContentHeight() + 5);
    }

    // The lowest row with ink in the columns [left, right), or -1.
    int InkBottom(int left, int right) {
        const QImage& image = Canvas.Image();
        for (int y = image.height() - 1; y >= 0; --y)
            for (int x = std::max(0, left); x < std::min(right, image.width()); ++x)
                if (qGray(image.pixel(x, y)) < 128) return y;
        return -1;
    }
    int InkTop(int left, int right) {
        const QImage& image = Canvas.Image();
        for (int y = 0; y < image.height(); ++y)
            for (int x = std::max(0, left); x < std::min(right, image.width()); ++x)
                if (qGray(image.pixel(x, y)) < 128) return y;
        return -1;
    }

    // The n-th object (from 0) whose class is T.
    template <class T>
    T& Nth(int n = 0) {
        // n-- runs only when the cast succeeds, so n counts matching objects, not all objects:
        // with n = 1 the first match is passed over and the second returned. Objects of a class
        // derived from T match too.
        for (int i = 0; i < Layout.Tree().ObjectCount(); ++i)
            if (auto* o = dynamic_cast<T*>(Layout.Tree().ObjectAt(i)); o && n-- == 0) return *o;
        throw std::runtime_error("no such object");
    }
};

// The school gallery: the formulas of the tasks, as a textbook sets them.
// It lays out without a message at every size from 12 to 48 points, each
// size taller than the one before; with ORBELIN_PICTURES_DIR set, the
// pictures are left there for a look.
TEST_F(QtCanvasTest, SchoolGalleryLaysOutWithoutAMessage) {
    const char* source = std::getenv("ORBELIN_SOURCE_DIR");
    std::ifstream in(std::string(source ? source : "../..") + "/tests/formula/school_gallery.txt", std::ios::binary);
    ASSERT_TRUE(in);
    std::string markup;
    for (char c : std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())) {
        if (c == '\n') markup += '\r';
        markup += c;
    }
    int lastHeight = 0;
    for (int size = 12; size <= 48; ++size) {
        TRendered r(platform::FromUtf8(markup), size);
        EXPECT_EQ(r.Messages, std::vector<std::string>{}) << size;
        EXPECT_GT(r.Layout.ContentHeight(), 10 * size) << size;
        EXPECT_GE(r.Layout.ContentHeight(), lastHeight) << size;
        lastHeight = r.Layout.ContentHeight();
        if (const char* dir = std::getenv("ORBELIN_PICTURES_DIR"))
            r.Canvas.Image().save(QString("%1/school-gallery-%2.png").arg(dir).arg(size));
    }
}

// An exponent is about 0.7 of its base and its ink starts above the base's
// digits; a relation sign, the angle and a Greek letter stand on the
// baseline of the letters beside them, at every size.
TEST_F(QtCanvasTest, ScriptsAndSignsSitAsInATextbook) {
    for (int size : {14, 20, 28, 48, 72}) {
        TRendered power(platform::Cp("$<5^3>$"), size);
        const formula::TArgument& base = *power.Nth<formula::TCommonActions>().ArgumentAt(1);
        const formula::TArgument& exponent = *power.Nth<formula::TCommonActions>().ArgumentAt(2);
        const int baseTop = power.InkTop(base.Left, base.Left + base.Width);
        const int baseHeight = power.InkBottom(base.Left, base.Left + base.Width) - baseTop;
        const int exponentTop = power.InkTop(exponent.Left, exponent.Left + exponent.Width);
        const int exponentBottom = power.InkBottom(exponent.Left, exponent.Left + exponent.Width);
        // With base ink in rows 10 to 30 and exponent ink in rows 4 to 18, the ratio is 14 / 20 =
        // 0.7; row 4 is above row 10, and 18 is past 10 but short of the limit 10 + 10 + 2 = 22.
        // The cast keeps the division from truncating to 0.
        const double ratio = double(exponentBottom - exponentTop) / baseHeight;
        EXPECT_GT(ratio, 0.6) << size;
        EXPECT_LT(ratio, 0.8) << size;
        EXPECT_LT(exponentTop, baseTop) << size;
        EXPECT_GT(exponentBottom, baseTop) << size << ": the exponent sits on the base's top";
        EXPECT_LT(exponentBottom, baseTop + baseHeight / 2 + 2) << size;

        for (const char* markup : {"$<x_I_x>$", "$<Angle(x)>$", "$<xбx>$", "$<Dif(,x)>$"}) {
            TRendered sign(platform::Cp(markup), size);
            const formula::TCommonActions& element = sign.Nth<formula::TCommonActions>();
            // The last argument is the plain letter x in all four markups, which gives the
            // baseline to compare with.
            const formula::TArgument& x = *element.ArgumentAt(element.ArgumentCount() - 1);
            const int letter = sign.InkBottom(x.Left + 1, x.Left + x.Width - 1);
            // The scan covers the whole element, letter and sign together, so a sign hanging below
            // the letter moves this row down.
            const int glyph = sign.InkBottom(element.Left + 1, element.Left + element.Width - 1);
            // The tolerance grows with the size in whole steps: 1 row at 14 and 20, 2 at 28 and
            // 48, 3 at 72.
            EXPECT_NEAR(glyph, letter, 1 + size / 28) << markup << " at " << size;
        }
    }
}

} // namespace
