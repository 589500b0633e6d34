// The embedded design pictures: each resource the screens name exists, decodes, has its format
// and pixel size, and each BMP is the plain 24-bit file the screens were laid out for. The seven
// wallpapers each keep a hue of their own, so the slide show never shows two alike.
#include "testing.h"

#include <QDirIterator>
#include <QImageReader>
#include <QtEndian>
#include <cmath>
#include <numbers>

namespace {

struct Resource {
    const char* path;
    const char* format;
    QSize size;
    qint64 bytes; // the file size of a BMP; JPEG sizes are free
};

const Resource resources[] = {
    {":/zms/lock.bmp", "bmp", {148, 140}, 62214},
    {":/zms/wake.bmp", "bmp", {148, 140}, 62214},
    {":/zms/wallpaper1.jpg", "jpeg", {1920, 1200}, 0},
    {":/zms/wallpaper2.jpg", "jpeg", {1600, 1200}, 0},
    {":/zms/wallpaper3.jpg", "jpeg", {516, 387}, 0},
    {":/zms/wallpaper4.jpg", "jpeg", {1600, 1200}, 0},
    {":/zms/wallpaper5.jpg", "jpeg", {3200, 2400}, 0},
    {":/zms/wallpaper6.jpg", "jpeg", {1920, 1080}, 0},
    {":/zms/wallpaper7.jpg", "jpeg", {1600, 1200}, 0},
    {":/zemlorc/calendar2011.jpg", "jpeg", {1136, 1600}, 0},
    {":/zemlorc/calendar2012.jpg", "jpeg", {2560, 1600}, 0},
    {":/tank1/enemy.bmp", "bmp", {176, 253}, 133638},
    {":/tank1/player.bmp", "bmp", {160, 249}, 119574},
    {":/tank1/background.bmp", "bmp", {69, 60}, 12534},
    {":/tank2/player.bmp", "bmp", {189, 231}, 131262},
    {":/tank2/enemy.bmp", "bmp", {161, 227}, 109922},
    {":/tank2/background.bmp", "bmp", {644, 474}, 915822},
    {":/rocket/enemy.bmp", "bmp", {295, 310}, 275334},
    {":/rocket/launcher.bmp", "bmp", {733, 446}, 981254},
    {":/rocket/background.bmp", "bmp", {1509, 1147}, 5193670},
};

QImage load(const QString& path) {
    QImageReader reader(path);
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

struct Hue {
    double degrees = 0;   // circular mean over the bright, coloured pixels
    double agreement = 0; // 1 when all those pixels share one hue, 0 when they cancel out
    double share = 0;     // part of the picture that is bright and coloured
};

// The dominant hue of a picture: the circular mean hue of its bright, clearly coloured pixels
// (grey stars and the black sky carry no hue), sampled on a grid of about 200 000 points.
Hue dominantHue(const QImage& image) {
    const int step =
        std::max(1, static_cast<int>(std::sqrt(image.width() * double(image.height()) / 200000.0)));
    double x = 0;
    double y = 0;
    int coloured = 0;
    int sampled = 0;
    for (int row = 0; row < image.height(); row += step) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(row));
        for (int column = 0; column < image.width(); column += step) {
            ++sampled;
            const QColor colour(line[column]);
            if (colour.valueF() < 0.3f || colour.hsvSaturationF() < 0.25f)
                continue;
            const double angle = colour.hsvHueF() * 2.0 * std::numbers::pi;
            x += std::cos(angle);
            y += std::sin(angle);
            ++coloured;
        }
    }
    Hue hue;
    if (coloured == 0)
        return hue;
    hue.degrees = std::fmod(std::atan2(y, x) * 180.0 / std::numbers::pi + 360.0, 360.0);
    hue.agreement = std::hypot(x, y) / coloured;
    hue.share = coloured / double(sampled);
    return hue;
}

double hueDistance(double a, double b) {
    const double d = std::fmod(std::abs(a - b), 360.0);
    return std::min(d, 360.0 - d);
}

QString wallpaperPath(int n) {
    return QStringLiteral(":/zms/wallpaper%1.jpg").arg(n);
}

QColor groundOf(const QImage& image) {
    return image.pixelColor(0, 0);
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void embeddedPicture_data();
    void embeddedPicture();
    void noOtherPictureIsEmbedded();
    void wallpaperHueStandsApart_data();
    void wallpaperHueStandsApart();
    void wakeButtonIsTheLockCrossedOut();
    void tankGunPoints_data();
    void tankGunPoints();
};

void TestPictures::embeddedPicture_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<qint64>("bytes");
    for (const Resource& r : resources)
        QTest::newRow(r.path) << QString::fromLatin1(r.path) << QByteArray(r.format) << r.size
                              << r.bytes;
}

void TestPictures::embeddedPicture() {
    QFETCH(QString, path);
    QFETCH(QByteArray, format);
    QFETCH(QSize, size);
    QFETCH(qint64, bytes);

    QImageReader reader(path);
    QCOMPARE(reader.format(), format);
    QCOMPARE(reader.size(), size);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    const auto* raw = reinterpret_cast<const uchar*>(data.constData());
    if (format == "jpeg") {
        QVERIFY(data.startsWith("\xFF\xD8\xFF"));
        return;
    }
    // A plain BMP: 14-byte file header, 40-byte info header, 24 bits a pixel, no compression,
    // rows padded to four bytes.
    QCOMPARE(qint64(data.size()), bytes);
    QVERIFY(data.startsWith("BM"));
    QCOMPARE(qint64(qFromLittleEndian<quint32>(raw + 2)), bytes);
    QCOMPARE(qFromLittleEndian<quint32>(raw + 10), 54u);
    QCOMPARE(qFromLittleEndian<quint32>(raw + 14), 40u);
    QCOMPARE(qFromLittleEndian<qint32>(raw + 18), size.width());
    QCOMPARE(std::abs(qFromLittleEndian<qint32>(raw + 22)), size.height());
    QCOMPARE(qFromLittleEndian<quint16>(raw + 26), quint16(1));
    QCOMPARE(qFromLittleEndian<quint16>(raw + 28), quint16(24));
    QCOMPARE(qFromLittleEndian<quint32>(raw + 30), 0u);
    QCOMPARE(qint64(54 + (size.width() * 3 + 3) / 4 * 4 * size.height()), bytes);
}

// The pictures' folders hold exactly the pictures the screens use: no stray or misnamed file.
void TestPictures::noOtherPictureIsEmbedded() {
    QStringList expected;
    for (const Resource& r : resources)
        expected << QString::fromLatin1(r.path);
    QStringList found;
    for (const char* folder : {":/zms", ":/zemlorc", ":/tank1", ":/tank2", ":/rocket"}) {
        QDirIterator it(QString::fromLatin1(folder), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            found << it.next();
    }
    expected.sort();
    found.sort();
    QCOMPARE(found, expected);
}

void TestPictures::wallpaperHueStandsApart_data() {
    QTest::addColumn<int>("n");
    for (int n = 1; n <= 7; ++n)
        QTest::addRow("wallpaper %d", n) << n;
}

void TestPictures::wallpaperHueStandsApart() {
    QFETCH(int, n);
    static const QList<Hue> hues = [] {
        QList<Hue> all;
        for (int k = 1; k <= 7; ++k)
            all << dominantHue(load(wallpaperPath(k)));
        return all;
    }();
    const Hue& own = hues.at(n - 1);
    // Enough of the picture is coloured, and mostly in one hue, for that hue to be what a
    // viewer sees.
    QVERIFY2(own.share >= 0.02, qPrintable(QString::number(own.share)));
    QVERIFY2(own.agreement >= 0.6, qPrintable(QString::number(own.agreement)));
    for (int k = 1; k <= 7; ++k) {
        if (k == n)
            continue;
        const double distance = hueDistance(own.degrees, hues.at(k - 1).degrees);
        QVERIFY2(distance >= 20.0,
                 qPrintable(QStringLiteral("wallpaper %1 at %2 degrees, wallpaper "
                                           "%3 at %4 degrees")
                                .arg(n)
                                .arg(own.degrees, 0, 'f', 1)
                                .arg(k)
                                .arg(hues.at(k - 1).degrees, 0, 'f', 1)));
    }
}

// The wake button shows the lock button's padlock unchanged, with a black line from the top
// left corner to the bottom right one drawn over it.
void TestPictures::wakeButtonIsTheLockCrossedOut() {
    const QImage lock = load(QStringLiteral(":/zms/lock.bmp"));
    const QImage wake = load(QStringLiteral(":/zms/wake.bmp"));
    QCOMPARE(lock.size(), wake.size());
    const QColor lightYellow(255, 255, 128);
    QCOMPARE(lock.pixelColor(2, 2), lightYellow);
    QCOMPARE(lock.pixelColor(lock.width() - 3, lock.height() - 3), lightYellow);
    QCOMPARE(lock.pixelColor(lock.width() / 2, lock.height() * 3 / 4 + 10), QColor(Qt::black));

    const double w = lock.width();
    const double h = lock.height();
    int differing = 0;
    for (int y = 0; y < lock.height(); ++y) {
        for (int x = 0; x < lock.width(); ++x) {
            const double offDiagonal = std::abs(h * (x + 0.5) - w * (y + 0.5)) / std::hypot(w, h);
            if (offDiagonal > 8.0 && lock.pixel(x, y) != wake.pixel(x, y))
                ++differing;
        }
    }
    QCOMPARE(differing, 0);
    for (double t = 0.02; t < 0.99; t += 0.02) {
        const QPoint on(static_cast<int>(t * w), static_cast<int>(t * h));
        QVERIFY2(qGray(wake.pixel(on)) < 40,
                 qPrintable(QStringLiteral("(%1, %2)").arg(on.x()).arg(on.y())));
    }
    QCOMPARE(lock.pixelColor(10, 10), lightYellow);
}

void TestPictures::tankGunPoints_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("up");
    QTest::newRow("level 1 player") << QStringLiteral(":/tank1/player.bmp") << true;
    QTest::newRow("level 1 enemy") << QStringLiteral(":/tank1/enemy.bmp") << false;
    QTest::newRow("level 2 player") << QStringLiteral(":/tank2/player.bmp") << true;
    QTest::newRow("level 2 enemy") << QStringLiteral(":/tank2/enemy.bmp") << false;
}

// A tank stands on its level's ground colour; only its gun reaches the edge it points to, and
// the opposite edge is open ground.
void TestPictures::tankGunPoints() {
    QFETCH(QString, path);
    QFETCH(bool, up);
    const QImage tank = load(path);
    const QColor ground = groundOf(tank);
    const int muzzleRow = up ? 1 : tank.height() - 2;
    const int backRow = up ? tank.height() - 2 : 1;
    QVERIFY(tank.pixelColor(tank.width() / 2, muzzleRow) != ground);
    QCOMPARE(tank.pixelColor(tank.width() / 6, muzzleRow), ground);
    QCOMPARE(tank.pixelColor(tank.width() * 5 / 6, muzzleRow), ground);
    QCOMPARE(tank.pixelColor(tank.width() / 2, backRow), ground);
    // The body of the tank fills the middle of the picture.
    QVERIFY(tank.pixelColor(tank.width() / 2, tank.height() / 2) != ground);
}

ZEMLOR_TEST_MAIN(TestPictures)
#include "test_pictures.moc"
