#include "ui/line_view.h"

#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextOption>
#include <QtMath>
#include <algorithm>

namespace ui {
namespace {

// The line edit's margins between its contents rectangle and its line.
constexpr int HorizontalMargin = 2;
constexpr int VerticalMargin = 1;
// Characters laid out on each side of the caret at first; more while they do not fill the box.
constexpr int Reach = 32;

QPalette::ColorGroup colourGroup(const QLineEdit& edit) {
    if (!edit.isEnabled())
        return QPalette::Disabled;
    return edit.isActiveWindow() ? QPalette::Active : QPalette::Inactive;
}

} // namespace

bool LineView::wanted(const QLineEdit& edit) {
    return edit.displayText().size() > LongLine;
}

void LineView::layOut(const QLineEdit& edit, const QRect& line, const QRect& editCaret) {
    const QString shown = edit.displayText();
    const int size = int(shown.size());
    const int caret = std::clamp(edit.cursorPosition(), 0, size);
    const int width = std::max(1, line.width());
    // The line edit's caret moved by as much as the caret moves in view; a first long paint
    // keeps the caret where the line edit showed it.
    const int editCaretX = editCaret.x() + editCaret.width() / 2;
    int at = m_active ? m_caretAt + editCaretX - m_editCaretX : editCaretX - line.x();
    m_editCaretX = editCaretX;

    int from = 0;
    int to = size;
    qreal caretX = 0;
    qreal natural = 0;
    for (int reach = Reach;; reach *= 4) {
        from = std::max(0, caret - reach);
        to = std::min(size, caret + reach);
        // A window never cuts a character made of two units.
        if (from > 0 && shown.at(from).isLowSurrogate())
            --from;
        if (to < size && shown.at(to).isLowSurrogate())
            ++to;
        m_layout.setText(shown.mid(from, to - from));
        m_layout.beginLayout();
        QTextLine made = m_layout.createLine();
        m_layout.endLayout();
        caretX = made.cursorToX(caret - from);
        natural = made.naturalTextWidth();
        const bool leftFilled = from == 0 || caretX >= width;
        const bool rightFilled = to == size || natural - caretX >= width;
        if (leftFilled && rightFilled)
            break;
    }

    // The line edit's rule: the caret stays inside the line, the text's end does not leave an
    // empty right part, and its start does not stand right of the left edge; a text that fits
    // stands by the alignment.
    const int used = qRound(natural) + 1;
    const int caretInText = qRound(caretX);
    at = std::clamp(at, 0, width - 1);
    if (to == size)
        at = std::max(at, width - used + caretInText);
    if (from == 0)
        at = std::min(at, caretInText);
    if (from == 0 && to == size && used <= width) {
        const Qt::Alignment align =
            QStyle::visualAlignment(edit.layoutDirection(), edit.alignment());
        if (align & Qt::AlignRight)
            at = width - used + caretInText;
        else if (align & Qt::AlignHCenter)
            at = caretInText - (used - width) / 2;
        else
            at = caretInText;
    }
    m_from = from;
    m_caretIndex = caret - from;
    m_caretX = caretX;
    m_caretAt = at;
    m_shift = editCaretX - (line.x() + at);
    m_laidOut = true;
    m_active = true;
}

void LineView::paint(const QLineEdit& edit, QPainter& painter, const QStyleOptionFrame& panel,
                     const std::function<QRect()>& editCaret, bool caretShown) {
    edit.style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, &edit);
    const QRect contents = edit.style()
                               ->subElementRect(QStyle::SE_LineEditContents, &panel, &edit)
                               .marginsRemoved(edit.textMargins());
    painter.setClipRect(contents);
    if (!m_laidOut || m_layout.font() != edit.font()) {
        m_layout.setFont(edit.font());
        QTextOption option(Qt::AlignLeft);
        option.setWrapMode(QTextOption::NoWrap);
        option.setTextDirection(edit.layoutDirection());
        m_layout.setTextOption(option);
        m_layout.setCacheEnabled(true);
        m_laidOut = false;
    }
    // The line's place; its height is the laid-out line's.
    QRect line(contents.x() + HorizontalMargin, contents.y(),
               contents.width() - 2 * HorizontalMargin, edit.fontMetrics().height());
    if (!m_laidOut)
        layOut(edit, line, editCaret());
    line.setHeight(qCeil(m_layout.lineAt(0).height()));
    const Qt::Alignment vertical = edit.alignment() & Qt::AlignVertical_Mask;
    if (vertical & Qt::AlignBottom)
        line.moveTop(contents.bottom() + 1 - line.height() - VerticalMargin);
    else if (vertical & Qt::AlignTop)
        line.moveTop(contents.y() + VerticalMargin);
    else
        line.moveTop(contents.y() + (contents.height() - line.height() + 1) / 2);

    const QPalette::ColorGroup group = colourGroup(edit);
    const QPalette& palette = edit.palette();
    QList<QTextLayout::FormatRange> selections;
    if (edit.hasSelectedText()) {
        const int start = edit.selectionStart();
        const int end = edit.selectionEnd();
        const int windowEnd = m_from + int(m_layout.text().size());
        const int from = std::max(start, m_from);
        const int to = std::min(end, windowEnd);
        if (from < to) {
            QTextLayout::FormatRange range;
            range.start = from - m_from;
            range.length = to - from;
            range.format.setBackground(palette.brush(group, QPalette::Highlight));
            range.format.setForeground(palette.brush(group, QPalette::HighlightedText));
            selections.append(range);
        }
    }
    const QPointF origin(line.x() + m_caretAt - m_caretX, line.y());
    painter.setPen(palette.color(group, QPalette::Text));
    m_layout.draw(&painter, origin, selections);
    const int caretWidth = edit.style()->pixelMetric(QStyle::PM_TextCursorWidth, &panel, &edit);
    m_caret = QRect(line.x() + m_caretAt - 1, line.y() - 1, caretWidth + 2, line.height() + 2);
    if (caretShown)
        m_layout.drawCursor(&painter, origin, m_caretIndex, caretWidth);
}

} // namespace ui
