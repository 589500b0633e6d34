// The shell's side of the benchmarks. It starts the way the shell's own entry does (the
// setting, the application, the main screen shown) and then measures one figure:
//
//   shell_bench startup   prints the steady clock (ns) once the main screen is painted
//   shell_bench tick      prints the mean time (ns) of one slide-show tick and its frame, the
//                         same for the first round of the wallpapers, and its CPU time
//   shell_bench idle S    unlocks, lets the slide show show every wallpaper once, then idles
//                         S seconds and prints the CPU time used (ns), the time (ns) and the
//                         intervals of every running timer
//   shell_bench memory    shows every wallpaper, opens every built screen once, prints the
//                         resident memory (bytes) and the bytes of the pictures as shown
//
// Every result is one line "key value ..." on stdout; bench/run.py compares it with the floor.
#include "shell/launcher.h"
#include "shell/settings.h"
#include "shell/zms.h"
#include "ui/command_button.h"
#include "ui/image.h"
#include "ui/program.h"
#include "ui/screen_registry.h"
#include "ui/timer.h"

#include "measure.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <tuple>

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

void unlock(ZMS& zms) {
    const QString code = shell::initialAccessCode();
    for (const QChar digit : code) {
        const int number = digit == QLatin1Char('0') ? 22 : 32 - digit.digitValue();
        zms.command(number).click();
    }
    zms.command(21).click();
}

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

int idle(int seconds) {
    ZMS& zms = ui::screen<ZMS>();
    zms.show();
    runFor(1500); // the first slide-show tick creates the screens of the wallpaper targets
    unlock(zms);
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
    for (int tile : ZMS::LauncherTiles) {
        if (!shell::programOfTile(tile))
            continue;
        zms.command(tile).click();
        for (ui::Screen* screen : ui::screens().created()) {
            if (screen->visible() && screen != &zms) {
                paintNow(*screen);
                collectShown(shown);
                screen->hide();
            }
        }
        zms.show();
        paintNow(zms);
    }
    runFor(200);
    long long pictures = 0;
    for (const auto& [path, width, height] : shown)
        pictures += 4LL * width * height;
    std::printf("memory %lld %lld %zu\n", residentBytes(), pictures,
                ui::screens().created().size());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const QString mode = argc > 1 ? QString::fromLatin1(argv[1]) : QString();
    if (const std::optional<QString> code = shell::loadInitialAccessCode(nullptr))
        shell::setInitialAccessCode(*code);
    // The figures that measure one piece of work drive the timers themselves.
    ui::Timer::setDrivenByHand(mode == QLatin1String("tick") || mode == QLatin1String("memory"));
    QApplication app(argc, argv);
    ui::prepareApplication(app);
    if (mode == QLatin1String("startup"))
        return startup();
    if (mode == QLatin1String("tick"))
        return tick();
    if (mode == QLatin1String("idle"))
        return idle(argc > 2 ? std::atoi(argv[2]) : 20);
    if (mode == QLatin1String("memory"))
        return memory();
    std::fprintf(stderr, "usage: shell_bench startup|tick|idle SECONDS|memory\n");
    return 2;
}
