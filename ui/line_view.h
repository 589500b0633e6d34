#pragma once
#include <QRect>
#include <QTextLayout>
#include <functional>

class QLineEdit;
class QPainter;
class QStyleOptionFrame;

namespace ui {

// What a single-line box shows of a long text. Qt's line edit measures and draws its whole line
// on every paint, the caret's blink included, so that a megabyte in one line keeps a core busy.
// A long line is drawn from here instead: only a window of the text around the caret is laid
// out, once for each change of the text, the caret, the selection or the box, and a paint draws
// that window again. The line edit keeps everything else (the text, keys, the caret, the
// selection, hit-testing); its view follows the caret by its own rule (the caret stays in
// view and the line's end stays at the right edge), and a point in the box maps onto the line
// edit's own coordinates, which no longer paints.
class LineView {
public:
    // Lines longer than this (in UTF-16 units) are drawn from here.
    static constexpr int LongLine = 1000;
    static bool wanted(const QLineEdit& edit);

    // The text, the caret, the selection, the font or the box changed: lay out again.
    void invalidate() { m_laidOut = false; }
    // The line edit painted itself again (the line is short): its view is its own.
    void leave() { m_active = false; }
    bool active() const { return m_active; }

    // Paints the box: its panel, the shown part of the line with the selection, and the caret
    // when `caretShown`.
    // `editCaret` gives the caret's rectangle as the line edit places it (asked only when the
    // view is laid out again: the line edit measures its whole line for it).
    void paint(const QLineEdit& edit, QPainter& painter, const QStyleOptionFrame& panel,
               const std::function<QRect()>& editCaret, bool caretShown);
    // Where the caret shows, in the box (valid once painted).
    QRect caretRect() const { return m_caret; }
    // The line edit's own x for an x in the box.
    int editX(int x) const { return x + m_shift; }

private:
    void layOut(const QLineEdit& edit, const QRect& line, const QRect& editCaret);

    QTextLayout m_layout;
    bool m_laidOut = false;
    bool m_active = false;
    int m_from = 0;       // where the laid-out window starts in the text
    int m_caretIndex = 0; // the caret's place in the window
    int m_caretAt = 0;    // the caret's distance from the line's left edge, in pixels
    qreal m_caretX = 0;   // the caret's x in the window's layout
    int m_editCaretX = 0; // the caret's x as the line edit places it
    int m_shift = 0;
    QRect m_caret;
};

} // namespace ui
