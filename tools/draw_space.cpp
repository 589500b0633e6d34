// The seven wallpapers: five "photographs" of spiral galaxies, built as light added to a canvas
// (disc, arms, dust lanes, star clouds, foreground stars), and two painted space scenes made of
// brush strokes. Each wallpaper keeps to its own hue so that no two of them look alike.
#include "drawings.h"
#include "picture_kit.h"

#include <QLineF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <vector>

namespace drawings {
namespace {

using kit::LightCanvas;
using kit::Noise;
using kit::Random;
constexpr double pi = std::numbers::pi;

// The four colours have no default, so a scene has to set all of them. addGalaxy() derives its
// noise and random streams from seed by adding 101, 202 and 303.
struct Galaxy {
    QPointF centre;
    double radius = 400; // pixels from the centre to the end of the arms
    // Must stay above zero because toDisc() divides by it. At 0.42 the disc appears less than half
    // as high as it is long.
    double tilt = 1.0;   // minor to major axis of the disc as seen
    double angle = 0.0;  // turn of the major axis, radians
    int arms = 2;
    // At 2.2 an arm makes one full turn while r grows by a factor of e^(2 pi / 2.2), about 17.
    double winding = 2.2; // how fast the arms wind: phase grows by winding * ln r
    // Added after the angle is multiplied by the number of arms, so 1.2 with two arms turns the
    // spiral by 0.6 radians.
    double phase = 0.0;
    double sharpness = 3.0; // how narrow the arms are
    double ragged = 0.6;    // how much noise bends the arms
    // Zero means no bar. A positive value also becomes the radius at which the arms start, see
    // armsAt().
    double bar = 0.0;       // half length of the central bar as a share of the radius
    double coreSize = 0.06;
    double core = 2.5;  // brightness of the core
    double disc = 0.35; // brightness of the diffuse disc
    double armLight = 1.0;
    double dust = 0.6;
    QColor coreColour;
    QColor innerColour;
    QColor armColour;
    QColor knotColour;
    int stars = 20000; // resolved stars in the arms
    int knots = 300;   // bright star-forming knots along the arms
    std::uint64_t seed = 1;
};

// Where a point of the image lies in the plane of the galaxy, in units of its radius.
struct DiscPoint {
    // u runs along the major axis and v along the minor one with the tilt undone, so r = 1 is the
    // whole outline of the tilted disc; theta is in radians, -pi to pi.
    double u, v, r, theta;
};

// Undoes the placing in reverse order: shift to the centre, turn back by angle, then stretch the
// minor axis by 1 / tilt. A pixel radius * tilt away along the minor axis therefore gets v = 1.
DiscPoint toDisc(const Galaxy& g, double x, double y) {
    const double dx = x - g.centre.x();
    const double dy = y - g.centre.y();
    const double c = std::cos(g.angle);
    const double s = std::sin(g.angle);
    const double u = (dx * c + dy * s) / g.radius;
    const double v = (-dx * s + dy * c) / (g.radius * g.tilt);
    return {u, v, std::hypot(u, v), std::atan2(v, u)};
}

// The inverse of toDisc(): squash by the tilt first, then turn, then shift. Both must change
// together, or the stars leave the arms drawn by the pixel pass.
QPointF fromDisc(const Galaxy& g, double u, double v) {
    const double c = std::cos(g.angle);
    const double s = std::sin(g.angle);
    const double x = u * g.radius;
    const double y = v * g.radius * g.tilt;
    return {g.centre.x() + x * c - y * s, g.centre.y() + x * s + y * c};
}

// Three independent weights for one point; armsAt() does not multiply reach into the other two, so
// callers do that themselves.
struct ArmSample {
    double arm;   // 0 .. 1, on the crest of an arm
    double lane;  // 0 .. 1, in the dust lane on the inner side of an arm
    double reach; // 0 .. 1, where arms exist at this radius
};

// Turns the position into a phase psi that is a multiple of 2 pi on every crest, then shapes
// cosines of it. The pixel pass and both scatter loops of addGalaxy() call it with the same bend
// noise, which is what puts stars and knots on the painted arms.
ArmSample armsAt(const Galaxy& g, const Noise& bend, const DiscPoint& p) {
    // spiralWithCompanion() repeats this 0.08 to find the crests again, so the two values have to
    // stay equal.
    const double start = g.bar > 0 ? g.bar : 0.08;
    // Keeps the logarithm finite at the centre, where p.r is 0: without a bar r stops at 0.04 and
    // the logarithm at ln 0.5.
    const double r = std::max(p.r, start * 0.5);
    const double wobble = g.ragged * bend.fractal(p.u * 3.0 + 11.0, p.v * 3.0 - 5.0, 3);
    // With two arms, half a turn of theta adds 2 pi, which gives two crests per circle. The number
    // of arms must be whole, since only then does the jump of theta from pi to -pi leave the
    // cosine unchanged.
    const double psi = g.arms * (p.theta - g.winding * std::log(r / start)) + g.phase + wobble;
    ArmSample a;
    // Midway down the flank, at psi = pi / 2, the base is 0.5; a sharpness of 3 turns that into
    // 0.125, so larger values leave a thinner arm.
    a.arm = std::pow(0.5 + 0.5 * std::cos(psi), g.sharpness);
    // The lane peaks 0.85 radians of phase away from the crest, and its tripled exponent makes it
    // narrower than the arm. With a sharpness of 3 it has already dropped to about 0.19 on the
    // crest itself.
    a.lane = std::pow(0.5 + 0.5 * std::cos(psi + 0.85), g.sharpness * 3.0);
    // Uses the unclamped radius so that the weight really reaches 0 at the centre. Without a bar
    // the arms fade in between 0.056 and 0.104 and fade out between 0.75 and 1.2.
    a.reach =
        kit::smoothstep(start * 0.7, start * 1.3, p.r) * (1.0 - kit::smoothstep(0.75, 1.2, p.r));
    return a;
}

// Works in two passes: diffuse light computed for each pixel of a square around the centre, then
// single stars and knots scattered in the disc plane. Dust dims only the first pass, so the stars
// keep their full brightness even inside a lane.
void addGalaxy(LightCanvas& canvas, const Galaxy& g) {
    const Noise bend(g.seed);
    const Noise clouds(g.seed + 101);
    const Noise grain(g.seed + 202);
    const double reachX = g.radius * 1.35;
    // The square is cut to the canvas because a galaxy may reach past it: in wallpaper 2 the lower
    // edge would be near row 1234, and is held at 1199.
    const int x0 = std::max(0, static_cast<int>(g.centre.x() - reachX));
    const int x1 = std::min(canvas.width() - 1, static_cast<int>(g.centre.x() + reachX));
    const int y0 = std::max(0, static_cast<int>(g.centre.y() - reachX));
    const int y1 = std::min(canvas.height() - 1, static_cast<int>(g.centre.y() + reachX));
    const double barWidth = 0.085;

    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            // Half a pixel is added to sample at the pixel's centre.
            const DiscPoint p = toDisc(g, x + 0.5, y + 0.5);
            // The disc light has faded to zero by 1.4, so skipping here saves the costly noise
            // calls, above all in the corners around a strongly tilted disc.
            if (p.r > 1.4)
                continue;
            const ArmSample a = armsAt(g, bend, p);
            // A fractional power needs a base that is not negative, so this relies on fractal()
            // staying at or above -1. Medium noise of 0 gives 0.5^1.6 * 1.8, about 0.59, while
            // peaks reach 1.8, which breaks the arms into clumps.
            const double cloud =
                std::pow(0.5 + 0.5 * clouds.fractal(p.u * 9.0, p.v * 9.0, 5, 0.55), 1.6) * 1.8;
            const double fine = 0.75 + 0.5 * (0.5 + 0.5 * grain.fractal(p.u * 40.0, p.v * 40.0, 2));
            const double discLight =
                g.disc * std::exp(-p.r / 0.3) * (1.0 - kit::smoothstep(1.0, 1.4, p.r));
            // The constant 0.35 keeps the outer arms visible: at r = 0.9 the exponential alone is
            // down to 0.14, and the sum is still 0.49.
            const double armLight =
                g.armLight * a.arm * a.reach * cloud * fine * (0.35 + std::exp(-p.r / 0.45));
            // A tight Gaussian nucleus plus a wider, weaker halo. With a coreSize of 0.06 the
            // nucleus falls to 1/e at 0.06 and the halo at 0.132.
            double bulge = g.core * (std::exp(-std::pow(p.r / g.coreSize, 2.0)) +
                                     0.35 * std::exp(-p.r / (g.coreSize * 2.2)));
            // The test also guards the division by g.bar. Cubing the distance along the bar keeps
            // its middle evenly bright and lets it end quickly, while the squared distance across
            // gives soft sides.
            if (g.bar > 0) {
                const double along = p.u / g.bar;
                const double across = p.v / barWidth;
                bulge +=
                    0.45 * g.core * std::exp(-std::pow(std::abs(along), 3.0) - across * across);
            }
            // The same noise as the arm clouds, but at a finer scale and shifted by 40, so the
            // gaps in the dust do not follow the clumps of light.
            const double dustCloud = 0.5 + 0.5 * clouds.fractal(p.u * 14.0 + 40.0, p.v * 14.0, 4);
            // In the middle of a lane a dust of 0.6 leaves between 0.4 and 0.76 of the light,
            // depending on the cloud value. The last factor keeps the dust out of the nucleus.
            const double shade = 1.0 - g.dust * a.lane * a.reach * (0.4 + 0.6 * dustCloud) *
                                           kit::smoothstep(0.03, 0.12, p.r);
            const QColor armColour =
                kit::mix(g.innerColour, g.armColour, kit::smoothstep(0.05, 0.55, p.r));
            canvas.add(x, y, armColour, (discLight + armLight) * shade);
            // The bulge takes only 40 percent of the dimming: where shade is 0.4 it still shines
            // at 0.76, as if part of it lay in front of the dust.
            canvas.add(x, y, g.coreColour, bulge * (0.6 + 0.4 * shade));
        }
    }

    // Resolved stars and knots: drawn where the arms are, found by rejection.
    Random random(g.seed + 303);
    // Glow sizes are tuned for a radius of 500 pixels; wallpaper 5 with 1250 gets 2.5 times larger
    // ones.
    const double scale = g.radius / 500.0;
    int placed = 0;
    // The limit on tries ends the loop even when nearly all candidates are rejected, so g.stars is
    // an upper bound and not a promise.
    for (int tries = 0; placed < g.stars && tries < g.stars * 40; ++tries) {
        const double u = random.range(-1.1, 1.1);
        const double v = random.range(-1.1, 1.1);
        const DiscPoint p{u, v, std::hypot(u, v), std::atan2(v, u)};
        // Cuts the square of candidates down to a disc. The points are drawn in the disc plane, so
        // the tilt needs no correction here.
        if (p.r > 1.1)
            continue;
        const ArmSample a = armsAt(g, bend, p);
        // The chance of keeping a star equals the strength of the arm at that point. The small
        // second term lets a few through between the arms, mostly near the centre.
        if (random.uniform() > a.arm * a.reach + 0.04 * std::exp(-p.r / 0.3))
            continue;
        ++placed;
        const double brightness = random.power(0.05, 1.0, -1.8);
        const QColor colour = kit::mix(g.armColour, QColor(255, 255, 255), random.range(0.2, 0.7));
        // The floor of 0.6 keeps stars from shrinking away in small pictures: wallpaper 3 has a
        // scale of 0.35.
        canvas.addGlow(fromDisc(g, u, v), (0.45 + 0.5 * brightness) * std::max(0.6, scale), colour,
                       0.9 * brightness);
    }
    placed = 0;
    // Goes on with the same random stream, so another number of stars also moves all knots.
    for (int tries = 0; placed < g.knots && tries < g.knots * 60; ++tries) {
        const double u = random.range(-1.0, 1.0);
        const double v = random.range(-1.0, 1.0);
        const DiscPoint p{u, v, std::hypot(u, v), std::atan2(v, u)};
        if (p.r > 1.0 || p.r < 0.12)
            continue;
        const ArmSample a = armsAt(g, bend, p);
        // Squaring makes knots hug the crests more closely than the stars do: an arm strength of
        // 0.5 lets only a quarter through.
        if (random.uniform() > std::pow(a.arm * a.reach, 2.0))
            continue;
        ++placed;
        const double size = random.range(1.0, 3.2) * scale;
        canvas.addGlow(fromDisc(g, u, v), size, g.knotColour, random.range(0.25, 0.8));
    }
}

// Stars of our own galaxy in front of the picture; the brightest carry the cross-shaped
// spikes of a telescope photograph.
void addStarField(LightCanvas& canvas, std::uint64_t seed, double perMegapixel, double spikes) {
    Random random(seed);
    const double area = canvas.width() * static_cast<double>(canvas.height()) / 1.0e6;
    // Density is given per million pixels: 900 on 1920 x 1200, which is 2.304 million, makes 2073
    // stars.
    const int count = static_cast<int>(perMegapixel * area);
    // Sizes follow the width of the picture, but not below half, so a 516 pixel canvas uses 0.5
    // and not 0.27.
    const double scale = std::max(0.5, canvas.width() / 1920.0);
    const QColor tints[] = {QColor(255, 214, 170), QColor(255, 244, 232), QColor(232, 238, 255),
                            QColor(178, 200, 255)};
    for (int i = 0; i < count; ++i) {
        const QPointF at(random.range(0, canvas.width()), random.range(0, canvas.height()));
        const double brightness = random.power(0.03, 1.0, -2.3);
        const QColor colour = tints[random.below(4)];
        canvas.addGlow(at, (0.45 + 0.9 * brightness) * scale, colour, 1.3 * brightness);
        // Passing 0 for spikes turns them off. At full brightness and 1920 pixels width a factor
        // of 1 gives arms of about 28 pixels.
        if (spikes > 0 && brightness > 0.45) {
            const double length = spikes * brightness * 28.0 * scale;
            // Starts at 1 because the glow already covers the middle. Near an edge x - t or y + t
            // leaves the canvas, so this needs add() to accept such coordinates. The fade falls to
            // about 5 percent at the tips.
            for (int t = 1; t < static_cast<int>(length); ++t) {
                const double fade = 0.6 * brightness * std::exp(-3.0 * t / length);
                const int x = static_cast<int>(at.x());
                const int y = static_cast<int>(at.y());
                canvas.add(x + t, y, colour, fade);
                canvas.add(x - t, y, colour, fade);
                canvas.add(x, y + t, colour, fade);
                canvas.add(x, y - t, colour, fade);
            }
        }
    }
}

// Faint coloured gas between the stars, so that the sky is not a flat black.
void addHaze(LightCanvas& canvas, std::uint64_t seed, const QColor& colour, double amount) {
    const Noise noise(seed);
    // Divides both axes by the width, so the clouds are not stretched and any canvas size shows
    // three noise units across.
    const double scale = 3.0 / canvas.width();
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            // The cube below turns a medium value of 0.5 into 0.125, which leaves separate wisps
            // instead of an even veil.
            const double n = 0.5 + 0.5 * noise.fractal(x * scale, y * scale, 5, 0.55);
            canvas.add(x, y, colour, amount * n * n * n);
        }
    }
}

// Wallpaper 1: a face-on spiral with a bright core and bluish arms.
QImage faceOnSpiral() {
    LightCanvas canvas(1920, 1200);
    addHaze(canvas, 11, kit::fromHsv(205, 0.7, 0.5), 0.05);
    Galaxy g;
    g.centre = {960, 600};
    g.radius = 580;
    g.tilt = 0.93;
    g.angle = 0.3;
    g.arms = 2;
    g.winding = 2.6;
    g.sharpness = 2.4;
    g.core = 2.8;
    g.coreSize = 0.07;
    g.disc = 0.3;
    g.armLight = 1.15;
    g.coreColour = QColor(255, 240, 215);
    g.innerColour = kit::fromHsv(200, 0.45, 1.0);
    g.armColour = kit::fromHsv(200, 0.8, 1.0);
    g.knotColour = kit::fromHsv(195, 0.7, 1.0);
    g.stars = 60000;
    g.knots = 500;
    g.seed = 1001;
    addGalaxy(canvas, g);
    addStarField(canvas, 1002, 900, 1.0);
    return canvas.toImage(1.1);
}

// Wallpaper 2: a spiral with a small bright companion at its left, joined by a tidal arm.
QImage spiralWithCompanion() {
    LightCanvas canvas(1600, 1200);
    addHaze(canvas, 21, kit::fromHsv(40, 0.6, 0.5), 0.04);
    Galaxy g;
    g.centre = {930, 640};
    g.radius = 440;
    g.tilt = 0.82;
    g.angle = -0.4;
    g.arms = 2;
    g.winding = 2.3;
    g.phase = 1.2;
    g.sharpness = 2.6;
    g.core = 2.6;
    g.disc = 0.3;
    g.coreColour = QColor(255, 236, 200);
    g.innerColour = kit::fromHsv(45, 0.5, 1.0);
    g.armColour = kit::fromHsv(48, 0.8, 1.0);
    g.knotColour = kit::fromHsv(40, 0.7, 1.0);
    g.stars = 40000;
    g.knots = 300;
    g.seed = 2001;
    addGalaxy(canvas, g);

    // The tidal bridge: from the point of an outer arm nearest to the companion, a faint
    // stream of stars bows out to it.
    const QPointF companion(330, 520);
    // A null point stands for "none found yet". That works because (0, 0), the corner of the
    // picture, is never on a crest here.
    QPointF from;
    for (int k = 0; k < g.arms; ++k) {
        for (double r = 0.55; r <= 1.0; r += 0.01) {
            // Solves the phase formula of armsAt() for theta at psi = 2 pi k, leaving out the
            // noise. For k = 0 and r = 0.55 this is -0.6 + 2.3 * ln(6.875), about 3.83 radians.
            const double theta = (2.0 * pi * k - g.phase) / g.arms + g.winding * std::log(r / 0.08);
            const QPointF crest = fromDisc(g, r * std::cos(theta), r * std::sin(theta));
            if (from.isNull() ||
                QLineF(crest, companion).length() < QLineF(from, companion).length())
                from = crest;
        }
    }
    // The line from the arm to the companion turned by a quarter, with its length kept.
    const QPointF across(companion.y() - from.y(), from.x() - companion.x());
    // The control point lies a quarter of the distance off the middle; a quadratic curve goes half
    // as far, so the stream bows out by one eighth of its span.
    const QPointF onward = (from + companion) / 2 - across * 0.25;
    Random random(2002);
    for (int i = 0; i < 6000; ++i) {
        const double t = random.uniform();
        const QPointF onCurve =
            (1 - t) * (1 - t) * from + 2 * (1 - t) * t * onward + t * t * companion;
        // The stream narrows from 26 pixels of scatter at the arm to 10.4 at the companion.
        const double width = 26.0 * (1.0 - 0.6 * t);
        const QPointF at = onCurve + QPointF(random.normal() * width, random.normal() * width);
        canvas.addGlow(at, random.range(0.6, 1.6), g.armColour, random.range(0.03, 0.2));
        // Far too faint to see alone, but thousands of these wide glows overlap into a continuous
        // band beneath the small stars.
        canvas.addGlow(at, 8, g.armColour, 0.006);
    }
    canvas.addGlow(companion, 46, QColor(255, 226, 180), 0.9);
    canvas.addGlow(companion, 14, QColor(255, 246, 230), 2.5);
    canvas.addGlow(companion, 5, QColor(255, 255, 255), 3.0);
    addStarField(canvas, 2003, 700, 1.0);
    return canvas.toImage(1.05);
}

// Wallpaper 3: a barred spiral.
QImage barredSpiral() {
    LightCanvas canvas(516, 387);
    addHaze(canvas, 31, kit::fromHsv(350, 0.6, 0.5), 0.05);
    Galaxy g;
    g.centre = {258, 194};
    g.radius = 175;
    g.tilt = 0.78;
    g.angle = 0.45;
    g.arms = 2;
    // Also makes the arms begin at 0.38, where the bar ends, instead of close to the core.
    g.bar = 0.38;
    g.winding = 1.4;
    // At phase 0 and r = 0.38 the two crests lie at theta 0 and pi, exactly on the bar's axis.
    // Another value would detach the arms from its ends.
    g.phase = 0.0;
    g.sharpness = 4.0;
    g.ragged = 0.35;
    g.core = 2.4;
    g.coreSize = 0.07;
    g.disc = 0.25;
    g.armLight = 1.3;
    g.coreColour = QColor(255, 232, 222);
    g.innerColour = kit::fromHsv(352, 0.5, 1.0);
    g.armColour = kit::fromHsv(350, 0.8, 1.0);
    g.knotColour = kit::fromHsv(345, 0.7, 1.0);
    g.stars = 5000;
    g.knots = 80;
    g.seed = 3001;
    addGalaxy(canvas, g);
    addStarField(canvas, 3002, 1400, 0.6);
    return canvas.toImage(1.1);
}

// Wallpaper 4: a tilted blue spiral on a dense star field, fading to black at the edges.
QImage tiltedBlueSpiral() {
    LightCanvas canvas(1600, 1200);
    addHaze(canvas, 41, kit::fromHsv(230, 0.7, 0.6), 0.6);
    addStarField(canvas, 4002, 9000, 0.8);
    Galaxy g;
    g.centre = {800, 600};
    g.radius = 560;
    g.tilt = 0.42;
    g.angle = -0.45;
    g.arms = 2;
    g.winding = 2.4;
    g.phase = 0.5;
    g.sharpness = 2.6;
    g.core = 2.4;
    g.disc = 0.4;
    g.dust = 0.75;
    g.coreColour = QColor(235, 238, 255);
    g.innerColour = kit::fromHsv(228, 0.5, 1.0);
    g.armColour = kit::fromHsv(232, 0.85, 1.0);
    g.knotColour = kit::fromHsv(220, 0.6, 1.0);
    g.stars = 40000;
    g.knots = 300;
    g.seed = 4001;
    addGalaxy(canvas, g);
    // The black edges of the plate.
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            // Distance to the nearest border as a share of the height. Of 1200 rows the outer 30
            // pixels become black, and full light begins at 192.
            const double edge = std::min({x, y, canvas.width() - 1 - x, canvas.height() - 1 - y}) /
                                static_cast<double>(canvas.height());
            const auto keep = static_cast<float>(kit::smoothstep(0.025, 0.16, edge));
            kit::Light& p = canvas.at(x, y);
            // This scales the light already on the canvas, so it has to follow the haze, stars and
            // galaxy; anything added later would shine in the black border.
            p.r *= keep;
            p.g *= keep;
            p.b *= keep;
        }
    }
    return canvas.toImage(1.1);
}

// Wallpaper 5: a tilted spiral in violet with pink star-forming knots.
QImage tiltedVioletSpiral() {
    LightCanvas canvas(3200, 2400);
    addHaze(canvas, 51, kit::fromHsv(300, 0.6, 0.5), 0.05);
    Galaxy g;
    g.centre = {1600, 1200};
    g.radius = 1250;
    g.tilt = 0.52;
    g.angle = 0.5;
    g.arms = 2;
    g.winding = 2.8;
    g.phase = 2.0;
    g.sharpness = 2.2;
    g.core = 2.5;
    g.disc = 0.35;
    g.coreColour = QColor(255, 235, 245);
    g.innerColour = kit::fromHsv(300, 0.45, 1.0);
    g.armColour = kit::fromHsv(285, 0.75, 1.0);
    g.knotColour = kit::fromHsv(325, 0.75, 1.0);
    g.stars = 120000;
    g.knots = 2500;
    g.seed = 5001;
    addGalaxy(canvas, g);
    addStarField(canvas, 5002, 500, 1.0);
    return canvas.toImage(1.05);
}

// --- The painted scenes ---------------------------------------------------------------------

// One layer of brush strokes along the arms of a spiral, drawn in the painter's current
// transform, where the spiral lies flat with its centre at the origin and its arms reaching to
// radius 1. Broad dark layers go down first, thin bright ones on top.
struct StrokeLayer {
    int strokes;
    double widthLow, widthHigh; // pen width in units of the radius
    double alphaLow, alphaHigh;
    double spread; // how far a stroke may lie off the crest of its arm
    // The list does not own its colours: their array lives only as long as the layer written in
    // the call. A layer must not be copied and kept beyond that, and the palette must not be
    // empty.
    std::initializer_list<QColor> palette;
};

// Computes in units of the spiral's radius and leaves size, tilt and place to the painter's
// transform. That scales the pen too: under scale(700, 520) a width of 0.03 becomes 21 pixels one
// way and 15.6 the other.
void paintSpiralStrokes(QPainter& painter, Random& random, int arms, double winding,
                        const StrokeLayer& layer) {
    const std::vector<QColor> palette(layer.palette);
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < layer.strokes; ++i) {
        const int arm = random.below(arms);
        const double start = random.power(0.05, 0.95, 0.2);
        // Strokes get longer outwards and may pass radius 1: one that starts at 0.95 can end near
        // 1.25, which frays the rim.
        const double length = random.range(0.05, 0.22) * (0.4 + start);
        // One offset for the whole stroke, so it runs beside its arm instead of wavering across
        // it.
        const double spread = random.normal() * layer.spread * (0.3 + start);
        QPainterPath path;
        const int steps = 14;
        for (int s = 0; s <= steps; ++s) {
            const double r = start + length * s / steps;
            // paintArmStars() uses the same 0.05 and needs the same arms and winding, otherwise
            // its dots miss the strokes.
            const double theta = arm * 2.0 * pi / arms + winding * std::log(r / 0.05);
            const double rr = r + spread;
            const QPointF at(rr * std::cos(theta), rr * std::sin(theta));
            if (s == 0)
                path.moveTo(at);
            else
                path.lineTo(at);
        }
        QColor colour =
            palette[static_cast<std::size_t>(random.below(static_cast<int>(palette.size())))];
        colour.setAlphaF(static_cast<float>(random.range(layer.alphaLow, layer.alphaHigh)));
        // Strokes are about 1.27 times the drawn width at the centre and 0.64 times at the rim.
        QPen pen(colour, random.range(layer.widthLow, layer.widthHigh) * (1.3 - start * 0.7));
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(pen);
        painter.drawPath(path);
    }
}

// Painted stars along the arms: small dots scattered around the crests.
void paintArmStars(QPainter& painter, Random& random, int arms, double winding, int count,
                   double size, const QColor& colour) {
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const double r = random.power(0.06, 1.0, 0.3);
        const double theta = random.below(arms) * 2.0 * pi / arms + winding * std::log(r / 0.05) +
                             random.normal() * 0.25;
        const double rr = r * (1.0 + random.normal() * 0.08);
        QColor c = colour;
        c.setAlphaF(static_cast<float>(random.range(0.4, 1.0)));
        painter.setBrush(c);
        // A radius in spiral units: 0.0045 under scale(700, 520) is at most about 3 by 2 pixels,
        // slightly flattened like the spiral.
        const double d = size * random.range(0.4, 1.0);
        painter.drawEllipse(QPointF(rr * std::cos(theta), rr * std::sin(theta)), d, d);
    }
}

// Fades to the same colour with alpha 0, so the hue holds up to the rim. It leaves the painter
// with no pen and the gradient as brush, so callers have to set their own again before drawing.
void paintGlow(QPainter& painter, QPointF centre, double radius, QColor colour) {
    QRadialGradient glow(centre, radius);
    glow.setColorAt(0.0, colour);
    QColor outer = colour;
    outer.setAlpha(0);
    glow.setColorAt(1.0, outer);
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, radius, radius);
}

// Painted stars: dots, some with a small four-armed sparkle.
void paintStars(QPainter& painter, Random& random, int count, const QColor& tint) {
    // Takes the size from the device and ignores any transform, so this must be called while the
    // painter works in plain pixels.
    const QSizeF size(painter.device()->width(), painter.device()->height());
    for (int i = 0; i < count; ++i) {
        const QPointF at(random.range(0, size.width()), random.range(0, size.height()));
        const double b = random.power(0.1, 1.0, -1.6);
        QColor colour = kit::mix(QColor(255, 255, 255), tint, random.range(0.0, 0.5));
        colour.setAlphaF(static_cast<float>(0.35 + 0.65 * b));
        // Set anew for each star, because a bright one leaves a sparkle pen or the state of
        // paintGlow() behind.
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        const double r = 0.6 + 2.2 * b;
        painter.drawEllipse(at, r, r);
        if (b > 0.6) {
            QPen pen(colour, 1.2);
            painter.setPen(pen);
            const double arm = 9.0 * b;
            painter.drawLine(at - QPointF(arm, 0), at + QPointF(arm, 0));
            painter.drawLine(at - QPointF(0, arm), at + QPointF(0, arm));
            paintGlow(painter, at, r * 5, QColor(colour.red(), colour.green(), colour.blue(), 70));
        }
    }
}

// Wallpaper 6: a painted violet swirl of stars.
QImage violetSwirl() {
    QImage image(1920, 1080, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The radius exceeds the 1101 pixels from the centre to a corner, so the last colour is not
    // quite reached.
    QRadialGradient sky(QPointF(960, 540), 1150);
    sky.setColorAt(0.0, kit::fromHsv(268, 0.75, 0.35));
    sky.setColorAt(0.5, kit::fromHsv(262, 0.85, 0.16));
    sky.setColorAt(1.0, kit::fromHsv(255, 0.9, 0.05));
    // A new QImage has undefined pixels, so the sky has to cover the whole picture before anything
    // is blended onto it.
    painter.fillRect(image.rect(), sky);

    // One stream feeds all steps of this scene; changing a count or the order of the calls changes
    // everything drawn after it.
    Random random(6001);
    // Soft clouds of colour under the swirl.
    for (int i = 0; i < 40; ++i) {
        const QPointF at(random.range(0, 1920), random.range(0, 1080));
        QColor cloud = kit::fromHsv(random.range(255, 280), 0.7, 0.3);
        cloud.setAlpha(110);
        paintGlow(painter, at, random.range(120, 420), cloud);
    }
    paintStars(painter, random, 900, kit::fromHsv(265, 0.5, 1.0));

    // Transforms apply to points in reverse order: the unit spiral is scaled to 700 by 520,
    // turned, then moved to its centre.
    painter.save();
    painter.translate(1000, 540);
    painter.rotate(-18);
    painter.scale(700, 520);
    const double winding = 1.9;
    paintSpiralStrokes(painter, random, 3, winding,
                       {.strokes = 1600,
                        .widthLow = 0.03,
                        .widthHigh = 0.09,
                        .alphaLow = 0.05,
                        .alphaHigh = 0.14,
                        .spread = 0.1,
                        .palette = {kit::fromHsv(258, 0.85, 0.55), kit::fromHsv(266, 0.8, 0.7),
                                    kit::fromHsv(250, 0.9, 0.45)}});
    paintSpiralStrokes(painter, random, 3, winding,
                       {.strokes = 2600,
                        .widthLow = 0.008,
                        .widthHigh = 0.03,
                        .alphaLow = 0.12,
                        .alphaHigh = 0.3,
                        .spread = 0.06,
                        .palette = {kit::fromHsv(262, 0.65, 0.95), kit::fromHsv(270, 0.5, 1.0),
                                    kit::fromHsv(255, 0.7, 0.9)}});
    // Overlapping strokes now add their light instead of covering each other, so crowded crests
    // brighten towards white.
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    paintSpiralStrokes(painter, random, 3, winding,
                       {.strokes = 1400,
                        .widthLow = 0.002,
                        .widthHigh = 0.008,
                        .alphaLow = 0.08,
                        .alphaHigh = 0.25,
                        .spread = 0.035,
                        .palette = {kit::fromHsv(265, 0.35, 1.0), QColor(240, 230, 255)}});
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    paintArmStars(painter, random, 3, winding, 1500, 0.0045, QColor(250, 245, 255));
    // Brings back pixel coordinates, which the glows below and paintStars() need.
    painter.restore();

    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    paintGlow(painter, QPointF(1000, 540), 260, QColor(120, 70, 200, 160));
    paintGlow(painter, QPointF(1000, 540), 90, QColor(230, 210, 255, 230));
    paintGlow(painter, QPointF(1000, 540), 30, QColor(255, 255, 255, 255));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    paintStars(painter, random, 250, kit::fromHsv(270, 0.4, 1.0));
    painter.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

// Half of a planet's ring system (the back half from 0 degrees, the front half from 180), in a
// painter turned to the ring's tilt with the planet's centre at the origin.
void paintRing(QPainter& painter, double radius, int fromDegrees, int alpha) {
    struct Band {
        // Multiples of the planet's radius, with reach measured to the middle of the band. At the
        // ring's ends the bands cover 1.48 to 1.62, 1.68 to 1.88 and 1.97 to 2.07, with gaps
        // between them.
        double reach, width;
        QColor colour;
    };
    const Band bands[] = {{1.55, 0.14, QColor(170, 215, 200)},
                          {1.78, 0.2, QColor(215, 245, 235)},
                          {2.02, 0.1, QColor(160, 200, 190)}};
    painter.setBrush(Qt::NoBrush);
    for (const Band& band : bands) {
        QColor colour = band.colour;
        colour.setAlpha(alpha);
        // Flat caps end the two translucent halves on the same line; longer caps would overlap
        // there and show as darker or brighter patches.
        painter.setPen(QPen(colour, radius * band.width, Qt::SolidLine, Qt::FlatCap));
        const double a = radius * band.reach;
        // Qt counts arcs in sixteenths of a degree, anticlockwise from the right, so 0 gives the
        // upper half and 180 the lower one. The factor 0.24 flattens the circle.
        painter.drawArc(QRectF(-a, -a * 0.24, 2 * a, 2 * a * 0.24), fromDegrees * 16, 180 * 16);
    }
}

// A painted planet: a lit sphere with soft bands, an optional ring, lit from the upper left.
void paintPlanet(QPainter& painter, QPointF centre, double radius, const QColor& light,
                 const QColor& dark, bool ring, std::uint64_t seed) {
    // A seed of its own keeps the bands of one planet independent of the rest of the scene.
    Random random(seed);
    if (ring) {
        // The back half of the ring, behind the sphere.
        painter.save();
        painter.translate(centre);
        painter.rotate(-16);
        paintRing(painter, radius, 0, 110);
        painter.restore();
    }
    // The bright spot sits up and left of the middle. The opposite rim is 1.57 radii away from it,
    // or 98 percent of the gradient, and so almost black.
    QRadialGradient body(centre - QPointF(radius * 0.4, radius * 0.4), radius * 1.6);
    body.setColorAt(0.0, light);
    body.setColorAt(0.55, dark);
    body.setColorAt(1.0, QColor(0, 0, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(body);
    painter.drawEllipse(centre, radius, radius);
    painter.save();
    QPainterPath sphere;
    sphere.addEllipse(centre, radius, radius);
    // The bands are plain rectangles as wide as the planet; the clip trims them to the sphere. The
    // restore() after the loop lifts it again, otherwise the front of the ring would be cut off
    // too.
    painter.setClipPath(sphere);
    for (int i = 0; i < 7; ++i) {
        const double y = centre.y() + random.range(-0.8, 0.8) * radius;
        QColor band = random.uniform() < 0.5 ? light : dark;
        band.setAlpha(static_cast<int>(random.range(10, 30)));
        painter.setBrush(band);
        painter.drawRect(
            QRectF(centre.x() - radius, y, radius * 2, random.range(0.04, 0.14) * radius));
    }
    painter.restore();
    if (ring) {
        painter.save();
        painter.translate(centre);
        // Has to equal the angle of the back half, or the two halves no longer join.
        painter.rotate(-16);
        // Drawn after the sphere so that it passes in front, and more opaque than the back half's
        // 110.
        paintRing(painter, radius, 180, 190);
        painter.restore();
    }
}

// Wallpaper 7: a painted tilted spiral in sea green with three planets in front of it.
QImage spiralWithPlanets() {
    QImage image(1600, 1200, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(QPointF(0, 0), QPointF(1600, 1200));
    sky.setColorAt(0.0, kit::fromHsv(158, 0.85, 0.22));
    sky.setColorAt(0.6, kit::fromHsv(168, 0.9, 0.09));
    sky.setColorAt(1.0, kit::fromHsv(178, 0.9, 0.04));
    painter.fillRect(image.rect(), sky);

    Random random(7001);
    for (int i = 0; i < 30; ++i) {
        QColor c = kit::fromHsv(random.range(143, 168), 0.7, 0.6);
        c.setAlpha(20);
        paintGlow(painter, QPointF(random.range(0, 1600), random.range(0, 1200)),
                  random.range(120, 380), c);
    }
    paintStars(painter, random, 700, kit::fromHsv(153, 0.4, 1.0));

    painter.save();
    painter.translate(900, 470);
    painter.rotate(-24);
    // Much flatter than in wallpaper 6, 600 by 220, which makes this spiral look tilted.
    painter.scale(600, 220);
    const double winding = 2.3;
    paintSpiralStrokes(painter, random, 2, winding,
                       {.strokes = 1400,
                        .widthLow = 0.04,
                        .widthHigh = 0.12,
                        .alphaLow = 0.05,
                        .alphaHigh = 0.14,
                        .spread = 0.1,
                        .palette = {kit::fromHsv(153, 0.85, 0.55), kit::fromHsv(160, 0.8, 0.7),
                                    kit::fromHsv(146, 0.9, 0.45)}});
    paintSpiralStrokes(painter, random, 2, winding,
                       {.strokes = 2400,
                        .widthLow = 0.01,
                        .widthHigh = 0.04,
                        .alphaLow = 0.12,
                        .alphaHigh = 0.3,
                        .spread = 0.06,
                        .palette = {kit::fromHsv(153, 0.65, 0.95), kit::fromHsv(160, 0.5, 1.0),
                                    kit::fromHsv(146, 0.7, 0.9)}});
    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    paintSpiralStrokes(painter, random, 2, winding,
                       {.strokes = 1200,
                        .widthLow = 0.003,
                        .widthHigh = 0.01,
                        .alphaLow = 0.08,
                        .alphaHigh = 0.25,
                        .spread = 0.035,
                        .palette = {kit::fromHsv(156, 0.35, 1.0), QColor(230, 255, 248)}});
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    paintArmStars(painter, random, 2, winding, 700, 0.004, QColor(240, 255, 250));
    painter.restore();

    painter.setCompositionMode(QPainter::CompositionMode_Plus);
    paintGlow(painter, QPointF(900, 470), 190, QColor(80, 190, 160, 150));
    paintGlow(painter, QPointF(900, 470), 60, QColor(230, 255, 245, 230));
    paintGlow(painter, QPointF(900, 470), 20, QColor(255, 255, 255, 255));
    // The planets need normal covering: in Plus mode their black shadow side would add nothing and
    // the spiral would shine through.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    // Three planets: a large ringed one at the lower left, a middle one at the right and a
    // small moon near the top.
    paintPlanet(painter, QPointF(330, 930), 230, kit::fromHsv(156, 0.45, 0.95),
                kit::fromHsv(166, 0.8, 0.35), true, 7002);
    paintPlanet(painter, QPointF(1330, 870), 120, kit::fromHsv(183, 0.35, 0.95),
                kit::fromHsv(193, 0.7, 0.3), false, 7003);
    paintPlanet(painter, QPointF(250, 200), 52, QColor(225, 232, 228), QColor(80, 95, 92), false,
                7004);
    painter.end();
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

// Accepts 1 to 7. Any other number gives a null image, which write() in draw_pictures.cpp reports
// as a failure.
QImage wallpaper(int n) {
    switch (n) {
    case 1:
        return faceOnSpiral();
    case 2:
        return spiralWithCompanion();
    case 3:
        return barredSpiral();
    case 4:
        return tiltedBlueSpiral();
    case 5:
        return tiltedVioletSpiral();
    case 6:
        return violetSwirl();
    case 7:
        return spiralWithPlanets();
    default:
        return {};
    }
}

} // namespace drawings
