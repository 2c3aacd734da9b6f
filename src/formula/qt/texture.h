#pragma once
#include <QImage>

// Fon: the 50 x 48 texture tiled behind a view's content when its
// background picture is on; light enough for navy and black glyphs.
const QImage& FonTexture();
