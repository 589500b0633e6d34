#include "learning/fizika_test.h"

#include "shell/zms.h"
#include "ui/palette.h"
#include "ui/screen_registry.h"

#include <vector>

namespace {

using ui::FontSpec;
using ui::Rect;

const FontSpec TextFont{"MS Sans Serif", 13.5, false, true};
const FontSpec CaptionFont{"MS Sans Serif", 24, false, true};

// The instructions: three lines, each ended by a line break.
const QString Instructions = QStringLiteral(
    "Выберите на каждый вопрос по одному, кажущемуся Вам наиболее верным, ответу. На вопрос \n"
    "\"Какие из этих величин векторные?\" выберите любое количество ответов. Максимальный балл \n"
    "равен 9, минимальный равен -8. Удачи!\n");

using Kind = learning::AnswerKind;

struct Answer {
    int question;
    Kind kind;
    int number;
    const char* caption;
    Rect place; // inside the question's frame
    int weight; // in the answer key: +1 or -1, 0 for an unscored answer
};

// Every answer in layout order, front to back, which is also its question's Tab order: the
// four option buttons of questions 1 to 6 in letter order, "А." and "Б." in the left column,
// "В." and "Г." in the right one (the numbers do not follow the letters everywhere), and the
// eight check boxes of question 7 in two rows. Questions 5 and 6 score only their right answer;
// "Д.Масса" is unscored.
constexpr Answer Answers[] = {
    // clang-format off
    {.question = 1, .kind = Kind::Option, .number = 1, .caption = "А.Большой взрыв.",
     .place = {240, 240, 3375, 435}, .weight = +1},
    {.question = 1, .kind = Kind::Option, .number = 2, .caption = "Б.Большой бах.",
     .place = {240, 600, 3375, 435}, .weight = -1},
    {.question = 1, .kind = Kind::Option, .number = 3, .caption = "В.Большой гром.",
     .place = {3480, 240, 3375, 435}, .weight = -1},
    {.question = 1, .kind = Kind::Option, .number = 4, .caption = "Г.Всемирный потоп.",
     .place = {3480, 600, 3375, 435}, .weight = -1},

    {.question = 2, .kind = Kind::Option, .number = 8, .caption = "А.Это был атом лития.",
     .place = {240, 240, 3375, 435}, .weight = -1},
    {.question = 2, .kind = Kind::Option, .number = 7, .caption = "Б.Это был атом воды.",
     .place = {240, 600, 3375, 435}, .weight = -1},
    {.question = 2, .kind = Kind::Option, .number = 6, .caption = "В.Это был атом урана.",
     .place = {3600, 240, 3375, 435}, .weight = -1},
    {.question = 2, .kind = Kind::Option, .number = 5, .caption = "Г.Это был атом водорода.",
     .place = {3600, 600, 3375, 435}, .weight = +1},

    {.question = 3, .kind = Kind::Option, .number = 12, .caption = "А.Стивен Хокинг.",
     .place = {240, 240, 3375, 435}, .weight = -1},
    {.question = 3, .kind = Kind::Option, .number = 11, .caption = "Б.Альберт Эйнштейн.",
     .place = {240, 600, 3375, 435}, .weight = +1},
    {.question = 3, .kind = Kind::Option, .number = 10, .caption = "В.Николай Коперник.",
     .place = {3600, 240, 3375, 435}, .weight = -1},
    {.question = 3, .kind = Kind::Option, .number = 9, .caption = "Г.Исаак Ньютон",
     .place = {3600, 600, 3375, 435}, .weight = -1},

    {.question = 4, .kind = Kind::Option, .number = 16, .caption = "А.Скорость звука.",
     .place = {240, 240, 3375, 435}, .weight = -1},
    {.question = 4, .kind = Kind::Option, .number = 15, .caption = "Б.Скорость света.",
     .place = {240, 600, 3375, 435}, .weight = +1},
    {.question = 4, .kind = Kind::Option, .number = 14, .caption = "В.Скорость отправки SMS-сообщения.",
     .place = {3600, 240, 3375, 435}, .weight = -1},
    {.question = 4, .kind = Kind::Option, .number = 13, .caption = "Г.Другое.",
     .place = {3600, 600, 3375, 435}, .weight = -1},

    {.question = 5, .kind = Kind::Option, .number = 17, .caption = "А.Из молекул.",
     .place = {240, 240, 3375, 435}, .weight = +1},
    {.question = 5, .kind = Kind::Option, .number = 18, .caption = "Б.Из клеток.",
     .place = {240, 600, 3375, 435}, .weight = 0},
    {.question = 5, .kind = Kind::Option, .number = 19, .caption = "В.Из энергии.",
     .place = {3600, 240, 3375, 435}, .weight = 0},
    {.question = 5, .kind = Kind::Option, .number = 20, .caption = "Г.Все тела сплошные.",
     .place = {3600, 600, 3375, 435}, .weight = 0},

    {.question = 6, .kind = Kind::Option, .number = 21, .caption = "А.То же, что и вес.",
     .place = {240, 240, 3375, 435}, .weight = 0},
    {.question = 6, .kind = Kind::Option, .number = 22, .caption = "Б.Мера инертности.",
     .place = {240, 600, 3375, 435}, .weight = +1},
    {.question = 6, .kind = Kind::Option, .number = 23, .caption = "В.Векторная физическая величина.",
     .place = {3600, 240, 3375, 435}, .weight = 0},
    {.question = 6, .kind = Kind::Option, .number = 24, .caption = "Г.Другое.",
     .place = {3600, 600, 3375, 435}, .weight = 0},

    {.question = 7, .kind = Kind::Check, .number = 1, .caption = "А.Время",
     .place = {0, 120, 1335, 495}, .weight = -1},
    {.question = 7, .kind = Kind::Check, .number = 2, .caption = "Б.Вес",
     .place = {0, 600, 1335, 495}, .weight = +1},
    {.question = 7, .kind = Kind::Check, .number = 3, .caption = "В.Скорость",
     .place = {1320, 120, 1335, 495}, .weight = +1},
    {.question = 7, .kind = Kind::Check, .number = 4, .caption = "Г.Сила",
     .place = {1320, 600, 1335, 495}, .weight = +1},
    {.question = 7, .kind = Kind::Check, .number = 5, .caption = "Д.Масса",
     .place = {2760, 120, 1335, 495}, .weight = 0},
    {.question = 7, .kind = Kind::Check, .number = 6, .caption = "Е.Плотность",
     .place = {2760, 600, 1335, 495}, .weight = -1},
    {.question = 7, .kind = Kind::Check, .number = 7, .caption = "Ё.Обьём",
     .place = {4320, 120, 1335, 495}, .weight = -1},
    {.question = 7, .kind = Kind::Check, .number = 8, .caption = "Ж.Все величины скалярные",
     .place = {4320, 600, 1935, 495}, .weight = -1},
    // clang-format on
};

} // namespace

FizikaTest::FizikaTest()
    : ui::Screen(QStringLiteral("FizikaTest"),
                 QStringLiteral("Zemlor Testing A Training Program Physics"),
                 ui::WindowKind::FullScreen, {0, 0, 19200, 12000}) {
    buildLayout();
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

void FizikaTest::addAnswerFrame(int question, const Rect& place) {
    ui::Frame& frame = add<ui::Frame>(QStringLiteral("Frame%1").arg(question), place, QString());
    frame.setBackColor(ui::palette::LightYellow);
    m_frames.at(question) = &frame;
    for (const Answer& answer : Answers) {
        if (answer.question != question)
            continue;
        ui::Control& made =
            learning::addAnswer(frame, answer.kind, answer.number, answer.caption, answer.place,
                                answer.weight, m_options, m_checks, m_answerKey);
        made.setBackColor(ui::palette::LightYellow);
    }
}

// A question's text, then its answers in the order of the table.
void FizikaTest::appendTabStops(std::vector<ui::Control*>& order, int question) const {
    order.push_back(m_texts.at(question));
    for (const Answer& answer : Answers) {
        if (answer.question != question)
            continue;
        if (answer.kind == Kind::Option)
            order.push_back(m_options.at(answer.number));
        else
            order.push_back(m_checks.at(answer.number));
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
    addAnswerFrame(1, Rect{0, 3720, 6735, 1095});
    addAnswerFrame(2, Rect{0, 5760, 6735, 1095});
    addAnswerFrame(3, Rect{0, 7800, 6735, 1095});
    addAnswerFrame(7, Rect{0, 9840, 6735, 1095});

    // The right column: questions 4, 5 and 6 and the check button.
    addQuestion(4, QStringLiteral("Какая скорость считается максимально допустимой?\n"),
                Rect{6720, 2760, 6975, 975});
    addQuestion(5, QStringLiteral("Из чего состоят все тела?\n"), Rect{6720, 4800, 6975, 975});
    addQuestion(6, QStringLiteral("Что такое масса тела?\n"), Rect{6720, 6840, 6975, 975});
    addAnswerFrame(4, Rect{6720, 3720, 6975, 1095});
    addAnswerFrame(5, Rect{6720, 5760, 6975, 1095});
    addAnswerFrame(6, Rect{6720, 7800, 6975, 1095});

    m_command1 = &add<ui::CommandButton>(QStringLiteral("Command1"), Rect{6720, 8880, 6975, 1028},
                                         QStringLiteral("Проверить"));
    m_command1->setFont(CaptionFont);
    m_command1->setBackColor(ui::palette::LightYellow);

    // The wallpaper lies behind everything, offset from the corner so that a strip of the black
    // background shows at the left and top edges.
    m_image1 = &add<ui::Image>(QStringLiteral("Image1"), Rect{120, 720, 19200, 12000},
                               ui::Picture(), true);

    // The third question comes first; Tab then walks the questions in their order and wraps.
    std::vector<ui::Control*> order;
    for (int question : {3, 4, 5, 6, 7})
        appendTabStops(order, question);
    order.insert(order.end(), {m_command1, m_command2});
    for (int question : {8, 1, 2})
        appendTabStops(order, question);
    setTabOrder(order);
}

// "Проверить": the score of the answers chosen now.
void FizikaTest::command1Click() {
    learning::scoreCheck(m_answerKey, m_score, label(2));
}

// "Закрыть программу": back to the main screen, and the test returns to fresh for the next
// visit. The question texts and the wallpaper stay as they are.
void FizikaTest::command2Click() {
    hide();
    ui::screen<ZMS>().show();
    m_score = 0;
    label(2).setCaption(QStringLiteral("0"));
    for (int number = 1; number <= 8; ++number)
        check(number).setValue(0);
    for (int number = 1; number <= 24; ++number)
        option(number).setValue(false);
}
