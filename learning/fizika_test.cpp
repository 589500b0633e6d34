#include "learning/fizika_test.h"

#include "shell/zms.h"
#include "ui/palette.h"
#include "ui/screen_registry.h"

namespace {

using ui::FontSpec;
using ui::Rect;
using Weight = learning::AnswerKey::Weight;

const FontSpec TextFont{"MS Sans Serif", 13.5, false, true};
const FontSpec CaptionFont{"MS Sans Serif", 24, false, true};

// The instructions: three lines, each ended by a line break.
const QString Instructions = QStringLiteral(
    "Выберите на каждый вопрос по одному, кажущемуся Вам наиболее верным, ответу. На вопрос \n"
    "\"Какие из этих величин векторные?\" выберите любое количество ответов. Максимальный балл \n"
    "равен 9, минимальный равен -8. Удачи!\n");

struct Answer {
    int number;
    const char* caption;
};

// The four option buttons of questions 1 to 6 in letter order: "А." and "Б." in the left
// column, "В." and "Г." in the right one. The numbers do not follow the letters everywhere.
constexpr Answer OptionAnswers[7][4] = {
    {},
    {{1, "А.Большой взрыв."},
     {2, "Б.Большой бах."},
     {3, "В.Большой гром."},
     {4, "Г.Всемирный потоп."}},
    {{8, "А.Это был атом лития."},
     {7, "Б.Это был атом воды."},
     {6, "В.Это был атом урана."},
     {5, "Г.Это был атом водорода."}},
    {{12, "А.Стивен Хокинг."},
     {11, "Б.Альберт Эйнштейн."},
     {10, "В.Николай Коперник."},
     {9, "Г.Исаак Ньютон"}},
    {{16, "А.Скорость звука."},
     {15, "Б.Скорость света."},
     {14, "В.Скорость отправки SMS-сообщения."},
     {13, "Г.Другое."}},
    {{17, "А.Из молекул."},
     {18, "Б.Из клеток."},
     {19, "В.Из энергии."},
     {20, "Г.Все тела сплошные."}},
    {{21, "А.То же, что и вес."},
     {22, "Б.Мера инертности."},
     {23, "В.Векторная физическая величина."},
     {24, "Г.Другое."}},
};

struct CheckAnswer {
    int number;
    const char* caption;
    double left;
    double top;
    double width;
};

// The eight check boxes of question 7, in two rows.
constexpr CheckAnswer CheckAnswers[] = {
    {1, "А.Время", 0, 120, 1335},       {2, "Б.Вес", 0, 600, 1335},
    {3, "В.Скорость", 1320, 120, 1335}, {4, "Г.Сила", 1320, 600, 1335},
    {5, "Д.Масса", 2760, 120, 1335},    {6, "Е.Плотность", 2760, 600, 1335},
    {7, "Ё.Обьём", 4320, 120, 1335},    {8, "Ж.Все величины скалярные", 4320, 600, 1935},
};

} // namespace

FizikaTest::FizikaTest()
    : ui::Screen(QStringLiteral("FizikaTest"),
                 QStringLiteral("Zemlor Testing A Training Program Physics"),
                 ui::WindowKind::FullScreen, {0, 0, 19200, 12000}) {
    buildLayout();
    buildAnswerKey();
    m_command1->onClick = [this] { command1Click(); };
    m_command2->onClick = [this] { command2Click(); };
}

void FizikaTest::addQuestion(int number, const QString& text, const Rect& place) {
    ui::TextBox& box = add<ui::TextBox>(QStringLiteral("Text%1").arg(number), place, text,
                                        ui::TextBox::Lines::Multi);
    box.setFont(TextFont);
    box.setForeColor(ui::palette::LightBlue);
    box.setBackColor(ui::palette::LightYellow);
    box.setAlignment(ui::TextBox::Align::Centre);
    m_texts.at(number) = &box;
}

void FizikaTest::addOptionFrame(int number, const Rect& place) {
    ui::Frame& frame = add<ui::Frame>(QStringLiteral("Frame%1").arg(number), place, QString());
    frame.setBackColor(ui::palette::LightYellow);
    m_frames.at(number) = &frame;
    const double right = number == 1 ? 3480 : 3600;
    const double lefts[4] = {240, 240, right, right};
    const double tops[4] = {240, 600, 240, 600};
    for (int letter = 0; letter < 4; ++letter) {
        const Answer& answer = OptionAnswers[number][letter];
        ui::OptionButton& option = frame.add<ui::OptionButton>(
            QStringLiteral("Option%1").arg(answer.number),
            Rect{lefts[letter], tops[letter], 3375, 435}, QString::fromUtf8(answer.caption));
        option.setBackColor(ui::palette::LightYellow);
        m_options.at(answer.number) = &option;
    }
}

void FizikaTest::addCheckFrame(const Rect& place) {
    ui::Frame& frame = add<ui::Frame>(QStringLiteral("Frame7"), place, QString());
    frame.setBackColor(ui::palette::LightYellow);
    m_frames.at(7) = &frame;
    for (const CheckAnswer& answer : CheckAnswers) {
        ui::CheckBox& box = frame.add<ui::CheckBox>(
            QStringLiteral("Check%1").arg(answer.number),
            Rect{answer.left, answer.top, answer.width, 495}, QString::fromUtf8(answer.caption));
        box.setBackColor(ui::palette::LightYellow);
        m_checks.at(answer.number) = &box;
    }
}

void FizikaTest::buildLayout() {
    addQuestion(8, Instructions, Rect{0, 0, 13695, 1815});

    const auto label = [this](int number, const Rect& place, const QString& caption) {
        ui::Label& made = add<ui::Label>(QStringLiteral("Label%1").arg(number), place, caption);
        made.setFont(CaptionFont);
        made.setAlignment(ui::Label::Align::Centre);
        made.setBackColor(ui::palette::LightYellow);
        m_labels.at(number) = &made;
    };
    label(1, Rect{0, 1800, 6735, 495}, QStringLiteral("Ваш окончательный балл:"));
    label(2, Rect{0, 2280, 2535, 495}, QStringLiteral("0"));
    // The score: a screen reader speaks it when "Проверить." writes it.
    m_labels[2]->setSpokenResult(true);
    label(3, Rect{2520, 2280, 2535, 495}, QStringLiteral("из"));
    label(4, Rect{5040, 2280, 1695, 495}, QStringLiteral("9"));

    m_command2 = &add<ui::CommandButton>(QStringLiteral("Command2"), Rect{6720, 1800, 6975, 975},
                                         QStringLiteral("Закрыть программу"));
    m_command2->setFont(CaptionFont);
    m_command2->setBackColor(ui::palette::LightYellow);

    // The left column: questions 1, 2, 3 and 7. Every question ends with a line break but the
    // first; the third is two lines, its typo kept.
    addQuestion(1,
                QStringLiteral("Как учёные называют событие, повлекшее возникновение Вселенной?"),
                Rect{0, 2760, 6735, 975});
    addQuestion(2, QStringLiteral("Каким был первый атом?\n"), Rect{0, 4800, 6735, 975});
    addQuestion(3,
                QStringLiteral("Какой из этих учёных-физиков открыл теорию \n"
                               "относительносительности?\n"),
                Rect{0, 6840, 6735, 975});
    addQuestion(7, QStringLiteral("Какие из этих физических величин веторные?\n"),
                Rect{0, 8880, 6735, 975});
    addOptionFrame(1, Rect{0, 3720, 6735, 1095});
    addOptionFrame(2, Rect{0, 5760, 6735, 1095});
    addOptionFrame(3, Rect{0, 7800, 6735, 1095});
    addCheckFrame(Rect{0, 9840, 6735, 1095});

    // The right column: questions 4, 5 and 6 and the check button.
    addQuestion(4, QStringLiteral("Какая скорость считается максимально допустимой?\n"),
                Rect{6720, 2760, 6975, 975});
    addQuestion(5, QStringLiteral("Из чего состоят все тела?\n"), Rect{6720, 4800, 6975, 975});
    addQuestion(6, QStringLiteral("Что такое масса тела?\n"), Rect{6720, 6840, 6975, 975});
    addOptionFrame(4, Rect{6720, 3720, 6975, 1095});
    addOptionFrame(5, Rect{6720, 5760, 6975, 1095});
    addOptionFrame(6, Rect{6720, 7800, 6975, 1095});

    m_command1 = &add<ui::CommandButton>(QStringLiteral("Command1"), Rect{6720, 8880, 6975, 1028},
                                         QStringLiteral("Проверить"));
    m_command1->setFont(CaptionFont);
    m_command1->setBackColor(ui::palette::LightYellow);

    // The wallpaper lies behind everything, offset from the corner so that a strip of the black
    // background shows at the left and top edges.
    m_image1 = &add<ui::Image>(QStringLiteral("Image1"), Rect{120, 720, 19200, 12000},
                               ui::Picture(), true);

    // The third question comes first; Tab then walks the questions in their order and wraps.
    setTabOrder(
        {m_texts[3],    m_options[12], m_options[11], m_options[10], m_options[9],  m_texts[4],
         m_options[16], m_options[15], m_options[14], m_options[13], m_texts[5],    m_options[17],
         m_options[18], m_options[19], m_options[20], m_texts[6],    m_options[21], m_options[22],
         m_options[23], m_options[24], m_texts[7],    m_checks[1],   m_checks[2],   m_checks[3],
         m_checks[4],   m_checks[5],   m_checks[6],   m_checks[7],   m_checks[8],   m_command1,
         m_command2,    m_texts[8],    m_texts[1],    m_options[1],  m_options[2],  m_options[3],
         m_options[4],  m_texts[2],    m_options[8],  m_options[7],  m_options[6],  m_options[5]});
}

// The answer key: one right answer in each option question, the unscored answers of questions
// 5 and 6 left out; three right and four wrong check boxes, "Д.Масса" left out.
void FizikaTest::buildAnswerKey() {
    m_answerKey.add(option(1), Weight::Right)
        .add(option(2), Weight::Wrong)
        .add(option(3), Weight::Wrong)
        .add(option(4), Weight::Wrong);
    m_answerKey.add(option(5), Weight::Right)
        .add(option(8), Weight::Wrong)
        .add(option(7), Weight::Wrong)
        .add(option(6), Weight::Wrong);
    m_answerKey.add(option(11), Weight::Right)
        .add(option(12), Weight::Wrong)
        .add(option(10), Weight::Wrong)
        .add(option(9), Weight::Wrong);
    m_answerKey.add(option(15), Weight::Right)
        .add(option(16), Weight::Wrong)
        .add(option(14), Weight::Wrong)
        .add(option(13), Weight::Wrong);
    m_answerKey.add(option(17), Weight::Right);
    m_answerKey.add(option(22), Weight::Right);
    m_answerKey.add(check(2), Weight::Right)
        .add(check(3), Weight::Right)
        .add(check(4), Weight::Right)
        .add(check(1), Weight::Wrong)
        .add(check(6), Weight::Wrong)
        .add(check(7), Weight::Wrong)
        .add(check(8), Weight::Wrong);
}

// "Проверить": the score of the answers chosen now.
void FizikaTest::command1Click() {
    learning::scoreCheck(m_answerKey, score, label(2));
}

// "Закрыть программу": back to the main screen, and the test returns to fresh for the next
// visit. The question texts and the wallpaper stay as they are.
void FizikaTest::command2Click() {
    hide();
    ui::screen<ZMS>().show();
    score = 0;
    label(2).setCaption(QStringLiteral("0"));
    for (int number = 1; number <= 8; ++number)
        check(number).setValue(0);
    for (int number = 1; number <= 24; ++number)
        option(number).setValue(false);
}
