// Every screen of the build, opened the way a user opens it (each launcher tile after the code,
// then every button and clickable label of the screens reached so), keeps the ink of every
// caption of its labels, buttons, check boxes, option buttons and frame titles inside the part
// of its control that shows, in height and in width, and shows every frame's border whole, with
// no control of the frame over it.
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
#include <set>

namespace {

// The design state of every screen met, measured as it is met.
class Walk {
    using Control = ui::Control;

public:
    QStringList cut;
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

    // A caption whose ink runs past the part of its control that shows is cut.
    void note(const Control& control, const QString& caption, const QRect& ink, const QRect& room) {
        if (ink.isEmpty() || room.contains(ink))
            return;
        const auto box = [](const QRect& r) {
            return QStringLiteral("%1x%2 at %3,%4")
                .arg(r.width())
                .arg(r.height())
                .arg(r.x())
                .arg(r.y());
        };
        cut << QStringLiteral("%1 \"%2\": ink %3 outside %4")
                   .arg(where(control), caption, box(ink), box(room));
    }

    void measureCaption(const Control& control) {
        const QWidget* widget = control.widget();
        if (auto* box = dynamic_cast<const ui::CheckBox*>(&control)) {
            note(control, box->caption(), box->captionInk(),
                 shown(control, ui::shownPart(*widget)));
        } else if (auto* option = dynamic_cast<const ui::OptionButton*>(&control)) {
            note(control, option->caption(), option->captionInk(),
                 shown(control, ui::shownPart(*widget)));
        } else if (auto* frame = dynamic_cast<const ui::Frame*>(&control)) {
            // The title stands inside the frame's side lines.
            note(control, frame->caption(), frame->captionInk(),
                 shown(control, widget->rect().adjusted(2, 0, -2, 0)));
        } else if (auto* label = dynamic_cast<const ui::Label*>(&control)) {
            note(control, label->caption(), label->captionInk(), shown(control, widget->rect()));
        } else if (auto* button = dynamic_cast<const ui::CommandButton*>(&control)) {
            // The caption stands inside the bevel, three pixels in from every edge.
            note(control, button->caption(), button->captionInk(),
                 shown(control, widget->rect().adjusted(3, 3, -3, -3)));
        }
    }

    // Of an area of a control, in its pixels, the part that shows: a frame shows its controls
    // inside its border, a full-screen window what lies on the display. A sizable window shows
    // what lies past its design size once the user enlarges it.
    static QRect shown(const Control& control, const QRect& area) {
        const QWidget* widget = control.widget();
        QRect room = area;
        if (auto* frame = dynamic_cast<const ui::Frame*>(&control.parent()))
            room &= frame->borderRect().adjusted(2, 2, -2, -2).translated(-widget->pos());
        else if (control.screen().windowKind() != ui::WindowKind::Ordinary)
            room &=
                QRect(-widget->mapTo(control.screen().window(), QPoint(0, 0)), QSize(1280, 800));
        return room;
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
        for (const char* name : {"ZMS",
                                 "ZemPar",
                                 "ZLA",
                                 "ZOT",
                                 "ZemlorP",
                                 "ZTE",
                                 "ZFA1",
                                 "ZFA2",
                                 "ZFA3",
                                 "ZFA4",
                                 "ZFA5",
                                 "ZFA6",
                                 "ZFA7",
                                 "ZC",
                                 "ZP",
                                 "ZTOC",
                                 "ZTA",
                                 "ZemlorC",
                                 "ZemlorGames1Level1",
                                 "ZemlorGames1Level2",
                                 "ZemlorGames2Level1",
                                 "FizikaBook",
                                 "FizikaTest",
                                 "BiologiaTest",
                                 "Form1",
                                 "Form2",
                                 "Form3",
                                 "frmBiblioteka"})
            QVERIFY2(walk.met.count(QString::fromLatin1(name)), name);
        for (const QString& entry : walk.cut)
            qInfo().noquote() << "cut:" << entry;
        for (const QString& entry : walk.onBorder)
            qInfo().noquote() << "on a border:" << entry;
        QCOMPARE(walk.cut, QStringList());
        QCOMPARE(walk.onBorder, QStringList());
    }
};

ZEMLOR_TEST_MAIN(TestCaptionWidths)
#include "test_caption_widths.moc"
