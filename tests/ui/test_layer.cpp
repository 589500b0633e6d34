// The screen and control layer: geometry, stored properties, option groups, focus, stacking,
// timers, the registry and the end of the program.
#include "testing.h"

#include "ui/check_box.h"
#include "ui/command_button.h"
#include "ui/frame.h"
#include "ui/image.h"
#include "ui/label.h"
#include "ui/numbers.h"
#include "ui/option_button.h"
#include "ui/palette.h"
#include "ui/program.h"
#include "ui/screen_registry.h"
#include "ui/text_box.h"

#include <QAccessible>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

using testing::PaintCounter;

// A small screen with one of each kind that matters here, in layout order front to back.
// A screen that hides itself when the window system asks to close it.
class Answering : public ui::Screen {
public:
    // The rectangle is in twips, so 4560 by 3030 makes a window of 304 by 202 pixels.
    Answering()
        : ui::Screen(QStringLiteral("Answering"), QString(), ui::WindowKind::Ordinary,
                     {0, 0, 4560, 3030}) {}
    // The layer calls this in answer to a close request. Counting before hiding lets a test tell a
    // request that never arrived from one that arrived more than once.
    void windowCloseRequested() override {
        ++requests;
        hide();
    }
    int requests = 0;
};

// The constructor builds the controls, sets the tab order and ties each counter to one handler, so
// tests can read how often a handler ran. The counters belong to the instance, except created,
// which is shared.
class Sample : public ui::Screen {
public:
    Sample()
        : ui::Screen(QStringLiteral("Sample"), QStringLiteral("Sample"),
                     ui::WindowKind::FullScreen) {
        // The rectangle holds left, top, width and height. Front spans 0 to 1500 twips and Back
        // 750 to 3750, so they overlap in a square from 750 to 1500, which the stacking test
        // relies on.
        front = &add<ui::CommandButton>(QStringLiteral("Front"), ui::Rect{0, 0, 1500, 1500},
                                        QStringLiteral("A & B"));
        back = &add<ui::CommandButton>(QStringLiteral("Back"), ui::Rect{750, 750, 3000, 3000},
                                       QStringLiteral("back"));
        text = &add<ui::TextBox>(QStringLiteral("Text1"), ui::Rect{0, 3000, 3000, 600});
        memo = &add<ui::TextBox>(QStringLiteral("Text2"), ui::Rect{0, 4000, 3000, 1200}, QString(),
                                 ui::TextBox::Lines::Multi);
        frame = &add<ui::Frame>(QStringLiteral("Frame1"), ui::Rect{4000, 0, 3000, 2000},
                                QStringLiteral("group"));
        // Options are added to the frame, not to the screen, so their positions count from the
        // frame's corner and the two form one group.
        optionA = &frame->add<ui::OptionButton>(QStringLiteral("Option1"),
                                                ui::Rect{120, 240, 1500, 375}, QStringLiteral("a"));
        optionB = &frame->add<ui::OptionButton>(QStringLiteral("Option2"),
                                                ui::Rect{120, 840, 1500, 375}, QStringLiteral("b"));
        check = &add<ui::CheckBox>(QStringLiteral("Check1"), ui::Rect{0, 6000, 2000, 400},
                                   QStringLiteral("c"));
        // The caption looks like markup on purpose: it must come out letter for letter. The label
        // also lies over Front and part of Back, so it could steal their clicks if the stacking
        // were wrong.
        label = &add<ui::Label>(QStringLiteral("Label1"), ui::Rect{0, 0, 3000, 3000},
                                QStringLiteral("<b>plain</b>"));
        // 19200 by 12000 twips is 1280 by 800 pixels, the whole window, so the image lies under
        // every other control.
        image = &add<ui::Image>(QStringLiteral("Image1"), ui::Rect{0, 0, 19200, 12000},
                                ui::Picture(), true);
        // The watcher has the shortest interval and is enabled from the start, while the slow
        // timer starts disabled. The timer tests need one of each.
        watcher = &addTimer(QStringLiteral("Timer1"), 1, true);
        slow = &addTimer(QStringLiteral("Timer2"), 1000, false);
        // The tab order differs from the order of creation: the option group comes first and the
        // check box last. Many focus tests depend on this exact sequence, including the wrap from
        // check back to the start.
        setTabOrder({optionA, optionB, front, back, text, memo, check});
        optionA->onClick = [this] { ++clicksA; };
        optionB->onClick = [this] { ++clicksB; };
        front->onClick = [this] { ++frontClicks; };
        back->onClick = [this] { ++backClicks; };
        label->onClick = [this] { ++labelClicks; };
        watcher->onTick = [this] { ++watcherTicks; };
        ++created;
    }
    // These pointers have no default value, so a control declared here must also be assigned in
    // the constructor before any test reads it.
    ui::CommandButton* front;
    ui::CommandButton* back;
    ui::TextBox* text;
    ui::TextBox* memo;
    ui::Frame* frame;
    ui::OptionButton* optionA;
    ui::OptionButton* optionB;
    ui::CheckBox* check;
    ui::Label* label;
    ui::Image* image;
    ui::Timer* watcher;
    ui::Timer* slow;
    int clicksA = 0, clicksB = 0, frontClicks = 0, backClicks = 0, labelClicks = 0;
    int watcherTicks = 0;
    // Being static, this count outlives a single screen, so a test that reads it must set it to
    // zero first.
    static inline int created = 0;
};

} // namespace

// Qt Test runs the private slots as test functions, apart from the reserved names such as init. A
// plain helper must therefore not be declared among them.
class TestLayer : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() before each test function. The tests count on a fresh start: one checks
    // that no Sample exists yet, and the others expect counters at zero.
    void init() { testing::freshRun(); }

    void geometryIsKeptInTwipsAndShownAtFifteenAPixel() {
        Sample& sample = ui::screen<Sample>();
        sample.front->move(-1234.5, 20007);
        QCOMPARE(sample.front->left(), -1234.5);
        QCOMPARE(sample.front->top(), 20007.0);
        // At 15 twips a pixel, -1234.5 gives -82.3, shown at -82, and 20007 gives 1333.8, shown at
        // 1334. The rounding touches only the widget; left() and top() still return the exact
        // values.
        QCOMPARE(sample.front->widget()->geometry(), QRect(-82, 1334, 100, 100));
        sample.optionB->setLeft(300);
        // The position is relative to the frame: 300 / 15 is 20, and the untouched top of 840 / 15
        // is 56.
        QCOMPARE(sample.optionB->widget()->pos(), QPoint(20, 56));
    }

    void creationHappensOnceHiddenWithTimersStarted() {
        Sample::created = 0;
        // This check has to come before the first ui::screen call, since that call creates the
        // screen.
        QVERIFY(!ui::screens().exists<Sample>());
        Sample& first = ui::screen<Sample>();
        Sample& again = ui::screen<Sample>();
        QCOMPARE(&first, &again);
        QCOMPARE(Sample::created, 1);
        QVERIFY(!first.visible());
        QCOMPARE(ui::screens().byName(QStringLiteral("Sample")), &first);
        QCOMPARE(first.window()->objectName(), QStringLiteral("Sample"));
        QCOMPARE(first.front->widget()->objectName(), QStringLiteral("Front"));
        // The watcher is enabled, but timers are driven by hand in most tests, so creation alone
        // must not tick it.
        QCOMPARE(first.watcherTicks, 0);
    }

    // Selecting from code runs the click handler once, selecting the same option again does not,
    // and clearing runs nothing. Clearing may leave the group with no option selected.
    void optionsSelectFromCodeAndClearQuietly() {
        Sample& sample = ui::screen<Sample>();
        sample.optionA->setValue(true);
        QCOMPARE(sample.clicksA, 1);
        sample.optionB->setValue(true);
        QVERIFY(!sample.optionA->value());
        QVERIFY(sample.optionB->value());
        QCOMPARE(sample.clicksB, 1);
        sample.optionB->setValue(true);
        QCOMPARE(sample.clicksB, 1);
        sample.optionB->setValue(false);
        QVERIFY(!sample.optionB->value());
        // Qt refuses to uncheck the checked button of an exclusive group through
        // setChecked(false), so the widget is checked as well as the stored value.
        QVERIFY(!static_cast<QAbstractButton*>(sample.optionB->widget())->isChecked());
        QCOMPARE(sample.clicksB, 1);
        sample.show();
        sample.optionA->click();
        sample.optionA->click();
        QVERIFY(sample.optionA->value());
        // The first of the two came from setValue. The showing then focuses the empty group and
        // selects option a, which makes two, and both clicks find it already selected and add
        // nothing.
        QCOMPARE(sample.clicksA, 2);
    }

    // Option a is first in the tab order, so it gets the focus, and an option that receives the
    // focus this way is selected and runs its handler.
    void firstShowingFocusesAndFocusSelects() {
        Sample& sample = ui::screen<Sample>();
        sample.show();
        QCOMPARE(sample.focusedControl(), sample.optionA);
        QVERIFY(sample.optionA->value());
        QCOMPARE(sample.clicksA, 1);
    }

    // An option chosen from code before the first showing: the showing enters its group there.
    void firstShowingEntersTheGroupAtItsSelectedOption() {
        Sample& sample = ui::screen<Sample>();
        sample.optionB->setValue(true);
        sample.show();
        QCOMPARE(sample.focusedControl(), sample.optionB);
        QVERIFY(sample.optionB->value());
        QVERIFY(!sample.optionA->value());
        // Zero shows that the focus never passed through option a on its way, because that would
        // have selected it and run its handler.
        QCOMPARE(sample.clicksA, 0);
    }

    // The group is one Tab stop: Tab leaves it and Shift+Tab comes back to its selected option;
    // an arrow key moves to the other option and selects it.
    void arrowsSelectButTabAndTheLayersOwnMovesDoNot() {
        Sample& sample = ui::screen<Sample>();
        sample.show();
        QTest::keyClick(sample.window()->focusWidget(), Qt::Key_Tab);
        // Option b follows option a in the tab order, yet Tab goes straight to Front.
        QCOMPARE(sample.focusedControl(), sample.front);
        QTest::keyClick(sample.front->widget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(sample.focusedControl(), sample.optionA);
        QVERIFY(sample.optionA->value() && !sample.optionB->value());
        QCOMPARE(sample.clicksB, 0);
        QTest::keyClick(sample.optionA->widget(), Qt::Key_Down);
        QCOMPARE(sample.focusedControl(), sample.optionB);
        QVERIFY(sample.optionB->value());
        QCOMPARE(sample.clicksB, 1);

        // The focused front button hides itself: the focus moves on without selecting anything.
        sample.optionA->setValue(false);
        // With both options clear, any focus that strayed into the group would select one, so the
        // last check of this test would catch it.
        sample.optionB->setValue(false);
        sample.front->takeFocus();
        sample.front->setVisible(false);
        QCOMPARE(sample.focusedControl(), sample.back);
        sample.back->setEnabled(false);
        // The focus follows the tab order each time: hiding Front gives it to Back, and disabling
        // Back gives it to the text box.
        QCOMPARE(sample.focusedControl(), sample.text);
        QVERIFY(!sample.optionA->value() && !sample.optionB->value());
    }

    // Tab never moves a choice: a group whose selected option cannot take the focus is passed
    // by, both ways, and its other option stays clear.
    void tabPassesAGroupWhoseChoiceIsDisabled() {
        Sample& sample = ui::screen<Sample>();
        sample.show();
        sample.optionB->setValue(true);
        sample.optionB->setEnabled(false);
        sample.front->takeFocus();
        QTest::keyClick(sample.front->widget(), Qt::Key_Backtab, Qt::ShiftModifier);
        // Going back from Front would reach the group, but its chosen option is disabled, so the
        // focus wraps to the check box at the end of the order. The Tab that follows wraps forward
        // past the group to Front.
        QCOMPARE(sample.focusedControl(), sample.check);
        QTest::keyClick(sample.check->widget(), Qt::Key_Tab);
        QCOMPARE(sample.focusedControl(), sample.front);
        QVERIFY(!sample.optionA->value());
        QVERIFY(sample.optionB->value());
    }

    // A QPlainTextEdit takes Tab as a character by default. The empty text at the end shows that
    // the key moved the focus and typed nothing.
    void tabLeavesAMultiLineBox() {
        Sample& sample = ui::screen<Sample>();
        sample.show();
        sample.memo->takeFocus();
        QTest::keyClick(sample.memo->widget(), Qt::Key_Tab);
        QCOMPARE(sample.focusedControl(), sample.check);
        QCOMPARE(sample.memo->text(), QString());
    }

    // No layout gives a text box scroll bars: a multi-line box whose text overflows shows none,
    // and its text wraps at the box's full width.
    void multiLineBoxHasNoScrollBars() {
        Sample& sample = ui::screen<Sample>();
        sample.show();
        sample.memo->setText(QStringLiteral("строка ").repeated(200));
        auto* editor = static_cast<QPlainTextEdit*>(sample.memo->widget());
        // The editor places its scroll bars once the posted layout requests are handled.
        QCoreApplication::processEvents();
        // This proves the text really wrapped into many lines in a box only 200 by 80 pixels. With
        // a short text the scroll bar checks would pass without testing anything.
        QVERIFY(editor->document()->lineCount() > 5);
        QVERIFY(!editor->verticalScrollBar()->isVisible());
        QVERIFY(!editor->horizontalScrollBar()->isVisible());
        // A viewport as wide as the editor less its two frame edges means no strip is held back
        // for a hidden scroll bar.
        QCOMPARE(editor->viewport()->width(), editor->width() - 2 * editor->frameWidth());
    }

    // A single-line box shows its text at its top, however tall the box: the dark pixels of a
    // black text on white lie in the upper half of a box four lines tall.
    void singleLineTextStandsAtTheTop() {
        Sample& sample = testing::shown<Sample>();
        // 1200 twips is 80 pixels, so rows 0 to 39 count as the upper half.
        sample.text->setHeight(1200);
        sample.text->setText(QStringLiteral("ЖЖЖЖ"));
        const QImage shot = sample.text->widget()->grab().toImage();
        int upper = 0;
        int lower = 0;
        for (int y = 0; y < shot.height(); ++y) {
            // Four columns are left out at each side, which keeps the box's side edges out of the
            // count.
            for (int x = 4; x < shot.width() - 4; ++x) {
                if (qGray(shot.pixel(x, y)) < 100)
                    ++(y < shot.height() / 2 ? upper : lower);
            }
        }
        // Some dark pixels must be found first, since a blank picture would also have none in the
        // lower half.
        QVERIFY(upper > 20);
        QCOMPARE(lower, 0);
    }

    void laterShowingsGiveBackTheFocus() {
        Sample& sample = ui::screen<Sample>();
        sample.show();
        sample.back->takeFocus();
        sample.hide();
        sample.show();
        QCOMPARE(sample.focusedControl(), sample.back);
        sample.hide();
        sample.back->setVisible(false);
        sample.show();
        // Back had the focus but was hidden while the screen was away, so the showing gives the
        // focus to the next control in tab order that can take it.
        QCOMPARE(sample.focusedControl(), sample.text);
    }

    void hidingAGroupMovesTheFocusOncePastIt() {
        Sample& sample = testing::shown<Sample>();
        sample.front->takeFocus();
        int moves = 0;
        const QMetaObject::Connection watch =
            QObject::connect(qApp, &QApplication::focusChanged, [&moves] { ++moves; });
        ui::Control* const group[] = {sample.front, sample.back, sample.check};
        // Hiding the controls one by one would move the focus from Front to Back and then to the
        // text box, two moves. Hiding them as a group skips Back, which is going too, and makes
        // one.
        sample.setGroupVisible(group, false);
        QCOMPARE(moves, 1);
        QVERIFY(sample.text->hasFocus());
        QVERIFY(!sample.back->visible());
        sample.text->takeFocus();
        ui::Control* const rest[] = {sample.text, sample.memo, sample.optionA, sample.optionB};
        sample.setGroupVisible(rest, false);
        QObject::disconnect(watch);
        // With the first group still hidden, nothing is left that can take the focus, so the
        // window must end up with no focus widget instead of keeping a hidden one.
        QVERIFY(!sample.window()->focusWidget());
        sample.setGroupVisible(group, true);
        QVERIFY(sample.front->visible() && sample.check->visible());
    }

    void spaceAndEnterPressTheFocusedButton() {
        Sample& sample = ui::screen<Sample>();
        sample.show();
        sample.front->takeFocus();
        QTest::keyClick(sample.front->widget(), Qt::Key_Space);
        QTest::keyClick(sample.front->widget(), Qt::Key_Return);
        QTest::keyClick(sample.front->widget(), Qt::Key_Enter);
        // Key_Return is the main key and Key_Enter the one on the keypad. Each key press must give
        // exactly one click.
        QCOMPARE(sample.frontClicks, 3);
    }

    void earlierControlLiesInFrontAndLabelsBehindButtons() {
        Sample& sample = ui::screen<Sample>();
        sample.show();
        // Front and Back overlap at 750..1500 twips; the earlier one takes the click there.
        const QPoint overlap = QPoint(60, 60);
        // Pixel 60 is 900 twips, inside the overlap.
        QCOMPARE(sample.window()->childAt(overlap), sample.front->widget());
        // The label covers the buttons' place but is windowless: the button still takes it.
        testing::clickAt(*sample.back);
        QCOMPARE(sample.backClicks, 1);
        QCOMPARE(sample.labelClicks, 0);
        // The stretched background image never takes a click.
        QVERIFY(sample.window()->childAt(QPoint(1000, 700)) != sample.image->widget());
    }

    void disabledOrHiddenControlsTakeNoClick() {
        Sample& sample = ui::screen<Sample>();
        sample.show();
        sample.front->setEnabled(false);
        sample.front->click();
        sample.back->setVisible(false);
        sample.back->click();
        QCOMPARE(sample.frontClicks + sample.backClicks, 0);
        sample.frame->setEnabled(false);
        // enabled() reports the option's own setting, which the frame does not change. reachable()
        // also takes the frame into account, and clicks obey it.
        QVERIFY(sample.optionA->enabled());
        QVERIFY(!sample.optionA->reachable());
        sample.optionA->click();
        QCOMPARE(sample.clicksA, 1); // only the first showing's FocusSelect
    }

    void textIsPlainExactAndUnlimited() {
        Sample& sample = ui::screen<Sample>();
        // A QLineEdit cuts text at 32767 characters by default, so 40000 shows that the limit has
        // been lifted.
        const QString long_(40000, QLatin1Char('x'));
        sample.text->setText(long_);
        QCOMPARE(sample.text->text().size(), 40000);
        sample.text->widget()->setFocus();
        sample.text->type(QStringLiteral("y"));
        // The widget and the control are both asked, so a typed character that reached only one of
        // them would be noticed.
        QCOMPARE(static_cast<QLineEdit*>(sample.text->widget())->text().size(), 40001);
        QCOMPARE(sample.text->text().size(), 40001);

        // Qt's plain text export turns a no-break space into an ordinary one. The text must come
        // back unchanged both after being set from code and after typing.
        const QString exact = QStringLiteral("a\u00A0b\nc");
        sample.memo->setText(exact);
        QCOMPARE(sample.memo->text(), exact);
        sample.memo->type(QStringLiteral("\u00A0"));
        QVERIFY(sample.memo->text().contains(QChar(0x00A0)));

        // In QLabel's default mode, text that looks like markup is rendered as rich text, and the
        // caption would appear in bold without its tags.
        QCOMPARE(static_cast<QLabel*>(sample.label->widget())->textFormat(), Qt::PlainText);
    }

    void passwordCharShowsStars() {
        Sample& sample = ui::screen<Sample>();
        sample.text->setText(QStringLiteral("123"));
        sample.text->setPasswordChar(QStringLiteral("*"));
        auto* line = static_cast<QLineEdit*>(sample.text->widget());
        QCOMPARE(line->echoMode(), QLineEdit::Password);
        // Password mode alone would show the style's own character, so the style hint is checked
        // for the star too.
        QCOMPARE(line->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, line),
                 int('*'));
        sample.text->setPasswordChar(QString());
        QCOMPARE(line->echoMode(), QLineEdit::Normal);
    }

    // Qt buttons read a single & as the mark of a shortcut key and do not draw it as text. The
    // caption, the name given to screen readers and the absence of a shortcut are checked
    // separately.
    void ampersandIsShownAsItIs() {
        Sample& sample = ui::screen<Sample>();
        QCOMPARE(sample.front->caption(), QStringLiteral("A & B"));
        QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(sample.front->widget());
        QVERIFY(seen);
        QCOMPARE(seen->text(QAccessible::Name), QStringLiteral("A & B"));
        QCOMPARE(seen->role(), QAccessible::Button);
        QCOMPARE(static_cast<QAbstractButton*>(sample.front->widget())->shortcut(), QKeySequence());
    }

    // Hiding must also take the text from screen readers, and showing the label again must bring
    // it back without a new setCaption.
    void hiddenLabelExposesNothing() {
        Sample& sample = ui::screen<Sample>();
        sample.label->setVisible(false);
        QAccessibleInterface* seen = QAccessible::queryAccessibleInterface(sample.label->widget());
        QVERIFY(!seen->text(QAccessible::Name).contains(QStringLiteral("plain")));
        sample.label->setVisible(true);
        QCOMPARE(static_cast<QLabel*>(sample.label->widget())->text(),
                 QStringLiteral("<b>plain</b>"));
    }

    void unchangedWritesCostNothing() {
        Sample& sample = ui::screen<Sample>();
        sample.show();
        // The paints caused by the showing are worked off before the counters are attached, so
        // they are not counted.
        QCoreApplication::processEvents();
        PaintCounter labelPaints(sample.label->widget());
        PaintCounter buttonPaints(sample.front->widget());
        for (int i = 0; i < 100; ++i) {
            sample.label->setCaption(QStringLiteral("<b>plain</b>"));
            sample.front->setCaption(QStringLiteral("A & B"));
            // This is meant to repeat the colour the button already has; a different value would
            // cause a paint and fail the test.
            sample.front->setBackColor(QColor(240, 240, 240));
            sample.label->setVisible(true);
            sample.front->move(0, 0);
        }
        // Repaints are queued, so without this the counts would be zero whatever the loop did.
        QCoreApplication::processEvents();
        QCOMPARE(labelPaints.paints, 0);
        QCOMPARE(buttonPaints.paints, 0);
        // A real change must paint, which proves that the counter works and the zeros above mean
        // something.
        sample.label->setCaption(QStringLiteral("other"));
        QCoreApplication::processEvents();
        QVERIFY(labelPaints.paints > 0);
    }

    void coloursReadBackAsWritten() {
        Sample& sample = ui::screen<Sample>();
        // A label with no text colour set is told apart from one set to any colour; the label
        // menus start in that state.
        QVERIFY(!sample.label->hasForeColor());
        sample.label->setForeColor(ui::palette::White);
        QVERIFY(sample.label->hasForeColor());
        QCOMPARE(sample.label->foreColor(), ui::palette::White);
        sample.label->setBackColor(ui::palette::LightBlue);
        QCOMPARE(sample.label->backColor(), QColor(128, 128, 255));
    }

    void timersTickOnlyWhileEnabled() {
        Sample& sample = ui::screen<Sample>();
        int slowTicks = 0;
        sample.slow->onTick = [&slowTicks] { ++slowTicks; };
        sample.slow->tick();
        // A tick by hand on a disabled timer does nothing, and enabling a timer that is already
        // enabled adds no tick.
        QCOMPARE(slowTicks, 0);
        sample.slow->setEnabled(true);
        sample.slow->tick();
        sample.slow->setEnabled(true);
        QCOMPARE(slowTicks, 1);
        sample.slow->setEnabled(false);
        sample.slow->tick();
        QCOMPARE(slowTicks, 1);
        sample.watcher->tick();
        QCOMPARE(sample.watcherTicks, 1);
    }

    void watcherTimersTickAtMostEveryTenMilliseconds() {
        ui::Timer::setDrivenByHand(false);
        Sample& sample = ui::screen<Sample>();
        // A watcher that changes something on every tick keeps ticking, 10 ms apart at most.
        sample.watcher->onTick = [&sample] {
            ++sample.watcherTicks;
            sample.label->setCaption(QString::number(sample.watcherTicks));
        };
        QElapsedTimer clock;
        clock.start();
        QTest::qWait(300);
        // The wait may last longer than asked, so the limit is worked out from the measured time.
        // At 300 ms it allows 300 / 10 + 1, that is 31 ticks.
        const qint64 elapsed = clock.elapsed();
        // Timers go back to being driven by hand before the checks, because a failed check leaves
        // the function at once and would skip this line.
        ui::Timer::setDrivenByHand(true);
        QVERIFY2(sample.watcherTicks > 3, qPrintable(QString::number(sample.watcherTicks)));
        QVERIFY2(sample.watcherTicks <= elapsed / 10 + 1,
                 qPrintable(QString::number(sample.watcherTicks)));
    }

    void watchersRestWhileNothingChangesAndWakeAfterAHandler() {
        ui::Timer::setDrivenByHand(false);
        Sample& sample = ui::screen<Sample>();
        sample.show();
        // This watcher only re-applies what holds already: after a quiet round it rests.
        sample.watcher->onTick = [&sample] {
            ++sample.watcherTicks;
            // The first tick changes the caption to "A & B"; later ticks write the same text,
            // which does not count as a change.
            sample.label->setCaption(sample.front->caption());
        };
        QTest::qWait(300);
        const int resting = sample.watcherTicks;
        // A watcher that never rested could tick about 30 times in 300 ms, so a count of at most 4
        // shows that it stopped.
        QVERIFY2(resting >= 1 && resting <= 4, qPrintable(QString::number(resting)));
        // A click changes what the watcher re-applies: it looks again within a tick or two.
        sample.front->onClick = [&sample] { sample.front->setCaption(QStringLiteral("new")); };
        sample.front->click();
        QTRY_COMPARE_WITH_TIMEOUT(sample.label->caption(), QStringLiteral("new"), 1000);
        QTest::qWait(100);
        ui::Timer::setDrivenByHand(true);
        QVERIFY(sample.watcherTicks > resting);
        // After the click only a few ticks are allowed again, so the watcher must not just wake
        // but also go back to rest.
        QVERIFY2(sample.watcherTicks <= resting + 4,
                 qPrintable(QString::number(sample.watcherTicks)));
    }

    void faultStopsOnlyTheHandler() {
        Sample& sample = ui::screen<Sample>();
        sample.show();
        sample.front->onClick = [] { throw ui::ArithmeticFault(); };
        // The fault must be caught inside the layer: click() returns normally here, and the next
        // button still works.
        sample.front->click();
        sample.back->click();
        QCOMPARE(sample.backClicks, 1);
    }

    void endProgramStopsEverything() {
        Sample& sample = ui::screen<Sample>();
        sample.show();
        int after = 0;
        sample.front->onClick = [&after] {
            ui::endProgram();
            ++after; // never reached
        };
        sample.front->click();
        // endProgram() does not return to the handler, but click() still returns to the test. From
        // then on clicks, ticks and show() have no effect.
        QCOMPARE(testing::programEnds(), 1);
        QCOMPARE(after, 0);
        QVERIFY(!sample.visible());
        sample.back->click();
        sample.watcher->tick();
        sample.show();
        QCOMPARE(sample.backClicks, 0);
        QCOMPARE(sample.watcherTicks, 0);
        QVERIFY(!sample.visible());
    }

    void closeRequestsAreIgnored() {
        Sample& sample = ui::screen<Sample>();
        sample.show();
        // QWidget::close() returns false when the window declines the close event, and the window
        // stays open.
        QVERIFY(!sample.window()->close());
        QCoreApplication::processEvents();
        QVERIFY(sample.visible());
        // With Qt's default the application would quit when its last window closed.
        QVERIFY(!qApp->quitOnLastWindowClosed());
    }

    // A screen with a reaction of its own gets the request once, after the request's event,
    // and not at all once the program has ended.
    void aScreenMayAnswerTheCloseRequest() {
        Answering& screen = ui::screen<Answering>();
        screen.show();
        QVERIFY(!screen.window()->close());
        // The reaction is queued, not run inside close(), so the count is still zero and the
        // screen still visible until events are processed.
        QCOMPARE(screen.requests, 0);
        QVERIFY(screen.visible());
        QTRY_COMPARE(screen.requests, 1);
        QVERIFY(!screen.visible());
        screen.show();
        screen.window()->close();
        // The second request is still waiting when the program ends, so it must be dropped and the
        // count stay at 1. endProgram() is called through dispatch because it does not return to
        // its caller, while the test has to go on.
        ui::dispatch([] { ui::endProgram(); });
        QCOMPARE(testing::programEnds(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(screen.requests, 1);
    }

    void fullScreenCoversTheDisplay() {
        Sample& sample = ui::screen<Sample>();
        sample.show();
        // The screen was given no size of its own, so its window takes that of the display, here
        // 1280 by 800.
        QCOMPARE(sample.window()->geometry(), QRect(0, 0, 1280, 800));
        QVERIFY(sample.window()->windowFlags() & Qt::FramelessWindowHint);
    }
};

ZEMLOR_TEST_MAIN(TestLayer)
#include "test_layer.moc"
