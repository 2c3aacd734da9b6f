// The pictures of a view: the hand over a picture, and a click that shows
// it in the picture window.
#include "formula/qt/view_formula.h"

#include "formula/formula_layout.h"
#include "formula/picture_elements.h"
#include "formula/qt/picture_area.h"
#include "graph/qt/form_for_picture.h"
#include "platform/files.h"

#include <QMouseEvent>

void TViewFormula::SetPictureWindow(TFormForPicture* window) {
    PictureWindow = window;
    // Without tracking, a widget gets move events only while a button is held, and the hand would
    // not appear on hovering.
    Area->setMouseTracking(window != nullptr);
    Area->installEventFilter(this);
}

bool TViewFormula::eventFilter(QObject* watched, QEvent* event) {
    // Analysed_ is false while a new text is prepared, so the pointer does not look into a layout
    // that is changing.
    if (watched == Area && PictureWindow && Analysed_) {
        if (event->type() == QEvent::MouseMove)
            PointerMoved(static_cast<QMouseEvent*>(event)->position().toPoint());
        else if (event->type() == QEvent::MouseButtonRelease &&
                 static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            PictureClicked(static_cast<QMouseEvent*>(event)->position().toPoint());
    }
    // The base returns false, so the area still gets the event.
    return QObject::eventFilter(watched, event);
}

// Boxes are in content coordinates; the picture area shows them shifted by
// the scroll offsets.
int TViewFormula::PictureIndexAt(const QPoint& point) const {
    // At ScrollX 100 a pointer at x 30 looks up content x 130. A result that is not in the list
    // gives -1.
    const formula::TPictureActions* picture = Layout->PictureAt(point.x() + ScrollX, point.y() + ScrollY);
    const auto& list = Layout->Pictures();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == picture) return static_cast<int>(i);
    return -1;
}

void TViewFormula::PointerMoved(const QPoint& point) {
    const int index = PictureIndexAt(point);
    // Over the picture already open the arrow stays, since a click would show the same one.
    const bool alreadyShown =
        PictureWindow->isVisible() && PictureWindow->ShownView == this && PictureWindow->ShownPicture == index;
    Area->setCursor(index >= 0 && !alreadyShown ? Qt::PointingHandCursor : Qt::ArrowCursor);
}

void TViewFormula::PictureClicked(const QPoint& point) {
    const int index = PictureIndexAt(point);
    if (index < 0) return;
    const auto* picture = Layout->Pictures()[static_cast<std::size_t>(index)];
    // On a failed load the record of view and index below is not touched.
    if (!PictureWindow->LoadPicture(QString::fromStdString(platform::HostPath(picture->Path())))) return;
    PictureWindow->ShowPicture();
    PictureWindow->ShownPicture = index;
    PictureWindow->ShownView = this;
    Area->setCursor(Qt::ArrowCursor);
}

// A new text: the open window turns to the text's last picture.
void TViewFormula::PicturesChanged() {
    if (!PictureWindow || PictureWindow->ShownView != this) return;
    const auto& list = Layout->Pictures();
    if (!PictureWindow->isVisible()) {
        // The old index means nothing in the new text.
        PictureWindow->ShownPicture = -1;
        return;
    }
    // Three pictures give index 2; an empty list gives -1, which matches no picture, and loads
    // nothing.
    PictureWindow->ShownPicture = static_cast<int>(list.size()) - 1;
    if (list.empty()) return;
    if (PictureWindow->LoadPicture(QString::fromStdString(platform::HostPath(list.back()->Path()))))
        PictureWindow->ShowPicture();
}
