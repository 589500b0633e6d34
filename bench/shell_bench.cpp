// The shell's side of the benchmarks. It starts the way the shell's own entry does (the
// setting, the application, the main screen shown) and then measures one figure:
//
//   shell_bench startup   prints the steady clock (ns) once the main screen is painted
//   shell_bench layout    prints what the main screen's first frame shows, one line a widget
//                         (kind, place, enabled, font, picture and text; see bare_qt startup)
//   shell_bench tick      prints the mean time (ns) of one slide-show tick and its frame, the
//                         same for the first round of the wallpapers, and its CPU time
//   shell_bench idle S [all]  unlocks (with "all", also opens every program once and comes
//                         back), lets the slide show show every wallpaper once, then idles
//                         S seconds and prints the CPU time used (ns), the time (ns) and the
//                         intervals of every running timer
//   shell_bench profile S  idles as "idle S all" does and prints where the CPU time went: per
//                         timer of the screens (ticks, CPU ns in its handler), per kind of
//                         event that the event loop delivered (count, CPU ns), and the rest
//   shell_bench memory    shows every wallpaper, opens every built screen once, prints the
//                         resident memory (bytes) and the bytes of the pictures as shown
//   shell_bench keys      opens the text editor and prints the CPU time (ns) of one key press
//                         and its frame: an on-screen key on an empty document and on one of
//                         40,000 characters, then a key typed at the end of each, then the
//                         same on 40,000 characters in one paragraph (on-screen, typed)
//   shell_bench firstkeys the same after a document of 2,000,000 characters in one paragraph
//                         arrived (as a paste or a load gives it): the first key, then the
//                         median of the keys after it; then the same with the lines it shows
//                         ended by CR LF (on-screen, then typed)
//   shell_bench paste     the CPU time (ns) of 1,000,000 characters in one paragraph (one
//                         word of digits) arriving whole in the empty editor (a load) with
//                         its frame, of the same text pasted with Ctrl+V into the empty editor with
//                         its frame, then of the first key typed after each
//
// Every result is one line "key value ..." on stdout; bench/run.py compares it with the floor.
#include "programs/zte.h"
#include "shell/settings.h"
#include "shell/zms.h"
#include "ui/command_button.h"
#include "ui/image.h"
#include "ui/program.h"
#include "ui/screen_registry.h"
#include "ui/text_box.h"
#include "ui/timer.h"

#include "measure.h"
#include "unlock.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <vector>

namespace {

using bench::cpuNs;
using bench::processCpuNs;
using bench::residentBytes;
using bench::runFor;
using bench::runUntil;
using bench::steadyNs;

// Paints a screen's window now, all of it.
void paintNow(ui::Screen& screen) {
    screen.window()->repaint();
    QCoreApplication::processEvents();
}

// Notes every paint of a window's widgets.
class PaintWatch : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
    bool painted = false;
};

// Runs the event loop until the next frame has been painted and flushed (or a second passed).
void waitForFrame(PaintWatch& watch) {
    watch.painted = false;
    runUntil(watch.painted);
}

// Prints the steady clock once the window has painted its first frame, and ends.
class FirstPaint : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            bench::reportPaintedAndExit();
        }
        return false;
    }

private:
    bool m_seen = false;
};

// The pictures that the shown screens show, at the size they show them (pixels).
using Shown = std::set<std::tuple<QString, int, int>>;

void collect(const ui::Container& container, Shown& shown) {
    for (ui::Control* control : container.children()) {
        if (!control->visible())
            continue;
        if (auto* image = dynamic_cast<ui::Image*>(control); image && !image->picture().isNull()) {
            const QSize size =
                image->stretch() ? control->widget()->size() : image->picture().size();
            shown.emplace(image->picture().path(), size.width(), size.height());
        }
        if (auto* button = dynamic_cast<ui::CommandButton*>(control);
            button && !button->picture().isNull()) {
            const QSize size = button->picture().size();
            shown.emplace(button->picture().path(), size.width(), size.height());
        }
        if (auto* inner = dynamic_cast<ui::Container*>(control))
            collect(*inner, shown);
    }
}

void collectShown(Shown& shown) {
    for (ui::Screen* screen : ui::screens().created()) {
        if (screen->visible())
            collect(*screen, shown);
    }
}

int startup() {
    QApplication* app = qApp;
    ZMS& zms = ui::screen<ZMS>();
    FirstPaint firstPaint;
    zms.window()->installEventFilter(&firstPaint);
    zms.show();
    return app->exec();
}

// What the main screen's first frame shows, for the start-up floor to show the same with plain
// Qt widgets: one line a shown widget, in painting order, "widget KIND X Y W H ENABLED COLOUR
// FONT PICTURE TEXT" with the last three percent-encoded after "="; COLOUR is the background the
// widget fills, or "-".
void printShown(const ui::Container& container, const QWidget& window) {
    for (ui::Control* control : container.children()) {
        if (!control->visible())
            continue;
        const QWidget* widget = control->widget();
        QByteArray kind = "box";
        QString text;
        QString picture;
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            kind = "button";
            text = button->text();
        } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            kind = "label";
            text = label->text();
        } else if (const auto* line = qobject_cast<const QLineEdit*>(widget)) {
            kind = line->echoMode() == QLineEdit::Normal ? "line" : "password";
            text = line->text();
        } else if (qobject_cast<const QPlainTextEdit*>(widget)) {
            kind = "text";
            text = static_cast<const ui::TextBox*>(control)->text();
        }
        if (const auto* image = dynamic_cast<const ui::Image*>(control))
            picture = image->picture().path();
        if (const auto* button = dynamic_cast<const ui::CommandButton*>(control))
            picture = button->picture().path();
        const QPoint at = widget->mapTo(&window, QPoint(0, 0));
        const QByteArray colour =
            widget->autoFillBackground()
                ? widget->palette().color(widget->backgroundRole()).name().toLatin1()
                : QByteArray("-");
        std::printf("widget %s %d %d %d %d %d %s =%s =%s =%s\n", kind.constData(), at.x(), at.y(),
                    widget->width(), widget->height(), widget->isEnabled() ? 1 : 0,
                    colour.constData(),
                    widget->font().toString().toUtf8().toPercentEncoding().constData(),
                    picture.toUtf8().toPercentEncoding().constData(),
                    text.toUtf8().toPercentEncoding().constData());
        if (const auto* inner = dynamic_cast<const ui::Container*>(control))
            printShown(*inner, window);
    }
}

int layout() {
    ZMS& zms = ui::screen<ZMS>();
    zms.show();
    paintNow(zms);
    printShown(zms, *zms.window());
    std::printf("end\n");
    return 0;
}

// One slide-show tick as it happens: the handler writes the targets, and the next frame
// repaints what changed. Its cost is the time until that frame is painted, and the CPU time
// of the whole process meanwhile.
int tick() {
    ZMS& zms = ui::screen<ZMS>();
    zms.show();
    PaintWatch watch;
    qApp->installEventFilter(&watch);
    paintNow(zms);
    runFor(300);
    long long cpu = 0;
    const auto oneTick = [&] {
        const long long start = steadyNs();
        const long long startCpu = processCpuNs();
        zms.timer2().tick();
        waitForFrame(watch);
        cpu += processCpuNs() - startCpu;
        return steadyNs() - start;
    };
    // One round of the seven wallpapers first: each is decoded at the screen's size once.
    long long first = 0;
    for (int i = 0; i < 7; ++i)
        first += oneTick();
    constexpr int Rounds = 10;
    long long total = 0;
    cpu = 0;
    for (int i = 0; i < 7 * Rounds; ++i)
        total += oneTick();
    std::printf("tick %lld first_round %lld cpu %lld\n", total / (7 * Rounds), first / 7,
                cpu / (7 * Rounds));
    return 0;
}

// Opens the program of every tile once and comes back to the main screen, as a user who has tried
// everything: every screen of the build then exists and its timers tick.
void openEveryProgram(ZMS& zms, const std::function<void(ui::Screen&)>& whileShown) {
    for (int tile : ZMS::LauncherTiles) {
        zms.command(tile).click();
        for (ui::Screen* screen : ui::screens().created()) {
            if (screen->visible() && screen != &zms) {
                whileShown(*screen);
                screen->hide();
            }
        }
        zms.show();
        paintNow(zms);
    }
}

int idle(int seconds, bool everyProgram) {
    ZMS& zms = ui::screen<ZMS>();
    zms.show();
    runFor(1500); // the first slide-show tick creates the screens of the wallpaper targets
    unlock(zms);
    if (everyProgram)
        openEveryProgram(zms, [](ui::Screen&) { runFor(100); });
    // The first round of the slide show decodes each wallpaper once; idling starts after it.
    runFor(7000);
    const long long cpu = cpuNs();
    const long long wall = steadyNs();
    runFor(seconds * 1000);
    std::printf("idle %lld %lld", cpuNs() - cpu, steadyNs() - wall);
    for (ui::Screen* screen : ui::screens().created()) {
        for (ui::Timer* timer : screen->timers()) {
            if (timer->enabled() && timer->interval() > 0)
                std::printf(" %d", timer->interval());
        }
    }
    std::printf("\n");
    return 0;
}

// Notes the CPU time of every event the event loop delivers, by kind (nested events count in
// the one that sent them).
class ProfilingApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        if (!profiling || depth > 0)
            return QApplication::notify(receiver, event);
        ++depth;
        const long long start = processCpuNs();
        const bool done = QApplication::notify(receiver, event);
        auto& [count, cpu] = byKind[event->type()];
        ++count;
        cpu += processCpuNs() - start;
        --depth;
        return done;
    }
    bool profiling = false;
    int depth = 0;
    std::map<int, std::pair<long long, long long>> byKind;
};

int profile(int seconds) {
    ZMS& zms = ui::screen<ZMS>();
    zms.show();
    runFor(1500);
    unlock(zms);
    openEveryProgram(zms, [](ui::Screen&) { runFor(100); });
    runFor(7000);
    struct Spent {
        long long ticks = 0;
        long long cpu = 0;
    };
    std::map<QString, Spent> byTimer;
    for (ui::Screen* screen : ui::screens().created()) {
        for (ui::Timer* timer : screen->timers()) {
            Spent& spent = byTimer[screen->name() + QLatin1Char('.') + timer->name()];
            timer->onTick = [handler = timer->onTick, &spent] {
                const long long start = processCpuNs();
                if (handler)
                    handler();
                ++spent.ticks;
                spent.cpu += processCpuNs() - start;
            };
        }
    }
    auto& app = static_cast<ProfilingApplication&>(*qApp);
    app.profiling = true;
    const long long cpu = processCpuNs();
    runFor(seconds * 1000);
    const long long total = processCpuNs() - cpu;
    app.profiling = false;
    std::printf("total %lld\n", total);
    long long inEvents = 0;
    for (const auto& [kind, spent] : app.byKind) {
        std::printf("event %d %lld %lld\n", kind, spent.first, spent.second);
        inEvents += spent.second;
    }
    for (const auto& [name, spent] : byTimer) {
        if (spent.ticks > 0)
            std::printf("timer %s %lld %lld\n", qPrintable(name), spent.ticks, spent.cpu);
    }
    std::printf("outside %lld\n", total - inEvents);
    return 0;
}

int memory() {
    ZMS& zms = ui::screen<ZMS>();
    zms.show();
    paintNow(zms);
    Shown shown;
    for (int i = 0; i < 7; ++i) {
        zms.timer2().tick();
        paintNow(zms);
        collectShown(shown);
    }
    unlock(zms);
    paintNow(zms);
    collectShown(shown);
    openEveryProgram(zms, [&shown](ui::Screen& screen) {
        paintNow(screen);
        collectShown(shown);
    });
    runFor(200);
    long long pictures = 0;
    for (const auto& [path, width, height] : shown)
        pictures += 4LL * width * height;
    std::printf("memory %lld %lld %zu\n", residentBytes(), pictures,
                ui::screens().created().size());
    return 0;
}

// A document of about `size` characters: lines of text with CR LF, as a pasted letter has, or
// one paragraph, as the on-screen keys write (they have no line break).
QString longDocument(int size, bool lines) {
    const QString piece = lines
                              ? QStringLiteral("Строка письма, набранная заранее: 0123456789.\r\n")
                              : QStringLiteral("слово за словом ");
    QString text;
    while (text.size() < size)
        text += piece;
    text.truncate(size);
    return text;
}

// The CPU time of one key press and its frame.
long long pressCost(ZTE& zte, PaintWatch& watch, bool typed) {
    QWidget* editor = zte.text1().widget();
    const long long start = processCpuNs();
    if (typed) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("ф"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("ф"));
        QCoreApplication::sendEvent(editor, &press);
        QCoreApplication::sendEvent(editor, &release);
    } else {
        zte.key(QStringLiteral("Ф")).click();
    }
    waitForFrame(watch);
    return processCpuNs() - start;
}

// Gives the document to the editor as a paste or a load does, and shows it; a typed key goes
// at the end.
void arrive(ZTE& zte, const QString& document, bool typed) {
    zte.text1().setText(document);
    QWidget* editor = zte.text1().widget();
    if (typed) {
        editor->setFocus();
        QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
        QCoreApplication::sendEvent(editor, &end);
    }
    paintNow(zte);
    runFor(100);
}

// The CPU time of one key press and its frame, the median of a run of presses on a document.
long long keyCost(ZTE& zte, PaintWatch& watch, const QString& document, bool typed,
                  int presses = 200) {
    arrive(zte, document, typed);
    std::vector<long long> costs;
    for (int i = 0; i < presses; ++i)
        costs.push_back(pressCost(zte, watch, typed));
    std::sort(costs.begin(), costs.end());
    return costs[costs.size() / 2];
}

// The editor opened from its tile on the unlocked desktop, painted and settled, with its frames
// watched.
ZTE& openEditor(PaintWatch& watch) {
    ZMS& zms = ui::screen<ZMS>();
    zms.show();
    unlock(zms);
    zms.command(2).click();
    ZTE& zte = ui::screen<ZTE>();
    qApp->installEventFilter(&watch);
    paintNow(zte);
    runFor(300);
    return zte;
}

int keys() {
    PaintWatch watch;
    ZTE& zte = openEditor(watch);
    constexpr int Long = 40000;
    const QString lines = longDocument(Long, true);
    const QString paragraph = longDocument(Long, false);
    std::printf("keys %lld %lld %lld %lld %lld %lld\n", keyCost(zte, watch, QString(), false),
                keyCost(zte, watch, lines, false), keyCost(zte, watch, QString(), true),
                keyCost(zte, watch, lines, true), keyCost(zte, watch, paragraph, false),
                keyCost(zte, watch, paragraph, true));
    return 0;
}

// The editor's text as it shows it, every line that wraps ended by a CR LF instead: the same
// lines on the screen, none of them a paragraph that the editor has to cut.
QString shownLines(ZTE& zte, const QString& document) {
    zte.text1().setText(document);
    auto* editor = static_cast<QPlainTextEdit*>(zte.text1().widget());
    QStringList lines;
    for (QTextBlock block = editor->document()->firstBlock(); block.isValid();
         block = block.next()) {
        editor->document()->documentLayout()->blockBoundingRect(block); // lays the block out
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i)
            lines.append(
                block.text().mid(layout->lineAt(i).textStart(), layout->lineAt(i).textLength()));
    }
    return lines.join(QStringLiteral("\r\n"));
}

// The first key after a document of 2,000,000 characters in one paragraph arrived, and the
// keys after it; then the same with the lines it shows ended by line breaks.
int firstKeys() {
    PaintWatch watch;
    ZTE& zte = openEditor(watch);
    const QString paragraph = longDocument(2000000, false);
    const QString lines = shownLines(zte, paragraph);
    std::printf("firstkeys");
    for (const bool typed : {false, true}) {
        for (const QString& document : {paragraph, lines}) {
            arrive(zte, document, typed);
            const long long first = pressCost(zte, watch, typed);
            std::printf(" %lld %lld", first, keyCost(zte, watch, document, typed, 21));
        }
    }
    std::printf("\n");
    return 0;
}

// A megabyte in one paragraph given to the empty editor: arriving whole, then pasted with
// Ctrl+V, each with its frame and the first key typed after it.
int paste() {
    PaintWatch watch;
    ZTE& zte = openEditor(watch);
    // One word with no blank, which the editor wraps anywhere: Qt's line layout of such a
    // paragraph grows with the square of its length.
    const QString paragraph = QStringLiteral("9876543210").repeated(100000);
    QWidget* editor = zte.text1().widget();
    editor->setFocus();
    std::printf("paste");
    for (const bool pasted : {false, true}) {
        zte.text1().setText(QString());
        paintNow(zte);
        runFor(100);
        QGuiApplication::clipboard()->setText(paragraph);
        runFor(100);
        const long long start = processCpuNs();
        if (pasted) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
            QCoreApplication::sendEvent(editor, &press);
        } else {
            zte.text1().setText(paragraph);
            QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::ControlModifier);
            QCoreApplication::sendEvent(editor, &end);
        }
        waitForFrame(watch);
        const long long arrived = processCpuNs() - start;
        if (zte.text1().text() != paragraph)
            return 1;
        runFor(100);
        std::printf(" %lld %lld", arrived, pressCost(zte, watch, true));
    }
    std::printf("\n");
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const QString mode = argc > 1 ? QString::fromLatin1(argv[1]) : QString();
    if (const std::optional<QString> code = shell::loadInitialAccessCode(nullptr))
        shell::setInitialAccessCode(*code);
    // The figures that measure one piece of work drive the timers themselves.
    ui::Timer::setDrivenByHand(mode == QLatin1String("tick") || mode == QLatin1String("memory") ||
                               mode == QLatin1String("keys") ||
                               mode == QLatin1String("firstkeys") ||
                               mode == QLatin1String("paste"));
    ProfilingApplication app(argc, argv);
    ui::prepareApplication(app);
    if (mode == QLatin1String("startup"))
        return startup();
    if (mode == QLatin1String("layout"))
        return layout();
    if (mode == QLatin1String("tick"))
        return tick();
    if (mode == QLatin1String("idle"))
        return idle(argc > 2 ? std::atoi(argv[2]) : 20,
                    argc > 3 && QLatin1String(argv[3]) == QLatin1String("all"));
    if (mode == QLatin1String("profile"))
        return profile(argc > 2 ? std::atoi(argv[2]) : 20);
    if (mode == QLatin1String("memory"))
        return memory();
    if (mode == QLatin1String("keys"))
        return keys();
    if (mode == QLatin1String("firstkeys"))
        return firstKeys();
    if (mode == QLatin1String("paste"))
        return paste();
    std::fprintf(
        stderr,
        "usage: shell_bench startup|layout|tick|idle SECONDS|memory|keys|firstkeys|paste\n");
    return 2;
}
