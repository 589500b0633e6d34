#include "programs/zc.h"

#include "shell/zms.h"
#include "ui/numbers.h"
#include "ui/palette.h"
#include "ui/screen_registry.h"

namespace {

using ui::FontSpec;
using ui::Rect;

const QString FontFamily = QStringLiteral("MS Reference Sans Serif");
constexpr double KeySize = 1491;
constexpr double OperatorSize = 855;

// The operators Command2 to Command6, top to bottom in the left column.
constexpr const char* OperatorCaptions[] = {"+", "-", "*", "/", "^"};

// The digit keys Command7 "1" to Command15 "9" and Command16 "0".
QString digitOf(int number) {
    return QString::number((number - 6) % 10);
}

// An operand read as a number. The "," key types the decimal separator, so "," counts as a
// decimal point, and so do the locale's own separator and the lenient reading's "."; the first
// of them met is the point, a second one ends the number.
double operandValue(const QString& text) {
    const QChar separator = ui::decimalSeparator();
    if (separator == u'.' || separator == u',')
        return ui::leadingNumber(text, u',');
    QString read = text;
    read.replace(separator, u',');
    return ui::leadingNumber(read, u',');
}

} // namespace

ZC::ZC()
    : ui::Screen(QStringLiteral("ZC"), QStringLiteral("Zemlor Calculator"),
                 ui::WindowKind::FullScreen, {0, 0, 15825, 10665}) {
    buildLayout();
    connectHandlers();
}

void ZC::buildLayout() {
    const auto yellow = [](ui::Control& control, double points) {
        control.setBackColor(ui::palette::LightYellow);
        control.setFont(FontSpec{FontFamily, points});
    };
    const auto button = [this, &yellow](int number, const Rect& rect, const QString& caption,
                                        double points) {
        m_commands.at(number) =
            &add<ui::CommandButton>(QStringLiteral("Command%1").arg(number), rect, caption);
        yellow(*m_commands.at(number), points);
    };

    m_text1 = &add<ui::TextBox>(QStringLiteral("Text1"), Rect{840, 0, 14175, 2175});
    m_text1->setAlignment(ui::TextBox::Align::Centre);
    yellow(*m_text1, 72);
    m_text2 = &add<ui::TextBox>(QStringLiteral("Text2"), Rect{840, 2160, 14175, 2175});
    m_text2->setAlignment(ui::TextBox::Align::Centre);
    yellow(*m_text2, 72);
    m_label1 = &add<ui::Label>(QStringLiteral("Label1"), Rect{840, 4320, 14175, 3135});
    m_label1->setAlignment(ui::Label::Align::Left);
    yellow(*m_label1, 72);
    // The result: a screen reader speaks what an operator key writes.
    m_label1->setSpokenResult(true);

    button(1, Rect{0, 0, OperatorSize, OperatorSize}, QStringLiteral("На Главный Экран"), 8.25);
    button(18, Rect{0, 840, OperatorSize, OperatorSize}, QStringLiteral("Удалить данные"), 8.25);
    for (int number = 2; number <= 6; ++number)
        button(number, Rect{0, 1680.0 + 840 * (number - 2), OperatorSize, OperatorSize},
               QString::fromLatin1(OperatorCaptions[number - 2]), 21.75);

    m_frame1 =
        &add<ui::Frame>(QStringLiteral("Frame1"), Rect{0, 5880, 855, 1575}, QStringLiteral("Ввод"));
    yellow(*m_frame1, 11.25);
    m_option1 = &m_frame1->add<ui::OptionButton>(QStringLiteral("Option1"),
                                                 Rect{120, 240, 615, 495}, QStringLiteral("1"));
    yellow(*m_option1, 11.25);
    m_option2 = &m_frame1->add<ui::OptionButton>(QStringLiteral("Option2"),
                                                 Rect{120, 720, 615, 495}, QStringLiteral("2"));
    yellow(*m_option2, 11.25);

    for (int number = 7; number <= 16; ++number)
        button(number, Rect{1440.0 * (number - 7), 7440, KeySize, KeySize}, digitOf(number), 72);
    button(17, Rect{14400, 7440, 690, KeySize}, QStringLiteral(","), 72);

    // The background: a wallpaper target, behind every other control.
    m_image1 =
        &add<ui::Image>(QStringLiteral("Image1"), Rect{0, 0, 19200, 12000}, ui::Picture(), true);

    setTabOrder({m_text1,      m_text2,      &command(2),  &command(3),  &command(4),  &command(5),
                 &command(6),  m_frame1,     m_option1,    m_option2,    &command(7),  &command(8),
                 &command(9),  &command(10), &command(11), &command(12), &command(13), &command(14),
                 &command(15), &command(16), &command(17), &command(1),  &command(18)});
}

void ZC::connectHandlers() {
    for (int number = 7; number <= 17; ++number)
        command(number).onClick = [this, number] { inputKeyClick(number); };
    command(2).onClick = [this] { command2Click(); };
    command(3).onClick = [this] { command3Click(); };
    command(4).onClick = [this] { command4Click(); };
    command(5).onClick = [this] { command5Click(); };
    command(6).onClick = [this] { command6Click(); };
    command(18).onClick = [this] { command18Click(); };
    command(1).onClick = [this] { command1Click(); };
}

// An input key appends its caption at the end of the chosen operand, wherever the caret stands.
void ZC::inputKeyClick(int number) {
    ui::TextBox& target = m_option2->value() ? *m_text2 : *m_text1;
    target.append(command(number).caption());
}

std::pair<double, double> ZC::operands() const {
    const double operand2 = operandValue(m_text2->text());
    const double operand1 = operandValue(m_text1->text());
    return {operand1, operand2};
}

// Each operator computes first and writes the result only then: a fault (a division by zero,
// 0/0, an overflow, a power without a real result, an operand beyond the double range) stops the
// press before anything is written, so the previous result stays.
void ZC::command2Click() {
    const auto [operand1, operand2] = operands();
    m_label1->setCaption(ui::numberText(ui::checked(operand1 + operand2)));
}

void ZC::command3Click() {
    const auto [operand1, operand2] = operands();
    m_label1->setCaption(ui::numberText(ui::checked(operand1 - operand2)));
}

void ZC::command4Click() {
    const auto [operand1, operand2] = operands();
    m_label1->setCaption(ui::numberText(ui::checked(operand1 * operand2)));
}

void ZC::command5Click() {
    const auto [operand1, operand2] = operands();
    m_label1->setCaption(ui::numberText(ui::divide(operand1, operand2)));
}

void ZC::command6Click() {
    const auto [operand1, operand2] = operands();
    m_label1->setCaption(ui::numberText(ui::power(operand1, operand2)));
}

// "Удалить данные": no operand chosen and both operands empty; the result stays.
void ZC::command18Click() {
    m_option1->setValue(false);
    m_option2->setValue(false);
    m_text1->setText(QString());
    m_text2->setText(QString());
}

// Back to the main screen, clearing on the way as "Удалить данные" does.
void ZC::command1Click() {
    hide();
    ui::screen<ZMS>().show();
    command18Click();
}
