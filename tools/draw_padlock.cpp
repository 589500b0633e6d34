// The lock and wake buttons of the main screen: a black closed padlock on light yellow, and the
// same padlock crossed out from the top left corner to the bottom right one.
#include "drawings.h"

#include <QPainter>
#include <QPainterPath>

namespace drawings {
namespace {

const QSize padlockSize(148, 140);
const QColor lightYellow(255, 255, 128);

QImage padlock() {
    QImage image(padlockSize, QImage::Format_RGB32);
    image.fill(lightYellow);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    // The shackle: a thick arch whose two legs go down into the body.
    QPainterPath shackle;
    shackle.moveTo(48, 70);
    shackle.lineTo(48, 46);
    shackle.arcTo(QRectF(48, 16, 52, 60), 180, -180);
    shackle.lineTo(100, 70);
    QPen pen(Qt::black, 13);
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(shackle);

    // The body with its keyhole.
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawRoundedRect(QRectF(30, 64, 88, 66), 9, 9);
    painter.setBrush(lightYellow);
    painter.drawEllipse(QPointF(74, 89), 8, 8);
    QPainterPath slot;
    slot.moveTo(70, 92);
    slot.lineTo(78, 92);
    slot.lineTo(80, 112);
    slot.lineTo(68, 112);
    slot.closeSubpath();
    painter.drawPath(slot);
    painter.end();
    return image;
}

} // namespace

QImage lockButton() {
    return padlock();
}

QImage wakeButton() {
    QImage image = padlock();
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(Qt::black, 9);
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    painter.drawLine(QPointF(0, 0), QPointF(padlockSize.width(), padlockSize.height()));
    painter.end();
    return image;
}

} // namespace drawings
