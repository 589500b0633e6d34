#include "ui/caption.h"

#include "ui/palette.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>
#include <cmath>

namespace ui {
namespace {

// The widths a face is narrowed to, in per cent, until the caption fits.
constexpr int Stretches[] = {100, 96, 92, 88, 84, 80, 76, 72, 68, 64, 60};

// How far a span [first, last] must move to lie inside [low, high], as far as the room allows.
int moveInside(int first, int last, int low, int high) {
    if (last > high)
        return -std::min(last - high, std::max(0, first - low));
    if (first < low)
        return std::min(low - first, std::max(0, high - last));
    return 0;
}

} // namespace

CaptionLayout::CaptionLayout(const QFont& font, const QRect& area, int flags, const QString& text)
    : m_face(font), m_area(area), m_flags(flags) {
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const bool single = flags & Qt::TextSingleLine;
    shown.replace(QLatin1Char('\n'), single ? QChar(QLatin1Char(' ')) : QChar::LineSeparator);
    const bool wrap =
        !single && (flags & Qt::TextWordWrap) && area.height() >= 2 * QFontMetrics(font).height();
    for (const int stretch : Stretches) {
        m_face = font;
        if (stretch != 100)
            m_face.setStretch(stretch);
        // A line that is too high for the area stays too high however narrow the face.
        if (layOut(shown, wrap) || (!wrap && m_widthFits))
            return;
    }
}

// Lays the caption out in the current face; true when it fits the area.
bool CaptionLayout::layOut(const QString& text, bool wrap) {
    m_lines.clear();
    QTextLayout layout(text, m_face);
    QTextOption option;
    option.setWrapMode(wrap ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    const QFontMetricsF metrics(m_face);
    struct Placed {
        QString text;
        double width;
        double top;
        double ascent;
    };
    std::vector<Placed> placed;
    double height = 0;
    bool fits = true;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(wrap ? m_area.width() : 1e6);
        QString part = text.mid(line.textStart(), line.textLength());
        while (!part.isEmpty() && (part.back().isSpace() || part.back() == QChar::LineSeparator))
            part.chop(1);
        placed.push_back({part, line.naturalTextWidth(), height, line.ascent()});
        fits = fits && line.naturalTextWidth() <= m_area.width() + 0.01;
        height += line.height();
    }
    layout.endLayout();
    m_widthFits = fits;

    double top = m_area.top();
    if (m_flags & Qt::AlignVCenter)
        top += (m_area.height() - height) / 2;
    else if (m_flags & Qt::AlignBottom)
        top += m_area.height() - height;
    QRectF ink;
    for (const Placed& line : placed) {
        double left = m_area.left();
        if (m_flags & Qt::AlignHCenter)
            left += (m_area.width() - line.width) / 2;
        else if (m_flags & Qt::AlignRight)
            left += m_area.width() - line.width;
        const QPointF baseline(left, top + line.top + line.ascent);
        m_lines.push_back({line.text, baseline});
        if (!line.text.trimmed().isEmpty())
            ink |= metrics.tightBoundingRect(line.text).translated(baseline);
    }
    if (ink.isEmpty()) {
        m_ink = QRect();
        return fits;
    }
    // The pixels that the smoothed ink touches.
    m_ink = QRect(QPoint(int(std::floor(ink.left())), int(std::floor(ink.top()))),
                  QPoint(int(std::ceil(ink.right())) - 1, int(std::ceil(ink.bottom())) - 1));
    const QPoint shift(moveInside(m_ink.left(), m_ink.right(), m_area.left(), m_area.right()),
                       moveInside(m_ink.top(), m_ink.bottom(), m_area.top(), m_area.bottom()));
    m_ink.translate(shift);
    for (Line& line : m_lines)
        line.baseline += shift;
    return fits && m_area.contains(m_ink);
}

void CaptionLayout::draw(QPainter& painter, const QPoint& offset) const {
    painter.save();
    painter.setFont(m_face);
    for (const Line& line : m_lines)
        painter.drawText(line.baseline + offset, line.text);
    painter.restore();
}

void drawCaption(QPainter& painter, const CaptionLayout& caption, const QColor& colour,
                 bool enabled) {
    painter.save();
    if (enabled) {
        painter.setPen(colour);
        caption.draw(painter);
    } else {
        painter.setPen(palette::White);
        caption.draw(painter, QPoint(1, 1));
        painter.setPen(palette::Gray);
        caption.draw(painter);
    }
    painter.restore();
}

} // namespace ui
