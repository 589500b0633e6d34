// The floors of the benchmarks: bare Qt Widgets programs that show what the shell shows, and
// do no work that the shell does not do, measured the same way as the shell.
//
//   bare_qt startup I...      shows one full-screen window with one 1920 x 1200 wallpaper decoded
//                             once at the screen's size, runs one timer per interval I (ms)
//                             doing nothing, prints the steady clock (ns) once it is painted
//   bare_qt draw              prints the mean time and CPU time (ns) of a frame of a full-screen
//                             window that draws one cached full-screen picture
//   bare_qt slideshow S       a full-screen window that swaps between two cached full-screen
//                             pictures once a second: prints the CPU time (ns) over S seconds
//                             and the time (ns)
//   bare_qt idle S            what the unlocked main screen shows while idle: a full-screen
//                             window that swaps between two cached full-screen pictures once a
//                             second and rewrites a clock label each second; prints the CPU time
//                             (ns) over S seconds and the time (ns)
//   bare_qt memory            shows one full-screen black window and prints the resident memory
//
// It uses no code of the shell, only the same embedded pictures.
#include "measure.h"

#include <QApplication>
#include <QImageReader>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

using bench::cpuNs;
using bench::processCpuNs;
using bench::residentBytes;
using bench::runFor;
using bench::runUntil;
using bench::steadyNs;

// A borderless window over the whole display that draws one picture stretched over it.
class PictureWindow : public QWidget {
public:
    PictureWindow() : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint) {
        setGeometry(QGuiApplication::primaryScreen()->geometry());
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
    std::function<void(QPainter&)> draw;
    std::function<void()> painted;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (draw)
            draw(painter);
        else
            painter.fillRect(rect(), Qt::black);
        if (painted)
            painted();
    }
};

// One wallpaper decoded once at the size of the screen, as a picture ready to be drawn.
QPixmap wallpaperAtScreenSize(const char* path) {
    QImageReader reader(QString::fromLatin1(path));
    reader.setScaledSize(QGuiApplication::primaryScreen()->geometry().size());
    QImage picture = reader.read();
    if (picture.isNull()) {
        picture = QImage(QGuiApplication::primaryScreen()->geometry().size(), QImage::Format_RGB32);
        picture.fill(Qt::darkBlue);
    }
    return QPixmap::fromImage(picture);
}

// Timers at the given intervals that do nothing.
std::vector<std::unique_ptr<QTimer>> idleTimers(const std::vector<int>& intervals) {
    std::vector<std::unique_ptr<QTimer>> timers;
    for (int interval : intervals) {
        auto timer = std::make_unique<QTimer>();
        timer->setTimerType(Qt::CoarseTimer);
        QObject::connect(timer.get(), &QTimer::timeout, [] {});
        timer->start(interval);
        timers.push_back(std::move(timer));
    }
    return timers;
}

int startup(const std::vector<int>& intervals) {
    PictureWindow window;
    const QPixmap wallpaper = wallpaperAtScreenSize(":/zms/wallpaper1.jpg");
    window.draw = [&](QPainter& painter) { painter.drawPixmap(0, 0, wallpaper); };
    window.painted = &bench::reportPaintedAndExit;
    const auto timers = idleTimers(intervals);
    window.show();
    return qApp->exec();
}

// Asks for a new frame of the window and waits until it is painted: its time and CPU time.
int draw() {
    PictureWindow window;
    QImage picture = QImageReader(QStringLiteral(":/zms/wallpaper1.jpg")).read();
    if (picture.isNull()) {
        picture = QImage(16, 16, QImage::Format_RGB32);
        picture.fill(Qt::darkBlue);
    }
    const QPixmap cached = QPixmap::fromImage(
        picture.scaled(window.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    bool painted = false;
    window.draw = [&](QPainter& painter) { painter.drawPixmap(0, 0, cached); };
    window.painted = [&] { painted = true; };
    window.show();
    runFor(300);
    constexpr int Frames = 70;
    long long total = 0;
    long long cpu = 0;
    for (int i = 0; i < Frames; ++i) {
        const long long start = steadyNs();
        const long long startCpu = processCpuNs();
        painted = false;
        window.update();
        runUntil(painted);
        cpu += processCpuNs() - startCpu;
        total += steadyNs() - start;
    }
    std::printf("draw %lld cpu %lld\n", total / Frames, cpu / Frames);
    return 0;
}

// The slide show's floor: the picture changes once a second, and nothing else happens.
int slideshow(int seconds) {
    PictureWindow window;
    const QPixmap pictures[] = {wallpaperAtScreenSize(":/zms/wallpaper1.jpg"),
                                wallpaperAtScreenSize(":/zms/wallpaper2.jpg")};
    int shown = 0;
    window.draw = [&](QPainter& painter) { painter.drawPixmap(0, 0, pictures[shown]); };
    QTimer swap;
    swap.setTimerType(Qt::CoarseTimer);
    QObject::connect(&swap, &QTimer::timeout, [&] {
        shown = 1 - shown;
        window.update();
    });
    window.show();
    swap.start(1000);
    runFor(2500);
    const long long cpu = processCpuNs();
    const long long wall = steadyNs();
    runFor(seconds * 1000);
    std::printf("slideshow %lld %lld\n", processCpuNs() - cpu, steadyNs() - wall);
    return 0;
}

// The idle floor: the slide show's two cached pictures and a clock label that is rewritten each
// second, as the main screen's clock is.
int idle(int seconds) {
    PictureWindow window;
    const QPixmap pictures[] = {wallpaperAtScreenSize(":/zms/wallpaper1.jpg"),
                                wallpaperAtScreenSize(":/zms/wallpaper2.jpg")};
    int shown = 0;
    window.draw = [&](QPainter& painter) { painter.drawPixmap(0, 0, pictures[shown]); };
    QLabel clock(&window);
    clock.setAutoFillBackground(true);
    clock.setGeometry(0, 0, 160, 32);
    int elapsed = 0;
    const auto showClock = [&] {
        clock.setText(QStringLiteral("%1:%2:%3")
                          .arg(elapsed / 3600)
                          .arg(elapsed / 60 % 60, 2, 10, QLatin1Char('0'))
                          .arg(elapsed % 60, 2, 10, QLatin1Char('0')));
    };
    showClock();
    QTimer swap;
    swap.setTimerType(Qt::CoarseTimer);
    QObject::connect(&swap, &QTimer::timeout, [&] {
        shown = 1 - shown;
        window.update();
    });
    QTimer tick;
    tick.setTimerType(Qt::CoarseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] {
        ++elapsed;
        showClock();
    });
    window.show();
    swap.start(1000);
    tick.start(1000);
    runFor(2500);
    const long long cpu = cpuNs();
    const long long wall = steadyNs();
    runFor(seconds * 1000);
    std::printf("idle %lld %lld\n", cpuNs() - cpu, steadyNs() - wall);
    return 0;
}

int memory() {
    PictureWindow window;
    window.show();
    runFor(500);
    std::printf("memory %lld\n", residentBytes());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    const QString mode = argc > 1 ? QString::fromLatin1(argv[1]) : QString();
    const auto intervalsFrom = [&](int first) {
        std::vector<int> intervals;
        for (int i = first; i < argc; ++i)
            intervals.push_back(std::atoi(argv[i]));
        return intervals;
    };
    if (mode == QLatin1String("startup"))
        return startup(intervalsFrom(2));
    if (mode == QLatin1String("draw"))
        return draw();
    if (mode == QLatin1String("slideshow") && argc > 2)
        return slideshow(std::atoi(argv[2]));
    if (mode == QLatin1String("idle") && argc > 2)
        return idle(std::atoi(argv[2]));
    if (mode == QLatin1String("memory"))
        return memory();
    std::fprintf(stderr, "usage: bare_qt startup INTERVAL...|draw|slideshow SECONDS|"
                         "idle SECONDS|memory\n");
    return 2;
}
