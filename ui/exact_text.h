#pragma once
#include <QString>
#include <vector>

namespace ui {

// The exact text of a multi-line box beside the editor's document, which cannot hold it as it
// is: the document turns every line break (CR LF, a lone CR, a lone LF, U+2029) into one
// paragraph separator. ExactText keeps the text as written or typed and knows where each of the
// document's characters lies in it, so that an edit of the document changes only the characters
// it touched. Only CR LF takes two characters for the document's one; every other character
// lies one to one. The document may also hold display breaks of its own: paragraph breaks that
// stand for no character and split a long paragraph where its lines wrap anyway.
class ExactText {
public:
    const QString& text() const { return m_text; }
    // The number of characters the document holds for the text.
    int documentLength() const { return m_documentLength; }

    // Replaces the whole text.
    void reset(const QString& text);
    // Replaces `removed` characters of the document at `position` with `inserted`, an exact text
    // that the document takes as its own insertion splits it into paragraphs. An insertion at
    // the end costs only the inserted text. True when the exact text changed (a display break
    // alone removed changes none).
    bool replace(int position, int removed, const QString& inserted);
    // The document got a display break at `position`.
    void addDisplayBreak(int position);
    // The document got display breaks at `positions` (ascending, as they stand in the document
    // with all of them), at once.
    void addDisplayBreaks(const std::vector<int>& positions);
    bool isDisplayBreak(int position) const;
    bool hasDisplayBreaks() const { return !m_display.empty(); }

    // Where the document's character at `position` (or the end) starts in the exact text.
    int index(int position) const;
    // The first document position that lies at `index` of the exact text or after it (the LF of
    // a CR LF gives the position after that break).
    int position(int index) const;
    // The document's form of its character at `position`: the paragraph separator for a line
    // break, the character itself otherwise.
    QChar documentChar(int position) const;
    // The exact text of the document's characters from `from` to `to`.
    QString slice(int from, int to) const;

    // True for a character that the document turns into a paragraph break (with the LF after
    // it for a CR LF).
    static bool isBreak(QChar c);

    // A text as the document gives what was typed or dropped into it: every paragraph break
    // typed (Enter) is written as CR LF, every other character as it is.
    static QString fromTyped(const QString& documentText);

private:
    QString m_text;
    int m_documentLength = 0;
    // The document positions, ascending, of the paragraph breaks that stand for a CR LF, and of
    // the display breaks.
    std::vector<int> m_crlf;
    std::vector<int> m_display;
};

} // namespace ui
