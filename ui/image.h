#pragma once
#include "ui/control.h"
#include "ui/picture.h"

#include <vector>

namespace ui {

// A picture holder. With Stretch the picture fills the rectangle without keeping its
// proportions; without it the picture shows at its own size. Images never take a click.
class Image : public Control {
public:
    Image(Container& parent, const QString& name, const Rect& rect, const Picture& picture = {},
          bool stretch = false);

    const Picture& picture() const { return m_picture; }
    // Shares the picture; writing the picture it shows already costs nothing.
    void setPicture(const Picture& picture);
    bool stretch() const { return m_stretch; }
    void setStretch(bool stretch);

private:
    friend class ImageWidget;
    void updateOpacity();
    Picture m_picture;
    bool m_stretch;
};

// An indexed group of images under one name: Image1(0) to Image1(6).
class ImageGroup {
public:
    void append(Image& image) { m_images.push_back(&image); }
    Image& operator()(int index) const { return *m_images.at(static_cast<std::size_t>(index)); }
    int count() const { return static_cast<int>(m_images.size()); }

private:
    std::vector<Image*> m_images;
};

} // namespace ui
