#include "ui/picture.h"

#include <QHash>
#include <QImage>
#include <QImageReader>
#include <map>
#include <optional>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace ui {

struct Picture::Data {
    QString path;
    QSize size;
    mutable std::optional<QPixmap> natural;
    // Stretched copies by size; a picture is shown at very few sizes.
    mutable std::map<std::pair<int, int>, QPixmap> stretched;
};

namespace {

// Every picture stays loaded once read: the screens that show them are never destroyed.
QHash<QString, std::shared_ptr<Picture::Data>>& loaded() {
    static QHash<QString, std::shared_ptr<Picture::Data>> map;
    return map;
}

// The design pictures are opaque (JPEG and 24-bit BMP). Kept in the opaque 32-bit format, a
// picture is drawn as a plain copy; with an alpha channel (which scaling adds) every paint
// would blend it.
QPixmap opaquePixmap(QImage image) {
    if (image.format() != QImage::Format_RGB32)
        image.convertTo(QImage::Format_RGB32);
    return QPixmap::fromImage(std::move(image));
}

// Decoding and scaling a large picture goes through big temporary buffers. glibc keeps freed
// heap memory for reuse (and raises its threshold for giving big blocks back after the first
// one), so without a trim those buffers would stay resident for the whole run.
void releaseScratchMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

QPixmap blackOf(QSize size) {
    QPixmap pixmap(size.isValid() && !size.isEmpty() ? size : QSize(1, 1));
    pixmap.fill(Qt::black);
    return pixmap;
}

} // namespace

Picture Picture::fromResource(const QString& path) {
    if (auto known = loaded().value(path))
        return Picture(known);
    auto data = std::make_shared<Data>();
    data->path = path;
    data->size = QImageReader(path).size();
    loaded().insert(path, data);
    return Picture(data);
}

QSize Picture::size() const {
    return m_data ? m_data->size : QSize();
}

const QString& Picture::path() const {
    static const QString none;
    return m_data ? m_data->path : none;
}

const QPixmap* Picture::natural() const {
    if (!m_data)
        return nullptr;
    if (!m_data->natural) {
        QImageReader reader(m_data->path);
        const QImage image = reader.read();
        m_data->natural = image.isNull() ? blackOf(m_data->size) : opaquePixmap(image);
        releaseScratchMemory();
    }
    return &*m_data->natural;
}

const QPixmap& Picture::stretched(QSize size) const {
    static const QPixmap empty;
    if (!m_data || size.isEmpty())
        return empty;
    const auto key = std::make_pair(size.width(), size.height());
    if (const auto found = m_data->stretched.find(key); found != m_data->stretched.end())
        return found->second;
    QPixmap result;
    if (m_data->natural) {
        result = opaquePixmap(m_data->natural->toImage().scaled(size, Qt::IgnoreAspectRatio,
                                                                Qt::SmoothTransformation));
    } else {
        // Decode straight at the size it is shown in: a JPEG decodes at a fraction of its size
        // much faster than whole.
        QImageReader reader(m_data->path);
        reader.setScaledSize(size);
        const QImage image = reader.read();
        result = image.isNull() ? blackOf(size) : opaquePixmap(image);
    }
    releaseScratchMemory();
    return m_data->stretched.emplace(key, std::move(result)).first->second;
}

} // namespace ui
