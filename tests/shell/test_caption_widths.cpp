// Every screen of the build, opened the way a user opens it (each launcher tile after the code,
// then every button and clickable label of the screens reached so), keeps each caption that
// shows on one line inside its control at design size, and shows every frame's border whole,
// with no control of the frame over it.
#include "testing.h"

#include "games/tank_level.h"
#include "shell/zms.h"
#include "ui/check_box.h"
#include "ui/command_button.h"
#include "ui/frame.h"
#include "ui/label.h"
#include "ui/option_button.h"
#include "ui/palette.h"
#include "ui/screen_registry.h"
#include "ui/style.h"

#include <deque>
#include <map>
#include <set>

namespace {

// The design state of every screen met, measured as it is met.
class Walk {
    using Control = ui::Control;

public:
    QStringList tooWide;
    QStringList onBorder;
    std::set<QString> met;

    void run() {
        ZMS& zms = testing::unlockedMainScreen();
        measureNew();
        for (const int tile : ZMS::LauncherTiles) {
            zms.show();
            zms.command(tile).click();
            measureNew();
        }
        // A screen that no click opens: the second tank level comes only after a won first one.
        ui::screen<ZemlorGames1Level2>();
        measureNew();
        while (!m_toCrawl.empty()) {
            ui::Screen* screen = m_toCrawl.front();
            m_toCrawl.pop_front();
            crawl(*screen);
        }
    }

private:
    static QString where(const Control& control) {
        return control.screen().name() + QLatin1Char('.') + control.name();
    }

    void measureNew() {
        for (ui::Screen* screen : ui::screens().created()) {
            if (!met.insert(screen->name()).second)
                continue;
            measure(*screen);
            if (screen->name() != QLatin1String("ZMS"))
                m_toCrawl.push_back(screen);
        }
    }

    // Clicks every button and clickable label, in layout order, while it can be clicked, with
    // the screen shown again before each click; every screen that appears is measured at once.
    void crawl(ui::Screen& screen) {
        std::vector<Control*> controls;
        collect(screen, controls);
        for (Control* control : controls) {
            screen.show();
            if (auto* button = dynamic_cast<ui::CommandButton*>(control))
                button->click();
            else if (auto* label = dynamic_cast<ui::Label*>(control); label && label->onClick)
                label->click();
            measureNew();
        }
    }

    static void collect(ui::Container& container, std::vector<Control*>& into) {
        for (Control* child : container.children()) {
            into.push_back(child);
            if (auto* inner = dynamic_cast<ui::Container*>(child))
                collect(*inner, into);
        }
    }

    void measure(ui::Container& container) {
        for (Control* child : container.children()) {
            measureCaption(*child);
            if (auto* frame = dynamic_cast<ui::Frame*>(child)) {
                checkBorder(*frame);
                measure(*frame);
            }
        }
    }

    void note(const Control& control, const QString& caption, int needs, int room) {
        if (needs > room)
            tooWide << QStringLiteral("%1 \"%2\": %3 px in %4 px")
                           .arg(where(control), caption)
                           .arg(needs)
                           .arg(room);
    }

    // A caption that wraps counts only in a control one line high: there it has one line.
    void noteWrapped(const Control& control, const QString& caption, const QRect& area) {
        if (caption.isEmpty())
            return;
        const QFontMetrics metrics(control.widget()->font());
        if (area.height() >= 2 * metrics.lineSpacing())
            return;
        note(control, caption, metrics.horizontalAdvance(caption), shownWidth(control, area));
    }

    // A check box's or an option button's caption: on one line it must fit the shown width;
    // broken at blanks, every line must fit that width (a word wider than it does not) and all
    // the lines the area's height.
    void noteMarked(const Control& control, const QString& caption, const QRect& area) {
        const QFontMetrics metrics(control.widget()->font());
        const int room = shownWidth(control, area);
        if (!ui::captionWraps(metrics, area, caption)) {
            note(control, caption, metrics.horizontalAdvance(caption), room);
            return;
        }
        int widest = 0;
        for (const QString& word : caption.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            widest = std::max(widest, metrics.horizontalAdvance(word));
        note(control, caption, widest, room);
        const QRect lines = metrics.boundingRect(QRect(0, 0, std::max(room, 1), 10000),
                                                 Qt::AlignLeft | Qt::TextWordWrap, caption);
        if (lines.height() > area.height())
            tooWide << QStringLiteral("%1 \"%2\": %3 px high in %4 px")
                           .arg(where(control), caption)
                           .arg(lines.height())
                           .arg(area.height());
    }

    void measureCaption(const Control& control) {
        QWidget* widget = control.widget();
        const QFontMetrics metrics(widget->font());
        if (auto* box = dynamic_cast<const ui::CheckBox*>(&control)) {
            noteMarked(control, box->caption(), contents(*widget, QStyle::SE_CheckBoxContents));
        } else if (auto* option = dynamic_cast<const ui::OptionButton*>(&control)) {
            noteMarked(control, option->caption(),
                       contents(*widget, QStyle::SE_RadioButtonContents));
        } else if (auto* frame = dynamic_cast<const ui::Frame*>(&control)) {
            if (!frame->caption().isEmpty())
                note(control, frame->caption(), frame->captionRect().right() + 1,
                     frame->borderRect().right() - 1);
        } else if (auto* label = dynamic_cast<const ui::Label*>(&control)) {
            noteWrapped(control, label->caption(), widget->rect());
        } else if (auto* button = dynamic_cast<const ui::CommandButton*>(&control)) {
            // The caption stands inside the bevel, three pixels in from every edge.
            if (button->picture().isNull())
                noteWrapped(control, button->caption(), widget->rect().adjusted(3, 3, -3, -3));
        }
    }

    // Where a check box or an option button shows its caption: right of its mark.
    static QRect contents(QWidget& widget, QStyle::SubElement element) {
        QStyleOptionButton option;
        option.initFrom(&widget);
        return widget.style()->subElementRect(element, &option, &widget);
    }

    // How much of a caption's area, from its left end on, shows: a frame shows its controls
    // inside its border, a screen on its window.
    static int shownWidth(const Control& control, const QRect& area) {
        const QWidget* widget = control.widget();
        const QRect placed = area.translated(widget->pos());
        QRect shown = widget->parentWidget()->rect();
        if (auto* frame = dynamic_cast<const ui::Frame*>(&control.parent()))
            shown = frame->borderRect().adjusted(2, 2, -2, -2);
        // A sizable window shows what lies past its design size once the user enlarges it.
        else if (control.screen().windowKind() == ui::WindowKind::Ordinary)
            shown = placed;
        return std::min(placed.right(), shown.right()) - placed.left() + 1;
    }

    // The border shows whole as an etched line, dark grey outside and white inside, over every
    // control of the frame (also one that its layout lets run past the frame's edge); only the
    // caption breaks its top.
    void checkBorder(const ui::Frame& frame) {
        const QImage shown = frame.widget()->grab().toImage();
        const QRect border = frame.borderRect();
        const QRect caption = frame.captionRect();
        const auto wrong = [&](int x, int y, const QColor& colour) {
            if (shown.pixelColor(x, y) == colour)
                return false;
            onBorder << QStringLiteral("%1 at (%2,%3) shows %4 instead of %5")
                            .arg(where(frame))
                            .arg(x)
                            .arg(y)
                            .arg(shown.pixelColor(x, y).name(), colour.name());
            return true;
        };
        const QColor dark = ui::palette::Gray;
        const QColor light = ui::palette::White;
        for (int y = border.top() + 2; y < border.bottom() - 1; ++y) {
            if (wrong(border.left(), y, dark) || wrong(border.left() + 1, y, light) ||
                wrong(border.right() - 1, y, dark) || wrong(border.right(), y, light))
                return;
        }
        for (int x = border.left() + 2; x < border.right() - 1; ++x) {
            const bool underCaption = x >= caption.left() - 2 && x <= caption.right() + 2;
            if ((!caption.isEmpty() && underCaption))
                continue;
            if (wrong(x, border.top(), dark) || wrong(x, border.top() + 1, light))
                return;
        }
        for (int x = border.left() + 2; x < border.right() - 1; ++x) {
            if (wrong(x, border.bottom() - 1, dark) || wrong(x, border.bottom(), light))
                return;
        }
    }

    std::deque<ui::Screen*> m_toCrawl;
};

} // namespace

class TestCaptionWidths : public QObject {
    Q_OBJECT

private slots:
    void init() { testing::freshRun(); }

    void everyScreenKeepsItsCaptionsWhole() {
        Walk walk;
        walk.run();
        // The walk met every screen of the build, the ones reached only from other screens too.
        for (const char* name :
             {"ZMS", "ZemPar", "ZLA", "ZOT", "ZemlorP", "ZC", "ZTE", "FizikaBook", "FizikaTest",
              "ZemlorGames1Level1", "ZemlorGames1Level2"})
            QVERIFY2(walk.met.count(QString::fromLatin1(name)), name);
        // Captions that the stand-in fonts cannot hold at design size, each with its reason.
        const std::map<QString, const char*> explained = {
            {QStringLiteral("BiologiaTest.Check1"),
             "three lines of the stand-in font are 45 px, the box 41 px high; the narrower "
             "original font's three lines fit"},
            {QStringLiteral("BiologiaTest.Check46"),
             "one line high; the stand-in font is wider than the original one"},
        };
        QStringList unexplained;
        for (const QString& entry : walk.tooWide) {
            const QString control = entry.section(QLatin1Char(' '), 0, 0);
            // The album pages' hidden box of the View menu: one line high, and the stand-in
            // font is wider than the original one.
            const bool albumBox = control.startsWith(QLatin1String("ZFA")) &&
                                  control.endsWith(QLatin1String(".Check1"));
            if (explained.count(control) || albumBox)
                continue;
            unexplained << entry;
        }
        for (const QString& entry : unexplained)
            qInfo().noquote() << "too wide:" << entry;
        for (const QString& entry : walk.onBorder)
            qInfo().noquote() << "on a border:" << entry;
        QCOMPARE(unexplained, QStringList());
        QCOMPARE(walk.onBorder, QStringList());
    }
};

ZEMLOR_TEST_MAIN(TestCaptionWidths)
#include "test_caption_widths.moc"
