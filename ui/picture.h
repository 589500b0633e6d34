#pragma once
#include <QPixmap>
#include <QSize>
#include <QString>
#include <memory>

namespace ui {

// A design picture: decoded once from the embedded resources and shared by every control that
// shows it (copying a Picture copies a handle, never the pixels). A stretched copy is made once
// per size and shared too. A picture that cannot be decoded shows black.
class Picture {
public:
    Picture() = default;
    // The shared picture of a resource (":/zms/wallpaper1.jpg"); the same path gives the same
    // picture.
    static Picture fromResource(const QString& path);

    bool isNull() const { return !m_data; }
    // The picture's own size in pixels (read from the file's header, without decoding it).
    QSize size() const;
    // The picture at its own size, or nullptr for no picture.
    const QPixmap* natural() const;
    // The picture stretched to a size without keeping its proportions, made once per size.
    const QPixmap& stretched(QSize size) const;
    const QString& path() const;

    bool operator==(const Picture& other) const { return m_data == other.m_data; }

    struct Data;

private:
    explicit Picture(std::shared_ptr<Data> data) : m_data(std::move(data)) {}
    std::shared_ptr<Data> m_data;
};

} // namespace ui
