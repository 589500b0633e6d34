// The program's entry: check the setting and the display, create the main screen, show it, and
// run the event loop until the program ends.
#include "shell/settings.h"
#include "shell/zms.h"
#include "ui/program.h"
#include "ui/screen_registry.h"

#include <QApplication>
#include <QFileInfo>
#include <cstdio>

namespace {

// Qt aborts when it cannot reach a display; say plainly what is missing instead.
bool displayAvailable() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return true;
    const QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty())
        return false;
    // A local display ":N" has its socket in /tmp/.X11-unix; a remote one is tried by Qt.
    if (display.startsWith(QLatin1Char(':'))) {
        const QString number = display.mid(1).section(QLatin1Char('.'), 0, 0);
        return QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X") + number);
    }
    return true;
}

} // namespace

int main(int, char** argv) {
    QString problem;
    const std::optional<QString> code = shell::loadInitialAccessCode(&problem);
    if (!code) {
        std::fprintf(stderr, "zemlor: %s\n", qPrintable(problem));
        return 2;
    }
    shell::setInitialAccessCode(*code);
    if (!displayAvailable()) {
        std::fprintf(stderr, "zemlor: no display found; the shell needs a graphical display "
                             "(without one, run it under Xvfb: xvfb-run -s \"-screen 0 "
                             "1280x800x24\" zemlor)\n");
        return 1;
    }
    // The shell reads no command line: Qt gets the program's name alone, so that none of its
    // own options (a style sheet, a mirrored layout) can change the screens.
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    ui::prepareApplication(app);
    ui::screen<ZMS>().show();
    return app.exec();
}
