/*
 * Builds a light image from pseudo-random grain once, on first use; the fixed seed gives the same
 * pixels in each run.
 */
#include "formula/qt/texture.h"

#include <cstdint>

namespace {
QImage MakeTexture() {
    QImage texture(50, 48, QImage::Format_RGB32);
    std::uint32_t state = 20240611u;
    for (int y = 0; y < texture.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(texture.scanLine(y));
        for (int x = 0; x < texture.width(); ++x) {
            state = state * 1664525u + 1013904223u;
            const int grain = static_cast<int>((state >> 24) % 7);
            // Faint fibres along the diagonals, which tile seamlessly at 50 x 48.
            const int fibre = ((x * 48 + y * 50) % 600 < 18) ? 3 : 0;
            // Adding 50 to x or 48 to y adds 2400 to the fibre sum, four periods of 600, so the
            // stripes meet across tiles.
            line[x] = qRgb(252 - grain - fibre, 252 - grain - fibre, 247 - grain - fibre);
        }
    }
    return texture;
}
} // namespace

const QImage& FonTexture() {
    static const QImage texture = MakeTexture();
    return texture;
}
