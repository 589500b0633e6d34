#include "ui/exact_text.h"

#include <algorithm>

namespace ui {
namespace {

// The characters that the editor's document turns into a paragraph break (a CR followed by an
// LF makes one break of both). U+FDD0 and U+FDD1 are the document's frame marks.
bool isBreak(QChar c) {
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator ||
           c == QChar(0xFDD0) || c == QChar(0xFDD1);
}

// How the document splits a text it is given: its length there, and the offsets (in the
// document) of the breaks that are a CR LF.
struct Split {
    int length = 0;
    std::vector<int> crlf;
};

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
}

int ExactText::index(int position) const {
    const auto before = std::lower_bound(m_crlf.begin(), m_crlf.end(), position);
    return position + int(before - m_crlf.begin());
}

int ExactText::position(int index) const {
    // The k-th CR LF starts at m_crlf[k] + k in the exact text; those that end before `index`
    // take one character more there than in the document.
    int low = 0;
    int high = int(m_crlf.size());
    while (low < high) {
        const int k = (low + high) / 2;
        if (m_crlf[k] + k + 1 < index)
            low = k + 1;
        else
            high = k;
    }
    return index - low;
}

QChar ExactText::documentChar(int position) const {
    const QChar c = m_text.at(index(position));
    return isBreak(c) ? QChar(QChar::ParagraphSeparator) : c;
}

QString ExactText::slice(int from, int to) const {
    const int start = index(from);
    return m_text.mid(start, index(to) - start);
}

void ExactText::replace(int position, int removed, const QString& inserted) {
    const int from = index(position);
    const int to = index(position + removed);
    const Split made = split(inserted);
    if (from == m_text.size() && removed == 0)
        m_text.append(inserted);
    else
        m_text.replace(from, to - from, inserted);

    const auto first = std::lower_bound(m_crlf.begin(), m_crlf.end(), position);
    const auto last = std::lower_bound(first, m_crlf.end(), position + removed);
    const int shift = made.length - removed;
    for (auto it = last; it != m_crlf.end(); ++it)
        *it += shift;
    const auto at = m_crlf.erase(first, last);
    std::vector<int> added(made.crlf);
    for (int& offset : added)
        offset += position;
    m_crlf.insert(at, added.begin(), added.end());
    m_documentLength += shift;
}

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
