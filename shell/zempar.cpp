#include "shell/zempar.h"

#include "shell/settings.h"
#include "ui/palette.h"

using ui::FontSpec;
using ui::Rect;

ZemPar::ZemPar()
    : ui::Screen(QStringLiteral("ZemPar"), ui::WindowKind::FullScreen, {0, 0, 19200, 13695}) {
    const auto yellow = [](ui::Control& control, double points) {
        control.setBackColor(ui::palette::LightYellow);
        control.setFont(FontSpec{"MS Reference Sans Serif", points});
    };
    m_frame1 =
        &add<ui::Frame>(QStringLiteral("Frame1"), Rect{0, 0, 8535, 855}, QStringLiteral("Пароль"));
    yellow(*m_frame1, 9);
    m_option2 = &m_frame1->add<ui::OptionButton>(
        QStringLiteral("Option2"), Rect{5880, 240, 2535, 495}, QStringLiteral("Выключено"));
    yellow(*m_option2, 15.75);
    m_option1 = &m_frame1->add<ui::OptionButton>(
        QStringLiteral("Option1"), Rect{120, 240, 2535, 495}, QStringLiteral("Включено"));
    yellow(*m_option1, 15.75);
    m_lblParol = &add<ui::Label>(QStringLiteral("lblParol"), Rect{0, 840, 1695, 495},
                                 shell::initialAccessCode());
    yellow(*m_lblParol, 15.75);
    m_lblParol->setAlignment(ui::Label::Align::Centre);
    m_lblParol->setVisible(false);
    m_image1 =
        &add<ui::Image>(QStringLiteral("Image1"), Rect{120, 0, 19200, 12000}, ui::Picture(), true);
    setTabOrder({m_option1, m_option2});
}
