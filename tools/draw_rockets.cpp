// The rocket game's pictures, all on black: the enemy craft (a strapped bundle of grey upright
// tubes), the blue launcher with its six rockets, and the night sky with three four-pointed
// stars over a thin white ground line.
#include "drawings.h"
#include "picture_kit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <numbers>

namespace drawings {
namespace {

// Light falls on a round body from the upper left: dark, bright, middle, dark across it.
QLinearGradient acrossCylinder(double left, double right, const QColor& base) {
    QLinearGradient g(QPointF(left, 0), QPointF(right, 0));
    g.setColorAt(0.0, kit::scaled(base, 0.35));
    g.setColorAt(0.3, kit::scaled(base, 1.25));
    g.setColorAt(0.6, base);
    g.setColorAt(1.0, kit::scaled(base, 0.3));
    return g;
}

void drawTube(QPainter& painter, double centreX, double top, double bottom, double width) {
    const QColor grey(150, 152, 156);
    const double left = centreX - width / 2;
    const double capHeight = width * 0.3;
    painter.setPen(Qt::NoPen);
    painter.setBrush(acrossCylinder(left, left + width, grey));
    painter.drawRect(QRectF(left, top, width, bottom - top));
    painter.drawEllipse(QRectF(left, bottom - capHeight / 2, width, capHeight));
    // Rings around the tube.
    painter.setBrush(acrossCylinder(left, left + width, kit::scaled(grey, 0.6)));
    for (double y : {top + (bottom - top) * 0.3, top + (bottom - top) * 0.7})
        painter.drawRect(QRectF(left, y, width, width * 0.08));
    // The open top of the tube.
    painter.setBrush(QColor(196, 198, 202));
    painter.drawEllipse(QRectF(left, top - capHeight / 2, width, capHeight));
    painter.setBrush(QColor(40, 42, 46));
    painter.drawEllipse(
        QRectF(left + width * 0.15, top - capHeight * 0.32, width * 0.7, capHeight * 0.64));
}

void drawRocket(QPainter& painter, double centreX, double top, double bottom, double width) {
    const double left = centreX - width / 2;
    const double noseBottom = top + width * 1.4;
    const QColor red(200, 40, 36);
    // Fins at the bottom.
    painter.setPen(Qt::NoPen);
    painter.setBrush(red);
    QPainterPath fins;
    fins.moveTo(left, bottom - width * 1.2);
    fins.lineTo(left - width * 0.4, bottom);
    fins.lineTo(left + width + width * 0.4, bottom);
    fins.lineTo(left + width, bottom - width * 1.2);
    fins.closeSubpath();
    painter.drawPath(fins);
    // The body.
    painter.setBrush(acrossCylinder(left, left + width, QColor(214, 218, 224)));
    painter.drawRect(QRectF(left, noseBottom, width, bottom - noseBottom));
    painter.setBrush(acrossCylinder(left, left + width, QColor(40, 90, 200)));
    painter.drawRect(QRectF(left, noseBottom + (bottom - noseBottom) * 0.3, width, width * 0.25));
    // The nose cone.
    QPainterPath nose;
    nose.moveTo(left, noseBottom);
    nose.cubicTo(left, top + width * 0.6, centreX - width * 0.2, top, centreX, top);
    nose.cubicTo(centreX + width * 0.2, top, left + width, top + width * 0.6, left + width,
                 noseBottom);
    nose.closeSubpath();
    painter.setBrush(acrossCylinder(left, left + width, red));
    painter.drawPath(nose);
}

// A four-pointed star: four slim points around a small core, in a soft glow.
void drawSparkle(QPainter& painter, QPointF centre, double radius) {
    QRadialGradient glow(centre, radius * 1.1);
    glow.setColorAt(0.0, QColor(255, 255, 255, 150));
    glow.setColorAt(0.3, QColor(200, 220, 255, 50));
    glow.setColorAt(1.0, QColor(200, 220, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, radius * 1.1, radius * 1.1);
    // Between two points the outline bows in towards the core.
    auto tip = [&](int i) {
        const double a = i * std::numbers::pi / 2.0 - std::numbers::pi / 2.0;
        return centre + QPointF(std::cos(a), std::sin(a)) * radius;
    };
    QPainterPath star;
    star.moveTo(tip(0));
    for (int i = 0; i < 4; ++i) {
        const double b = i * std::numbers::pi / 2.0 - std::numbers::pi / 4.0;
        const QPointF waist = centre + QPointF(std::cos(b), std::sin(b)) * radius * 0.14;
        star.quadTo(waist, tip(i + 1));
    }
    star.closeSubpath();
    painter.setBrush(QColor(255, 255, 255));
    painter.drawPath(star);
}

} // namespace

QImage rocketEnemy() {
    QImage image(295, 310, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Back row first, then the front row over it.
    for (double x : {88.0, 148.0, 208.0})
        drawTube(painter, x, 28, 250, 60);
    for (double x : {58.0, 118.0, 178.0, 238.0})
        drawTube(painter, x, 62, 286, 58);
    // Two straps hold the bundle together.
    const QColor strap(96, 98, 104);
    for (double y : {120.0, 220.0}) {
        painter.setBrush(acrossCylinder(29, 267, strap));
        painter.drawRoundedRect(QRectF(27, y, 242, 10), 4, 4);
    }
    painter.end();
    return image;
}

QImage rocketLauncher() {
    QImage image(733, 446, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor blue(36, 92, 200);

    // Six rockets standing in the rack.
    for (int i = 0; i < 6; ++i)
        drawRocket(painter, 141 + i * 90, 24, 300, 46);
    // The rack: a frame with two cross bars and posts between the rockets.
    QLinearGradient bar(QPointF(0, 0), QPointF(0, 18));
    bar.setSpread(QGradient::RepeatSpread);
    bar.setColorAt(0.0, kit::scaled(blue, 1.3));
    bar.setColorAt(1.0, kit::scaled(blue, 0.6));
    painter.setPen(QPen(kit::scaled(blue, 0.4), 2));
    painter.setBrush(bar);
    for (double y : {150.0, 236.0})
        painter.drawRect(QRectF(70, y, 593, 18));
    for (int i = 0; i <= 6; ++i)
        painter.drawRect(QRectF(88 + i * 90, 140, 16, 170));

    // The carriage and its wheels.
    QPainterPath body;
    body.moveTo(30, 300);
    body.lineTo(703, 300);
    body.lineTo(718, 330);
    body.lineTo(703, 392);
    body.lineTo(30, 392);
    body.lineTo(15, 330);
    body.closeSubpath();
    QLinearGradient shade(QPointF(0, 300), QPointF(0, 392));
    shade.setColorAt(0.0, kit::scaled(blue, 1.4));
    shade.setColorAt(0.5, blue);
    shade.setColorAt(1.0, kit::scaled(blue, 0.5));
    painter.setPen(QPen(kit::scaled(blue, 0.4), 2));
    painter.setBrush(shade);
    painter.drawPath(body);
    painter.setPen(QPen(kit::scaled(blue, 1.6), 3));
    painter.drawLine(QPointF(40, 312), QPointF(693, 312));
    for (int i = 0; i < 6; ++i) {
        const QPointF hub(96 + i * 108, 400);
        QRadialGradient tyre(hub - QPointF(8, 8), 44);
        tyre.setColorAt(0.0, QColor(90, 90, 96));
        tyre.setColorAt(1.0, QColor(24, 24, 28));
        painter.setPen(Qt::NoPen);
        painter.setBrush(tyre);
        painter.drawEllipse(hub, 40, 40);
        painter.setBrush(acrossCylinder(hub.x() - 18, hub.x() + 18, kit::scaled(blue, 1.1)));
        painter.drawEllipse(hub, 18, 18);
    }
    painter.end();
    return image;
}

QImage rocketBackground() {
    QImage image(1509, 1147, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawSparkle(painter, QPointF(290, 260), 70);
    drawSparkle(painter, QPointF(1130, 190), 95);
    drawSparkle(painter, QPointF(800, 640), 55);
    painter.fillRect(QRect(0, 1141, 1509, 6), Qt::white);
    painter.end();
    return image;
}

} // namespace drawings
