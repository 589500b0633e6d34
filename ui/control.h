#pragma once
#include "ui/fonts.h"
#include "ui/twips.h"

#include <QColor>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace ui {

class Control;
class Screen;

// What holds controls: a screen or a frame. Its children keep the layout order, front to back.
class Container {
public:
    virtual ~Container() = default;

    // Makes a control of kind T inside this container: add<CommandButton>("Command1", rect, ...).
    template <class T, class... Args> T& add(Args&&... args) {
        auto control = std::make_unique<T>(*this, std::forward<Args>(args)...);
        T& result = *control;
        adopt(std::move(control));
        return result;
    }

    const std::vector<Control*>& children() const { return m_children; }
    virtual Screen& screen() = 0;
    // The widget that the children's widgets lie on.
    virtual QWidget* childParent() const = 0;

protected:
    void adopt(std::unique_ptr<Control> control);
    // Stacks the children as the layouts want them: windowed controls above windowless ones,
    // and within each kind the earlier control in front.
    void stackChildren();

private:
    std::vector<Control*> m_children;
};

// One control of a screen: its designer name, its place in twips and the properties that every
// control kind has. Properties are stored here and read back as written; a write that changes
// nothing touches no widget.
class Control {
public:
    enum class Kind { Windowed, Windowless };

    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const QString& name() const { return m_name; }
    Screen& screen() const { return m_screen; }
    Container& parent() const { return m_parent; }
    bool windowed() const { return m_kind == Kind::Windowed; }
    QWidget* widget() const { return m_widget; }

    double left() const { return m_rect.left; }
    double top() const { return m_rect.top; }
    double width() const { return m_rect.width; }
    double height() const { return m_rect.height; }
    const Rect& rect() const { return m_rect; }
    void setLeft(double twips);
    void setTop(double twips);
    void setWidth(double twips);
    void setHeight(double twips);
    void move(double left, double top);

    bool visible() const { return m_visible; }
    void setVisible(bool visible);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    const FontSpec& font() const { return m_font; }
    void setFont(const FontSpec& font);

    // BackColor and ForeColor as the layouts set them; a control whose layout sets no ForeColor
    // shows the platform's standard text colour, and hasForeColor() is false.
    QColor backColor() const { return m_back; }
    void setBackColor(const QColor& colour);
    QColor foreColor() const;
    bool hasForeColor() const { return m_fore.has_value(); }
    void setForeColor(const QColor& colour);

    // True while a user could reach the control: shown on its screen (with its frames) and
    // enabled (with its frames).
    bool reachable() const;
    // True while the control can take the keyboard focus.
    bool canTakeFocus() const;
    bool hasFocus() const;

    // What a screen reader calls a control that shows a picture or nothing: what it does, in
    // Russian like the rest of the screens. Nothing that is seen changes.
    void setAccessibleName(const QString& name);

    // The layer's own focus move: the control takes the focus without FocusSelect.
    void takeFocus();

    // Looks up the control that owns a widget (or nullptr).
    static Control* owning(const QWidget* widget);

protected:
    Control(Container& parent, const QString& name, const Rect& rect, QWidget* widget, Kind kind);

    // Places the widget; Line overrides it since its rectangle comes from its end points.
    virtual void applyGeometry();
    virtual void applyVisible();
    // Paints the stored colours on the widget's palette.
    virtual void applyColours();
    // A first showing of the screen gave this control the focus (see OptionButton).
    virtual void focusSelectOnFirstShowing() {}
    friend class Screen;

private:
    void releaseFocus();

    Screen& m_screen;
    Container& m_parent;
    QString m_name;
    Rect m_rect;
    QWidget* m_widget;
    Kind m_kind;
    bool m_visible = true;
    bool m_enabled = true;
    FontSpec m_font;
    QColor m_back;
    std::optional<QColor> m_fore;
};

// A caption as Qt's check boxes, option buttons and frame titles show it: every "&" shows as it
// is, since no caption of the system defines a shortcut.
QString literalCaption(const QString& caption);

} // namespace ui
