// Draws the design pictures of every screen and writes them into the assets folder:
//
//     draw_pictures <assets-folder> [part-of-a-name ...]
//
// With names given, only the pictures whose path contains one of them are drawn again. The
// drawings are deterministic, so running it twice writes the same bytes.
#include "drawings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QtEndian>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

struct Picture {
    const char* path;
    std::function<QImage()> draw;
};

const Picture pictures[] = {
    {"zms/lock.bmp", drawings::lockButton},
    {"zms/wake.bmp", drawings::wakeButton},
    {"zms/wallpaper1.jpg", [] { return drawings::wallpaper(1); }},
    {"zms/wallpaper2.jpg", [] { return drawings::wallpaper(2); }},
    {"zms/wallpaper3.jpg", [] { return drawings::wallpaper(3); }},
    {"zms/wallpaper4.jpg", [] { return drawings::wallpaper(4); }},
    {"zms/wallpaper5.jpg", [] { return drawings::wallpaper(5); }},
    {"zms/wallpaper6.jpg", [] { return drawings::wallpaper(6); }},
    {"zms/wallpaper7.jpg", [] { return drawings::wallpaper(7); }},
    {"zemlorc/calendar2011.jpg", [] { return drawings::calendarSheet(2011); }},
    {"zemlorc/calendar2012.jpg", [] { return drawings::calendarSheet(2012); }},
    {"tank1/enemy.bmp", drawings::tank1Enemy},
    {"tank1/player.bmp", drawings::tank1Player},
    {"tank1/background.bmp", drawings::tank1Background},
    {"tank2/player.bmp", drawings::tank2Player},
    {"tank2/enemy.bmp", drawings::tank2Enemy},
    {"tank2/background.bmp", drawings::tank2Background},
    {"rocket/enemy.bmp", drawings::rocketEnemy},
    {"rocket/launcher.bmp", drawings::rocketLauncher},
    {"rocket/background.bmp", drawings::rocketBackground},
};

// The screens expect plain 24-bit BMP files: a 54-byte header, no compression, rows padded
// to four bytes. Anything else is refused, so a change in Qt's writer cannot slip through.
bool isPlain24BitBmp(const QString& file, QSize size, QString* problem) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        *problem = QStringLiteral("cannot read it back");
        return false;
    }
    const QByteArray bytes = in.readAll();
    const qint64 rowBytes = (size.width() * 3 + 3) / 4 * 4;
    const qint64 expected = 54 + rowBytes * size.height();
    if (bytes.size() != expected) {
        *problem = QStringLiteral("%1 bytes instead of %2").arg(bytes.size()).arg(expected);
        return false;
    }
    const auto* data = reinterpret_cast<const uchar*>(bytes.constData());
    if (bytes.left(2) != "BM" || qFromLittleEndian<quint32>(data + 10) != 54 ||
        qFromLittleEndian<quint16>(data + 28) != 24 || qFromLittleEndian<quint32>(data + 30) != 0) {
        *problem = QStringLiteral("not a plain 24-bit BMP");
        return false;
    }
    return true;
}

bool write(const Picture& picture, const QDir& folder) {
    const QString file = folder.filePath(QString::fromLatin1(picture.path));
    QDir().mkpath(QFileInfo(file).path());
    const QImage image = picture.draw().convertToFormat(QImage::Format_RGB32);
    const bool bmp = file.endsWith(QLatin1String(".bmp"));
    QImageWriter writer(file, bmp ? "bmp" : "jpeg");
    if (!bmp)
        writer.setQuality(85);
    if (image.isNull() || !writer.write(image)) {
        std::fprintf(stderr, "%s: %s\n", picture.path, qPrintable(writer.errorString()));
        return false;
    }
    QString problem;
    if (bmp && !isPlain24BitBmp(file, image.size(), &problem)) {
        std::fprintf(stderr, "%s: %s\n", picture.path, qPrintable(problem));
        return false;
    }
    std::printf("%-26s %5d x %-5d %9lld bytes\n", picture.path, image.width(), image.height(),
                static_cast<long long>(QFileInfo(file).size()));
    return true;
}

} // namespace

int main(int argc, char** argv) {
    // Only the font database needs an application; no window is ever shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: draw_pictures <assets-folder> [part-of-a-name ...]\n");
        return 2;
    }
    const QDir folder(arguments.at(1));
    const QStringList only = arguments.mid(2);
    bool ok = true;
    for (const Picture& picture : pictures) {
        const QString path = QString::fromLatin1(picture.path);
        const bool wanted =
            only.isEmpty() || std::any_of(only.begin(), only.end(),
                                          [&](const QString& part) { return path.contains(part); });
        if (wanted)
            ok = write(picture, folder) && ok;
    }
    return ok ? 0 : 1;
}
