#include "learning/history_page.h"

#include "learning/frm_biblioteka.h"
#include "shell/zms.h"
#include "ui/palette.h"
#include "ui/screen_registry.h"

namespace {

using ui::FontSpec;
using ui::Rect;

const char* const Family = "MS Reference Sans Serif";

template <class T> void showScreen() {
    ui::screen<T>().show();
}

// Each item of the right column and its partner in the left one, the same on every page, with
// the two other items of the left column in the order a wrong match greys them.
struct Pair {
    int match;
    int partner;
    std::array<int, 2> others;
};
constexpr Pair Pairs[] = {
    {1, 5, {4, 6}},
    {2, 6, {5, 4}},
    {3, 4, {5, 6}},
};

const Pair& pairOf(int match) {
    for (const Pair& pair : Pairs) {
        if (pair.match == match)
            return pair;
    }
    return Pairs[0];
}

} // namespace

// What makes a page: its window, its question and answers, the sizes of the answers' text, the
// places that differ between the pages, where its two page buttons lead (nowhere: the button
// is disabled for good) and its tab order.
struct HistoryPage::Design {
    const char* name;
    const char* caption;
    Rect area;
    const char* question;
    // The captions and text sizes of Label1 to Label6 (the first entry stands for no label).
    std::array<const char*, 7> answers;
    std::array<double, 7> answerSizes;
    Rect label8;
    bool label8BoldItalic;
    double command4Top;
    double command3Top;
    void (*next)();     // Command3
    void (*previous)(); // Command4
    std::array<int, 4> tabOrder;
};

namespace {

const HistoryPage::Design Pages[] = {
    {.name = "Form1",
     .caption = "Form1",
     .area = {120, 450, 19200, 12000},
     .question = "1.Соедините основные течения католической церкви с их кратким описанием.",
     .answers = {nullptr, "Теория о Божественном предопределении.", "Теория о спасении делом.",
                 "Теория о спасении верой.", "Лютеранство.", "Кальвинизм.", "Католицизм."},
     .answerSizes = {0, 21.75, 21.75, 21.75, 27.75, 27.75, 27.75},
     .label8 = {4680, 1800, 9855, 3015},
     .label8BoldItalic = true,
     .command4Top = 4800,
     .command3Top = 6600,
     .next = &showScreen<Form2>,
     .previous = nullptr,
     .tabOrder = {1, 2, 3, 4}},
    {.name = "Form2",
     .caption = "Form2",
     .area = {120, 450, 18945, 11670},
     .question = "2.Соедините государства и их основные религии (за расчётный период брать эпоху "
                 "Протестанства).",
     .answers = {nullptr, "Католицизм.", "Англиканская церковь.", "Ислам.",
                 "Турецко-Османская Империя.", "Испания.", "Великобритания."},
     .answerSizes = {0, 21.75, 21.75, 21.75, 20.25, 27.75, 26.25},
     .label8 = {4680, 3120, 9855, 1815},
     .label8BoldItalic = false,
     .command4Top = 4920,
     .command3Top = 6720,
     .next = &showScreen<Form3>,
     .previous = &showScreen<Form1>,
     .tabOrder = {1, 2, 3, 4}},
    {.name = "Form3",
     .caption = "Form4",
     .area = {0, 0, 19200, 11955},
     .question = "3.Соедините имена людей с их достижениями.",
     .answers =
         {nullptr,
          "Создал очень большой и боеспособный орден изеуитов. Орден мог изменять ход событий в "
          "интересах церкви. Другой  вопрос - стоит ли убивать всех иноверующих? (Я считаю, что "
          "нет).",
          "Переработал и изменил католическое вероуение. Считал труд неотъемлемой частью жизни "
          "любого человека. Причём трудом он считал не только тяжёлую физическую работу, но и "
          "другие виды деятельности, приносящие людям пользу и средства к существованию.",
          "Первым стал переводить Библию с латинского на другие языки. Переработал и видоизменил "
          "католическое вероучение.",
          "Мартин Лютер.", "Игнатий Лойола.", "Жан Кальвин."},
     .answerSizes = {0, 11.25, 9, 11.25, 20.25, 27.75, 26.25},
     .label8 = {4680, 3120, 9855, 1815},
     .label8BoldItalic = false,
     .command4Top = 4920,
     .command3Top = 6720,
     .next = nullptr,
     .previous = &showScreen<Form2>,
     .tabOrder = {4, 3, 2, 1}},
};

// The places of the answers: the left column, then the right one, top to bottom.
struct Place {
    int label;
    Rect place;
};
constexpr Place AnswerPlaces[] = {
    {.label = 4, .place = {0, 0, 4695, 1815}},
    {.label = 5, .place = {0, 5280, 4695, 1815}},
    {.label = 6, .place = {0, 10200, 4695, 1815}},
    {.label = 2, .place = {14520, 0, 4695, 1815}},
    {.label = 3, .place = {14520, 5280, 4695, 1815}},
    {.label = 1, .place = {14520, 10200, 4695, 1815}},
};

} // namespace

Form1::Form1() : HistoryPage(Pages[0]) {}
Form2::Form2() : HistoryPage(Pages[1]) {}
Form3::Form3() : HistoryPage(Pages[2]) {}

HistoryPage::HistoryPage(const Design& design)
    : ui::Screen(QString::fromUtf8(design.name), QString::fromUtf8(design.caption),
                 ui::WindowKind::FullScreen, design.area),
      m_design(design) {
    buildLayout();
    for (int number : {4, 5, 6})
        label(number).onClick = [this, number] { pickLabelClick(number); };
    for (int number : {1, 2, 3})
        label(number).onClick = [this, number] { matchLabelClick(number); };
    command(1).onClick = [this] { command1Click(); };
    command(2).onClick = [this] { command2Click(); };
    command(3).onClick = [this] { command3Click(); };
    command(4).onClick = [this] { command4Click(); };
}

void HistoryPage::buildLayout() {
    for (const Place& answer : AnswerPlaces) {
        ui::Label& made = add<ui::Label>(QStringLiteral("Label%1").arg(answer.label), answer.place,
                                         QString::fromUtf8(m_design.answers.at(answer.label)));
        made.setFont(FontSpec{Family, m_design.answerSizes.at(answer.label)});
        made.setAlignment(ui::Label::Align::Centre);
        made.setBackColor(ui::palette::Gray);
        m_labels.at(answer.label) = &made;
    }

    ui::Label& question = add<ui::Label>(QStringLiteral("Label7"), Rect{4680, 0, 9855, 1815},
                                         QString::fromUtf8(m_design.question));
    question.setFont(FontSpec{Family, 24});
    question.setAlignment(ui::Label::Align::Centre);
    question.setBackColor(ui::palette::Black);
    question.setForeColor(ui::palette::Gray);
    m_labels[7] = &question;

    ui::Label& feedback = add<ui::Label>(QStringLiteral("Label8"), m_design.label8, QString());
    feedback.setFont(FontSpec{Family, 72, m_design.label8BoldItalic, m_design.label8BoldItalic});
    feedback.setAlignment(ui::Label::Align::Centre);
    // "Верно!" or "Неверно!": a screen reader speaks it after a match.
    feedback.setSpokenResult(true);
    feedback.setBackColor(ui::palette::Gray);
    m_labels[8] = &feedback;

    const auto button = [this](int number, const Rect& place, const QString& caption, double size) {
        ui::CommandButton& made =
            add<ui::CommandButton>(QStringLiteral("Command%1").arg(number), place, caption);
        made.setFont(FontSpec{Family, size});
        made.setBackColor(ui::palette::Gray);
        m_commands.at(number) = &made;
    };
    button(4, Rect{4680, m_design.command4Top, 9855, 1815}, QStringLiteral("Предыдущий вопрос."),
           36);
    button(3, Rect{4680, m_design.command3Top, 9855, 1815}, QStringLiteral("Следующий вопрос."),
           36);
    button(2, Rect{4680, 8400, 9855, 1815}, QStringLiteral("Библиотека."), 72);
    button(1, Rect{4680, 10200, 9855, 1815}, QStringLiteral("Выход."), 72);
    // A page button that leads nowhere is disabled for good.
    command(3).setEnabled(m_design.next != nullptr);
    command(4).setEnabled(m_design.previous != nullptr);

    std::vector<ui::Control*> tabOrder;
    for (int number : m_design.tabOrder)
        tabOrder.push_back(&command(number));
    setTabOrder(tabOrder);
}

// Pick: the clicked item of the left column lights up, the other two go back to rest.
void HistoryPage::pickLabelClick(int picked) {
    for (int number : {4, 5, 6})
        label(number).setBackColor(number == picked ? ui::palette::LightGray : ui::palette::Gray);
}

// Match: a right match, with the partner lit, removes both items; any other clears the pick.
void HistoryPage::matchLabelClick(int number) {
    const Pair& pair = pairOf(number);
    ui::Label& partner = label(pair.partner);
    ui::Label& feedback = label(8);
    if (partner.backColor() == ui::palette::LightGray) {
        partner.setVisible(false);
        label(number).setVisible(false);
        feedback.setCaption(QStringLiteral("Верно!"));
        feedback.setForeColor(ui::palette::LightGray);
    } else {
        for (int other : pair.others)
            label(other).setBackColor(ui::palette::Gray);
        feedback.setCaption(QStringLiteral("Неверно!"));
        feedback.setForeColor(ui::palette::Black);
    }
}

void HistoryPage::changePage(void (*showNext)()) {
    hide();
    showNext();
    resetPage();
}

// A page left by a page change shows its design state when it is next reached; the feedback
// keeps its text colour.
void HistoryPage::resetPage() {
    label(8).setCaption(QString());
    for (int number = 1; number <= 7; ++number)
        label(number).setVisible(true);
    for (int number = 1; number <= 6; ++number)
        label(number).setBackColor(ui::palette::Gray);
}

// "Выход.": back to the main screen; the page keeps its matches, its pick and its feedback.
void HistoryPage::command1Click() {
    hide();
    ui::screen<ZMS>().show();
}

// "Библиотека.": the reference text.
void HistoryPage::command2Click() {
    changePage(&showScreen<frmBiblioteka>);
}

// "Следующий вопрос.".
void HistoryPage::command3Click() {
    if (m_design.next)
        changePage(m_design.next);
}

// "Предыдущий вопрос.".
void HistoryPage::command4Click() {
    if (m_design.previous)
        changePage(m_design.previous);
}
