#pragma once
#include <QFont>
#include <QPointF>
#include <QRect>
#include <QString>
#include <vector>

class QPainter;

namespace ui {

// A caption laid out in its area as every control shows it. Lines break at blanks (and at line
// breaks) only where the flags ask for word wrap and the area holds two lines of the face;
// otherwise the caption stands on one line. Where a line is still wider than the area, or the
// lines higher than it, the face is narrowed rather than the text cut. The block stands where
// the alignment flags put it by the face's ascent and descent, and then moves as far as needed,
// and as the area allows, for its ink to lie inside the area.
class CaptionLayout {
public:
    CaptionLayout(const QFont& font, const QRect& area, int flags, const QString& text);

    // Where the caption's ink lies, in the area's coordinates (empty for no ink).
    QRect ink() const { return m_ink; }
    // The face the caption is drawn in: the given font, narrowed where it had to be.
    const QFont& face() const { return m_face; }
    // Draws the caption in the painter's pen, moved by an offset (the etch of a disabled look).
    void draw(QPainter& painter, const QPoint& offset = {}) const;

private:
    struct Line {
        QString text;
        QPointF baseline;
    };
    bool layOut(const QString& text, bool wrap);

    QFont m_face;
    QRect m_area;
    int m_flags;
    std::vector<Line> m_lines;
    QRect m_ink;
    bool m_widthFits = true;
};

// Draws a caption in a colour, or in the platform's disabled look (grey text over a white copy
// one pixel down and right) when it is not enabled.
void drawCaption(QPainter& painter, const CaptionLayout& caption, const QColor& colour,
                 bool enabled);

} // namespace ui
