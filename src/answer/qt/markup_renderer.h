#pragma once
#include "platform/canvas.h"

#include <QImage>
#include <memory>
#include <string>

class QWidget;
class TViewFormula;

// The answer panel's private formula view, used only off screen: a text is
// laid out and drawn, and the picture handed out for a picture control.
class TMarkupRenderer {
public:
    TMarkupRenderer();
    ~TMarkupRenderer();

    // "Arial" above 13 points, "Times New Roman" otherwise; both sizes.
    void SetFontSize(int points);
    // The first (formula) and second (text) drawing colours.
    void SetColors(platform::TColor first, platform::TColor second);

    // Lines wider than room pixels break as a view of that width breaks
    // them; 0 keeps every line whole.
    void SetRoom(int pixels) {
        Room_ = pixels;
        Wrapped_ = false;
    }
    // The rendering of a text, content size + 5 each way; width > 0 fixes
    // the picture width instead.
    QImage Render(const std::string& text, int width = 0);
    // Whether a rendering since SetRoom broke a line to fit the room.
    bool Wrapped() const { return Wrapped_; }
    // False when the last text was not laid out whole (a markup error).
    bool LaidOutWhole() const { return LaidOutWhole_; }
    // Width and height of the last rendering's content + 5.
    int ContentWidth() const;
    int ContentHeight() const;
    // Half the height of the tallest piece of the last laid-out line.
    int LastLineHalfHeight() const;

private:
    std::unique_ptr<QWidget> Host_;
    std::unique_ptr<TViewFormula> View_;
    bool LaidOutWhole_ = true;
    int Room_ = 0;
    bool Wrapped_ = false;
};
