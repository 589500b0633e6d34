#include "programs/zte.h"

#include "shell/zms.h"
#include "ui/clipboard.h"
#include "ui/palette.h"
#include "ui/screen_registry.h"

namespace {

using ui::FontSpec;
using ui::Rect;

const FontSpec KeyFont{"MS Reference Sans Serif", 26.25};
const FontSpec ClearKeyFont{"MS Reference Sans Serif", 15.75};
const FontSpec ItemFont{"MS Reference Sans Serif", 8.25};
const FontSpec TitleFont{"MS Reference Sans Serif", 15.75};
constexpr double KeyHeight = 1080;

const QString TaskBarCaption = QStringLiteral("Z.T.E.");

} // namespace

ZTE::ZTE()
    : ui::Screen(QStringLiteral("ZTE"), QStringLiteral("Zemlor Text Editor"),
                 ui::WindowKind::FullScreen, {0, -30, 19200, 12000}) {
    buildLayout();
    connectHandlers();
}

ui::CommandButton& ZTE::key(const QString& name) const {
    const std::span<const Key> table = keys();
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (name == QStringView(table[i].name))
            return *m_keys.at(i);
    }
    qFatal("the editor has no key %s", qPrintable(name));
}

void ZTE::buildLayout() {
    // The menu items hang over the document and lie in front of it.
    const auto item = [this](int number, const Rect& rect, const QString& caption) {
        auto& made = add<ui::CommandButton>(QStringLiteral("Command%1").arg(number), rect, caption);
        made.setFont(ItemFont);
        made.setBackColor(ui::palette::LightYellow);
        made.setVisible(false);
        m_commands.at(number) = &made;
        return &made;
    };
    item(16, {0, 360, 1335, 480}, QStringLiteral("Сохранить текст"));
    item(17, {0, 840, 1335, 960}, QStringLiteral("Загрузить ранее сохранённый текст"));
    item(14, {0, 1800, 1335, 720}, QStringLiteral("Назад на Главный Экран"));
    item(55, {0, 2520, 1335, 600}, QStringLiteral("Свернуть"));
    item(46, {1320, 360, 1335, 480}, QStringLiteral("Вырезать"));
    item(47, {1320, 840, 1335, 480}, QStringLiteral("Копировать"));
    item(48, {1320, 1320, 1335, 480}, QStringLiteral("Вставить"));

    for (const Key& row : keys()) {
        const QString name = QString::fromUtf16(row.name);
        auto& made = add<ui::CommandButton>(name, Rect{row.left, row.top, row.width, KeyHeight},
                                            QString::fromUtf16(row.caption));
        made.setFont(row.kind == Key::Kind::Clear ? ClearKeyFont : KeyFont);
        made.setBackColor(ui::palette::LightYellow);
        m_keys.push_back(&made);
        if (name.startsWith(QLatin1String("Command")))
            m_commands.at(name.mid(7).toInt()) = &made;
    }
    // The space bar shows no caption.
    command(20).setAccessibleName(QStringLiteral("Пробел"));

    m_frame1 = &add<ui::Frame>(QStringLiteral("Frame1"), Rect{0, 8760, 2415, 1095},
                               QStringLiteral("Регистр"));
    m_frame1->setBackColor(ui::palette::LightYellow);
    m_frame1->setFont(FontSpec{"MS Reference Sans Serif", 11.25});
    m_option1 = &m_frame1->add<ui::OptionButton>(
        QStringLiteral("Option1"), Rect{120, 240, 2175, 375}, QStringLiteral("Прописные"));
    m_option2 = &m_frame1->add<ui::OptionButton>(
        QStringLiteral("Option2"), Rect{120, 720, 2175, 495}, QStringLiteral("Строчные"));
    for (ui::OptionButton* option : {m_option1, m_option2}) {
        option->setBackColor(ui::palette::LightYellow);
        option->setFont(FontSpec{"MS Reference Sans Serif", 12});
    }

    m_text1 = &add<ui::TextBox>(QStringLiteral("Text1"), Rect{0, 360, 19200, 5175}, QString(),
                                ui::TextBox::Lines::Multi);
    m_text1->setBackColor(ui::palette::Black);
    m_text1->setForeColor(ui::palette::LightYellow);
    m_text1->setBorder(false);
    m_text1->setAlignment(ui::TextBox::Align::Centre);
    m_text1->setFont(FontSpec{"MS Reference Sans Serif", 11.25});

    // The saved text: never shown.
    m_text2 = &add<ui::TextBox>(QStringLiteral("Text2"), Rect{480, 5520, 345, 705});
    m_text2->setFont(FontSpec{"MS Reference Sans Serif", 26.25});
    m_text2->setVisible(false);

    const auto title = [this](const QString& name, const Rect& rect, const QString& caption) {
        return &ui::addMenuTitle(*this, name, rect, caption, TitleFont);
    };
    m_label1 = title(QStringLiteral("Label1"), {0, 0, 1335, 375}, QStringLiteral("Файл..."));
    m_label2 = title(QStringLiteral("Label2"), {1320, 0, 1335, 375}, QStringLiteral("Правка"));
    m_shape1 = &add<ui::Shape>(QStringLiteral("Shape1"), Rect{2640, 0, 17730, 375},
                               ui::palette::LightYellow, ui::palette::LightYellow);

    m_fileMenu = ui::LabelMenu(*m_label1, {&command(16), &command(17), &command(14), &command(55)});
    m_editMenu = ui::LabelMenu(*m_label2, {&command(46), &command(47), &command(48)});

    // Ё; the digits without "0"; "_", "+", " Backpace"; Й to Ъ; Ф; the case options; the back
    // item; Ы to Л; "0"; Д, Ж, Э; the slash key; the saved text; the document; Я; the load item;
    // Ч to Ю; ", ."; the tilde key; the bottom row; the symbols; the save and the Edit items; the
    // emoticons; the minimize item; "..." and "—".
    const auto k = [this](const char16_t* name) -> ui::Control* {
        return &key(QString::fromUtf16(name));
    };
    setTabOrder({k(u"Ё"),      &command(1),  &command(2),  &command(3),  &command(4),  &command(5),
                 &command(6),  &command(7),  &command(8),  &command(9),  &command(11), &command(12),
                 &command(13), k(u"Й"),      k(u"Ц"),      k(u"У"),      k(u"К"),      k(u"Е"),
                 k(u"Н"),      k(u"Г"),      k(u"Ш"),      k(u"Щ"),      k(u"З"),      k(u"Х"),
                 k(u"Ъ"),      k(u"Ф"),      m_option2,    m_option1,    &command(14), k(u"Ы"),
                 k(u"В"),      k(u"А"),      k(u"П"),      k(u"Р"),      k(u"О"),      k(u"Л"),
                 &command(10), k(u"Д"),      k(u"Ж"),      k(u"Э"),      &command(15), m_text2,
                 m_text1,      k(u"Я"),      &command(17), k(u"Ч"),      k(u"С"),      k(u"М"),
                 k(u"И"),      k(u"Т"),      k(u"Ь"),      k(u"Б"),      k(u"Ю"),      &command(18),
                 &command(19), &command(20), &command(21), &command(22), &command(23), &command(24),
                 &command(25), &command(26), &command(27), &command(29), &command(28), &command(30),
                 &command(31), &command(32), &command(33), &command(34), &command(35), &command(36),
                 &command(37), &command(38), &command(39), &command(40), &command(41), &command(42),
                 &command(43), &command(44), &command(45), &command(16), &command(46), &command(47),
                 &command(48), &command(49), &command(50), &command(51), &command(52), &command(53),
                 &command(54), &command(55), &command(56), &command(57)});
}

void ZTE::connectHandlers() {
    const std::span<const Key> table = keys();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Key* row = &table[i];
        switch (row->kind) {
        case Key::Kind::Case:
            m_keys[i]->onClick = [this, row] { caseKeyClick(*row); };
            break;
        case Key::Kind::Fixed:
            m_keys[i]->onClick = [this, row] { fixedKeyClick(*row); };
            break;
        case Key::Kind::Clear:
            m_keys[i]->onClick = [this] { command13Click(); };
            break;
        }
    }
    m_label1->onClick = [this] { label1Click(); };
    m_label2->onClick = [this] { label2Click(); };
    command(16).onClick = [this] { command16Click(); };
    command(17).onClick = [this] { command17Click(); };
    command(14).onClick = [this] { command14Click(); };
    command(55).onClick = [this] { command55Click(); };
    command(46).onClick = [this] { command46Click(); };
    command(47).onClick = [this] { command47Click(); };
    command(48).onClick = [this] { command48Click(); };
}

// Every key adds its string at the very end of the whole document, wherever the caret stands
// and whatever is selected; the caret then stands at the end, in view. Only "Прописные" chooses
// the upper strings.
void ZTE::caseKeyClick(const Key& key) {
    const char16_t* appended = m_option1->value() ? key.upper : key.lower;
    m_text1->append(QString::fromUtf16(appended));
}

void ZTE::fixedKeyClick(const Key& key) {
    m_text1->append(QString::fromUtf16(key.upper));
}

// " Backpace" empties the whole document.
void ZTE::command13Click() {
    m_text1->setText(QString());
}

// "Файл...": the File menu counts as closed exactly while "Сохранить текст" is hidden.
void ZTE::label1Click() {
    ui::titleClick(m_fileMenu, !command(16).visible(), m_editMenu);
}

// "Правка": the Edit menu counts as closed while its items are hidden on a closed title.
void ZTE::label2Click() {
    ui::titleClick(m_editMenu, m_editMenu.itemsHiddenOnClosedTitle(), m_fileMenu);
}

// "Сохранить текст": the one-slot store takes the whole document.
void ZTE::command16Click() {
    m_text2->setText(m_text1->text());
    m_fileMenu.close();
}

// "Загрузить ранее сохранённый текст": the document becomes the stored text.
void ZTE::command17Click() {
    m_text1->setText(m_text2->text());
    m_fileMenu.close();
}

// "Назад на Главный Экран": back to the main screen with an empty document, no case and no
// task-bar label; only the saved text stays for the next visit.
void ZTE::command14Click() {
    hide();
    ZMS& zms = ui::screen<ZMS>();
    zms.show();
    m_text1->setText(QString());
    zms.label02().setCaption(QString());
    zms.label02().setVisible(false);
    m_option1->setValue(false);
    m_option2->setValue(false);
    m_fileMenu.close();
}

// "Свернуть": back to the main screen with everything kept; the task-bar label brings the
// editor back.
void ZTE::command55Click() {
    hide();
    ZMS& zms = ui::screen<ZMS>();
    zms.show();
    zms.label02().setVisible(true);
    zms.label02().setCaption(TaskBarCaption);
    m_fileMenu.close();
}

// "Вырезать": the whole document onto the clipboard (which loses whatever else it held); the
// document is emptied only once the clipboard really holds its text, so a clipboard that
// another program keeps never costs the document.
void ZTE::command46Click() {
    if (ui::clipboard::setText(m_text1->text()))
        m_text1->setText(QString());
    m_editMenu.close();
}

// "Копировать": the whole document onto the clipboard, as its only content.
void ZTE::command47Click() {
    ui::clipboard::setText(m_text1->text());
    m_editMenu.close();
}

// "Вставить": the clipboard's text replaces the whole document; no text gives an empty one.
// A clipboard whose owner does not answer changes nothing at all: the document stays and the
// Edit menu stays open, so the user can try again.
void ZTE::command48Click() {
    const std::optional<QString> pasted = ui::clipboard::text();
    if (!pasted)
        return;
    m_text1->setText(*pasted);
    m_editMenu.close();
}
