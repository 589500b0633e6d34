#pragma once
#include "ui/control.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <vector>

namespace ui {

// A drawing surface with a user coordinate system (Scale), boxes in a colour (Line with the box
// option) and printed text at CurrentX, CurrentY in ForeColor, FontBold and FontSize, in its own
// font's family. It has the default sunken border; the scale and the drawing cover the area
// inside it. It keeps what it drew, so a repaint while it is shown draws it again; once it is
// hidden (by itself or with its screen) the drawing is gone, and shown again it shows its bare
// background. The scale stays.
class PictureBox : public Control {
public:
    PictureBox(Container& parent, const QString& name, const Rect& rect);

    // Scale (x1, y1)-(x2, y2): the top left and bottom right corners in user units.
    void setScale(double x1, double y1, double x2, double y2);
    double scaleLeft() const { return m_scaleLeft; }
    double scaleTop() const { return m_scaleTop; }
    double scaleWidth() const { return m_scaleWidth; }
    double scaleHeight() const { return m_scaleHeight; }
    // Clears the drawing; CurrentX and CurrentY go back to the top left corner.
    void cls();
    // A box from (x1, y1) to (x2, y2) in user units, outlined or filled in a colour.
    void box(double x1, double y1, double x2, double y2, const QColor& colour, bool filled);
    // Prints text at CurrentX, CurrentY; CurrentY then moves below the printed line.
    void print(const QString& text);

    double currentX() const { return m_currentX; }
    double currentY() const { return m_currentY; }
    void setCurrentX(double x) { m_currentX = x; }
    void setCurrentY(double y) { m_currentY = y; }
    bool fontBold() const { return m_fontBold; }
    void setFontBold(bool bold) { m_fontBold = bold; }
    double fontSize() const { return m_fontSize; }
    void setFontSize(double points) { m_fontSize = points; }

    struct Item {
        enum class Kind { Box, Text } kind;
        double x1, y1, x2, y2;
        QColor colour;
        bool filled;
        QString text;
        bool bold;
        double points;
    };
    const std::vector<Item>& drawing() const { return m_items; }

private:
    friend class PictureWidget;
    // The area inside the border, in the widget's pixels.
    QRectF innerArea() const;
    QPointF toPixels(double x, double y) const;
    QFont textFont(double points, bool bold) const;
    void forgetDrawing();

    double m_scaleLeft = 0, m_scaleTop = 0, m_scaleWidth = 0, m_scaleHeight = 0;
    double m_currentX = 0, m_currentY = 0;
    bool m_fontBold = false;
    double m_fontSize = 8.25;
    std::vector<Item> m_items;
};

} // namespace ui
