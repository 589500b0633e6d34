#include "writes.h"

#include "ui/control.h"
#include "ui/label.h"
#include "ui/screen.h"
#include "ui/screen_registry.h"
#include "ui/text_box.h"

#include <algorithm>

namespace randomuse {
namespace {

struct Write {
    const char* sources; // controls or timers, blank-separated
    const char* targets; // the boxes and labels it may write, blank-separated
};

// Every press, key or tick that writes a text other than that of the box it types into. A name
// may give a range of numbers, "Command3-12", or several, "Command1-13,15".
constexpr Write Writes[] = {
    // clang-format off
    // The main screen: the uptime clock and its clock line, the login box's keypad and check, the
    // wake counter.
    {"ZMS.Timer1", "ZMS.Label1-4"},
    {"ZMS.Command21-31", "ZMS.Text1"},
    {"ZMS.Command36", "ZMS.Label7"},
    // The off timer counts in its box and shows the count on the main screen; "Стоп" empties it.
    {"ZOT.Timer1", "ZOT.Text1 ZMS.Label01"},
    {"ZOT.Command2", "ZOT.Text1"},
    // The password settings: the keypad types into the ticked boxes, the save sets the code and
    // puts the placeholders back.
    {"ZemPar.Command3-12", "ZemPar.Text1-3"},
    {"ZemPar.Command13", "ZemPar.Text1-3 ZemPar.lblParol"},
    // The text editor: its keys and Backspace, load, cut and paste write the document, save the
    // saved text; the back button empties the document and the task-bar label, minimize writes it.
    {"ZTE.Command1-13,15,17-45,46,48,49-54,56-57", "ZTE.Text1"},
    {"ZTE.А ZTE.Б ZTE.В ZTE.Г ZTE.Д ZTE.Е ZTE.Ё ZTE.Ж ZTE.З ZTE.И ZTE.Й ZTE.К ZTE.Л ZTE.М ZTE.Н "
     "ZTE.О ZTE.П ZTE.Р ZTE.С ZTE.Т ZTE.У ZTE.Ф ZTE.Х ZTE.Ц ZTE.Ч ZTE.Ш ZTE.Щ ZTE.Ъ ZTE.Ы ZTE.Ь "
     "ZTE.Э ZTE.Ю ZTE.Я", "ZTE.Text1"},
    {"ZTE.Command14", "ZTE.Text1 ZMS.Label02"},
    {"ZTE.Command16", "ZTE.Text2"},
    {"ZTE.Command55", "ZMS.Label02"},
    // The calculator: input keys write the chosen operand, operators the result, the clear and
    // the back button empty both operands.
    {"ZC.Command7-17", "ZC.Text1-2"},
    {"ZC.Command2-6", "ZC.Label1"},
    {"ZC.Command1,18", "ZC.Text1-2"},
    // The bar chart: paste fills the ticked boxes, the drawing writes the bar names.
    {"ZP.Command3", "ZP.Text1-8"},
    {"ZP.Command1", "ZP.Label1-4"},
    // The table of characters: its keys append, "Вырезать" empties the line.
    {"ZTOC.Command1-19,21-23", "ZTOC.Text1"},
    // The time adder writes the sum.
    {"ZTA.Command1", "ZTA.Text7-9"},
    // The calendar's back button empties the year.
    {"ZemlorC.Command2", "ZemlorC.Text2"},
    // The physics and biology tests: the check writes the score, closing the physics test resets it.
    {"FizikaTest.Command1-2", "FizikaTest.Label2"},
    {"BiologiaTest.Label5", "BiologiaTest.Label2"},
    // The rocket game: the burst clock drains the laser, the rocket and the enemy beams the energy.
    {"ZemlorGames2Level1.Timer1", "ZemlorGames2Level1.Label1-2"},
    {"ZemlorGames2Level1.Command2", "ZemlorGames2Level1.Label3"},
    {"ZemlorGames2Level1.Timer6", "ZemlorGames2Level1.Label3"},
    // The tank levels: a shot counts the shells, a hit the armour; a loss by armour puts the
    // shells back.
    {"ZemlorGames1Level1.LblFire", "ZemlorGames1Level1.LblSnariad"},
    {"ZemlorGames1Level1.Timer1", "ZemlorGames1Level1.LblAFire ZemlorGames1Level1.LblSnariad"},
    {"ZemlorGames1Level2.LblFire", "ZemlorGames1Level2.LblSnariad"},
    {"ZemlorGames1Level2.Timer1", "ZemlorGames1Level2.LblAFire ZemlorGames1Level2.LblSnariad"},
    // The history pages: a match writes the feedback, leaving a page by its buttons resets it.
    {"Form1.Label1-3", "Form1.Label8"},
    {"Form1.Command2-3", "Form1.Label8"},
    {"Form2.Label1-3", "Form2.Label8"},
    {"Form2.Command2-4", "Form2.Label8"},
    {"Form3.Label1-3", "Form3.Label8"},
    {"Form3.Command2,4", "Form3.Label8"},
    // clang-format on
};

// Whether a name matches a pattern: the same name, or the same stem with a number that one of
// the pattern's ranges holds ("ZC.Command7-17,20").
bool matches(const QString& pattern, const QString& name) {
    if (pattern == name)
        return true;
    qsizetype stem = pattern.size();
    while (stem > 0 && (pattern.at(stem - 1).isDigit() || pattern.at(stem - 1) == u'-' ||
                        pattern.at(stem - 1) == u','))
        --stem;
    if (stem == pattern.size() || !name.startsWith(QStringView(pattern).left(stem)))
        return false;
    bool ok = false;
    const int number = QStringView(name).mid(stem).toInt(&ok);
    if (!ok || !name.at(stem).isDigit())
        return false;
    for (const QStringView range : QStringView(pattern).mid(stem).split(u',')) {
        const qsizetype dash = range.indexOf(u'-');
        const int from = range.left(dash < 0 ? range.size() : dash).toInt();
        const int to = dash < 0 ? from : range.mid(dash + 1).toInt();
        if (number >= from && number <= to)
            return true;
    }
    return false;
}

void collect(const ui::Container& container, std::vector<const ui::Control*>& found) {
    for (const ui::Control* control : container.children()) {
        found.push_back(control);
        if (const auto* inner = dynamic_cast<const ui::Container*>(control))
            collect(*inner, found);
    }
}

const QString* watchedText(const ui::Control& control) {
    if (const auto* box = dynamic_cast<const ui::TextBox*>(&control))
        return &box->text();
    if (const auto* label = dynamic_cast<const ui::Label*>(&control))
        return &label->caption();
    return nullptr;
}

QString shortened(const QString& text) {
    QString shown = text.left(60);
    shown.replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n"));
    return QStringLiteral("\"%1\"%2 (%3 chars)")
        .arg(shown, text.size() > 60 ? QStringLiteral("...") : QString())
        .arg(text.size());
}

} // namespace

QString fullName(const ui::Control& control) {
    return control.screen().name() + u'.' + control.name();
}

bool mayWrite(const QString& source, const QString& target) {
    const auto listed = [](const char* names, const QString& name) {
        const QStringList patterns = QString::fromUtf8(names).split(u' ', Qt::SkipEmptyParts);
        return std::any_of(patterns.begin(), patterns.end(),
                           [&](const QString& pattern) { return matches(pattern, name); });
    };
    for (const Write& write : Writes) {
        if (listed(write.sources, source) && listed(write.targets, target))
            return true;
    }
    return false;
}

void TextWatch::take() {
    m_seen.clear();
    for (ui::Screen* screen : ui::screens().created()) {
        std::vector<const ui::Control*> controls;
        collect(*screen, controls);
        for (const ui::Control* control : controls) {
            if (const QString* text = watchedText(*control))
                m_seen.push_back({control, fullName(*control), *text});
        }
    }
}

QStringList TextWatch::unexpected(const QStringList& sources, const QString& typedInto) const {
    QStringList lines;
    for (const Seen& seen : m_seen) {
        const QString* now = watchedText(*seen.control);
        if (*now == seen.text || seen.name == typedInto)
            continue;
        bool allowed = false;
        for (const QString& source : sources)
            allowed = allowed || mayWrite(source, seen.name);
        if (allowed)
            continue;
        lines << QStringLiteral("%1 changed from %2 to %3, which none of [%4] may write")
                     .arg(seen.name, shortened(seen.text), shortened(*now), sources.join(u' '));
    }
    return lines;
}

} // namespace randomuse
