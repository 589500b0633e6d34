// The whole system used at random. Every seed visits each of the 28 screens in a seeded order:
// a fresh system, unlocked, the way a user goes to that screen (a tile, the programs' buttons,
// a won tank level), then a bout of random events there and wherever they lead (clicks on shown
// controls, clicks anywhere, keys with the clipboard's Paste, Cut, Copy and Undo, typed texts of
// thousands of characters, hostile clipboard texts up to a megabyte, timer ticks). After each
// event the system's invariants hold and no text changed that the event may not write. A failing
// seed prints the events of its bout, so that it can be replayed; a crash prints them too.
//
// ZEMLOR_RANDOM_SEEDS (seeds), ZEMLOR_RANDOM_EVENTS (events per bout) and ZEMLOR_RANDOM_GROUP
// ("2/4": the second quarter of the seeds) change the size of the run.
#include "roads.h"
#include "testing.h"
#include "writes.h"

#include "shell/zempar.h"
#include "ui/control.h"
#include "ui/label.h"
#include "ui/program.h"
#include "ui/screen.h"
#include "ui/screen_registry.h"
#include "ui/text_box.h"
#include "ui/timer.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QRandomGenerator>
#include <algorithm>
#include <csignal>
#include <set>
#include <string>
#include <unistd.h>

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
// shape, long and marked-up texts, every kind of line break and blank, both alphabets, marks
// that turn the writing direction, characters beyond the basic plane, NUL.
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
    QStringLiteral("1E5"),
    QStringLiteral("2d3"),
    QStringLiteral("&HFFFFFFFFFFFF"),
    QStringLiteral("&H7FFF"),
    QStringLiteral("&HFFFF"),
    QStringLiteral("&O777777777777777777777777"),
    QStringLiteral("2012.5"),
    QStringLiteral("2 0 1 2"),
    QStringLiteral("\u00a02012\u00a0"),
    QStringLiteral("1\u00a0000"),
    QStringLiteral("32767.5"),
    QStringLiteral("-32768.5"),
    QStringLiteral("1,5.5,5"),
    QStringLiteral("0.5,5"),
    QStringLiteral("<b>bold</b><script>x</script>"),
    QStringLiteral("<html><body><h1>Заголовок</h1></body></html>"),
    QStringLiteral("a\r\nb\rc\nd\u2028e\u00a0f\tg"),
    QStringLiteral("12\r\n34\r\n"),
    QStringLiteral("12\r34"),
    QStringLiteral("\r"),
    QStringLiteral("\r\n"),
    QString(QChar(u'\0')) + QStringLiteral("12") + QChar(u'\0') + QStringLiteral("34"),
    QStringLiteral("\u200f12\u202e34\u202c\u200e"),
    QStringLiteral("\u05e9\u05dc\u05d5\u05dd \u0645\u0631\u062d\u0628\u0627"),
    QStringLiteral("Привет, мир! ЁёЌќ€™"),
    QStringLiteral("\U0001F600\U0001F680 12"),
    QStringLiteral("\U0001D7D9\U0001D7DA"),
    QStringLiteral("e\u0301\u0308\u20dd"),
    QStringLiteral("\ufeff5"),
    QStringLiteral("23:59:59"),
    QStringLiteral("%s%n%d"),
};

// A megabyte of text: numbers of a thousand digits each, lines of words ended by CR LF, the
// same words in one paragraph with no line break at all, or one word of a million digits; a
// very long line of its own stands among the special texts.
enum class Megabyte { Digits, Lines, Paragraph, Word };

const QString& megabyte(Megabyte kind) {
    static const QString digits =
        (QStringLiteral("1234567890").repeated(100) + u' ').repeated(1000);
    static const QString lines =
        QStringLiteral("Строка текста, line of text\r\n").repeated(1 << 15);
    static const QString paragraph =
        QStringLiteral("Строка текста, line of text. ").repeated(1 << 15);
    static const QString word = QStringLiteral("9876543210").repeated(100000);
    switch (kind) {
    case Megabyte::Digits:
        return digits;
    case Megabyte::Lines:
        return lines;
    case Megabyte::Paragraph:
        return paragraph;
    case Megabyte::Word:
        break;
    }
    return word;
}

// A line of twenty thousand digits, with no blank or break in it.
const QString& longLine() {
    static const QString line = QStringLiteral("9876543210").repeated(2000);
    return line;
}

const QString Cyrillic =
    QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
const QString Latin = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
const QString Digits = QStringLiteral("0123456789");

// The bout's events as UTF-8, and the event under way, for a crash: the signal handler writes
// them as they stand.
std::string g_crashLog;
std::string g_crashNow;
struct sigaction g_previous[32];

void crashHandler(int signal, siginfo_t* info, void* context) {
    // Only a crash of the thread that runs the events has its log at rest; another thread (the
    // test's watchdog) meets it while the events go on.
    if (::gettid() == ::getpid()) {
        ssize_t written = ::write(STDERR_FILENO, g_crashLog.data(), g_crashLog.size());
        written = ::write(STDERR_FILENO, g_crashNow.data(), g_crashNow.size());
        (void)written;
    }
    struct sigaction& previous = g_previous[signal];
    if (previous.sa_flags & SA_SIGINFO) {
        if (previous.sa_sigaction) {
            previous.sa_sigaction(signal, info, context);
            return;
        }
    } else if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN) {
        previous.sa_handler(signal);
        return;
    }
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

void installCrashLog() {
    for (const int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) {
        struct sigaction action = {};
        action.sa_sigaction = crashHandler;
        action.sa_flags = SA_SIGINFO | SA_NODEFER | SA_RESETHAND;
        sigemptyset(&action.sa_mask);
        ::sigaction(signal, &action, &g_previous[signal]);
    }
}

// The run's end: the logs go with the program's statics, so a later signal (the leak check's
// end) finds the handlers that were there before.
void removeCrashLog() {
    for (const int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL})
        ::sigaction(signal, &g_previous[signal], nullptr);
}

// The access code of the run: the caption of the hidden label that holds it.
QString accessCode() {
    // Asking for the screen creates it if it does not exist yet, so a caller that must not change
    // the system has to look for it by name first.
    return ui::screen<ZemPar>().lblParol().caption();
}

ui::Control* controlOf(QWidget* widget) {
    return widget ? ui::Control::owning(widget) : nullptr;
}

ui::Control* focusedControl() {
    return controlOf(QApplication::focusWidget());
}

// What one event did: its line in the log, the controls whose press, keys or ticks it ran, and
// the box its keys went to.
struct Event {
    QString what;
    QStringList sources;
    QString typedInto;
};

class RandomUse {
public:
    explicit RandomUse(quint32 seed) : m_random(seed), m_seed(seed) {}

    // One bout for each screen, in an order of the seed's, of `events` events each; false (with
    // the bout's events printed) where the way to a screen is blocked or an invariant broke.
    bool run(int events) {
        QStringList order = randomuse::allScreens();
        for (int i = order.size() - 1; i > 0; --i)
            order.swapItemsAt(i, below(i + 1));
        for (const QString& target : order) {
            if (!bout(target, events))
                return false;
        }
        for (const QString& name : randomuse::allScreens()) {
            if (!m_seen.count(name))
                return fail(QStringLiteral("the run"), QStringLiteral("%1 never shown").arg(name));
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

    // The event about to run, which a crash names as the one it happened in.
    void announce(const QString& what) {
        g_crashNow =
            QStringLiteral("  %1 %2 (under way)\n").arg(m_log.size() + 1).arg(what).toStdString();
    }

    void note(const QString& line) {
        g_crashNow.clear();
        m_log << line;
        g_crashLog += QStringLiteral("  %1 %2\n").arg(m_log.size()).arg(line).toStdString();
    }

    void startFresh(const QString& target) {
        m_log.clear();
        g_crashLog = QStringLiteral("random use crashed: seed %1, bout to %2, its events:\n")
                         .arg(m_seed)
                         .arg(target)
                         .toStdString();
        freshRun();
        unlockedMainScreen();
        note(QStringLiteral("-- a fresh system, unlocked"));
    }

    bool bout(const QString& target, int events) {
        m_target = target;
        startFresh(target);
        if (!invariantsHold(QStringLiteral("unlock")))
            return false;
        QStringList road;
        announce(QStringLiteral("the way to %1").arg(target));
        const bool walked = randomuse::walkTo(target, road);
        for (const QString& step : road)
            note(step);
        if (!invariantsHold(QStringLiteral("the road")))
            return false;
        ui::Screen* front = frontScreen();
        if (!walked || !front || front->name() != target)
            return fail(QStringLiteral("the road"),
                        QStringLiteral("the way to %1 ends on %2")
                            .arg(target, front ? front->name() : QStringLiteral("no screen")));
        for (int i = 0; i < events; ++i) {
            m_watch.take();
            const Event event = oneEvent();
            note(event.what);
            ++m_events;
            if (!invariantsHold(event.what))
                return false;
            if (ui::programEnded()) {
                ++m_ends;
                return nothingRunsAfterTheEnd();
            }
            const QStringList lost = m_watch.unexpected(event.sources, event.typedInto);
            if (!lost.isEmpty())
                return fail(event.what, lost.join(QStringLiteral("; ")));
            if (!backToTarget(target))
                return false;
        }
        return true;
    }

    // A bout stays with its screen: back on the main screen, the user mostly goes there again
    // (unless the way is blocked now, by the lock screen or a limit).
    bool backToTarget(const QString& target) {
        ui::Screen* front = frontScreen();
        if (target == QLatin1String("ZMS") || !front || front->name() != QLatin1String("ZMS") ||
            below(4) == 0)
            return true;
        QStringList road;
        announce(QStringLiteral("the way back to %1").arg(target));
        randomuse::walkTo(target, road);
        for (const QString& step : road)
            note(step);
        return invariantsHold(QStringLiteral("the way back"));
    }

    QString randomText() {
        switch (below(8)) {
        case 0:
        case 1:
            return SpecialTexts.at(below(SpecialTexts.size()));
        case 2:
            if (below(4) == 0)
                return longLine();
            [[fallthrough]];
        case 3: { // thousands of digits, with separators mixed in
            QString text;
            const int length = 1 + below(3000);
            for (int i = 0; i < length; ++i)
                text += below(20) == 0 ? QChar(below(2) ? u',' : u'.') : Digits.at(below(10));
            return text;
        }
        case 4: { // a long text, past 40,000 characters
            QString text;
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

    // A random text, never spelling the access code itself.
    QString safeText(QString text) {
        const QString code = accessCode();
        if (code.size() >= 5)
            text.replace(code, QString());
        return text;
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

    // The controls that held the focus, which keys and FocusSelect may have pressed.
    static void addFocused(Event& event) {
        if (ui::Control* control = focusedControl()) {
            const QString name = randomuse::fullName(*control);
            if (!event.sources.contains(name))
                event.sources << name;
        }
    }

    // Keys for the box (or button) that holds the focus; its text is the event's own.
    Event keysOn(QWidget* target, const QString& what, const std::function<void(QWidget*)>& press) {
        Event event{what.arg(target->objectName()), {}, {}};
        if (ui::Control* control = controlOf(target)) {
            event.typedInto = randomuse::fullName(*control);
            event.sources << event.typedInto;
        }
        announce(event.what);
        press(target);
        addFocused(event);
        return event;
    }

    // An event that gives a text to a control, which the event may write; announced.
    Event textInto(QWidget* target, const QString& what, const QString& text) {
        Event event{what.arg(text.size()).arg(target->objectName(), text.left(40)), {}, {}};
        if (ui::Control* control = controlOf(target)) {
            event.typedInto = randomuse::fullName(*control);
            event.sources << event.typedInto;
        }
        announce(event.what);
        return event;
    }

    // Types a text as a keyboard does, one key at a time; tabs and line feeds as their keys. A
    // box lays its whole line out again at every key, so into a box that holds a long text
    // already only a few keys go, to keep the run's time in bounds.
    Event typeText(QWidget* target, QString text) {
        if (const auto* box = dynamic_cast<const ui::TextBox*>(controlOf(target));
            box && box->text().size() > 20000)
            text.truncate(3);
        Event event = textInto(target, QStringLiteral("type %1 chars into %2: %3"), text);
        QPointer<QWidget> guard(target);
        for (const QChar c : text) {
            if (!guard || ui::programEnded())
                break;
            if (c == u'\t')
                QTest::keyClick(guard, Qt::Key_Tab);
            else if (c == u'\n')
                QTest::keyClick(guard, Qt::Key_Return);
            else
                QTest::sendKeyEvent(QTest::Click, guard, Qt::Key_unknown, QString(c),
                                    Qt::NoModifier);
            if (c == u'\t' || c == u'\n')
                addFocused(event);
        }
        addFocused(event);
        return event;
    }

    // An input method's commit of a whole text into the focused control.
    Event commitText(QWidget* target, const QString& text) {
        Event event =
            textInto(target, QStringLiteral("input method gives %1 chars to %2: %3"), text);
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(target, &commit);
        addFocused(event);
        return event;
    }

    Event clickControl() {
        const std::vector<ui::Control*> controls = reachableControls();
        if (controls.empty())
            return {QStringLiteral("no control to click"), {}, {}};
        ui::Control* control = controls.at(below(static_cast<int>(controls.size())));
        Event event{QStringLiteral("click %1").arg(randomuse::fullName(*control)),
                    {randomuse::fullName(*control)},
                    {}};
        announce(event.what);
        clickAt(*control);
        addFocused(event);
        return event;
    }

    Event clickAnywhere() {
        ui::Screen* front = frontScreen();
        if (!front)
            return {QStringLiteral("no screen to click"), {}, {}};
        QWidget* window = front->window();
        const QPoint point(below(std::max(1, window->width())),
                           below(std::max(1, window->height())));
        QWidget* target = window->childAt(point);
        if (!target)
            target = window;
        Event event{
            QStringLiteral("click %1 at %2,%3").arg(front->name()).arg(point.x()).arg(point.y()),
            {},
            {}};
        if (ui::Control* control = controlOf(target))
            event.sources << randomuse::fullName(*control);
        announce(event.what);
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(window, point));
        addFocused(event);
        return event;
    }

    Event key() {
        static const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
            {Qt::Key_Tab, Qt::NoModifier},       {Qt::Key_Backtab, Qt::ShiftModifier},
            {Qt::Key_Return, Qt::NoModifier},    {Qt::Key_Enter, Qt::KeypadModifier},
            {Qt::Key_Space, Qt::NoModifier},     {Qt::Key_Escape, Qt::NoModifier},
            {Qt::Key_Backspace, Qt::NoModifier}, {Qt::Key_Delete, Qt::NoModifier},
            {Qt::Key_Left, Qt::NoModifier},      {Qt::Key_Right, Qt::NoModifier},
            {Qt::Key_Up, Qt::NoModifier},        {Qt::Key_Down, Qt::NoModifier},
            {Qt::Key_Home, Qt::NoModifier},      {Qt::Key_End, Qt::NoModifier},
            {Qt::Key_Home, Qt::ShiftModifier},   {Qt::Key_End, Qt::ShiftModifier},
        };
        QWidget* target = keyTarget();
        if (!target)
            return {QStringLiteral("no key target"), {}, {}};
        if (below(3) == 0) {
            const QString alphabet = Digits + Cyrillic + Latin;
            return typeText(target, QString(alphabet.at(below(alphabet.size()))));
        }
        const auto& chosen = keys[below(std::size(keys))];
        const Qt::Key code = chosen.first;
        const Qt::KeyboardModifiers modifiers = chosen.second;
        return keysOn(target,
                      QStringLiteral("key 0x%1 on %2").arg(code, 0, 16).arg(QLatin1String("%1")),
                      [code, modifiers](QWidget* w) { QTest::keyClick(w, code, modifiers); });
    }

    // The clipboard's keys on the focused control: Paste, Cut, Copy, Undo, and Select All
    // before them.
    // Half the time the user first clicks into a box that can be reached, and the keys go there;
    // otherwise they go wherever the focus is.
    QWidget* boxOrKeyTarget() {
        if (below(2) == 0) {
            std::vector<ui::Control*> boxes;
            for (ui::Control* control : reachableControls()) {
                if (dynamic_cast<ui::TextBox*>(control))
                    boxes.push_back(control);
            }
            if (!boxes.empty()) {
                ui::Control* box = boxes.at(below(static_cast<int>(boxes.size())));
                announce(QStringLiteral("click %1").arg(randomuse::fullName(*box)));
                clickAt(*box);
                note(QStringLiteral("click %1").arg(randomuse::fullName(*box)));
            }
        }
        return keyTarget();
    }

    Event clipboardKey() {
        static const std::pair<Qt::Key, const char*> keys[] = {
            {Qt::Key_V, "Ctrl+V"}, {Qt::Key_V, "Ctrl+V"}, {Qt::Key_X, "Ctrl+X"},
            {Qt::Key_C, "Ctrl+C"}, {Qt::Key_Z, "Ctrl+Z"}, {Qt::Key_A, "Ctrl+A"},
        };
        QWidget* target = boxOrKeyTarget();
        if (!target)
            return {QStringLiteral("no key target"), {}, {}};
        const auto& chosen = keys[below(std::size(keys))];
        const Qt::Key code = chosen.first;
        const char* name = chosen.second;
        return keysOn(target,
                      QStringLiteral("%1 on %2").arg(QLatin1String(name), QLatin1String("%1")),
                      [code](QWidget* w) { QTest::keyClick(w, code, Qt::ControlModifier); });
    }

    Event setClipboard() {
        if (below(12) == 0) {
            static const QString names[] = {QStringLiteral("digits"), QStringLiteral("lines"),
                                            QStringLiteral("words in one paragraph"),
                                            QStringLiteral("one word of digits")};
            const int kind = below(4);
            QGuiApplication::clipboard()->setText(megabyte(Megabyte(kind)));
            return {QStringLiteral("clipboard text of a megabyte of %1").arg(names[kind]), {}, {}};
        }
        const QString text = safeText(randomText());
        if (below(4) == 0) {
            auto* data = new QMimeData;
            data->setHtml(text);
            if (below(2))
                data->setText(text);
            QGuiApplication::clipboard()->setMimeData(data);
            return {QStringLiteral("clipboard html of %1 chars").arg(text.size()), {}, {}};
        }
        if (below(8) == 0) {
            QGuiApplication::clipboard()->clear();
            return {QStringLiteral("clipboard cleared"), {}, {}};
        }
        QGuiApplication::clipboard()->setText(text);
        return {
            QStringLiteral("clipboard text of %1 chars: %2").arg(text.size()).arg(text.left(40)),
            {},
            {}};
    }

    // Ticks: either one timer of a screen several times, or every timer once.
    Event ticks() {
        std::vector<std::pair<ui::Timer*, QString>> all;
        for (ui::Screen* screen : ui::screens().created()) {
            for (ui::Timer* timer : screen->timers())
                all.emplace_back(timer, screen->name() + u'.' + timer->name());
        }
        if (all.empty())
            return {QStringLiteral("no timer"), {}, {}};
        Event event;
        if (below(2) == 0) {
            event.what = QStringLiteral("tick every timer");
            announce(event.what);
            for (const auto& [timer, name] : all) {
                event.sources << name;
                timer->tick();
            }
        } else {
            const auto& [timer, name] = all.at(below(static_cast<int>(all.size())));
            const int times = 1 + below(5);
            event.what = QStringLiteral("tick %1 x%2").arg(name).arg(times);
            event.sources << name;
            announce(event.what);
            for (int i = 0; i < times; ++i)
                timer->tick();
        }
        addFocused(event);
        return event;
    }

    Event oneEvent() {
        // Clicks on controls weigh most, so that a bout walks deep into the programs.
        switch (below(14)) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 4:
            return clickControl();
        case 5:
            return clickAnywhere();
        case 6:
        case 7:
            return key();
        case 8:
        case 9: {
            QWidget* target = boxOrKeyTarget();
            if (!target)
                return {QStringLiteral("nothing to type into"), {}, {}};
            // Typing is mostly short, now and then hundreds or thousands of keys; an input
            // method hands over a whole text, of any length, at once.
            if (below(2) == 0)
                return commitText(target, safeText(randomText()));
            const int kind = below(24);
            const int length = kind == 0 ? 2000 : kind < 5 ? 400 : 30;
            return typeText(target, safeText(randomText().left(length)));
        }
        case 10:
            return setClipboard();
        case 11:
            return clipboardKey();
        default:
            return ticks();
        }
    }

    bool fail(const QString& after, const QString& what) {
        qWarning().noquote() << QStringLiteral("seed %1, bout to %2: after event %3 (%4): %5")
                                    .arg(m_seed)
                                    .arg(m_target)
                                    .arg(m_log.size())
                                    .arg(after, what);
        qWarning().noquote() << "events of the bout that led to it:";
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
        const std::uint64_t handlers = ui::handlersRun();
        for (int i = 0; i < 5; ++i) {
            const Event event = oneEvent();
            note(event.what + QStringLiteral(" (after the end)"));
            if (!invariantsHold(event.what))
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
    QString m_target;
    QStringList m_log;
    randomuse::TextWatch m_watch;
    int m_events = 0;
    int m_ends = 0;
    std::set<QString> m_seen;
};

} // namespace

class TestRandomUse : public QObject {
    Q_OBJECT

private slots:
    // The offscreen platform's word on every showing says nothing about the system.
    void initTestCase() {
        static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
        qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
                if (!message.contains(QLatin1String("does not support raise()")))
                    previous(type, context, message);
            });
        installCrashLog();
    }

    void seeds_data() {
        QTest::addColumn<quint32>("seed");
        const int seeds = setting("ZEMLOR_RANDOM_SEEDS", 16);
        int group = 1;
        int groups = 1;
        const QStringList part = qEnvironmentVariable("ZEMLOR_RANDOM_GROUP").split(u'/');
        if (part.size() == 2) {
            group = std::max(1, part.at(0).toInt());
            groups = std::max(1, part.at(1).toInt());
        }
        for (int i = 0; i < seeds; ++i) {
            if (i % groups != group - 1)
                continue;
            const quint32 seed = 1000u + static_cast<quint32>(i) * 7919u;
            QTest::addRow("seed %u", seed) << seed;
        }
    }
    // Every seed reaches every screen and keeps the invariants for all its events; an
    // ArithmeticFault that a handler meets stops only that handler.
    void seeds() {
        QFETCH(quint32, seed);
        const int events = setting("ZEMLOR_RANDOM_EVENTS", 60);
        const std::uint64_t faultsBefore = ui::faultsMet();
        RandomUse use(seed);
        QVERIFY2(use.run(events),
                 qPrintable(QStringLiteral("seed %1 broke an invariant").arg(seed)));
        m_events += use.events();
        m_ends += use.ends();
        m_faults += ui::faultsMet() - faultsBefore;
        m_seen.insert(use.screensSeen().begin(), use.screensSeen().end());
    }

    void cleanupTestCase() {
        removeCrashLog();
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

// Fontconfig keeps the patterns of the fallback fonts that texts in many scripts call for, and
// never frees them: the leak check passes over that library.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
#endif
#endif

ZEMLOR_TEST_MAIN(TestRandomUse)
#include "test_random_use.moc"
