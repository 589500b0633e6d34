#include "learning/biologia_test.h"

#include "shell/zms.h"
#include "ui/palette.h"
#include "ui/screen_registry.h"

#include <cstdlib>
#include <vector>

namespace {

using ui::FontSpec;
using ui::Rect;
using Weight = learning::AnswerKey::Weight;

const FontSpec LineFont{"MS Reference Sans Serif", 21.75};
const FontSpec AnswerFont{"MS Reference Sans Serif", 8.25};

// The instructions: two lines, each ended by a line break.
const QString Instructions =
    QStringLiteral("Выберите на каждый вопрос по несколько ответов. На первые два вопроса \n"
                   "выберите  по одному ответу.  Удачи!\n");

struct Question {
    int number;
    const char* caption;
    Rect place;
};

// The ten question frames: three columns, the first two questions at the top of the first.
constexpr Question Questions[] = {
    {1, "1.Простейшие - это:", {0, 3000, 4095, 1215}},
    {2, "2.Бактерии имеют:", {0, 4200, 4095, 1575}},
    {3, "3.Водоросли делятся  на:", {0, 5760, 4095, 1935}},
    {4, "4.К растениям относятся:", {0, 7680, 4095, 2175}},
    {5, "5.К головоногим относятся:", {4200, 3000, 4335, 2175}},
    {6, "6.Все головоногие имеют:", {4200, 5280, 4335, 2175}},
    {7, "7.К простейшим относятся:", {4200, 7440, 4335, 2415}},
    {8, "8.Все простейшие имеют:", {8640, 3000, 5055, 2415}},
    {9, "9.Исключительно паразитический образ жизни ведут:", {8640, 5520, 5055, 2415}},
    {10, "10.К насекомым относятся:", {8640, 8040, 5055, 1815}},
};

enum class Kind { Option, Check };
enum class Font { Answer, Default };

struct Answer {
    int question;
    Kind kind;
    int number;
    const char* caption;
    Rect place; // inside the question's frame
    // The weight in the answer key: +1 or -1, 0 for an unscored answer. -3 stands for three
    // listings of -1.
    int weight;
    Font font = Font::Answer;
};

// Every answer in layout order, front to back, with its place in its frame and its weight.
constexpr Answer Answers[] = {
    // clang-format off
    {1, Kind::Option, 1, "Животные", {120, 240, 1215, 495}, +1},
    {1, Kind::Option, 5, "Бактерии", {120, 720, 1215, 375}, -1, Font::Default},
    {1, Kind::Option, 2, "Растения", {1320, 240, 1215, 495}, -1},
    {1, Kind::Option, 6, "Вирусы", {1320, 720, 1095, 375}, -1, Font::Default},
    {1, Kind::Option, 3, "Грибы", {2400, 240, 1215, 495}, -1},
    {1, Kind::Option, 4, "Лишайники", {2400, 720, 1335, 375}, -1},

    {2, Kind::Option, 12, "Одно ядро", {120, 240, 1215, 495}, +1},
    {2, Kind::Option, 8, "Два ядра", {120, 720, 1215, 375}, -1, Font::Default},
    {2, Kind::Option, 11, "Три ядра", {1320, 240, 1095, 495}, -1},
    {2, Kind::Option, 7, "Много ядер", {1320, 720, 1095, 375}, -1, Font::Default},
    {2, Kind::Option, 10, "Ноль ядер, но имеют кольцевую хромосому", {2400, 240, 1575, 1215}, +1},

    {3, Kind::Check, 1, "Красные, бурые и зелёные", {120, 240, 1335, 615}, +1},
    {3, Kind::Check, 3, "Про- и эукариотов", {120, 1200, 1335, 615}, -3},
    {3, Kind::Check, 4, "Голо- и покрытосеменные", {1920, 240, 1935, 615}, -1},
    {3, Kind::Check, 2, "Одно- и многоклеточные", {1920, 1200, 1815, 615}, +1},

    {4, Kind::Check, 8, "Мхи", {120, 240, 1455, 375}, +1},
    {4, Kind::Check, 6, "Лишайники", {120, 600, 1455, 375}, -1},
    {4, Kind::Check, 5, "Жгутиковые", {120, 840, 1455, 615}, -1},
    {4, Kind::Check, 7, "Грибы", {120, 1320, 1575, 495}, -1},
    {4, Kind::Check, 9, "Папоротники", {1680, 240, 1575, 375}, +1},
    {4, Kind::Check, 10, "Цианобактерии", {1680, 720, 1695, 255}, -1},
    {4, Kind::Check, 11, "Водоросли", {1680, 1080, 1575, 255}, +1},
    {4, Kind::Check, 12, "Хвощи", {1680, 1440, 1575, 255}, +1},

    {5, Kind::Check, 17, "Агронавты", {120, 240, 1455, 375}, +1},
    {5, Kind::Check, 19, "Кальмары", {120, 600, 1455, 375}, +1},
    {5, Kind::Check, 20, "Улитки", {120, 960, 1455, 375}, -1},
    {5, Kind::Check, 18, "Спруты", {120, 1320, 1575, 495}, +1},
    {5, Kind::Check, 16, "Каракатицы", {1680, 240, 1575, 375}, +1},
    {5, Kind::Check, 15, "Гребешок", {1680, 720, 1695, 255}, -1},
    {5, Kind::Check, 14, "Мидия", {1680, 1080, 1575, 255}, -1},
    {5, Kind::Check, 13, "Жемчужница", {1680, 1440, 1575, 255}, -1},

    {6, Kind::Check, 24, "Раковину", {120, 240, 1455, 375}, +1},
    {6, Kind::Check, 22, "Щупальца", {120, 600, 1455, 375}, 0},
    {6, Kind::Check, 21, "Глаза", {120, 960, 1455, 375}, 0},
    {6, Kind::Check, 23, "Мозг", {120, 1320, 1575, 495}, 0},
    {6, Kind::Check, 25, "Ногу", {1680, 240, 1575, 375}, +1},
    {6, Kind::Check, 26, "Реснички", {1680, 720, 1695, 255}, -1},
    {6, Kind::Check, 27, "Мантию", {1680, 1080, 1575, 255}, +1},
    {6, Kind::Check, 28, "Сократительную  вауоль", {1680, 1320, 1815, 495}, -1},

    {7, Kind::Check, 33, "Саркожгутиконосцы", {120, 240, 2175, 375}, +1},
    {7, Kind::Check, 35, "Споровики", {120, 600, 1455, 375}, +1},
    {7, Kind::Check, 36, "Двоякодышащие", {120, 960, 2055, 375}, -1},
    {7, Kind::Check, 34, "Однопроходные", {120, 1320, 2055, 495}, -1},
    {7, Kind::Check, 32, "Корненожки", {2400, 240, 1575, 375}, +1},
    {7, Kind::Check, 31, "Ресничные", {2400, 720, 1695, 255}, +1},
    {7, Kind::Check, 30, "Араукари", {2400, 1080, 1575, 255}, -1},
    {7, Kind::Check, 29, "Бактериофаги", {2400, 1440, 1815, 495}, -1},

    {8, Kind::Check, 41, "Жгутики", {120, 240, 2175, 375}, -1},
    {8, Kind::Check, 43, "Реснички", {120, 600, 1455, 375}, -1},
    {8, Kind::Check, 44, "Два ядра", {120, 960, 2055, 375}, -1},
    {8, Kind::Check, 42, "Порошицу", {120, 1320, 2055, 495}, 0},
    {8, Kind::Check, 40, "Клеточный рот", {2400, 240, 1575, 375}, 0},
    {8, Kind::Check, 39, "Как минимум одно ядро", {2400, 720, 1695, 495}, +1},
    {8, Kind::Check, 38, "Цитоплазму", {2400, 1320, 1575, 255}, +1},
    {8, Kind::Check, 37, "Оболочку", {2400, 1680, 1815, 495}, 0},

    {9, Kind::Check, 48, "Ленточные черви", {120, 240, 2175, 375}, +1},
    {9, Kind::Check, 46, "Черви сосальщики", {120, 600, 1455, 375}, +1},
    {9, Kind::Check, 45, "Кольчатые черви", {120, 960, 2055, 375}, 0},
    {9, Kind::Check, 47, "Ресничные черви", {120, 1320, 2055, 495}, 0},
    {9, Kind::Check, 52, "Все черви", {1320, 1680, 1815, 495}, 0},
    {9, Kind::Check, 49, "Плоские черви", {2400, 240, 1575, 375}, 0},
    {9, Kind::Check, 50, "Круглые черви", {2400, 720, 1695, 495}, 0},
    {9, Kind::Check, 51, "Цепневые черви", {2400, 1200, 1575, 375}, +1},

    {10, Kind::Check, 56, "Крестоносец", {120, 240, 2175, 375}, 0},
    {10, Kind::Check, 54, "Махаон", {120, 720, 1455, 375}, +1},
    {10, Kind::Check, 53, "Водомерка", {120, 1200, 2055, 375}, +1},
    {10, Kind::Check, 57, "Комар", {2400, 240, 1575, 375}, +1},
    {10, Kind::Check, 58, "Шершни", {2400, 720, 1695, 495}, +1},
    {10, Kind::Check, 59, "Мегалотапис", {2400, 1320, 1575, 225}, 0},
    // clang-format on
};

// Every control of the test is black with light yellow text.
void colour(ui::Control& control) {
    control.setBackColor(ui::palette::Black);
    control.setForeColor(ui::palette::LightYellow);
}

} // namespace

BiologiaTest::BiologiaTest()
    : ui::Screen(QStringLiteral("BiologiaTest"), QString(), ui::WindowKind::Ordinary,
                 {0, 0, 4560, 3030}) {
    buildLayout();
    m_labels[4]->onClick = [this] { label4Click(); };
    m_labels[5]->onClick = [this] { label5Click(); };
}

void BiologiaTest::buildLayout() {
    m_text1 = &add<ui::TextBox>(QStringLiteral("Text1"), Rect{0, 0, 18975, 1095}, Instructions,
                                ui::TextBox::Lines::Multi);
    m_text1->setBorder(false);
    m_text1->setAlignment(ui::TextBox::Align::Centre);
    m_text1->setFont(LineFont);
    colour(*m_text1);

    const auto label = [this](int number, const Rect& place, const QString& caption) {
        ui::Label& made = add<ui::Label>(QStringLiteral("Label%1").arg(number), place, caption);
        made.setFont(LineFont);
        colour(made);
        m_labels.at(number) = &made;
    };
    label(1, Rect{0, 2400, 6015, 735}, QStringLiteral("Ваш окончательный балл:"));
    label(2, Rect{6000, 2400, 975, 735}, QString());
    m_labels[2]->setAlignment(ui::Label::Align::Centre);
    // The score: a screen reader speaks it when "Проверить." writes it.
    m_labels[2]->setSpokenResult(true);
    label(3, Rect{6960, 2400, 1455, 735}, QStringLiteral("из 31."));
    label(4, Rect{13800, 2400, 4485, 615}, QStringLiteral("Закрыть программу"));
    label(5, Rect{13800, 3000, 4485, 615}, QStringLiteral("Проверить."));

    std::vector<ui::Control*> tabOrder{m_text1};
    for (const Question& question : Questions) {
        ui::Frame& frame = add<ui::Frame>(QStringLiteral("Frame%1").arg(question.number),
                                          question.place, QString::fromUtf8(question.caption));
        frame.setFont(AnswerFont);
        colour(frame);
        m_frames.at(question.number) = &frame;
        for (const Answer& answer : Answers) {
            if (answer.question != question.number)
                continue;
            const QString caption = QString::fromUtf8(answer.caption);
            ui::Control* made = nullptr;
            if (answer.kind == Kind::Option) {
                ui::OptionButton& option = frame.add<ui::OptionButton>(
                    QStringLiteral("Option%1").arg(answer.number), answer.place, caption);
                m_options.at(answer.number) = &option;
                made = &option;
            } else {
                ui::CheckBox& box = frame.add<ui::CheckBox>(
                    QStringLiteral("Check%1").arg(answer.number), answer.place, caption);
                m_checks.at(answer.number) = &box;
                made = &box;
            }
            if (answer.font == Font::Answer)
                made->setFont(AnswerFont);
            colour(*made);
            tabOrder.push_back(made);

            const Weight weight = answer.weight > 0 ? Weight::Right : Weight::Wrong;
            for (int listing = 0; listing < std::abs(answer.weight); ++listing) {
                if (answer.kind == Kind::Option)
                    m_answerKey.add(*m_options[answer.number], weight);
                else
                    m_answerKey.add(*m_checks[answer.number], weight);
            }
        }
    }
    // The instructions first, then the questions in their order; the label buttons take no
    // focus.
    setTabOrder(tabOrder);
}

// "Проверить.": the score of the answers chosen now.
void BiologiaTest::label5Click() {
    learning::scoreCheck(m_answerKey, m_score, label(2));
}

// "Закрыть программу": back to the main screen. Nothing is reset, so the next visit shows the
// answers and the score as they were left.
void BiologiaTest::label4Click() {
    hide();
    ui::screen<ZMS>().show();
}

void BiologiaTest::windowCloseRequested() {
    if (visible())
        label4Click();
}
