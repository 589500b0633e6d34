// The two calendar sheets: every month of the year on one page, weeks from Monday to Sunday with
// the weekend in red, a title with the year and a picture. 2011 is an upright sheet with a
// winter picture above the months, 2012 a landscape sheet with a summer picture at the left.
#include "drawings.h"
#include "picture_kit.h"

#include <QDate>
#include <QFile>
#include <QFontDatabase>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace drawings {
namespace {

using kit::Random;

// Indexed from 0, while drawMonth takes months from 1 and so looks up month - 1. The list must
// keep twelve entries in calendar order.
const QStringList monthNames = {
    QStringLiteral("Январь"),  QStringLiteral("Февраль"), QStringLiteral("Март"),
    QStringLiteral("Апрель"),  QStringLiteral("Май"),     QStringLiteral("Июнь"),
    QStringLiteral("Июль"),    QStringLiteral("Август"),  QStringLiteral("Сентябрь"),
    QStringLiteral("Октябрь"), QStringLiteral("Ноябрь"),  QStringLiteral("Декабрь")};
// The order has to match the columns of drawMonth: index 0 is Monday, and indexes 5 and 6 are the
// weekend columns drawn in red.
const QStringList weekdayHeads = {QStringLiteral("Пн"), QStringLiteral("Вт"), QStringLiteral("Ср"),
                                  QStringLiteral("Чт"), QStringLiteral("Пт"), QStringLiteral("Сб"),
                                  QStringLiteral("Вс")};

// A sans serif with Cyrillic letters: Liberation Sans from its file when it is installed (so the
// sheets do not depend on what fontconfig prefers), else DejaVu Sans.
QString sheetFamily() {
    // The lambda runs once, on the first call, and later calls return the stored name. Qt's font
    // database needs a running GUI application, so the first call must come after that has been
    // created.
    static const QString family = [] {
        // Regular and bold are both registered, since sheetFont asks for either weight and a
        // missing bold face would have to be imitated.
        const char* files[] = {"/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
                               "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf",
                               "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
                               "/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"};
        QString found;
        for (const char* file : files) {
            if (!QFile::exists(QString::fromLatin1(file)))
                continue;
            // A font that cannot be loaded gives the id -1, for which the family list is empty, so
            // the test below also covers that failure.
            const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(file));
            const QStringList families = QFontDatabase::applicationFontFamilies(id);
            // The first family found wins, but the loop goes on so that the remaining files, among
            // them the bold face, are still registered.
            if (found.isEmpty() && !families.isEmpty())
                found = families.first();
        }
        return found.isEmpty() ? QStringLiteral("DejaVu Sans") : found;
    }();
    return family;
}

// Sizes are in pixels, not points, so the text keeps its proportion to the boxes whatever the
// resolution of the paint device. The size is rounded to a whole pixel and must come out above
// zero, because Qt rejects a pixel size of 0.
QFont sheetFont(double pixels, bool bold) {
    QFont font(sheetFamily());
    font.setPixelSize(static_cast<int>(std::lround(pixels)));
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// Colours shared by the twelve months of a sheet. The sheets fill this by position, so reordering
// the fields silently swaps colours.
struct MonthStyle {
    QColor paper;
    QColor band;
    QColor bandText;
    // Used for Monday to Friday, both heads and dates, and mixed with the paper colour for the
    // line under the heads.
    QColor days;
    QColor weekend;
};

// One month: a coloured band with its name, the weekday heads and up to six weeks of dates.
void drawMonth(QPainter& painter, const QRectF& box, int year, int month, const MonthStyle& style) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(style.paper);
    painter.drawRoundedRect(box, box.width() * 0.03, box.width() * 0.03);

    // The band has round upper corners and a straight lower edge. It starts as a rounded box 1.5
    // bands high, from which everything below one band height is cut. With a month 247.5 high the
    // band is 39.6, the rounded box 59.4, and the cut runs from 39.6 to 79.2, which takes the
    // rounded lower corners away.
    const double bandHeight = box.height() * 0.16;
    QPainterPath band;
    band.addRoundedRect(QRectF(box.left(), box.top(), box.width(), bandHeight * 1.5),
                        box.width() * 0.03, box.width() * 0.03);
    QPainterPath lower;
    lower.addRect(QRectF(box.left(), box.top() + bandHeight, box.width(), bandHeight));
    painter.setBrush(style.band);
    painter.drawPath(band.subtracted(lower));
    painter.setFont(sheetFont(bandHeight * 0.62, true));
    painter.setPen(style.bandText);
    painter.drawText(QRectF(box.left(), box.top(), box.width(), bandHeight), Qt::AlignCenter,
                     monthNames.at(month - 1));

    // The space is split from the top: band, a 1% gap, heads, six equal rows, and 2% left free at
    // the bottom. For a month of 341.3 by 247.5 this gives cells about 45.8 wide and 28.5 high.
    // The rows are always divided by six, so dates have the same size in short and long months.
    const double inset = box.width() * 0.03;
    const double cellWidth = (box.width() - 2 * inset) / 7.0;
    const double headTop = box.top() + bandHeight + box.height() * 0.01;
    const double headHeight = box.height() * 0.12;
    const double rowHeight = (box.bottom() - headTop - headHeight - box.height() * 0.02) / 6.0;
    // The smaller of the two limits keeps the text inside its cell both in flat and in narrow
    // months.
    painter.setFont(sheetFont(std::min(headHeight * 0.55, cellWidth * 0.44), true));
    for (int d = 0; d < 7; ++d) {
        painter.setPen(d >= 5 ? style.weekend : style.days);
        painter.drawText(QRectF(box.left() + inset + d * cellWidth, headTop, cellWidth, headHeight),
                         Qt::AlignCenter, weekdayHeads.at(d));
    }
    // The line never gets thinner than one pixel, however small the month is.
    painter.setPen(
        QPen(kit::mix(style.paper, style.days, 0.35), std::max(1.0, box.width() * 0.003)));
    painter.drawLine(QPointF(box.left() + inset, headTop + headHeight),
                     QPointF(box.right() - inset, headTop + headHeight));

    const QDate first(year, month, 1);
    // Which limit applies depends on the sheet: the flat months of 2011 are bound by row height
    // (about 16.5, rounded to 17 pixels), the tall months of 2012 by cell width (about 26 pixels).
    painter.setFont(sheetFont(std::min(rowHeight * 0.58, cellWidth * 0.52), false));
    // January 2011 starts on a Saturday, day 6, so the 1st goes to column 5. The 3rd opens row 1
    // and the 31st lands in row 5, the sixth and last row that there is room for.
    int column = first.dayOfWeek() - 1; // Monday is 1
    int row = 0;
    for (int day = 1; day <= first.daysInMonth(); ++day) {
        painter.setPen(column >= 5 ? style.weekend : style.days);
        const QRectF cell(box.left() + inset + column * cellWidth,
                          headTop + headHeight + row * rowHeight, cellWidth, rowHeight);
        painter.drawText(cell, Qt::AlignCenter, QString::number(day));
        // After Sunday the next date starts a new row at Monday.
        if (++column == 7) {
            column = 0;
            ++row;
        }
    }
}

// Lays the months out row by row. The gap lies only between months, so the outer ones touch the
// edges of the area. The product of columns and rows must be at least 12, or the last months fall
// below the area.
void drawMonths(QPainter& painter, const QRectF& area, int columns, int rows, double gap, int year,
                const MonthStyle& style) {
    const double width = (area.width() - gap * (columns - 1)) / columns;
    const double height = (area.height() - gap * (rows - 1)) / rows;
    for (int m = 0; m < 12; ++m) {
        // With three columns, m = 7 (August) gives column 1 and row 2.
        const int c = m % columns;
        const int r = m / columns;
        drawMonth(
            painter,
            QRectF(area.left() + c * (width + gap), area.top() + r * (height + gap), width, height),
            year, m + 1, style);
    }
}

void drawTitle(QPainter& painter, const QRectF& box, int year, const QColor& colour) {
    const QString word = QStringLiteral("Календарь");
    const QString number = QString::number(year);
    // The word gets the top 30% of the box and the year the rest. A box 230 high gives 69 for the
    // word and 161 for the year, with fonts of 55 and 137 pixels.
    const double wordHeight = box.height() * 0.3;
    const QRectF wordBox(box.left(), box.top(), box.width(), wordHeight);
    const QRectF numberBox(box.left(), box.top() + wordHeight, box.width(),
                           box.height() - wordHeight);
    const QFont wordFont = sheetFont(wordHeight * 0.8, true);
    const QFont numberFont = sheetFont((box.height() - wordHeight) * 0.85, true);
    // Both shadows are drawn before either coloured text, so the shadow of one line can never
    // darken the letters of the other.
    const QPointF shadow(box.height() * 0.015, box.height() * 0.015);
    painter.setPen(QColor(0, 0, 0, 110));
    painter.setFont(wordFont);
    painter.drawText(wordBox.translated(shadow), Qt::AlignCenter, word);
    painter.setFont(numberFont);
    painter.drawText(numberBox.translated(shadow), Qt::AlignCenter, number);
    painter.setPen(colour);
    painter.setFont(wordFont);
    painter.drawText(wordBox, Qt::AlignCenter, word);
    painter.setFont(numberFont);
    painter.drawText(numberBox, Qt::AlignCenter, number);
}

// A snow-covered fir: three tiers of branches on a short trunk, snow along the upper edges.
void drawFir(QPainter& painter, QPointF base, double height) {
    // The base is the point on the ground in the middle of the trunk, and all other measures
    // follow from the height, so one shape serves for near and distant firs.
    const double width = height * 0.55;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(88, 58, 36));
    painter.drawRect(
        QRectF(base.x() - width * 0.07, base.y() - height * 0.12, width * 0.14, height * 0.12));
    // Tiers go from bottom to top, each one covering the tip of the tier below. The lower edges
    // lie at 0.1, 0.35 and 0.6 of the height and each tier is 0.42 high, so they overlap by 0.17.
    // The topmost tip ends at 1.02, slightly above the nominal height.
    for (int tier = 0; tier < 3; ++tier) {
        const double bottom = base.y() - height * (0.1 + tier * 0.25);
        const double top = bottom - height * 0.42;
        const double half = width * (0.5 - tier * 0.12);
        QPainterPath branches;
        branches.moveTo(base.x(), top);
        branches.lineTo(base.x() + half, bottom);
        // The control point above the edge bends the hem upwards in the middle, by half of its
        // offset, 0.03 of the height.
        branches.quadTo(base.x(), bottom - height * 0.06, base.x() - half, bottom);
        branches.closeSubpath();
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(28, 86, 58));
        painter.drawPath(branches);
        QPainterPath snow;
        // The same factor 0.55 is used across and down because the sides of the tier are straight
        // lines from the tip. This puts the ends of the snow exactly on the branch edges; changing
        // only one factor would move them off.
        snow.moveTo(base.x() - half * 0.55, top + (bottom - top) * 0.55);
        snow.lineTo(base.x(), top);
        snow.lineTo(base.x() + half * 0.55, top + (bottom - top) * 0.55);
        snow.quadTo(base.x(), top + (bottom - top) * 0.4, base.x() - half * 0.55,
                    top + (bottom - top) * 0.55);
        painter.setBrush(QColor(246, 250, 255));
        painter.drawPath(snow);
    }
}

// The 2011 picture: a winter evening, snowy hills with firs under a rising moon and falling snow.
void drawWinter(QPainter& painter, const QRectF& box) {
    // The clip cuts off whatever reaches over the picture, such as the halo and flakes at the
    // edge. The restore at the end removes it again, without which the title and months drawn
    // later would be clipped too.
    painter.save();
    painter.setClipRect(box);
    QLinearGradient sky(box.topLeft(), box.bottomLeft());
    sky.setColorAt(0.0, QColor(22, 36, 92));
    sky.setColorAt(0.65, QColor(88, 110, 176));
    sky.setColorAt(1.0, QColor(226, 180, 196));
    painter.fillRect(box, sky);

    // Stars and falling snow draw from this one generator in turn, so a change to the star loop
    // also changes the snowfall.
    Random random(8101);
    painter.setPen(Qt::NoPen);
    // Star centres stay in the upper 55% of the picture, above the ridge of the far hill.
    for (int i = 0; i < 120; ++i) {
        painter.setBrush(QColor(255, 255, 255, static_cast<int>(random.range(90, 230))));
        const double r = random.range(0.8, 2.2);
        painter.drawEllipse(QPointF(box.left() + random.range(0, box.width()),
                                    box.top() + random.range(0, box.height() * 0.55)),
                            r, r);
    }
    const QPointF moon(box.left() + box.width() * 0.8, box.top() + box.height() * 0.25);
    const double moonRadius = box.height() * 0.1;
    // The gradient ends with zero opacity at the same radius as the circle, so the glow fades out
    // without a visible rim. It is drawn before the moon, which then covers its centre.
    QRadialGradient halo(moon, moonRadius * 3);
    halo.setColorAt(0.0, QColor(255, 250, 220, 120));
    halo.setColorAt(1.0, QColor(255, 250, 220, 0));
    painter.setBrush(halo);
    painter.drawEllipse(moon, moonRadius * 3, moonRadius * 3);
    painter.setBrush(QColor(255, 248, 214));
    painter.drawEllipse(moon, moonRadius, moonRadius);

    const double h = box.height();
    const double w = box.width();
    // From here the scene is painted from back to front: far hill, small firs, near hill, large
    // firs, snowfall. Each hill is a ridge line closed through the bottom corners, so it hides
    // whatever lies behind it.
    QPainterPath farHill;
    farHill.moveTo(box.left(), box.top() + h * 0.7);
    farHill.cubicTo(box.left() + w * 0.25, box.top() + h * 0.52, box.left() + w * 0.5,
                    box.top() + h * 0.78, box.left() + w * 0.75, box.top() + h * 0.6);
    farHill.quadTo(box.left() + w * 0.9, box.top() + h * 0.53, box.right(), box.top() + h * 0.62);
    farHill.lineTo(box.bottomRight());
    farHill.lineTo(box.bottomLeft());
    farHill.closeSubpath();
    painter.setBrush(QColor(196, 210, 236));
    painter.drawPath(farHill);
    // The firs stand from 5% to 89% of the width, and i % 3 shifts their feet between 70%, 72% and
    // 74% of the height to break up the row.
    for (int i = 0; i < 9; ++i)
        drawFir(
            painter,
            QPointF(box.left() + w * (0.05 + i * 0.105), box.top() + h * (0.7 + (i % 3) * 0.02)),
            h * 0.16);

    QPainterPath nearHill;
    nearHill.moveTo(box.left(), box.top() + h * 0.86);
    nearHill.cubicTo(box.left() + w * 0.3, box.top() + h * 0.72, box.left() + w * 0.6,
                     box.top() + h * 0.95, box.right(), box.top() + h * 0.8);
    nearHill.lineTo(box.bottomRight());
    nearHill.lineTo(box.bottomLeft());
    nearHill.closeSubpath();
    // Only the vertical distance matters for this gradient, hence the x of 0 at both ends.
    QLinearGradient snow(QPointF(0, box.top() + h * 0.75), QPointF(0, box.bottom()));
    snow.setColorAt(0.0, QColor(250, 252, 255));
    snow.setColorAt(1.0, QColor(206, 220, 244));
    painter.setBrush(snow);
    painter.drawPath(nearHill);
    drawFir(painter, QPointF(box.left() + w * 0.13, box.top() + h * 0.92), h * 0.42);
    drawFir(painter, QPointF(box.left() + w * 0.24, box.top() + h * 0.9), h * 0.3);
    drawFir(painter, QPointF(box.left() + w * 0.88, box.top() + h * 0.9), h * 0.36);

    // Drawn last so that flakes also fall in front of the moon and the firs.
    for (int i = 0; i < 260; ++i) {
        painter.setBrush(QColor(255, 255, 255, static_cast<int>(random.range(140, 255))));
        const double r = random.range(1.5, 4.0);
        painter.drawEllipse(
            QPointF(box.left() + random.range(0, w), box.top() + random.range(0, h)), r, r);
    }
    painter.restore();
}

void drawCloud(QPainter& painter, QPointF at, double size) {
    // The point is the centre of the largest of four overlapping ellipses. The cloud reaches 1.55
    // sizes to the right and 1.45 to the left, so it is three sizes wide in all.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 235));
    painter.drawEllipse(at, size, size * 0.6);
    painter.drawEllipse(at + QPointF(size * 0.8, size * 0.15), size * 0.75, size * 0.5);
    painter.drawEllipse(at + QPointF(-size * 0.8, size * 0.2), size * 0.65, size * 0.42);
    painter.drawEllipse(at + QPointF(size * 0.2, -size * 0.35), size * 0.6, size * 0.5);
}

// A leafy tree: a trunk under a crown of overlapping round clusters of leaves.
void drawTree(QPainter& painter, QPointF base, double height, std::uint64_t seed) {
    // Each tree has its own generator, so its crown depends on its seed and not on what was drawn
    // before it.
    Random random(seed);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(104, 70, 40));
    QPainterPath trunk;
    trunk.moveTo(base.x() - height * 0.06, base.y());
    trunk.lineTo(base.x() - height * 0.03, base.y() - height * 0.55);
    trunk.lineTo(base.x() + height * 0.03, base.y() - height * 0.55);
    trunk.lineTo(base.x() + height * 0.06, base.y());
    trunk.closeSubpath();
    painter.drawPath(trunk);
    // The crown centre lies at 0.65 of the height, above the trunk's end at 0.55, so the leaf
    // clusters painted afterwards cover the top of the trunk.
    const QPointF crown(base.x(), base.y() - height * 0.65);
    for (int i = 0; i < 16; ++i) {
        // The spread is larger sideways than upwards, which makes the crown broader than it is
        // tall.
        const QPointF at =
            crown + QPointF(random.normal() * height * 0.16, random.normal() * height * 0.1);
        const double r = height * random.range(0.12, 0.2);
        // The light centre is moved to the upper left, so every cluster looks lit from the same
        // side.
        QRadialGradient leaves(at - QPointF(r * 0.4, r * 0.4), r * 1.3);
        leaves.setColorAt(0.0, QColor(120, 190, 70));
        leaves.setColorAt(1.0, QColor(40, 110, 40));
        painter.setBrush(leaves);
        painter.drawEllipse(at, r, r);
    }
}

// The 2012 picture: a summer day, a sun over green hills, a river, a tree and a sailing boat.
void drawSummer(QPainter& painter, const QRectF& box) {
    // Confines clip, pen and brush to this picture, as the title and months use the same painter
    // afterwards.
    painter.save();
    painter.setClipRect(box);
    const double w = box.width();
    const double h = box.height();
    QLinearGradient sky(box.topLeft(), box.bottomLeft());
    sky.setColorAt(0.0, QColor(56, 132, 218));
    sky.setColorAt(0.6, QColor(168, 214, 246));
    sky.setColorAt(1.0, QColor(220, 240, 252));
    painter.fillRect(box, sky);

    // On a picture of 840 by 1600 the sun is at a height of 672 with a radius of 84. Its rays
    // reach 2.1 radii, up to about 496, and so stay below the title box, which ends at 440.
    const QPointF sun(box.left() + w * 0.72, box.top() + h * 0.42);
    const double sunRadius = w * 0.1;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 226, 90, 150));
    // Sixteen steps of pi / 8 make a full turn. Each ray is a triangle 0.18 radians wide at its
    // foot, which starts at 1.2 radii and so leaves a ring of sky around the disc.
    for (int i = 0; i < 16; ++i) {
        const double a = i * std::numbers::pi / 8.0;
        const double b = a + 0.09;
        QPainterPath ray;
        ray.moveTo(sun + QPointF(std::cos(a - 0.09), std::sin(a - 0.09)) * sunRadius * 1.2);
        ray.lineTo(sun + QPointF(std::cos(a), std::sin(a)) * sunRadius * 2.1);
        ray.lineTo(sun + QPointF(std::cos(b), std::sin(b)) * sunRadius * 1.2);
        ray.closeSubpath();
        painter.drawPath(ray);
    }
    QRadialGradient disc(sun, sunRadius);
    disc.setColorAt(0.0, QColor(255, 250, 200));
    disc.setColorAt(1.0, QColor(255, 206, 40));
    painter.setBrush(disc);
    painter.drawEllipse(sun, sunRadius, sunRadius);
    drawCloud(painter, QPointF(box.left() + w * 0.25, box.top() + h * 0.45), w * 0.09);
    drawCloud(painter, QPointF(box.left() + w * 0.55, box.top() + h * 0.57), w * 0.06);

    // Hills, meadow, river, boat, trees and flowers follow from back to front; each covers part of
    // what came before, so their order matters.
    QPainterPath farHills;
    farHills.moveTo(box.left(), box.top() + h * 0.7);
    farHills.cubicTo(box.left() + w * 0.3, box.top() + h * 0.6, box.left() + w * 0.5,
                     box.top() + h * 0.72, box.left() + w * 0.7, box.top() + h * 0.64);
    farHills.quadTo(box.left() + w * 0.85, box.top() + h * 0.6, box.right(), box.top() + h * 0.66);
    farHills.lineTo(box.bottomRight());
    farHills.lineTo(box.bottomLeft());
    farHills.closeSubpath();
    painter.setBrush(QColor(112, 170, 96));
    painter.drawPath(farHills);

    QPainterPath meadow;
    meadow.moveTo(box.left(), box.top() + h * 0.78);
    meadow.cubicTo(box.left() + w * 0.4, box.top() + h * 0.7, box.left() + w * 0.7,
                   box.top() + h * 0.8, box.right(), box.top() + h * 0.74);
    meadow.lineTo(box.bottomRight());
    meadow.lineTo(box.bottomLeft());
    meadow.closeSubpath();
    QLinearGradient grass(QPointF(0, box.top() + h * 0.72), QPointF(0, box.bottom()));
    grass.setColorAt(0.0, QColor(110, 186, 70));
    grass.setColorAt(1.0, QColor(50, 126, 44));
    painter.setBrush(grass);
    painter.drawPath(meadow);

    // The outline goes down the left bank, along the bottom edge and back up the right bank. The
    // width grows from 4% of the picture at the far end to 35% at the bottom, which gives the
    // impression of distance.
    QPainterPath river;
    river.moveTo(box.left() + w * 0.48, box.top() + h * 0.76);
    river.cubicTo(box.left() + w * 0.6, box.top() + h * 0.82, box.left() + w * 0.3,
                  box.top() + h * 0.9, box.left() + w * 0.5, box.bottom());
    river.lineTo(box.left() + w * 0.85, box.bottom());
    river.cubicTo(box.left() + w * 0.6, box.top() + h * 0.9, box.left() + w * 0.75,
                  box.top() + h * 0.82, box.left() + w * 0.52, box.top() + h * 0.76);
    river.closeSubpath();
    QLinearGradient water(QPointF(0, box.top() + h * 0.76), QPointF(0, box.bottom()));
    water.setColorAt(0.0, QColor(150, 200, 240));
    water.setColorAt(1.0, QColor(60, 130, 210));
    painter.setBrush(water);
    painter.drawPath(river);

    // A small sailing boat on the river.
    const QPointF boat(box.left() + w * 0.64, box.top() + h * 0.93);
    // Half the length of the hull, and the unit for the whole boat. The boat point is the middle
    // of the hull's upper edge, so negative y values are above the deck.
    const double s = w * 0.08;
    QPainterPath hull;
    hull.moveTo(boat + QPointF(-s, 0));
    hull.lineTo(boat + QPointF(s, 0));
    hull.lineTo(boat + QPointF(s * 0.7, s * 0.3));
    hull.lineTo(boat + QPointF(-s * 0.7, s * 0.3));
    hull.closeSubpath();
    painter.setBrush(QColor(170, 60, 40));
    painter.drawPath(hull);
    QPainterPath sail;
    sail.moveTo(boat + QPointF(0, -s * 1.6));
    sail.lineTo(boat + QPointF(s * 0.8, -s * 0.1));
    sail.lineTo(boat + QPointF(0, -s * 0.1));
    sail.closeSubpath();
    painter.setBrush(QColor(250, 250, 245));
    painter.drawPath(sail);
    // The mast needs a pen, while the shapes before it are filled without one. drawTree switches
    // the pen off again before it fills the trunk. The mast comes after the sail so that it covers
    // the sail's upright edge.
    painter.setPen(QPen(QColor(90, 60, 40), s * 0.06));
    painter.drawLine(boat + QPointF(0, -s * 1.7), boat);

    // The second tree is smaller and stands higher in the picture, so it seems farther away.
    // Different seeds give the two different crowns.
    drawTree(painter, QPointF(box.left() + w * 0.18, box.top() + h * 0.86), h * 0.26, 8201);
    drawTree(painter, QPointF(box.left() + w * 0.9, box.top() + h * 0.8), h * 0.14, 8202);

    Random random(8203);
    const QColor flowers[] = {QColor(250, 240, 90), QColor(255, 255, 255), QColor(240, 90, 90),
                              QColor(200, 120, 230)};
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 220; ++i) {
        // Flowers are scattered over the left 45% of the width and the lowest 14% of the height,
        // in front of the first tree's foot.
        const QPointF at(box.left() + random.range(0, w * 0.45),
                         box.top() + h * random.range(0.86, 1.0));
        // The argument must equal the number of colours in the array; a colour added there is not
        // picked until it is raised.
        painter.setBrush(flowers[random.below(4)]);
        const double r = random.range(2.0, 4.5);
        painter.drawEllipse(at, r, r);
    }
    painter.restore();
}

QImage winterSheet() {
    // A new QImage has undefined pixels, so the paper fill below has to cover the whole sheet
    // before anything else is drawn.
    QImage image(1136, 1600, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient paper(QPointF(0, 0), QPointF(0, 1600));
    paper.setColorAt(0.0, QColor(214, 228, 248));
    paper.setColorAt(1.0, QColor(240, 246, 255));
    painter.fillRect(image.rect(), paper);
    const QRectF picture(0, 0, 1136, 480);
    drawWinter(painter, picture);
    // The title lies over the sky of the picture, so it must be drawn after drawWinter.
    drawTitle(painter, QRectF(0, 20, 1136, 230), 2011, QColor(255, 255, 255));
    const MonthStyle style{QColor(255, 255, 255, 235), QColor(44, 84, 160), QColor(255, 255, 255),
                           QColor(40, 48, 64), QColor(200, 30, 40)};
    // Margins of 34 remain at the left, right and bottom, and 30 below the picture. The area of
    // 1068 by 1056 with gaps of 22 makes months of about 341.3 by 247.5.
    drawMonths(painter, QRectF(34, 510, 1136 - 68, 1600 - 510 - 34), 3, 4, 22, 2011, style);
    painter.end();
    return image;
}

QImage summerSheet() {
    QImage image(2560, 1600, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // The shade changes from left to right here, along the long side of the sheet.
    QLinearGradient paper(QPointF(0, 0), QPointF(2560, 0));
    paper.setColorAt(0.0, QColor(255, 246, 222));
    paper.setColorAt(1.0, QColor(250, 236, 200));
    painter.fillRect(image.rect(), paper);
    const QRectF picture(0, 0, 840, 1600);
    drawSummer(painter, picture);
    drawTitle(painter, QRectF(0, 60, 840, 380), 2012, QColor(255, 255, 255));
    const MonthStyle style{QColor(255, 255, 255, 240), QColor(226, 112, 32), QColor(255, 255, 255),
                           QColor(48, 44, 40), QColor(200, 30, 40)};
    // The months fill the space right of the picture with margins of 50. An area of 1620 by 1500
    // with gaps of 36 gives months of 378 by 476, taller than wide, unlike those of 2011.
    drawMonths(painter, QRectF(890, 50, 2560 - 890 - 50, 1600 - 100), 4, 3, 36, 2012, style);
    painter.end();
    return image;
}

} // namespace

// Draws the sheet anew on each call. Any year other than the two gives a null image, which a
// caller can detect with isNull().
QImage calendarSheet(int year) {
    if (year == 2011)
        return winterSheet();
    if (year == 2012)
        return summerSheet();
    return {};
}

} // namespace drawings
