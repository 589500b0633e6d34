#pragma once
// Small helpers shared by the picture drawings: a seeded random source, smooth noise, colour
// arithmetic and a floating-point canvas that light is added to before it becomes an image.
#include <QColor>
#include <QImage>
#include <QPointF>
#include <cstdint>
#include <vector>

namespace kit {

// A seeded random source (splitmix64). Every drawing owns one with a fixed seed, so the same
// program always draws the same pictures on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    double uniform();                                       // [0, 1)
    double range(double low, double high);                  // [low, high)
    int below(int count);                                   // 0 .. count - 1
    double normal();                                        // mean 0, deviation 1
    double power(double low, double high, double exponent); // power-law between low and high

private:
    std::uint64_t state_;
};

// Smooth value noise in about [-1, 1] and its fractal sum.
class Noise {
public:
    explicit Noise(std::uint64_t seed);
    double at(double x, double y) const;
    double fractal(double x, double y, int octaves, double gain = 0.5) const;
    // Sharp creases where the noise crosses zero, in [0, 1].
    double ridges(double x, double y, int octaves) const;

private:
    double lattice(int x, int y) const;
    std::uint64_t seed_;
};

struct Light {
    float r = 0, g = 0, b = 0;
};

// A canvas of light: values add up, and the finished canvas is mapped to an image with a soft
// shoulder so that bright cores glow white instead of clipping to flat colour.
class LightCanvas {
public:
    LightCanvas(int width, int height);
    int width() const { return width_; }
    int height() const { return height_; }
    Light& at(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    void add(int x, int y, const QColor& colour, double amount);
    // A round soft spot of light (Gaussian), clipped to the canvas.
    void addGlow(QPointF centre, double radius, const QColor& colour, double amount);
    QImage toImage(double exposure) const;

private:
    int width_;
    int height_;
    std::vector<Light> pixels_;
};

double clamp01(double value);
double smoothstep(double edge0, double edge1, double value);
QColor mix(const QColor& a, const QColor& b, double t);
QColor scaled(const QColor& colour, double factor);
QColor fromHsv(double hueDegrees, double saturation, double value);

} // namespace kit
