// The floors of the benchmarks: bare Qt Widgets programs that show what the shell shows, and
// do no work that the shell does not do, measured the same way as the shell.
//
//   bare_qt startup L I...    shows what the shell's first frame shows, read from the layout file
//                             L (shell_bench layout): one full-screen window, its wallpaper
//                             decoded once at the screen's size, and a plain Qt button, label or
//                             line edit for each control, with its place, font, picture and
//                             text; runs one timer per interval I (ms) doing nothing, prints the
//                             steady clock (ns) once it is painted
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
#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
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

// Builds on the window what one line of the shell's layout shows ("widget KIND X Y W H ENABLED
// COLOUR FONT PICTURE TEXT"); a picture as large as the window is its wallpaper.
void addShown(PictureWindow& window, const QList<QByteArray>& fields, QPixmap& wallpaper) {
    const auto decoded = [](const QByteArray& field) {
        return QString::fromUtf8(QByteArray::fromPercentEncoding(field.mid(1)));
    };
    const QByteArray& kind = fields[1];
    const QRect place(fields[2].toInt(), fields[3].toInt(), fields[4].toInt(), fields[5].toInt());
    const QString picture = decoded(fields[9]);
    const QString text = decoded(fields[10]);
    if (!picture.isEmpty() && place.size() == window.size() && kind == "box") {
        wallpaper = wallpaperAtScreenSize(picture.toUtf8().constData());
        return;
    }
    QWidget* widget = nullptr;
    if (kind == "button") {
        auto* button = new QPushButton(text, &window);
        if (!picture.isEmpty()) {
            const QPixmap pixmap(picture);
            button->setIcon(pixmap);
            button->setIconSize(pixmap.size());
        }
        widget = button;
    } else if (kind == "label" || (kind == "box" && !picture.isEmpty())) {
        auto* label = new QLabel(&window);
        label->setTextFormat(Qt::PlainText);
        if (picture.isEmpty())
            label->setText(text);
        else
            label->setPixmap(QPixmap(picture));
        widget = label;
    } else if (kind == "line" || kind == "password") {
        auto* line = new QLineEdit(text, &window);
        if (kind == "password")
            line->setEchoMode(QLineEdit::Password);
        widget = line;
    } else if (kind == "text") {
        widget = new QPlainTextEdit(text, &window);
    } else {
        widget = new QWidget(&window);
    }
    widget->setGeometry(place);
    widget->setEnabled(fields[6] == "1");
    if (fields[7] != "-") {
        widget->setAutoFillBackground(true);
        QPalette palette = widget->palette();
        palette.setColor(widget->backgroundRole(), QColor(QString::fromLatin1(fields[7])));
        widget->setPalette(palette);
    }
    QFont font;
    if (font.fromString(decoded(fields[8])))
        widget->setFont(font);
}

int startup(const char* layout, const std::vector<int>& intervals) {
    PictureWindow window;
    QPixmap wallpaper;
    QFile file(QString::fromLocal8Bit(layout));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "bare_qt: no layout %s\n", layout);
        return 2;
    }
    while (!file.atEnd()) {
        const QList<QByteArray> fields = file.readLine().trimmed().split(' ');
        if (fields.size() == 11 && fields[0] == "widget")
            addShown(window, fields, wallpaper);
    }
    // A first frame without its wallpaper yet shows the window's black.
    if (!wallpaper.isNull())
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
    if (mode == QLatin1String("startup") && argc > 2)
        return startup(argv[2], intervalsFrom(3));
    if (mode == QLatin1String("draw"))
        return draw();
    if (mode == QLatin1String("slideshow") && argc > 2)
        return slideshow(std::atoi(argv[2]));
    if (mode == QLatin1String("idle") && argc > 2)
        return idle(std::atoi(argv[2]));
    if (mode == QLatin1String("memory"))
        return memory();
    std::fprintf(stderr, "usage: bare_qt startup LAYOUT INTERVAL...|draw|slideshow SECONDS|"
                         "idle SECONDS|memory\n");
    return 2;
}
