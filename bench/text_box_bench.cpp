// A single-line text box with a long text, ours against a plain QLineEdit at the same place, in
// the same font and alignment (the time adder's boxes: 615 x 675 twips, 24 points, centred).
// Each run measures one side and one figure:
//
//   text_box_bench idle ours|plain CHARS SECONDS   the box holds CHARS characters, has the focus
//                          with the caret at the end (blinking) and idles SECONDS; prints the
//                          CPU time (ns) of the whole process, the time (ns) and the box's paints
//   text_box_bench key ours|plain CHARS            prints the CPU time (ns) of one key typed at
//                          the end of CHARS characters and its frame (median of the presses)
//   text_box_bench paste ours|plain CHARS          prints the CPU time (ns) of one Ctrl+V of
//                          CHARS characters into the empty focused box and its frame (median)
//
// Every result is one line "key value ..." on stdout; bench/run.py compares the two sides.
#include "programs/zta.h"
#include "shell/settings.h"
#include "shell/zms.h"
#include "ui/command_button.h"
#include "ui/program.h"
#include "ui/screen.h"
#include "ui/screen_registry.h"
#include "ui/text_box.h"

#include "measure.h"
#include "unlock.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

using bench::processCpuNs;
using bench::runFor;
using bench::runUntil;
using bench::steadyNs;

const ui::Rect BoxRect{2295, 1000, 615, 675};
const ui::FontSpec BoxFont{QStringLiteral("MS Sans Serif"), 24};

class Bench : public ui::Screen {
public:
    Bench()
        : ui::Screen(QStringLiteral("Bench"), QStringLiteral("Bench"), ui::WindowKind::FullScreen) {
        box = &add<ui::TextBox>(QStringLiteral("Text1"), BoxRect);
        box->setAlignment(ui::TextBox::Align::Centre);
        box->setFont(BoxFont);
        setTabOrder({box});
    }
    ui::TextBox* box;
};

// One side of the comparison: the box's widget and how its text is set.
struct Side {
    QWidget* window = nullptr;
    QWidget* box = nullptr;
    std::function<void(const QString&)> setText;
};

Side makeSide(const QString& kind, std::unique_ptr<QWidget>& plainWindow) {
    Side side;
    if (kind == QLatin1String("adder")) {
        ZMS& zms = ui::screen<ZMS>();
        zms.show();
        runFor(500);
        unlock(zms);
        zms.command(18).click();
        ZTA& zta = ui::screen<ZTA>();
        side.window = zta.window();
        side.box = zta.text(3).widget();
        side.setText = [&zta](const QString& text) { zta.text(3).setText(text); };
        return side;
    }
    if (kind == QLatin1String("ours")) {
        Bench& bench = ui::screen<Bench>();
        bench.show();
        side.window = bench.window();
        side.box = bench.box->widget();
        side.setText = [&bench](const QString& text) { bench.box->setText(text); };
        return side;
    }
    plainWindow = std::make_unique<QWidget>();
    plainWindow->setGeometry(QGuiApplication::primaryScreen()->geometry());
    auto* line = new QLineEdit(plainWindow.get());
    line->setMaxLength(INT_MAX);
    line->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    line->setFont(ui::makeFont(BoxFont));
    line->setGeometry(int(BoxRect.left / 15), int(BoxRect.top / 15), int(BoxRect.width / 15),
                      int(BoxRect.height / 15));
    plainWindow->show();
    plainWindow->activateWindow();
    side.window = plainWindow.get();
    side.box = line;
    side.setText = [line](const QString& text) { line->setText(text); };
    return side;
}

QString longText(int size) {
    const QString piece = QStringLiteral("1999 год, 12 часов 30 минут; ");
    QString text;
    text.reserve(size + piece.size());
    while (text.size() < size)
        text += piece;
    text.truncate(size);
    return text;
}

// Notes every paint of one widget.
class PaintCount : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            painted = true;
        }
        return false;
    }
    int paints = 0;
    bool painted = false;
};

void focusAtEnd(QWidget* box) {
    box->activateWindow();
    box->setFocus();
    QKeyEvent end(QEvent::KeyPress, Qt::Key_End, Qt::NoModifier);
    QCoreApplication::sendEvent(box, &end);
}

void waitForPaint(PaintCount& count) {
    count.painted = false;
    runUntil(count.painted);
}

int idle(Side& side, int chars, int seconds) {
    side.setText(longText(chars));
    focusAtEnd(side.box);
    PaintCount count;
    side.box->installEventFilter(&count);
    runFor(1000);
    count.paints = 0;
    const long long cpu = processCpuNs();
    const long long wall = steadyNs();
    runFor(seconds * 1000);
    std::printf("idle %lld %lld %d\n", processCpuNs() - cpu, steadyNs() - wall, count.paints);
    return 0;
}

long long median(std::vector<long long> costs) {
    std::sort(costs.begin(), costs.end());
    return costs[costs.size() / 2];
}

int key(Side& side, int chars) {
    side.setText(longText(chars));
    focusAtEnd(side.box);
    PaintCount count;
    side.box->installEventFilter(&count);
    runFor(300);
    std::vector<long long> costs;
    for (int i = 0; i < 21; ++i) {
        const long long start = processCpuNs();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_5, Qt::NoModifier, QStringLiteral("5"));
        QCoreApplication::sendEvent(side.box, &press);
        QCoreApplication::sendEvent(side.box, &release);
        waitForPaint(count);
        costs.push_back(processCpuNs() - start);
    }
    std::printf("key %lld\n", median(costs));
    return 0;
}

int paste(Side& side, int chars) {
    QGuiApplication::clipboard()->setText(longText(chars));
    PaintCount count;
    side.box->installEventFilter(&count);
    std::vector<long long> costs;
    for (int i = 0; i < 5; ++i) {
        side.setText(QString());
        focusAtEnd(side.box);
        runFor(300);
        const long long start = processCpuNs();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier, QStringLiteral("\x16"));
        QCoreApplication::sendEvent(side.box, &press);
        waitForPaint(count);
        costs.push_back(processCpuNs() - start);
    }
    std::printf("paste %lld\n", median(costs));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: text_box_bench idle|key|paste ours|plain CHARS [SECONDS]\n");
        return 2;
    }
    const QString mode = QString::fromLatin1(argv[1]);
    const QString kind = QString::fromLatin1(argv[2]);
    const int chars = std::atoi(argv[3]);
    if (const std::optional<QString> code = shell::loadInitialAccessCode(nullptr))
        shell::setInitialAccessCode(*code);
    QApplication app(argc, argv);
    ui::prepareApplication(app);
    std::unique_ptr<QWidget> plainWindow;
    Side side = makeSide(kind, plainWindow);
    runFor(300);
    if (mode == QLatin1String("idle"))
        return idle(side, chars, argc > 4 ? std::atoi(argv[4]) : 10);
    if (mode == QLatin1String("key"))
        return key(side, chars);
    if (mode == QLatin1String("paste"))
        return paste(side, chars);
    return 2;
}
