// The whole system used at random: from the start state the desktop is unlocked, then every seed
// runs a fixed number of events (clicks on shown controls, clicks anywhere, keys, typed texts,
// clipboard texts of every kind, timer ticks), and after each event the system's invariants must
// hold. A failing seed prints the events that led to it, so that it can be replayed.
//
// ZEMLOR_RANDOM_SEEDS and ZEMLOR_RANDOM_EVENTS change the size of the run.
#include "testing.h"

#include "shell/zempar.h"
#include "shell/zms.h"
#include "ui/control.h"
#include "ui/label.h"
#include "ui/program.h"
#include "ui/screen.h"
#include "ui/screen_registry.h"
#include "ui/timer.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QRandomGenerator>
#include <algorithm>
#include <set>

using namespace testing;

namespace {

// Unset, unreadable, zero and negative values all give the fallback, so a variable set to 0 does
// not produce an empty run that passes.
int setting(const char* name, int fallback) {
    bool ok = false;
    const int value = qEnvironmentVariableIntValue(name, &ok);
    return ok && value > 0 ? value : fallback;
}

// Texts a user or another program may bring: the ends of the double range, numbers of every
// shape, long and marked-up texts, both alphabets, emoji.
const QStringList SpecialTexts = {
    QStringLiteral("1e308"),
    QStringLiteral("1.7976931348623157E+308"),
    QStringLiteral("-1.7976931348623157E+308"),
    QStringLiteral("1,7976931348623157E+308"),
    QStringLiteral("4.9E-324"),
    QStringLiteral("4,9E-324"),
    QStringLiteral("-0"),
    QStringLiteral("NaN"),
    QStringLiteral("Infinity"),
    QStringLiteral("-Infinity"),
    QStringLiteral("1e309"),
    QStringLiteral("&HFFFFFFFFFFFF"),
    QStringLiteral("&O777777777777777777777777"),
    QStringLiteral("2012.5"),
    QStringLiteral("2 0 1 2"),
    QStringLiteral("32767.5"),
    QStringLiteral("-32768.5"),
    QStringLiteral("1,5.5,5"),
    QStringLiteral("0.5,5"),
    QStringLiteral("<b>bold</b><script>x</script>"),
    QStringLiteral("<html><body><h1>Заголовок</h1></body></html>"),
    QStringLiteral("a\r\nb\rc\nd\u2028e\u00a0f\tg"),
    QStringLiteral("Привет, мир! ЁёЌќ€™"),
    QStringLiteral("\U0001F600\U0001F680 12"),
    QStringLiteral("23:59:59"),
    QStringLiteral("%s%n%d"),
};

const QString Cyrillic =
    QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
const QString Latin = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
const QString Digits = QStringLiteral("0123456789");

// Types a text as a keyboard does, one key at a time; tabs and line feeds as their keys.
void typeText(QWidget* target, const QString& text) {
    // A key may run a handler that destroys the widget. The guard then turns null and the rest of
    // the text is dropped instead of being sent to a dead pointer. Keys after a Tab still go to
    // this first target, even when the focus has moved on.
    QPointer<QWidget> guard(target);
    for (const QChar c : text) {
        if (!guard)
            return;
        if (c == u'\t')
            QTest::keyClick(guard, Qt::Key_Tab);
        else if (c == u'\n')
            QTest::keyClick(guard, Qt::Key_Return);
        else
            QTest::sendKeyEvent(QTest::Click, guard, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

// The access code of the run: the caption of the hidden label that holds it.
QString accessCode() {
    // Asking for the screen creates it if it does not exist yet, so a caller that must not change
    // the system has to look for it by name first.
    return ui::screen<ZemPar>().lblParol().caption();
}

// One seed's walk through the system. Every choice is drawn from m_random, so a seed replays the
// same walk only while the draws keep their number and order: one extra call of below() shifts all
// later choices.
class RandomUse {
public:
    explicit RandomUse(quint32 seed) : m_random(seed), m_seed(seed) {}

    // Runs `events` events; false (with the events printed) where an invariant broke.
    bool run(int events) {
        freshRun();
        unlockedMainScreen();
        // Checked once before the first event, so that a broken start is reported as "unlock" and
        // not blamed on an event.
        if (!invariantsHold(QStringLiteral("unlock")))
            return false;
        for (int i = 0; i < events; ++i) {
            const QString event = oneEvent();
            // Logged before the check, so that the list printed by fail() ends with the event that
            // broke the invariant.
            m_log << event;
            ++m_events;
            if (!invariantsHold(event))
                return false;
            // An ended program is a valid outcome. It is probed for late reactions, then replaced
            // by a fresh system; the generator is not seeded again, so the walk goes on with new
            // choices instead of repeating itself.
            if (ui::programEnded()) {
                ++m_ends;
                if (!nothingRunsAfterTheEnd())
                    return false;
                freshRun();
                unlockedMainScreen();
                m_log << QStringLiteral("-- a fresh system, unlocked");
            }
        }
        return true;
    }

    int events() const { return m_events; }
    const std::set<QString>& screensSeen() const { return m_seen; }
    int ends() const { return m_ends; }

private:
    // Draws a number from 0 to n - 1. n must be positive: a negative one would become a huge
    // unsigned bound.
    int below(int n) { return static_cast<int>(m_random.bounded(static_cast<quint32>(n))); }

    // Draws 0, 1 and 2 pick the special, the numeric and the very long texts; 3, 4 and 5 all fall
    // to the default, so half of the texts are short mixed ones of 0 to 23 characters.
    QString randomText() {
        switch (below(6)) {
        case 0:
            return SpecialTexts.at(below(SpecialTexts.size()));
        case 1: { // thousands of digits, with separators mixed in
            QString text;
            const int length = 1 + below(3000);
            // About one character in twenty is a comma or a point, so a number usually carries
            // many separators of both kinds.
            for (int i = 0; i < length; ++i)
                text += below(20) == 0 ? QChar(below(2) ? u',' : u'.') : Digits.at(below(10));
            return text;
        }
        case 2: { // a long text, past 40,000 characters
            QString text;
            // The limit is drawn anew on each pass and each pass adds 9 characters, so the length
            // ends between 40,005 and 42,003. Subtracting 8 from the range keeps each piece at its
            // full 8 letters.
            while (text.size() < 40000 + below(2000))
                text += Cyrillic.mid(below(Cyrillic.size() - 8), 8) + u' ';
            return text;
        }
        default: {
            const QString alphabet = Digits + Cyrillic + Latin + QStringLiteral(" .,-+eE\t\n&");
            QString text;
            const int length = below(24);
            for (int i = 0; i < length; ++i)
                text += alphabet.at(below(alphabet.size()));
            return text;
        }
        }
    }

    // Everything a user could reach now: the controls of the shown screens that are shown and
    // enabled with their frames.
    std::vector<ui::Control*> reachableControls() const {
        // Several widgets can belong to one control; the set lets each control in once, so that it
        // weighs no more than the others. The order comes from the vector, because a set of
        // pointers may sort differently from run to run and would spoil a replay.
        std::vector<ui::Control*> found;
        std::set<ui::Control*> seen;
        for (ui::Screen* screen : ui::screens().created()) {
            if (!screen->visible())
                continue;
            for (QWidget* widget : screen->window()->findChildren<QWidget*>()) {
                ui::Control* control = ui::Control::owning(widget);
                if (control && control->reachable() && seen.insert(control).second)
                    found.push_back(control);
            }
        }
        return found;
    }

    // Falls back on the order of created(): the last visible screen wins, unless the active window
    // belongs to a visible screen. Null when nothing is shown, as after the end of the program.
    ui::Screen* frontScreen() const {
        ui::Screen* front = nullptr;
        for (ui::Screen* screen : ui::screens().created()) {
            if (screen->visible())
                front = screen; // the one shown last lies in front (the biology test's window)
        }
        if (QWidget* active = QApplication::activeWindow()) {
            for (ui::Screen* screen : ui::screens().created()) {
                if (screen->window() == active && screen->visible())
                    front = screen;
            }
        }
        return front;
    }

    // Keys go to the focused widget as they would from a keyboard, and to the front window when
    // nothing has the focus.
    QWidget* keyTarget() const {
        if (QWidget* focus = QApplication::focusWidget())
            return focus;
        ui::Screen* front = frontScreen();
        return front ? front->window() : nullptr;
    }

    // Makes one event and returns its text for the log. Of twelve draws, five click a control, one
    // clicks anywhere, two press a key, one types, one changes the clipboard and the last two, 10
    // and 11, tick timers. An event that finds no target does nothing but still counts.
    QString oneEvent() {
        // Clicks on controls weigh most, so that a run walks deep into the programs.
        switch (below(12)) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4: {
            const std::vector<ui::Control*> controls = reachableControls();
            if (controls.empty())
                return QStringLiteral("no control to click");
            ui::Control* control = controls.at(below(static_cast<int>(controls.size())));
            // The names are read before the click, whose handler might destroy the screen together
            // with the control.
            const QString what =
                QStringLiteral("click %1.%2").arg(control->screen().name(), control->name());
            clickAt(*control);
            return what;
        }
        case 5: {
            ui::Screen* front = frontScreen();
            if (!front)
                return QStringLiteral("no screen to click");
            QWidget* window = front->window();
            const QPoint point(below(std::max(1, window->width())),
                               below(std::max(1, window->height())));
            // Unlike a click on a control, this point may hit a disabled widget or bare
            // background, which must be harmless too.
            QWidget* target = window->childAt(point);
            if (!target)
                target = window;
            QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier,
                              target->mapFrom(window, point));
            return QStringLiteral("click %1 at %2,%3")
                .arg(front->name())
                .arg(point.x())
                .arg(point.y());
        }
        case 6:
        case 7: {
            static const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
                {Qt::Key_Tab, Qt::NoModifier},       {Qt::Key_Backtab, Qt::ShiftModifier},
                {Qt::Key_Return, Qt::NoModifier},    {Qt::Key_Enter, Qt::KeypadModifier},
                {Qt::Key_Space, Qt::NoModifier},     {Qt::Key_Escape, Qt::NoModifier},
                {Qt::Key_Backspace, Qt::NoModifier}, {Qt::Key_Delete, Qt::NoModifier},
                {Qt::Key_Left, Qt::NoModifier},      {Qt::Key_Right, Qt::NoModifier},
                {Qt::Key_Up, Qt::NoModifier},        {Qt::Key_Down, Qt::NoModifier},
                {Qt::Key_Home, Qt::NoModifier},      {Qt::Key_End, Qt::NoModifier},
            };
            QWidget* target = keyTarget();
            if (!target)
                return QStringLiteral("no key target");
            // One key event in three types a letter or digit; the others take one of the 14
            // navigation and editing keys.
            if (below(3) == 0) {
                const QString alphabet = Digits + Cyrillic + Latin;
                const QChar c = alphabet.at(below(alphabet.size()));
                typeText(target, QString(c));
                return QStringLiteral("key %1 on %2").arg(c).arg(target->objectName());
            }
            const auto& [key, modifiers] = keys[below(std::size(keys))];
            QTest::keyClick(target, key, modifiers);
            return QStringLiteral("key 0x%1 on %2").arg(key, 0, 16).arg(target->objectName());
        }
        case 8: {
            QWidget* target = keyTarget();
            if (!target)
                return QStringLiteral("nothing to type into");
            // Typing sends one event per character, so the text is cut to 200; the full lengths
            // reach the system through the clipboard.
            QString text = randomText().left(200);
            const QString code = accessCode();
            // Without the removal, codeExposed() could find the code in a box where this test had
            // typed it. Shorter codes are left alone, as they would turn up by chance, and
            // invariantsHold() applies the same limit of five.
            if (code.size() >= 5)
                text.replace(code, QString()); // a random text never spells the code itself
            typeText(target, text);
            return QStringLiteral("type %1 chars into %2")
                .arg(text.size())
                .arg(target->objectName());
        }
        case 9: {
            QString text = randomText();
            const QString code = accessCode();
            if (code.size() >= 5)
                text.replace(code, QString());
            // A quarter of the clipboard events offer HTML, and about half of those carry no plain
            // text beside it, so a paste also meets a clipboard that holds something but not a
            // text.
            if (below(4) == 0) {
                auto* data = new QMimeData;
                data->setHtml(text);
                if (below(2))
                    data->setText(text);
                // The clipboard takes ownership of the data, so it is not deleted here.
                QGuiApplication::clipboard()->setMimeData(data);
                return QStringLiteral("clipboard html of %1 chars").arg(text.size());
            }
            if (below(8) == 0) {
                QGuiApplication::clipboard()->clear();
                return QStringLiteral("clipboard cleared");
            }
            QGuiApplication::clipboard()->setText(text);
            return QStringLiteral("clipboard text of %1 chars: %2")
                .arg(text.size())
                .arg(text.left(40));
        }
        default: {
            // Ticks: either one timer of a screen several times, or every timer once.
            std::vector<ui::Timer*> all;
            // Hidden screens are included: their timers can be ticked although no click reaches
            // their controls.
            for (ui::Screen* screen : ui::screens().created()) {
                for (ui::Timer* timer : screen->timers())
                    all.push_back(timer);
            }
            if (all.empty())
                return QStringLiteral("no timer");
            if (below(2) == 0) {
                for (ui::Timer* timer : all)
                    timer->tick();
                return QStringLiteral("tick every timer");
            }
            ui::Timer* timer = all.at(below(static_cast<int>(all.size())));
            // The flat list does not tell which screen a timer belongs to, so the owner is looked
            // up again for the log.
            QString owner;
            for (ui::Screen* screen : ui::screens().created()) {
                const auto timers = screen->timers();
                if (std::find(timers.begin(), timers.end(), timer) != timers.end())
                    owner = screen->name();
            }
            const int times = 1 + below(5);
            const QString what =
                QStringLiteral("tick %1.%2 x%3").arg(owner, timer->name()).arg(times);
            for (int i = 0; i < times; ++i)
                timer->tick();
            return what;
        }
        }
    }

    // Prints the whole path to the failure, numbered from 1, and returns false so that a check can
    // end with "return fail(...)". A failure straight after the first unlocking reports event 0,
    // as the log is still empty.
    bool fail(const QString& after, const QString& what) {
        qWarning().noquote() << QStringLiteral("seed %1: after event %2 (%3): %4")
                                    .arg(m_seed)
                                    .arg(m_log.size())
                                    .arg(after, what);
        qWarning().noquote() << "events that led to it:";
        for (int i = 0; i < m_log.size(); ++i)
            qWarning().noquote() << QStringLiteral("  %1 %2").arg(i + 1).arg(m_log.at(i));
        return false;
    }

    // The access code may stand in no name, value, description or text a screen reader reads.
    bool codeExposed(QAccessibleInterface* interface, const QString& code, int depth = 0) const {
        // A missing interface or a level below 40 counts as not exposed; the depth limit ends the
        // walk even if the tree should loop.
        if (!interface || depth > 40)
            return false;
        // An invisible element's own texts are skipped, but its children are still visited.
        if (!interface->state().invisible) {
            for (const QAccessible::Text kind :
                 {QAccessible::Name, QAccessible::Value, QAccessible::Description}) {
                if (interface->text(kind).contains(code))
                    return true;
            }
            // The text interface is read as well as the value, because a text box may give its
            // content through either of them.
            if (QAccessibleTextInterface* text = interface->textInterface()) {
                if (text->text(0, text->characterCount()).contains(code))
                    return true;
            }
        }
        for (int i = 0; i < interface->childCount(); ++i) {
            if (codeExposed(interface->child(i), code, depth + 1))
                return true;
        }
        return false;
    }

    // Two sets of rules. After the end no screen may show and the exit hook must have run exactly
    // once; before it the main screen must exist, the shown screens must fit together and the code
    // must stay hidden. The end is tested first, since the rules for a running system no longer
    // apply then.
    bool invariantsHold(const QString& event) {
        if (ui::programEnded()) {
            for (ui::Screen* screen : ui::screens().created()) {
                if (screen->visible())
                    return fail(event,
                                QStringLiteral("%1 still shows after the end").arg(screen->name()));
            }
            if (programEnds() != 1)
                return fail(event, QStringLiteral("the program ended %1 times").arg(programEnds()));
            return true;
        }
        if (!ui::screens().byName(QStringLiteral("ZMS")))
            return fail(event, QStringLiteral("the main screen is gone"));
        QStringList shown;
        for (ui::Screen* screen : ui::screens().created()) {
            if (screen->visible())
                shown << screen->name();
        }
        for (const QString& name : shown)
            m_seen.insert(name);
        // One shown screen is the rule; two are accepted only if one of them is BiologiaTest. ZMS
        // with BiologiaTest passes, ZMS with ZC fails, and so does an empty list.
        const bool biologyPair =
            shown.size() == 2 && shown.contains(QStringLiteral("BiologiaTest"));
        if (shown.size() != 1 && !biologyPair)
            return fail(event, QStringLiteral("shown screens: [%1]").arg(shown.join(u' ')));
        // Looked up by name first, because accessCode() would otherwise create the screen and the
        // check would change what it checks.
        if (ui::screens().byName(QStringLiteral("ZemPar"))) {
            const QString code = accessCode();
            // An empty code is contained in every text and a very short one in many, so either
            // would raise a false alarm.
            if (code.size() >= 5) {
                for (ui::Screen* screen : ui::screens().created()) {
                    if (screen->visible() &&
                        codeExposed(QAccessible::queryAccessibleInterface(screen->window()), code))
                        return fail(
                            event,
                            QStringLiteral("the access code is exposed on %1").arg(screen->name()));
                }
            }
        }
        return true;
    }

    // After the end nothing runs: no click, key or tick reaches a handler any more.
    bool nothingRunsAfterTheEnd() {
        // The handler counter runs on across the events, so only its growth counts. With every
        // screen hidden, clicks find no control, but ticks still reach the timers of the created
        // screens, which makes them the sharpest probe here.
        const std::uint64_t handlers = ui::handlersRun();
        for (int i = 0; i < 5; ++i) {
            const QString event = oneEvent();
            m_log << event + QStringLiteral(" (after the end)");
            if (!invariantsHold(event))
                return false;
        }
        if (ui::handlersRun() != handlers)
            return fail(
                QStringLiteral("the end"),
                QStringLiteral("%1 handlers ran after the end").arg(ui::handlersRun() - handlers));
        return true;
    }

    QRandomGenerator m_random;
    quint32 m_seed;
    // Also holds the events after an end and the marker of each fresh system, so positions in it
    // can run ahead of m_events.
    QStringList m_log;
    int m_events = 0;
    int m_ends = 0;
    std::set<QString> m_seen;
};

} // namespace

// Runs one RandomUse per seed and adds up what the seeds did. The sums are printed at the end, to
// show whether the walks got anywhere.
class TestRandomUse : public QObject {
    Q_OBJECT

private slots:
    // The offscreen platform's word on every showing says nothing about the system.
    void initTestCase() {
        // Installing null hands back the handler in place until now. It is kept in a static
        // because a lambda used as a plain function pointer cannot capture; all other messages are
        // passed on to it.
        static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
        qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
                if (!message.contains(QLatin1String("does not support raise()")))
                    previous(type, context, message);
            });
    }

    void seeds_data() {
        QTest::addColumn<quint32>("seed");
        const int seeds = setting("ZEMLOR_RANDOM_SEEDS", 16);
        for (int i = 0; i < seeds; ++i) {
            // Fixed steps give 1000, 8919, 16838 and so on, so raising the number of seeds adds
            // new ones and keeps the earlier ones.
            const quint32 seed = 1000u + static_cast<quint32>(i) * 7919u;
            QTest::addRow("seed %u", seed) << seed;
        }
    }
    // Every seed keeps the invariants for all its events; an ArithmeticFault that a handler
    // meets stops only that handler.
    void seeds() {
        QFETCH(quint32, seed);
        const int events = setting("ZEMLOR_RANDOM_EVENTS", 1250);
        // The fault counter is not reset between seeds, so this seed's share is the difference
        // taken after the run.
        const std::uint64_t faultsBefore = ui::faultsMet();
        RandomUse use(seed);
        // A failed check leaves the function here, so the sums below cover only the seeds that
        // passed.
        QVERIFY2(use.run(events),
                 qPrintable(QStringLiteral("seed %1 broke an invariant").arg(seed)));
        m_events += use.events();
        m_ends += use.ends();
        m_faults += ui::faultsMet() - faultsBefore;
        m_seen.insert(use.screensSeen().begin(), use.screensSeen().end());
    }

    void cleanupTestCase() {
        QStringList seen(m_seen.begin(), m_seen.end());
        qInfo().noquote() << QStringLiteral("random use: %1 events, %2 ends of the program, %3 "
                                            "arithmetic faults survived, %4 screens shown: %5")
                                 .arg(m_events)
                                 .arg(m_ends)
                                 .arg(m_faults)
                                 .arg(seen.size())
                                 .arg(seen.join(u' '));
    }

private:
    int m_events = 0;
    int m_ends = 0;
    std::uint64_t m_faults = 0;
    std::set<QString> m_seen;
};

ZEMLOR_TEST_MAIN(TestRandomUse)
#include "test_random_use.moc"
