#pragma once
// What may write which text: every box's text and every label's caption is watched across one
// event, and a change must come from the control the event touched (its own typing, a press, a
// tick of a timer) through a row of the table of writes.
#include <QString>
#include <QStringList>
#include <vector>

namespace ui {
class Control;
}

namespace randomuse {

// A control's full name: "ZC.Text1".
QString fullName(const ui::Control& control);

// Whether a press of `source` (or its key, typing or tick) may write the text of `target`;
// both are full names, a timer's as "ZOT.Timer1".
bool mayWrite(const QString& source, const QString& target);

// The texts of the boxes and the captions of the labels of every created screen.
class TextWatch {
public:
    void take();
    // The watched texts that changed since take() although none of `sources` may write them,
    // and that are not `typedInto` (the box that the event's keys went to), one line each.
    QStringList unexpected(const QStringList& sources, const QString& typedInto) const;

private:
    struct Seen {
        const ui::Control* control;
        QString name;
        QString text;
    };
    std::vector<Seen> m_seen;
};

} // namespace randomuse
