#include "programs/ztoc.h"

#include "shell/zms.h"
#include "ui/clipboard.h"
#include "ui/palette.h"
#include "ui/screen_registry.h"

namespace {

using ui::FontSpec;
using ui::Rect;

const QString FontFamily = QStringLiteral("MS Sans Serif");
constexpr double KeyTop = 1800;
constexpr double KeySize = 495;

// The row of keys, each 480 twips right of the one before, so that neighbours overlap by 15.
// "Ќ" and "ќ" have two keys each. Each character is named beside it.
constexpr ZTOC::Key Keys[] = {
    {1, 2400, u"¤"},   // CURRENCY SIGN
    {2, 2880, u"†"},   // DAGGER
    {3, 3360, u"‡"},   // DOUBLE DAGGER
    {4, 3840, u"—"},   // EM DASH
    {5, 4320, u"¬"},   // NOT SIGN
    {6, 4800, u"…"},   // HORIZONTAL ELLIPSIS
    {7, 5280, u"є"},   // CYRILLIC SMALL LETTER UKRAINIAN IE
    {8, 5760, u"џ"},   // CYRILLIC SMALL LETTER DZHE
    {9, 6240, u"ђ"},   // CYRILLIC SMALL LETTER DJE
    {10, 6720, u"Ћ"},  // CYRILLIC CAPITAL LETTER TSHE
    {11, 7200, u"Ќ"},  // CYRILLIC CAPITAL LETTER KJE
    {12, 7680, u"ќ"},  // CYRILLIC SMALL LETTER KJE
    {13, 8160, u"ґ"},  // CYRILLIC SMALL LETTER GHE WITH UPTURN
    {14, 8640, u"Ґ"},  // CYRILLIC CAPITAL LETTER GHE WITH UPTURN
    {15, 9120, u"ќ"},  // CYRILLIC SMALL LETTER KJE
    {16, 9600, u"Ќ"},  // CYRILLIC CAPITAL LETTER KJE
    {17, 10080, u"Ї"}, // CYRILLIC CAPITAL LETTER YI
    {18, 10560, u"ї"}, // CYRILLIC SMALL LETTER YI
    {21, 11040, u"Ѓ"}, // CYRILLIC CAPITAL LETTER GJE
    {22, 11520, u"ѓ"}, // CYRILLIC SMALL LETTER GJE
    {23, 12000, u"Ђ"}, // CYRILLIC CAPITAL LETTER DJE
};

static_assert(std::size(Keys) == 21);

} // namespace

std::span<const ZTOC::Key> ZTOC::keys() {
    return Keys;
}

ZTOC::ZTOC()
    : ui::Screen(QStringLiteral("ZTOC"), QStringLiteral("Zemlor Table Of Characters"),
                 ui::WindowKind::FullScreen, {0, 0, 16950, 12045}) {
    buildLayout();
    connectHandlers();
}

void ZTOC::buildLayout() {
    const auto button = [this](int number, const Rect& rect, const QString& caption) {
        auto& made = add<ui::CommandButton>(QStringLiteral("Command%1").arg(number), rect, caption);
        made.setBackColor(ui::palette::LightYellow);
        m_commands.at(number) = &made;
        return &made;
    };

    m_text1 = &add<ui::TextBox>(QStringLiteral("Text1"), Rect{2400, 0, 10095, 1815});
    m_text1->setAlignment(ui::TextBox::Align::Centre);
    m_text1->setBackColor(ui::palette::LightYellow);
    m_text1->setFont(FontSpec{FontFamily, 13.5});

    // The keys name no font: they show the platform's default control font.
    for (const Key& key : keys())
        button(key.number, Rect{key.left, KeyTop, KeySize, KeySize},
               QString::fromUtf16(key.character));

    button(19, Rect{0, 0, 2415, 2295}, QStringLiteral("Вырезать"))->setFont({FontFamily, 18});
    button(20, Rect{12480, 0, 2535, 2295}, QStringLiteral("Назад на Главный  Экран"))
        ->setFont({FontFamily, 18});

    // The background mirror.
    m_timer1 = &addTimer(QStringLiteral("Timer1"), 1, true);

    // The background: a wallpaper target, behind every other control.
    m_image1 =
        &add<ui::Image>(QStringLiteral("Image1"), Rect{0, 0, 19200, 12000}, ui::Picture(), true);

    setTabOrder({m_text1,      &command(1),  &command(2),  &command(3),  &command(4),
                 &command(5),  &command(6),  &command(7),  &command(8),  &command(9),
                 &command(10), &command(11), &command(12), &command(13), &command(14),
                 &command(15), &command(16), &command(17), &command(18), &command(19),
                 &command(20), &command(21), &command(22), &command(23)});
}

void ZTOC::connectHandlers() {
    for (const Key& key : keys())
        command(key.number).onClick = [this, &key] { fixedKeyClick(key); };
    command(19).onClick = [this] { command19Click(); };
    command(20).onClick = [this] { command20Click(); };
    m_timer1->onTick = [this] { timer1Tick(); };
}

// A key appends its character at the end of the text, wherever the caret stands; a selection
// stays as it is.
void ZTOC::fixedKeyClick(const Key& key) {
    m_text1->append(QString::fromUtf16(key.character));
}

// "Вырезать": the whole text onto the clipboard as its only content (the empty text leaves it
// empty); the box is emptied only once the clipboard really holds the text, so a clipboard that
// another program keeps never costs the text.
void ZTOC::command19Click() {
    if (ui::clipboard::setText(m_text1->text()))
        m_text1->setText(QString());
}

// Back to the main screen; the text stays for the next visit.
void ZTOC::command20Click() {
    hide();
    ui::screen<ZMS>().show();
}

// The background mirror: the main screen's background, shared. Writing the picture it shows
// already costs nothing, so an idle watcher changes nothing.
void ZTOC::timer1Tick() {
    m_image1->setPicture(ui::screen<ZMS>().image2().picture());
}
