/*
 * Builds the biology test from two constant tables, one of question frames and one of answers, and
 * runs its two label buttons. The constructor lays everything out once; on the way each answer is
 * placed in its question's frame, stored by its number and entered in the answer key with its
 * weight. After that the controls themselves hold the player's answers. A check reads them through
 * the key and writes the score, while leaving only swaps this window for the main screen, so no
 * state has to be saved or restored.
 */
#include "learning/biologia_test.h"

#include "shell/zms.h"
#include "ui/palette.h"
#include "ui/screen_registry.h"

#include <vector>

namespace {

using ui::FontSpec;
using ui::Rect;

// The large font is for the instructions and the five labels; the small one below is for the
// question frames and nearly all answers.
const FontSpec LineFont{"MS Reference Sans Serif", 21.75};
const FontSpec AnswerFont{"MS Reference Sans Serif", 8.25};

// The instructions: two lines, each ended by a line break.
const QString Instructions =
    QStringLiteral("Выберите на каждый вопрос по несколько ответов. На первые два вопроса \n"
                   "выберите  по одному ответу.  Удачи!\n");

// One row makes one frame. The captions are UTF-8 bytes and become QStrings only when the frame is
// built, which lets the table be constexpr.
struct Question {
    // Used three times: in the control's name ("Frame7"), as the index into m_frames, which has
    // room for 1 to 10 with slot 0 left empty, and as the value that Answer::question is matched
    // against.
    int number;
    const char* caption;
    // Left, top, width and height in the window. Neighbours in a column overlap slightly so that
    // their borders meet: question 1 ends at 3000 + 1215 = 4215 and question 2 starts at 4200.
    Rect place;
};

// The ten question frames: three columns, the first two questions at the top of the first.
constexpr Question Questions[] = {
    {.number = 1, .caption = "1.Простейшие - это:", .place = {0, 3000, 4095, 1215}},
    {.number = 2, .caption = "2.Бактерии имеют:", .place = {0, 4200, 4095, 1575}},
    {.number = 3, .caption = "3.Водоросли делятся  на:", .place = {0, 5760, 4095, 1935}},
    {.number = 4, .caption = "4.К растениям относятся:", .place = {0, 7680, 4095, 2175}},
    {.number = 5, .caption = "5.К головоногим относятся:", .place = {4200, 3000, 4335, 2175}},
    {.number = 6, .caption = "6.Все головоногие имеют:", .place = {4200, 5280, 4335, 2175}},
    {.number = 7, .caption = "7.К простейшим относятся:", .place = {4200, 7440, 4335, 2415}},
    {.number = 8, .caption = "8.Все простейшие имеют:", .place = {8640, 3000, 5055, 2415}},
    {.number = 9,
     .caption = "9.Исключительно паразитический образ жизни ведут:",
     .place = {8640, 5520, 5055, 2415}},
    {.number = 10, .caption = "10.К насекомым относятся:", .place = {8640, 8040, 5055, 1815}},
};

using Kind = learning::AnswerKind;
// Default means that no font is set and the control keeps the one it was made with. Four option
// buttons use it: 5 and 6 in question 1, 7 and 8 in question 2.
enum class Font { Answer, Default };

// One row makes one answer control. The order of the rows matters within a question, because the
// controls are made, and later reached with Tab, in that order.
struct Answer {
    // Has to match the number of a row in Questions. An answer whose question has no frame is
    // passed over by the loop in buildLayout, with no error.
    int question;
    // Chooses the control's class, the list it is stored in and the series its number belongs to:
    // Option1 and Check1 are different answers.
    Kind kind;
    // Unique within its kind: a repeated number would replace the earlier pointer in the list,
    // while both controls stayed in the answer key. The numbers do not follow the layout, and 9
    // among the options and 55 among the check boxes are not used, so those slots stay null and
    // must not be asked for.
    int number;
    const char* caption;
    // Counted from the frame's corner, not the window's: Check32 at 2400, 240 in frame 7, which
    // stands at 4200, 7440, appears at about 6600, 7680 in the window.
    Rect place; // inside the question's frame
    // The weight in the answer key: +1 or -1, 0 for an unscored answer. -3 stands for three
    // listings of -1.
    int weight;
    // Rows that name no font get the small answer font through this default.
    Font font = Font::Answer;
};

// Every answer in layout order, front to back, with its place in its frame and its weight.
constexpr Answer Answers[] = {
    // clang-format off
    {.question = 1, .kind = Kind::Option, .number = 1, .caption = "Животные",
     .place = {120, 240, 1215, 495}, .weight = +1},
    {.question = 1, .kind = Kind::Option, .number = 5, .caption = "Бактерии",
     .place = {120, 720, 1215, 375}, .weight = -1, .font = Font::Default},
    {.question = 1, .kind = Kind::Option, .number = 2, .caption = "Растения",
     .place = {1320, 240, 1215, 495}, .weight = -1},
    {.question = 1, .kind = Kind::Option, .number = 6, .caption = "Вирусы",
     .place = {1320, 720, 1095, 375}, .weight = -1, .font = Font::Default},
    {.question = 1, .kind = Kind::Option, .number = 3, .caption = "Грибы",
     .place = {2400, 240, 1215, 495}, .weight = -1},
    {.question = 1, .kind = Kind::Option, .number = 4, .caption = "Лишайники",
     .place = {2400, 720, 1335, 375}, .weight = -1},

    {.question = 2, .kind = Kind::Option, .number = 12, .caption = "Одно ядро",
     .place = {120, 240, 1215, 495}, .weight = +1},
    {.question = 2, .kind = Kind::Option, .number = 8, .caption = "Два ядра",
     .place = {120, 720, 1215, 375}, .weight = -1, .font = Font::Default},
    {.question = 2, .kind = Kind::Option, .number = 11, .caption = "Три ядра",
     .place = {1320, 240, 1095, 495}, .weight = -1},
    {.question = 2, .kind = Kind::Option, .number = 7, .caption = "Много ядер",
     .place = {1320, 720, 1095, 375}, .weight = -1, .font = Font::Default},
    {.question = 2, .kind = Kind::Option, .number = 10, .caption = "Ноль ядер, но имеют кольцевую хромосому",
     .place = {2400, 240, 1575, 1215}, .weight = +1},

    {.question = 3, .kind = Kind::Check, .number = 1, .caption = "Красные, бурые и зелёные",
     .place = {120, 240, 1335, 615}, .weight = +1},
    {.question = 3, .kind = Kind::Check, .number = 3, .caption = "Про- и эукариотов",
     .place = {120, 1200, 1335, 615}, .weight = -3},
    {.question = 3, .kind = Kind::Check, .number = 4, .caption = "Голо- и покрытосеменные",
     .place = {1920, 240, 1935, 615}, .weight = -1},
    {.question = 3, .kind = Kind::Check, .number = 2, .caption = "Одно- и многоклеточные",
     .place = {1920, 1200, 1815, 615}, .weight = +1},

    {.question = 4, .kind = Kind::Check, .number = 8, .caption = "Мхи",
     .place = {120, 240, 1455, 375}, .weight = +1},
    {.question = 4, .kind = Kind::Check, .number = 6, .caption = "Лишайники",
     .place = {120, 600, 1455, 375}, .weight = -1},
    {.question = 4, .kind = Kind::Check, .number = 5, .caption = "Жгутиковые",
     .place = {120, 840, 1455, 615}, .weight = -1},
    {.question = 4, .kind = Kind::Check, .number = 7, .caption = "Грибы",
     .place = {120, 1320, 1575, 495}, .weight = -1},
    {.question = 4, .kind = Kind::Check, .number = 9, .caption = "Папоротники",
     .place = {1680, 240, 1575, 375}, .weight = +1},
    {.question = 4, .kind = Kind::Check, .number = 10, .caption = "Цианобактерии",
     .place = {1680, 720, 1695, 255}, .weight = -1},
    {.question = 4, .kind = Kind::Check, .number = 11, .caption = "Водоросли",
     .place = {1680, 1080, 1575, 255}, .weight = +1},
    {.question = 4, .kind = Kind::Check, .number = 12, .caption = "Хвощи",
     .place = {1680, 1440, 1575, 255}, .weight = +1},

    {.question = 5, .kind = Kind::Check, .number = 17, .caption = "Агронавты",
     .place = {120, 240, 1455, 375}, .weight = +1},
    {.question = 5, .kind = Kind::Check, .number = 19, .caption = "Кальмары",
     .place = {120, 600, 1455, 375}, .weight = +1},
    {.question = 5, .kind = Kind::Check, .number = 20, .caption = "Улитки",
     .place = {120, 960, 1455, 375}, .weight = -1},
    {.question = 5, .kind = Kind::Check, .number = 18, .caption = "Спруты",
     .place = {120, 1320, 1575, 495}, .weight = +1},
    {.question = 5, .kind = Kind::Check, .number = 16, .caption = "Каракатицы",
     .place = {1680, 240, 1575, 375}, .weight = +1},
    {.question = 5, .kind = Kind::Check, .number = 15, .caption = "Гребешок",
     .place = {1680, 720, 1695, 255}, .weight = -1},
    {.question = 5, .kind = Kind::Check, .number = 14, .caption = "Мидия",
     .place = {1680, 1080, 1575, 255}, .weight = -1},
    {.question = 5, .kind = Kind::Check, .number = 13, .caption = "Жемчужница",
     .place = {1680, 1440, 1575, 255}, .weight = -1},

    {.question = 6, .kind = Kind::Check, .number = 24, .caption = "Раковину",
     .place = {120, 240, 1455, 375}, .weight = +1},
    {.question = 6, .kind = Kind::Check, .number = 22, .caption = "Щупальца",
     .place = {120, 600, 1455, 375}, .weight = 0},
    {.question = 6, .kind = Kind::Check, .number = 21, .caption = "Глаза",
     .place = {120, 960, 1455, 375}, .weight = 0},
    {.question = 6, .kind = Kind::Check, .number = 23, .caption = "Мозг",
     .place = {120, 1320, 1575, 495}, .weight = 0},
    {.question = 6, .kind = Kind::Check, .number = 25, .caption = "Ногу",
     .place = {1680, 240, 1575, 375}, .weight = +1},
    {.question = 6, .kind = Kind::Check, .number = 26, .caption = "Реснички",
     .place = {1680, 720, 1695, 255}, .weight = -1},
    {.question = 6, .kind = Kind::Check, .number = 27, .caption = "Мантию",
     .place = {1680, 1080, 1575, 255}, .weight = +1},
    {.question = 6, .kind = Kind::Check, .number = 28, .caption = "Сократительную  вауоль",
     .place = {1680, 1320, 1815, 495}, .weight = -1},

    {.question = 7, .kind = Kind::Check, .number = 33, .caption = "Саркожгутиконосцы",
     .place = {120, 240, 2175, 375}, .weight = +1},
    {.question = 7, .kind = Kind::Check, .number = 35, .caption = "Споровики",
     .place = {120, 600, 1455, 375}, .weight = +1},
    {.question = 7, .kind = Kind::Check, .number = 36, .caption = "Двоякодышащие",
     .place = {120, 960, 2055, 375}, .weight = -1},
    {.question = 7, .kind = Kind::Check, .number = 34, .caption = "Однопроходные",
     .place = {120, 1320, 2055, 495}, .weight = -1},
    {.question = 7, .kind = Kind::Check, .number = 32, .caption = "Корненожки",
     .place = {2400, 240, 1575, 375}, .weight = +1},
    {.question = 7, .kind = Kind::Check, .number = 31, .caption = "Ресничные",
     .place = {2400, 720, 1695, 255}, .weight = +1},
    {.question = 7, .kind = Kind::Check, .number = 30, .caption = "Араукари",
     .place = {2400, 1080, 1575, 255}, .weight = -1},
    {.question = 7, .kind = Kind::Check, .number = 29, .caption = "Бактериофаги",
     .place = {2400, 1440, 1815, 495}, .weight = -1},

    {.question = 8, .kind = Kind::Check, .number = 41, .caption = "Жгутики",
     .place = {120, 240, 2175, 375}, .weight = -1},
    {.question = 8, .kind = Kind::Check, .number = 43, .caption = "Реснички",
     .place = {120, 600, 1455, 375}, .weight = -1},
    {.question = 8, .kind = Kind::Check, .number = 44, .caption = "Два ядра",
     .place = {120, 960, 2055, 375}, .weight = -1},
    {.question = 8, .kind = Kind::Check, .number = 42, .caption = "Порошицу",
     .place = {120, 1320, 2055, 495}, .weight = 0},
    {.question = 8, .kind = Kind::Check, .number = 40, .caption = "Клеточный рот",
     .place = {2400, 240, 1575, 375}, .weight = 0},
    {.question = 8, .kind = Kind::Check, .number = 39, .caption = "Как минимум одно ядро",
     .place = {2400, 720, 1695, 495}, .weight = +1},
    {.question = 8, .kind = Kind::Check, .number = 38, .caption = "Цитоплазму",
     .place = {2400, 1320, 1575, 255}, .weight = +1},
    {.question = 8, .kind = Kind::Check, .number = 37, .caption = "Оболочку",
     .place = {2400, 1680, 1815, 495}, .weight = 0},

    {.question = 9, .kind = Kind::Check, .number = 48, .caption = "Ленточные черви",
     .place = {120, 240, 2175, 375}, .weight = +1},
    {.question = 9, .kind = Kind::Check, .number = 46, .caption = "Черви сосальщики",
     .place = {120, 600, 1455, 375}, .weight = +1},
    {.question = 9, .kind = Kind::Check, .number = 45, .caption = "Кольчатые черви",
     .place = {120, 960, 2055, 375}, .weight = 0},
    {.question = 9, .kind = Kind::Check, .number = 47, .caption = "Ресничные черви",
     .place = {120, 1320, 2055, 495}, .weight = 0},
    {.question = 9, .kind = Kind::Check, .number = 52, .caption = "Все черви",
     .place = {1320, 1680, 1815, 495}, .weight = 0},
    {.question = 9, .kind = Kind::Check, .number = 49, .caption = "Плоские черви",
     .place = {2400, 240, 1575, 375}, .weight = 0},
    {.question = 9, .kind = Kind::Check, .number = 50, .caption = "Круглые черви",
     .place = {2400, 720, 1695, 495}, .weight = 0},
    {.question = 9, .kind = Kind::Check, .number = 51, .caption = "Цепневые черви",
     .place = {2400, 1200, 1575, 375}, .weight = +1},

    {.question = 10, .kind = Kind::Check, .number = 56, .caption = "Крестоносец",
     .place = {120, 240, 2175, 375}, .weight = 0},
    {.question = 10, .kind = Kind::Check, .number = 54, .caption = "Махаон",
     .place = {120, 720, 1455, 375}, .weight = +1},
    {.question = 10, .kind = Kind::Check, .number = 53, .caption = "Водомерка",
     .place = {120, 1200, 2055, 375}, .weight = +1},
    {.question = 10, .kind = Kind::Check, .number = 57, .caption = "Комар",
     .place = {2400, 240, 1575, 375}, .weight = +1},
    {.question = 10, .kind = Kind::Check, .number = 58, .caption = "Шершни",
     .place = {2400, 720, 1695, 495}, .weight = +1},
    {.question = 10, .kind = Kind::Check, .number = 59, .caption = "Мегалотапис",
     .place = {2400, 1320, 1575, 225}, .weight = 0},
    // clang-format on
};

// Every control of the test is black with light yellow text.
void colour(ui::Control& control) {
    control.setBackColor(ui::palette::Black);
    control.setForeColor(ui::palette::LightYellow);
}

} // namespace

// The layout has to come before the handlers: m_labels is all null until buildLayout fills it, and
// the two assignments go through its entries 4 and 5 without a check.
BiologiaTest::BiologiaTest()
    : ui::Screen(QStringLiteral("BiologiaTest"), QString(), ui::WindowKind::Ordinary,
                 {0, 0, 4560, 3030}) {
    buildLayout();
    m_labels[4]->onClick = [this] { label4Click(); };
    m_labels[5]->onClick = [this] { label5Click(); };
}

// Makes all the controls and keeps plain pointers to them in the members. It is meant to run once
// for each screen: a second call would add a second set of controls, and the first set would still
// be listed in the answer key and go on counting.
void BiologiaTest::buildLayout() {
    m_text1 = &add<ui::TextBox>(QStringLiteral("Text1"), Rect{0, 0, 18975, 1095}, Instructions,
                                ui::TextBox::Lines::Multi);
    m_text1->setBorder(false);
    m_text1->setAlignment(ui::TextBox::Align::Centre);
    m_text1->setFont(LineFont);
    colour(*m_text1);

    // Makes a label in the common style and keeps it under its number. at() throws for a number
    // beyond 5, the last slot. Nothing is returned, so extra settings, such as those of Label2, go
    // through m_labels afterwards.
    const auto label = [this](int number, const Rect& place, const QString& caption) {
        ui::Label& made = add<ui::Label>(QStringLiteral("Label%1").arg(number), place, caption);
        made.setFont(LineFont);
        colour(made);
        m_labels.at(number) = &made;
    };
    // Labels 1 to 3 read as one line, "Ваш окончательный балл:", the score, "из 31.". They share
    // the top 2400, and each starts 15 before the previous one ends: 0 + 6015 against 6000, then
    // 6000 + 975 against 6960.
    label(1, Rect{0, 2400, 6015, 735}, QStringLiteral("Ваш окончательный балл:"));
    label(2, Rect{6000, 2400, 975, 735}, QString());
    m_labels[2]->setAlignment(ui::Label::Align::Centre);
    // The score: a screen reader speaks it when "Проверить." writes it.
    m_labels[2]->setSpokenResult(true);
    label(3, Rect{6960, 2400, 1455, 735}, QStringLiteral("из 31."));
    // Labels 4 and 5 are the two label buttons. Their numbers are tied to the constructor, which
    // attaches the click handlers to exactly these entries.
    label(4, Rect{13800, 2400, 4485, 615}, QStringLiteral("Закрыть программу"));
    label(5, Rect{13800, 3000, 4485, 615}, QStringLiteral("Проверить."));

    // Collects the controls in the order Tab will visit them. It is filled while the controls are
    // made and handed over once at the end, when it is complete.
    std::vector<ui::Control*> tabOrder{m_text1};
    for (const Question& question : Questions) {
        ui::Frame& frame = add<ui::Frame>(QStringLiteral("Frame%1").arg(question.number),
                                          question.place, QString::fromUtf8(question.caption));
        frame.setFont(AnswerFont);
        colour(frame);
        m_frames.at(question.number) = &frame;
        // The whole answer table is scanned for each question, so rows are grouped by their
        // question number and not by their position in the table. Only the order among rows of the
        // same question has an effect.
        for (const Answer& answer : Answers) {
            if (answer.question != question.number)
                continue;
            // Besides making the control, this fills m_options or m_checks and the answer key. The
            // arrays' sizes, 13 and 60, limit the numbers, and a number beyond them throws while
            // the screen is being built. As an example of the weights, ticking all four boxes of
            // question 3 gives +1 - 3 - 1 + 1 = -2.
            ui::Control& made =
                learning::addAnswer(frame, answer.kind, answer.number, answer.caption, answer.place,
                                    answer.weight, m_options, m_checks, m_answerKey);
            if (answer.font == Font::Answer)
                made.setFont(AnswerFont);
            colour(made);
            // Tab follows the table and not the control numbers: in question 1 it goes through
            // Option1, 5, 2, 6, 3 and 4.
            tabOrder.push_back(&made);
        }
    }
    // The instructions first, then the questions in their order; the label buttons take no
    // focus.
    setTabOrder(tabOrder);
}

// "Проверить.": the score of the answers chosen now.
void BiologiaTest::label5Click() {
    // The total replaces the previous score and is not added to it. It can be negative: with only
    // Option1 (+1) and Check3 (-3) chosen, m_score becomes -2 and Label2 shows the same number.
    learning::scoreCheck(m_answerKey, m_score, label(2));
}

// "Закрыть программу": back to the main screen. Nothing is reset, so the next visit shows the
// answers and the score as they were left.
void BiologiaTest::label4Click() {
    // Only the window is hidden. The screen object and its controls live on, and they are the sole
    // store of the player's answers.
    hide();
    ui::screen<ZMS>().show();
}

// Closing the window takes the same path as "Закрыть программу", so both ways out behave alike.
// The visibility test makes a close request that arrives while the test is hidden do nothing;
// otherwise it would bring up the main screen unasked.
void BiologiaTest::windowCloseRequested() {
    if (visible())
        label4Click();
}
