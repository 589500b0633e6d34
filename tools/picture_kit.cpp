/*
 * Produces repeatable random numbers, smooth noise and colour values for drawing pixels, plus a
 * canvas that sums light in floats. The random methods draw from one advancing state, so the order
 * and number of calls decide the result, while noise depends only on seed and coordinates. Noise
 * builds up in layers: hashed lattice values are blended into a smooth field, summed over octaves,
 * then folded into ridges. Light is added first and converted to 8-bit pixels at the end.
 */
#include "picture_kit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kit {

std::uint64_t Random::next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

double Random::uniform() {
    // The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53 and never rounds up
    // to 1.
    return static_cast<double>(next() >> 11) * 0x1.0p-53;
}

double Random::range(double low, double high) {
    return low + (high - low) * uniform();
}

int Random::below(int count) {
    return static_cast<int>(uniform() * count);
}

double Random::normal() {
    // Flipping the draw to (0, 1] keeps zero away from the logarithm. Each call uses two draws.
    const double u = 1.0 - uniform();
    const double v = uniform();
    return std::sqrt(-2.0 * std::log(u)) * std::cos(2.0 * std::numbers::pi * v);
}

// Inverts the cumulative distribution: low 1, high 3, exponent 1 and a draw of 0.5 give sqrt(1 + 8
// * 0.5), about 2.24. An exponent of -1 would divide by zero.
double Random::power(double low, double high, double exponent) {
    const double a = std::pow(low, exponent + 1.0);
    const double b = std::pow(high, exponent + 1.0);
    return std::pow(a + (b - a) * uniform(), 1.0 / (exponent + 1.0));
}

Noise::Noise(std::uint64_t seed) : seed_(seed * 0x2545f4914f6cdd1dULL + 1) {}

double Noise::lattice(int x, int y) const {
    // Going through 32 bits stops a negative y from sign-extending over the half that holds x.
    std::uint64_t h = seed_ ^ (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) ^
                      static_cast<std::uint32_t>(y);
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return static_cast<double>(h >> 11) * 0x1.0p-52 - 1.0;
}

double Noise::at(double x, double y) const {
    // Floor, not truncation, keeps cells continuous below zero: -0.3 lies in cell -1 at fraction
    // 0.7.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const double tx = x - fx;
    const double ty = y - fy;
    const double sx = tx * tx * (3.0 - 2.0 * tx);
    const double sy = ty * ty * (3.0 - 2.0 * ty);
    const double top = lattice(ix, iy) + (lattice(ix + 1, iy) - lattice(ix, iy)) * sx;
    const double bottom =
        lattice(ix, iy + 1) + (lattice(ix + 1, iy + 1) - lattice(ix, iy + 1)) * sx;
    return top + (bottom - top) * sy;
}

double Noise::fractal(double x, double y, int octaves, double gain) const {
    double sum = 0.0;
    double amplitude = 1.0;
    double norm = 0.0;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * at(x, y);
        norm += amplitude;
        amplitude *= gain;
        // Each octave is turned a little so that the lattice never shows as a grid.
        const double nx = x * 1.6 + y * 1.2 + 17.3;
        // Needs the old x, hence nx. The turn also doubles the frequency, as 1.6² + 1.2² = 2².
        y = -x * 1.2 + y * 1.6 + 9.1;
        x = nx;
    }
    // Dividing by the summed amplitudes keeps the range of a single octave; octaves must be at
    // least 1.
    return sum / norm;
}

double Noise::ridges(double x, double y, int octaves) const {
    // Noise of 0 gives 1, 0.025 gives 0.9, and anything from 0.25 away from zero gives 0.
    return 1.0 - std::min(1.0, std::abs(fractal(x, y, octaves)) * 4.0);
}

LightCanvas::LightCanvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

void LightCanvas::add(int x, int y, const QColor& colour, double amount) {
    // at() does no bounds check, so this test lets callers draw across the border.
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    Light& p = at(x, y);
    p.r += static_cast<float>(colour.redF() * amount);
    p.g += static_cast<float>(colour.greenF() * amount);
    p.b += static_cast<float>(colour.blueF() * amount);
}

void LightCanvas::addGlow(QPointF centre, double radius, const QColor& colour, double amount) {
    // At three radii the weight is still about 0.011; the 0.002 cut-off below trims only the
    // corners of the square.
    const int reach = static_cast<int>(std::ceil(radius * 3.0));
    const int cx = static_cast<int>(std::floor(centre.x()));
    const int cy = static_cast<int>(std::floor(centre.y()));
    const double inv = 1.0 / (2.0 * radius * radius);
    for (int y = std::max(0, cy - reach); y <= std::min(height_ - 1, cy + reach); ++y) {
        for (int x = std::max(0, cx - reach); x <= std::min(width_ - 1, cx + reach); ++x) {
            const double dx = x + 0.5 - centre.x();
            const double dy = y + 0.5 - centre.y();
            const double w = std::exp(-(dx * dx + dy * dy) * inv);
            if (w > 0.002)
                add(x, y, colour, amount * w);
        }
    }
}

QImage LightCanvas::toImage(double exposure) const {
    QImage image(width_, height_, QImage::Format_RGB32);
    // Light times exposure of 1 maps to 161, and more only approaches 255. Channels are mapped
    // separately, so strong coloured light drifts towards white.
    auto shoulder = [exposure](float v) {
        const double mapped = 1.0 - std::exp(-std::max(0.0f, v) * exposure);
        return std::clamp(static_cast<int>(std::lround(mapped * 255.0)), 0, 255);
    };
    for (int y = 0; y < height_; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width_; ++x) {
            const Light& p = pixels_[static_cast<std::size_t>(y) * width_ + x];
            line[x] = qRgb(shoulder(p.r), shoulder(p.g), shoulder(p.b));
        }
    }
    return image;
}

double clamp01(double value) {
    return std::clamp(value, 0.0, 1.0);
}

double smoothstep(double edge0, double edge1, double value) {
    // The edges must differ; with edge0 above edge1 the ramp falls instead of rising.
    const double t = clamp01((value - edge0) / (edge1 - edge0));
    return t * t * (3.0 - 2.0 * t);
}

// t is not clamped here, and alpha is dropped, so the result is opaque.
QColor mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

QColor scaled(const QColor& colour, double factor) {
    return QColor::fromRgbF(static_cast<float>(clamp01(colour.redF() * factor)),
                            static_cast<float>(clamp01(colour.greenF() * factor)),
                            static_cast<float>(clamp01(colour.blueF() * factor)));
}

QColor fromHsv(double hueDegrees, double saturation, double value) {
    double hue = std::fmod(hueDegrees, 360.0);
    // fmod keeps the sign: -30 stays -30 and becomes 330 here.
    if (hue < 0)
        hue += 360.0;
    return QColor::fromHsvF(static_cast<float>(hue / 360.0),
                            static_cast<float>(clamp01(saturation)),
                            static_cast<float>(clamp01(value)));
}

} // namespace kit
