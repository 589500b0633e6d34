#include "learning/frm_biblioteka.h"

#include "learning/history_page.h"
#include "ui/palette.h"
#include "ui/screen_registry.h"

namespace {

using ui::FontSpec;
using ui::Rect;

// Four lines, each ended by a carriage return and a line feed; the first two end with a blank
// before the break.
const QString ReferenceText = QStringLiteral(
    "В эпоху Протестанства появились три основных ветви протестантов - кальвинисты, лютеране и "
    "англикане. Англиканская церковьв последствии стала \r\n"
    "национальной верой Великобритании. Лютеранство основал Мартин Лютер. Он первым перевёл "
    "Библию на немецкий язык. кальвинизм основал Жан Кальвин. \r\n"
    "Он считал труд неотъемлемой частью жизни любого человека.\r\n"
    "Для борьбы с протестантами использовался большой орден иузеитов. Его основал Игнатий "
    "Лойола.\r\n");

} // namespace

frmBiblioteka::frmBiblioteka()
    : ui::Screen(QStringLiteral("frmBiblioteka"), QStringLiteral("Form3"),
                 ui::WindowKind::FullScreen, {120, 450, 19200, 12000}) {
    m_text1 = &add<ui::TextBox>(QStringLiteral("Text1"), Rect{0, 0, 18975, 11175}, ReferenceText,
                                ui::TextBox::Lines::Multi);
    m_text1->setBorder(false);
    m_text1->setAlignment(ui::TextBox::Align::Centre);
    m_text1->setFont(FontSpec{"MS Reference Sans Serif", 21.75});
    m_text1->setBackColor(ui::palette::Black);
    m_text1->setForeColor(ui::palette::Silver);

    m_command1 = &add<ui::CommandButton>(QStringLiteral("Command1"), Rect{0, 11160, 19200, 855},
                                         QStringLiteral("Продолжить тест"));
    m_command1->setFont(FontSpec{"MS Reference Sans Serif", 27.75});
    m_command1->setBackColor(ui::palette::Silver);

    setTabOrder({m_text1, m_command1});

    m_command1->onClick = [this] { command1Click(); };
}

// "Продолжить тест": on to the first page, whichever page opened the reference text.
void frmBiblioteka::command1Click() {
    hide();
    ui::screen<Form1>().show();
}
