#include "shell/zempar.h"

#include "shell/settings.h"
#include "shell/zms.h"
#include "ui/palette.h"
#include "ui/screen_registry.h"

namespace {

using ui::FontSpec;
using ui::Rect;

// The digit keys: Command3 "1" at Left 0, each next key 1920 further right, Command12 "0" last.
constexpr double KeyWidths[] = {1918, 1935, 1918, 1915, 1915, 1915, 1935, 1935, 1935, 1920};

QString digitOf(int number) {
    return QString::number(number == 12 ? 0 : number - 2);
}

// Every control but the image: light yellow, in "MS Reference Sans Serif" of the given size.
void dress(ui::Control& control, double points) {
    control.setBackColor(ui::palette::LightYellow);
    control.setFont(FontSpec{QStringLiteral("MS Reference Sans Serif"), points});
}

} // namespace

QString ZemPar::placeholder(int number) {
    switch (number) {
    case 1:
        return QStringLiteral("Пароль");
    case 2:
        return QStringLiteral("Новый пароль");
    default:
        return QStringLiteral("Повторите новый пароль");
    }
}

ZemPar::ZemPar()
    : ui::Screen(QStringLiteral("ZemPar"), QStringLiteral("Zemlor Parols"),
                 ui::WindowKind::FullScreen, {0, 0, 19200, 13695}) {
    buildLayout();
    connectHandlers();
}

void ZemPar::buildLayout() {
    for (int number = 12; number >= 3; --number) {
        auto& key = add<ui::CommandButton>(
            QStringLiteral("Command%1").arg(number),
            Rect{1920.0 * (number - 3), 3840, KeyWidths[number - 3], 1560}, digitOf(number));
        dress(key, 26.25);
        key.setVisible(false);
        m_commands.at(number) = &key;
    }

    m_frame2 = &add<ui::Frame>(QStringLiteral("Frame2"), Rect{-120, 9240, 19335, 1575},
                               QStringLiteral("Текст не вводится в:"));
    dress(*m_frame2, 11.25);
    m_frame2->setVisible(false);
    const auto check = [this](int number, double left, const QString& caption) {
        auto& made = m_frame2->add<ui::CheckBox>(QStringLiteral("Check%1").arg(number),
                                                 Rect{left, 600, 2535, 495}, caption);
        dress(made, 11.25);
        m_checks.at(number) = &made;
    };
    check(3, 5400, QStringLiteral("Повтор нового пароля"));
    check(2, 2760, QStringLiteral("Новый пароль"));
    check(1, 120, QStringLiteral("Пароль"));

    m_commands[13] =
        &add<ui::CommandButton>(QStringLiteral("Command13"), Rect{120, 10800, 19440, 1215},
                                QStringLiteral("Сохранить новый пароль."));
    dress(*m_commands[13], 24);
    m_commands[13]->setVisible(false);

    m_timer1 = &addTimer(QStringLiteral("Timer1"), 1, true);

    for (int number = 3; number >= 1; --number) {
        const double top = number == 3 ? 7320 : number == 2 ? 5400 : 1920;
        auto& box = add<ui::TextBox>(QStringLiteral("Text%1").arg(number),
                                     Rect{0, top, 19215, 1935}, placeholder(number));
        dress(box, 72);
        box.setCodePlaceholder(placeholder(number));
        box.setAlignment(ui::TextBox::Align::Centre);
        box.setVisible(false);
        m_texts.at(number) = &box;
    }

    m_commands[2] = &add<ui::CommandButton>(QStringLiteral("Command2"), Rect{0, 840, 19215, 1095},
                                            QStringLiteral("Изменить пароль."));
    dress(*m_commands[2], 24);
    m_commands[1] = &add<ui::CommandButton>(QStringLiteral("Command1"), Rect{8520, 0, 10695, 855},
                                            QStringLiteral("Назад на Главный Экран"));
    dress(*m_commands[1], 24);

    m_frame1 =
        &add<ui::Frame>(QStringLiteral("Frame1"), Rect{0, 0, 8535, 855}, QStringLiteral("Пароль"));
    dress(*m_frame1, 9);
    m_option2 = &m_frame1->add<ui::OptionButton>(
        QStringLiteral("Option2"), Rect{5880, 240, 2535, 495}, QStringLiteral("Выключено"));
    dress(*m_option2, 15.75);
    m_option1 = &m_frame1->add<ui::OptionButton>(
        QStringLiteral("Option1"), Rect{120, 240, 2535, 495}, QStringLiteral("Включено"));
    dress(*m_option1, 15.75);

    // The access code: a hidden label, so that nothing shows it or reads it out.
    m_lblParol = &add<ui::Label>(QStringLiteral("lblParol"), Rect{0, 840, 1695, 495},
                                 shell::initialAccessCode());
    dress(*m_lblParol, 15.75);
    m_lblParol->setAlignment(ui::Label::Align::Centre);
    m_lblParol->setVisible(false);

    m_image1 =
        &add<ui::Image>(QStringLiteral("Image1"), Rect{120, 0, 19200, 12000}, ui::Picture(), true);

    setTabOrder({m_frame1,      m_option1,      m_option2,      m_commands[1],  m_lblParol,
                 m_commands[2], m_texts[1],     m_texts[2],     m_texts[3],     m_frame2,
                 m_checks[1],   m_checks[2],    m_checks[3],    m_commands[13], m_commands[3],
                 m_commands[4], m_commands[5],  m_commands[6],  m_commands[7],  m_commands[8],
                 m_commands[9], m_commands[10], m_commands[11], m_commands[12]});
}

void ZemPar::connectHandlers() {
    command(1).onClick = [this] { command1Click(); };
    command(2).onClick = [this] { command2Click(); };
    for (int number = 3; number <= 12; ++number)
        command(number).onClick = [this, number] { digitKeyClick(number); };
    command(13).onClick = [this] { command13Click(); };
    m_timer1->onTick = [this] { timer1Tick(); };
}

void ZemPar::command1Click() {
    hide();
    ui::screen<ZMS>().show();
}

// While the code is being changed the switch, the back button and "Изменить пароль." are grey,
// and the code boxes, the exclusion boxes, the keypad and the save button show.
void ZemPar::setChangeShown(bool shown) {
    m_frame1->setEnabled(!shown);
    command(1).setEnabled(!shown);
    command(2).setEnabled(!shown);
    for (int number = 1; number <= 3; ++number)
        text(number).setVisible(shown);
    m_frame2->setVisible(shown);
    for (int number = 3; number <= 12; ++number)
        command(number).setVisible(shown);
    command(13).setVisible(shown);
}

// "Изменить пароль.": the change shows, with the focus in the first code box. Nothing is reset.
void ZemPar::command2Click() {
    setChangeShown(true);
    // The button that had the focus is grey now: typing goes to the current code's box.
    text(1).takeFocus();
}

// A digit key types its caption into every code box whose exclusion box is clear: it replaces
// the box's placeholder, or goes at the end of the text.
void ZemPar::digitKeyClick(int number) {
    const QString digit = command(number).caption();
    for (int box = 1; box <= 3; ++box) {
        if (check(box).value() == 1)
            continue;
        ui::TextBox& code = text(box);
        if (code.text() == placeholder(box))
            code.setText(digit);
        else
            code.append(digit);
    }
}

// "Сохранить новый пароль.": only a right current code and a repeat that matches the new code
// change anything; otherwise the change goes on as it stands.
void ZemPar::command13Click() {
    if (!(text(3).text() == text(2).text() && text(1).text() == m_lblParol->caption()))
        return;
    m_lblParol->setCaption(text(2).text());
    setChangeShown(false);
    for (int number = 1; number <= 3; ++number)
        text(number).setText(placeholder(number));
}

// The masks follow the texts both ways: "*" while a box differs from its placeholder.
void ZemPar::timer1Tick() {
    for (int number = 1; number <= 3; ++number) {
        ui::TextBox& code = text(number);
        code.setPasswordChar(code.text() == placeholder(number) ? QString() : QStringLiteral("*"));
    }
}
