/*
 * Turns marked-up text into pictures by laying it out in one hidden formula view that is reused
 * for every rendering. Font size, colours and room stay in force until set again, and the content
 * measures refer to the text rendered last.
 */
#include "answer/qt/markup_renderer.h"

#include "formula/qt/view_formula.h"
#include "platform/error.h"

#include <QWidget>

namespace {

constexpr platform::TColor kPanelGrey{238, 238, 238};

} // namespace

TMarkupRenderer::TMarkupRenderer() : Host_(std::make_unique<QWidget>()) {
    Host_->setAttribute(Qt::WA_DontShowOnScreen);
    View_ = std::make_unique<TViewFormula>(Host_.get(), nullptr);
    View_->SetBackgroundPicture(false);
    View_->SetBackColor(kPanelGrey);
    View_->SetTextBackColor(kPanelGrey);
    View_->SetFormulaBackColor(kPanelGrey);
    View_->SetTextFontName("Arial");
    SetColors(platform::kNavy, platform::kBlack);
    View_->SetShown(false);
}

TMarkupRenderer::~TMarkupRenderer() = default;

void TMarkupRenderer::SetFontSize(int points) {
    View_->SetTextFontName(points > 13 ? "Arial" : "Times New Roman");
    View_->SetTextSize(points);
    View_->SetFormulaSize(points);
}

void TMarkupRenderer::SetColors(platform::TColor first, platform::TColor second) {
    View_->SetFormulaColor(first);
    View_->SetTextColor(second);
}

QImage TMarkupRenderer::Render(const std::string& text, int width) {
    View_->SetShown(true);
    LaidOutWhole_ = true;
    // Width and wrapping are set before SetText, which lays the text out by them.
    if (Room_ > 0) View_->SetWidth(Room_);
    View_->SetWrapping(Room_ > 0);
    try {
        View_->SetText(text);
    } catch (const TError&) {
        // The view keeps and shows what it could lay out.
        LaidOutWhole_ = false;
    }
    // Gathers over all renderings since SetRoom, so one broken line in a series is enough. It is
    // read before wrapping is switched off again.
    Wrapped_ = Wrapped_ || (Room_ > 0 && View_->Wrapped());
    View_->SetWrapping(false);
    // With room, the view keeps its width for the next text and the
    // picture is cut from it; it grows only for a word wider than the room.
    const int pictureWidth = width > 0 ? width : View_->ContentWidth() + 5;
    // With the view's picture 400 wide, a picture of 420 widens the view, while one of 300 is cut
    // from its left part.
    if (Room_ == 0 || pictureWidth > View_->PictureWidth()) View_->SetWidth(pictureWidth);
    View_->SetHeight(View_->ContentHeight() + 5);
    QImage picture = View_->Picture().copy(0, 0, pictureWidth, View_->PictureHeight());
    View_->SetShown(false);
    return picture;
}

int TMarkupRenderer::ContentWidth() const { return View_->ContentWidth(); }
int TMarkupRenderer::ContentHeight() const { return View_->ContentHeight(); }
int TMarkupRenderer::LastLineHalfHeight() const { return View_->LastLineAscent(); }
