#pragma once
#include "ui/control.h"

namespace ui {

// A straight line from (X1, Y1) to (X2, Y2) in twips of its container.
class Line : public Control {
public:
    Line(Container& parent, const QString& name, double x1, double y1, double x2, double y2,
         const QColor& colour = QColor(0, 0, 0), int borderWidth = 1);

    double x1() const { return m_x1; }
    double y1() const { return m_y1; }
    double x2() const { return m_x2; }
    double y2() const { return m_y2; }
    void setPoints(double x1, double y1, double x2, double y2);
    void setX1(double v) { setPoints(v, m_y1, m_x2, m_y2); }
    void setY1(double v) { setPoints(m_x1, v, m_x2, m_y2); }
    void setX2(double v) { setPoints(m_x1, m_y1, v, m_y2); }
    void setY2(double v) { setPoints(m_x1, m_y1, m_x2, v); }
    QColor borderColor() const { return backColor(); }
    void setBorderColor(const QColor& colour) { setBackColor(colour); }
    int borderWidth() const { return m_borderWidth; }

protected:
    void applyGeometry() override;
    void applyColours() override;

private:
    friend class LineWidget2;
    double m_x1, m_y1, m_x2, m_y2;
    int m_borderWidth;
};

// A filled rectangle of the design (Shape); it never changes at run time.
class Shape : public Control {
public:
    Shape(Container& parent, const QString& name, const Rect& rect, const QColor& fill,
          const QColor& border = QColor(0, 0, 0));

protected:
    void applyColours() override;
};

} // namespace ui
