#include "formula/formula_layout.h"
#include "platform/files.h"
#include "platform/qt/api_font.h"
#include "platform/qt/qt_canvas.h"
#include "platform/qt/symbol_font.h"
#include "platform/text.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

// Symbol codes the layout draws.
const unsigned char kCodes[] = {68,  94,  97,  98,  103, 106, 112, 163, 165, 174, 177, 179, 182,
                                185, 198, 206, 208, 229, 236, 237, 238, 239, 242, 252, 253, 254};

class QtCanvasTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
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
    ASSERT_TRUE(Symbol->Loaded());
    ASSERT_TRUE(Sans->Loaded());
    QFont font(platform::qt::FamilyForFace("Symbo2"));
    QFontMetrics metrics(font);
    for (unsigned char code : kCodes) {
        const QString glyph = platform::qt::SymbolToUnicode(std::string(1, static_cast<char>(code)));
        ASSERT_EQ(glyph.size(), 1);
        EXPECT_GT(glyph[0].unicode(), 0x7F) << "code " << int(code) << " stands for a symbol";
        EXPECT_TRUE(metrics.inFontUcs4(glyph[0].unicode())) << "code " << int(code);
    }
    EXPECT_EQ(platform::qt::SymbolToUnicode("\xEC\xFE"), QString::fromUtf8("⎧⎭"));
}

TEST_F(QtCanvasTest, ClassicFacesResolveToTheirMetricTwins) {
    for (auto [face, family] : {std::pair{"Times New Roman", "Liberation Serif"}, {"Arial", "Liberation Sans"},
                                {"Courier New", "Liberation Mono"}}) {
        QFont font(platform::qt::FamilyForFace(face));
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
        canvas.TextOut(2, 2, "p");
        canvas.SetFontName(face);
        canvas.FillRect(0, 0, 80, 40);
        canvas.TextOut(2, 2, "p");
        return canvas.Image().copy();
    };
    EXPECT_NE(draw("Symbo2"), draw("Times New Roman"));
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

} // namespace
