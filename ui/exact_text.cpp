#include "ui/exact_text.h"

#include <algorithm>
#include <iterator>

namespace ui {

// The characters that the editor's document turns into a paragraph break (a CR followed by an
// LF makes one break of both). U+FDD0 and U+FDD1 are the document's frame marks.
bool ExactText::isBreak(QChar c) {
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator ||
           c == QChar(0xFDD0) || c == QChar(0xFDD1);
}

namespace {

// How the document splits a text it is given: its length there, and the offsets (in the
// document) of the breaks that are a CR LF.
struct Split {
    int length = 0;
    std::vector<int> crlf;
};

// For "a\r\nb" the length is 3 and crlf is {1}; a lone CR or LF counts as one position and is not
// recorded.
Split split(const QString& text) {
    Split result;
    const int size = int(text.size());
    for (int i = 0; i < size; ++i) {
        if (text[i] == QLatin1Char('\r') && i + 1 < size && text[i + 1] == QLatin1Char('\n')) {
            result.crlf.push_back(result.length);
            ++i;
        }
        ++result.length;
    }
    return result;
}

} // namespace

void ExactText::reset(const QString& text) {
    Split made = split(text);
    m_text = text;
    m_documentLength = made.length;
    m_crlf = std::move(made.crlf);
    m_display.clear();
}

namespace {
// Counts strictly smaller entries, so a position standing right before a break does not include
// that break.
int countBelow(const std::vector<int>& positions, int position) {
    return int(std::lower_bound(positions.begin(), positions.end(), position) - positions.begin());
}

// Moves every position from `from` on by `shift`.
void shiftFrom(std::vector<int>& positions, int from, int shift) {
    for (auto it = std::lower_bound(positions.begin(), positions.end(), from);
         it != positions.end(); ++it)
        *it += shift;
}
} // namespace

// With "a\r\nb" and m_crlf {1}, position 1 gives 1 and position 2 gives 3. A display break added
// at 2 makes position 3 give 3 as well.
int ExactText::index(int position) const {
    return position + countBelow(m_crlf, position) - countBelow(m_display, position);
}

// Binary search for the first position whose index reaches the given one, which works because
// index never decreases as the position grows. Positions on both sides of a display break share an
// index, and the one before the break is returned. An offset between CR and LF gives the position
// after the pair.
int ExactText::position(int index) const {
    int low = 0;
    int high = m_documentLength;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (this->index(middle) < index)
            low = middle + 1;
        else
            high = middle;
    }
    return low;
}

bool ExactText::isDisplayBreak(int position) const {
    return std::binary_search(m_display.begin(), m_display.end(), position);
}

QChar ExactText::documentChar(int position) const {
    // Tested first, since a display break has no character of its own in m_text to look up.
    if (isDisplayBreak(position))
        return QChar(QChar::ParagraphSeparator);
    const QChar c = m_text.at(index(position));
    return isBreak(c) ? QChar(QChar::ParagraphSeparator) : c;
}

QString ExactText::slice(int from, int to) const {
    const int start = index(from);
    return m_text.mid(start, index(to) - start);
}

bool ExactText::replace(int position, int removed, const QString& inserted) {
    // Both offsets are taken before the text and the lists change, as index depends on them.
    // Replacing one position at 1 in "a\r\nb" by "xy" gives offsets 1 and 3, the text "axyb" and a
    // shift of 1, so the length goes from 3 to 4.
    const int from = index(position);
    const int to = index(position + removed);
    const Split made = split(inserted);
    if (from == m_text.size() && removed == 0)
        m_text.append(inserted);
    else if (to > from || !inserted.isEmpty())
        m_text.replace(from, to - from, inserted);

    const int shift = made.length - removed;
    const auto erase = [&](std::vector<int>& positions) {
        const auto first = std::lower_bound(positions.begin(), positions.end(), position);
        const auto last = std::lower_bound(first, positions.end(), position + removed);
        return positions.erase(first, last);
    };
    erase(m_display);
    // The entries inside the removed range are already erased, so those still at or after
    // `position` lie behind it and all move by the shift.
    shiftFrom(m_display, position, shift);
    const auto at = erase(m_crlf);
    const int kept = int(at - m_crlf.begin());
    shiftFrom(m_crlf, position, shift);
    std::vector<int> added(made.crlf);
    for (int& offset : added)
        offset += position;
    // The new breaks go in where the old ones were erased, which keeps the list sorted for the
    // binary searches.
    m_crlf.insert(m_crlf.begin() + kept, added.begin(), added.end());
    m_documentLength += shift;
    // False when only display breaks were removed or nothing was done: the text itself is then
    // unchanged.
    return to > from || !inserted.isEmpty();
}

void ExactText::addDisplayBreak(int position) {
    // Shifting first frees the position, so an entry already there ends up behind the new break.
    // m_text is not touched.
    shiftFrom(m_crlf, position, 1);
    shiftFrom(m_display, position, 1);
    m_display.insert(std::lower_bound(m_display.begin(), m_display.end(), position), position);
    ++m_documentLength;
}

void ExactText::addDisplayBreaks(const std::vector<int>& positions) {
    // A position before the breaks moves by the number of breaks that stand at it or before it
    // once every earlier one is in: the j-th break lies at positions[j] - j before all of them.
    const auto shift = [&](std::vector<int>& list) {
        std::size_t before = 0;
        for (int& at : list) {
            while (before < positions.size() && positions[before] - int(before) <= at)
                ++before;
            at += int(before);
        }
    };
    shift(m_crlf);
    shift(m_display);
    std::vector<int> merged;
    merged.reserve(m_display.size() + positions.size());
    std::merge(m_display.begin(), m_display.end(), positions.begin(), positions.end(),
               std::back_inserter(merged));
    m_display = std::move(merged);
    m_documentLength += int(positions.size());
}

// Each paragraph break becomes CR LF, so a typed text of 3 positions with one break gives 4
// characters.
QString ExactText::fromTyped(const QString& documentText) {
    QString text;
    text.reserve(documentText.size());
    for (const QChar c : documentText) {
        if (c == QChar::ParagraphSeparator)
            text += QLatin1String("\r\n");
        else
            text += c;
    }
    return text;
}

} // namespace ui
