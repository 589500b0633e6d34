// The tank game's pictures: tanks seen from above (tracks, hull, turret, gun) cut from a texture
// (wood, dark wood, grey stone, crumpled brown paper), and the two level backgrounds. A tank
// stands on its level's ground colour so that it sits on the stretched background without a
// frame.
#include "drawings.h"
#include "picture_kit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <limits>

namespace drawings {
namespace {

using kit::Noise;
using kit::Random;

const QColor level1Ground(98, 112, 134);
const QColor level1Strip(156, 170, 192);
const QColor level2Ground(226, 212, 178);

QImage fillTexture(QSize size, const auto& colourAt) {
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            line[x] = colourAt(x, y).rgb();
    }
    return image;
}

// Planks of wood with the grain running along the tank.
QImage woodTexture(QSize size, QColor light, QColor dark, std::uint64_t seed) {
    const Noise warp(seed);
    const Noise fine(seed + 1);
    return fillTexture(size, [&](int x, int y) {
        const double n = warp.fractal(x * 0.03, y * 0.006, 3);
        const double rings = 0.5 + 0.5 * std::sin(x * 0.42 + 9.0 * n);
        const double grain = std::pow(rings, 3.0);
        const double streak = 0.5 + 0.5 * fine.fractal(x * 0.6, y * 0.03, 2);
        const double plank = (x / 23) % 2 == 0 ? 0.0 : 0.08; // neighbouring planks differ
        return kit::mix(light, dark, kit::clamp01(0.15 + 0.5 * grain + 0.3 * streak + plank));
    });
}

// Grey stone: mottled, speckled, with a few dark cracks.
QImage stoneTexture(QSize size, std::uint64_t seed) {
    const Noise mottle(seed);
    const Noise cracks(seed + 1);
    Random speckle(seed + 2);
    return fillTexture(size, [&](int x, int y) {
        double v = 0.55 + 0.26 * mottle.fractal(x * 0.035, y * 0.035, 5, 0.6);
        v += speckle.range(-0.09, 0.09);
        const double crack = cracks.ridges(x * 0.018, y * 0.018, 3);
        if (crack > 0.9)
            v *= 0.55 + 0.45 * (1.0 - (crack - 0.9) * 10.0);
        return kit::fromHsv(35, 0.06, v);
    });
}

// Paper that was crumpled and smoothed again: flat facets turned to the light at random, with
// sharp creases between them.
QImage crumpledTexture(QSize size, QColor base, double strength, double cell, std::uint64_t seed) {
    struct Facet {
        QPointF at;
        double light;        // how much the facet faces the light
        double tiltX, tiltY; // how its shade changes across it
    };
    const int columns = static_cast<int>(std::ceil(size.width() / cell)) + 2;
    const int rows = static_cast<int>(std::ceil(size.height() / cell)) + 2;
    Random random(seed);
    std::vector<Facet> facets;
    facets.reserve(static_cast<std::size_t>(columns) * rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            facets.push_back(
                {QPointF((c - 1 + random.uniform()) * cell, (r - 1 + random.uniform()) * cell),
                 random.range(-1.0, 1.0), random.range(-1.0, 1.0), random.range(-1.0, 1.0)});
    const Noise folds(seed + 1);
    const Noise fibre(seed + 2);
    return fillTexture(size, [&](int x, int y) {
        const int c = static_cast<int>(x / cell) + 1;
        const int r = static_cast<int>(y / cell) + 1;
        double nearest = std::numeric_limits<double>::max();
        double second = nearest;
        const Facet* facet = nullptr;
        for (int dr = -1; dr <= 1; ++dr) {
            for (int dc = -1; dc <= 1; ++dc) {
                const int cc = std::clamp(c + dc, 0, columns - 1);
                const int rr = std::clamp(r + dr, 0, rows - 1);
                const Facet& f = facets[static_cast<std::size_t>(rr) * columns + cc];
                const double d = std::hypot(f.at.x() - x, f.at.y() - y);
                if (d < nearest) {
                    second = nearest;
                    nearest = d;
                    facet = &f;
                } else if (d < second) {
                    second = d;
                }
            }
        }
        // Each facet is a small flat plane, so its shade runs evenly across it; where two
        // facets meet, the shade jumps: that is the crease.
        const double across = (x - facet->at.x()) / cell;
        const double down = (y - facet->at.y()) / cell;
        double v = 1.0 + strength * (0.07 * facet->light +
                                     0.16 * (facet->tiltX * across + facet->tiltY * down) +
                                     0.08 * folds.fractal(x * 0.02, y * 0.02, 3));
        v -= strength * 0.05 * (1.0 - kit::smoothstep(0.0, 1.5, second - nearest));
        v += 0.03 * fibre.fractal(x * 0.5, y * 0.5, 2);
        return kit::scaled(base, v);
    });
}

// A tank from above with its gun pointing up; the caller turns it for a gun pointing down.
QImage tankPointingUp(QSize size, const QColor& ground, const QImage& texture, double trackShade) {
    const double w = size.width();
    const double h = size.height();
    QImage image(size, QImage::Format_RGB32);
    image.fill(ground);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QBrush surface(texture);
    const QColor edge(0, 0, 0, 150);

    // Tracks, with their treads across.
    for (int side = 0; side < 2; ++side) {
        const QRectF track(side == 0 ? w * 0.03 : w * 0.73, h * 0.2, w * 0.24, h * 0.775);
        painter.setPen(QPen(edge, 2));
        painter.setBrush(surface);
        painter.drawRoundedRect(track, w * 0.05, w * 0.05);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, static_cast<int>(255 * trackShade)));
        painter.drawRoundedRect(track, w * 0.05, w * 0.05);
        painter.setPen(QPen(QColor(0, 0, 0, 170), std::max(1.5, h * 0.009)));
        for (double y = track.top() + h * 0.02; y < track.bottom() - h * 0.01; y += h * 0.034)
            painter.drawLine(QPointF(track.left() + 2, y), QPointF(track.right() - 2, y));
        QLinearGradient round(track.topLeft(), track.topRight());
        round.setColorAt(0.0, QColor(0, 0, 0, 90));
        round.setColorAt(0.4, QColor(255, 255, 255, 40));
        round.setColorAt(1.0, QColor(0, 0, 0, 110));
        painter.setPen(Qt::NoPen);
        painter.setBrush(round);
        painter.drawRoundedRect(track, w * 0.05, w * 0.05);
    }

    // The hull, with a sloped front and an engine grille at the back.
    QPainterPath hull;
    hull.moveTo(w * 0.26, h * 0.24);
    hull.lineTo(w * 0.74, h * 0.24);
    hull.lineTo(w * 0.8, h * 0.3);
    hull.lineTo(w * 0.8, h * 0.95);
    hull.lineTo(w * 0.2, h * 0.95);
    hull.lineTo(w * 0.2, h * 0.3);
    hull.closeSubpath();
    painter.setPen(QPen(edge, 2));
    painter.setBrush(surface);
    painter.drawPath(hull);
    QLinearGradient lit(QPointF(w * 0.2, 0), QPointF(w * 0.8, 0));
    lit.setColorAt(0.0, QColor(255, 255, 255, 50));
    lit.setColorAt(1.0, QColor(0, 0, 0, 70));
    painter.setPen(Qt::NoPen);
    painter.setBrush(lit);
    painter.drawPath(hull);
    painter.setPen(QPen(QColor(0, 0, 0, 120), std::max(1.5, w * 0.012)));
    for (int i = 0; i < 5; ++i) {
        const double y = h * (0.84 + i * 0.02);
        painter.drawLine(QPointF(w * 0.32, y), QPointF(w * 0.68, y));
    }

    // The gun, from the turret to the top edge, with a muzzle brake.
    const QRectF barrel(w * 0.455, 0, w * 0.09, h * 0.6);
    const QRectF muzzle(w * 0.43, 0, w * 0.14, h * 0.055);
    QLinearGradient tube(QPointF(barrel.left(), 0), QPointF(barrel.right(), 0));
    tube.setColorAt(0.0, QColor(0, 0, 0, 140));
    tube.setColorAt(0.35, QColor(255, 255, 255, 70));
    tube.setColorAt(1.0, QColor(0, 0, 0, 160));
    for (const QRectF& part : {barrel, muzzle}) {
        painter.setPen(QPen(edge, 1.5));
        painter.setBrush(surface);
        painter.drawRect(part);
        painter.setPen(Qt::NoPen);
        painter.setBrush(tube);
        painter.drawRect(part);
    }

    // The turret, lit from the upper left, with a hatch.
    const QPointF centre(w * 0.5, h * 0.6);
    const double radius = w * 0.26;
    painter.setPen(QPen(edge, 2));
    painter.setBrush(surface);
    painter.drawEllipse(centre, radius, radius);
    QRadialGradient dome(centre - QPointF(radius * 0.35, radius * 0.35), radius * 1.4);
    dome.setColorAt(0.0, QColor(255, 255, 255, 80));
    dome.setColorAt(0.6, QColor(0, 0, 0, 0));
    dome.setColorAt(1.0, QColor(0, 0, 0, 120));
    painter.setPen(Qt::NoPen);
    painter.setBrush(dome);
    painter.drawEllipse(centre, radius, radius);
    const QPointF hatch = centre + QPointF(radius * 0.4, radius * 0.25);
    painter.setPen(QPen(QColor(0, 0, 0, 160), 1.5));
    painter.setBrush(QColor(0, 0, 0, 60));
    painter.drawEllipse(hatch, radius * 0.28, radius * 0.28);
    painter.end();
    return image;
}

QImage pointingDown(const QImage& up) {
    return up.mirrored(false, true);
}

} // namespace

QImage tank1Player() {
    const QSize size(160, 249);
    return tankPointingUp(size, level1Ground,
                          woodTexture(size, QColor(214, 164, 104), QColor(138, 88, 44), 9101),
                          0.45);
}

QImage tank1Enemy() {
    const QSize size(176, 253);
    return pointingDown(tankPointingUp(size, level1Ground, stoneTexture(size, 9201), 0.5));
}

QImage tank1Background() {
    QImage image(69, 60, QImage::Format_RGB32);
    image.fill(level1Ground);
    QPainter painter(&image);
    painter.fillRect(QRect(0, 0, 3, 60), level1Strip);
    painter.end();
    return image;
}

QImage tank2Player() {
    const QSize size(189, 231);
    return tankPointingUp(size, level2Ground,
                          woodTexture(size, QColor(112, 70, 40), QColor(52, 30, 16), 9301), 0.45);
}

QImage tank2Enemy() {
    const QSize size(161, 227);
    return pointingDown(tankPointingUp(
        size, level2Ground, crumpledTexture(size, QColor(158, 112, 66), 1.0, 18.0, 9401), 0.4));
}

QImage tank2Background() {
    const QSize size(644, 474);
    QImage image = crumpledTexture(size, level2Ground, 0.12, 90.0, 9501);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Fibres of the paper.
    Random random(9502);
    for (int i = 0; i < 1400; ++i) {
        const QPointF at(random.range(0, size.width()), random.range(0, size.height()));
        const double angle = random.range(0, 6.2832);
        const double length = random.range(3, 14);
        const QColor colour =
            random.uniform() < 0.5 ? QColor(150, 130, 90, 40) : QColor(255, 250, 235, 60);
        painter.setPen(QPen(colour, random.range(0.5, 1.2)));
        painter.drawLine(at, at + QPointF(std::cos(angle), std::sin(angle)) * length);
    }
    painter.end();
    return image;
}

} // namespace drawings
