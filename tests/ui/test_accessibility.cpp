// What screen readers and window managers are told: the roles, names, states and actions of the
// controls, the window of every screen with its caption and kind, on every built screen.
#include "testing.h"

#include "games/tank_level.h"
#include "games/zemlor_games2_level1.h"
#include "learning/biologia_test.h"
#include "learning/fizika_book.h"
#include "learning/fizika_test.h"
#include "learning/frm_biblioteka.h"
#include "learning/history_page.h"
#include "programs/zc.h"
#include "programs/zemlorc.h"
#include "programs/zfa.h"
#include "programs/zp.h"
#include "programs/zta.h"
#include "programs/zte.h"
#include "programs/ztoc.h"
#include "shell/launcher.h"
#include "shell/zemlorp.h"
#include "shell/zempar.h"
#include "shell/zla.h"
#include "shell/zms.h"
#include "shell/zot.h"
#include "ui/check_box.h"
#include "ui/command_button.h"
#include "ui/frame.h"
#include "ui/label.h"
#include "ui/option_button.h"
#include "ui/screen_registry.h"
#include "ui/text_box.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QClipboard>
#include <QGuiApplication>
#include <QScrollBar>

namespace {

// One option group, a label with a click, one without, on a screen of the given kind.
template <ui::WindowKind Kind> class Sample : public ui::Screen {
public:
    // The sizes are twips, 15 to a pixel: 4560 by 3030 is a window of 304 by 202 pixels, the size
    // that the ordinary window is tested for. Of the three kinds, the ordinary one gets an empty
    // caption, so that a test can tell an empty window title from a missing one.
    Sample()
        : ui::Screen(QStringLiteral("Sample"),
                     Kind == ui::WindowKind::Ordinary ? QString() : QStringLiteral("Образец & Co"),
                     Kind, {0, 0, 4560, 3030}) {
        // The options inside the frame have coordinates that count from the frame's corner, so
        // their place in the window is the sum of both: Option1 lies at 1500 + 120 across and 1500
        // + 240 down.
        frame = &add<ui::Frame>(QStringLiteral("Frame1"), ui::Rect{1500, 1500, 3000, 2000},
                                QStringLiteral("group"));
        // The "&" in the caption is there on purpose: the name a screen reader gets must keep it
        // and must not treat it as the mark of a shortcut key.
        optionA =
            &frame->add<ui::OptionButton>(QStringLiteral("Option1"), ui::Rect{120, 240, 1500, 375},
                                          QStringLiteral("Первый & второй"));
        optionB = &frame->add<ui::OptionButton>(QStringLiteral("Option2"),
                                                ui::Rect{120, 840, 1500, 375}, QStringLiteral("b"));
        button = &add<ui::CommandButton>(QStringLiteral("Command1"), ui::Rect{0, 0, 1500, 1500},
                                         QStringLiteral("c"));
        // The labels begin at 6000 twips, pixel 400. That is inside the 1280 pixels of a
        // full-screen window but beyond the 304 of the ordinary one, so the tests of labels use
        // the full-screen sample.
        menu = &add<ui::Label>(QStringLiteral("Label1"), ui::Rect{6000, 0, 1500, 375},
                               QStringLiteral("Файл..."));
        plain = &add<ui::Label>(QStringLiteral("Label2"), ui::Rect{6000, 600, 1500, 375},
                                QStringLiteral("text"));
        // The first option leads the tab order, so the first showing gives it the focus, and that
        // focus selects it. Tests that count clicks or read the selection start from this state.
        setTabOrder({optionA, optionB, button});
        // The handlers are set before the sample is first shown, so the selection made by that
        // first focus is counted too: clicksA is already 1 when a test begins, while clicksB and
        // menuClicks are 0.
        optionA->onClick = [this] { ++clicksA; };
        optionB->onClick = [this] { ++clicksB; };
        menu->onClick = [this] { ++menuClicks; };
    }
    ui::Frame* frame;
    ui::OptionButton* optionA;
    ui::OptionButton* optionB;
    ui::CommandButton* button;
    ui::Label* menu;
    ui::Label* plain;
    int clicksA = 0, clicksB = 0, menuClicks = 0;
};
using FullScreenSample = Sample<ui::WindowKind::FullScreen>;
using FixedSample = Sample<ui::WindowKind::Fixed>;
using OrdinarySample = Sample<ui::WindowKind::Ordinary>;

// Qt keeps the interface in its own cache and owns it, so callers must not delete it. The
// control's widget must exist, as the callers use the result without a null check.
QAccessibleInterface* seen(const ui::Control& control) {
    return QAccessible::queryAccessibleInterface(control.widget());
}

// A control without an action interface gives an empty list, the same answer as a control whose
// interface offers nothing at the moment.
QStringList actions(const ui::Control& control) {
    QAccessibleActionInterface* acting = seen(control)->actionInterface();
    return acting ? acting->actionNames() : QStringList();
}

// The action is sent without asking whether it is offered. The tests depend on this to show that a
// disabled or hidden control ignores it. The control must have an action interface even then, or
// the call goes through a null pointer.
void act(const ui::Control& control, const QString& action) {
    seen(control)->actionInterface()->doAction(action);
}

// Every screen that a launcher tile opens, each opened once from its tile.
void openEveryTile() {
    // The callers afterwards walk the list of created screens, so what matters here is that each
    // program gets created, not which of them is on view at the end.
    ZMS& zms = testing::unlockedMainScreen();
    for (int number : ZMS::LauncherTiles) {
        zms.hide();
        shell::showProgramOfTile(number);
    }
}

// Every screen of the build, each created once, whether or not a tile opens it.
template <class... Screens> void createAll() {
    (ui::screen<Screens>(), ...);
}
// A screen added to the build needs an entry in this list, a higher count in the test that expects
// 28 created screens, and a row in the table of captions and window kinds. Screens are looked up
// by name among the created ones, so one left out here would not be found.
void createEveryScreen() {
    createAll<ZMS, ZemPar, ZLA, ZOT, ZemlorP, ZTE, ZFA1, ZFA2, ZFA3, ZFA4, ZFA5, ZFA6, ZFA7, ZC, ZP,
              ZTOC, ZTA, ZemlorC, ZemlorGames1Level1, ZemlorGames1Level2, ZemlorGames2Level1,
              FizikaBook, FizikaTest, BiologiaTest, Form1, Form2, Form3, frmBiblioteka>();
}

// Walks depth first and puts a container before its children, so the options within a frame are
// found as well. The container passed in is not added itself, and the vector is appended to, not
// cleared.
void collect(const ui::Container& container, std::vector<ui::Control*>& into) {
    for (ui::Control* child : container.children()) {
        into.push_back(child);
        if (auto* inner = dynamic_cast<ui::Container*>(child))
            collect(*inner, into);
    }
}

// One Cyrillic letter is enough, so a name that mixes in Latin letters or digits still passes; an
// empty text does not.
bool cyrillic(const QString& text) {
    return std::any_of(text.begin(), text.end(),
                       [](QChar c) { return c.script() == QChar::Script_Cyrillic; });
}

// Everything that screen readers are told while a road runs: the texts that change events
// carry, and what the sender reads at that moment (name, description, value, its text, the
// selected text and the character at the caret).
struct Told {
    // The object's name is kept apart from what was said because a name such as "Text1" holds a
    // digit itself and would look like a leaked code in the search for digits.
    QString object;
    QString said;
};
// A global, since Qt takes a plain function as the update handler and gives it no context to
// carry. It is emptied before each test, or one test would find the events of another.
std::vector<Told> told;

// The order of the parts matters. The event's own texts come first and the sender's name follows,
// so the first two fields are removed and inserted text for an update, but the changed text and
// the name for an insertion, a removal or a new value.
void record(QAccessibleEvent* event) {
    QStringList said;
    switch (event->type()) {
    case QAccessible::TextInserted:
        said << static_cast<QAccessibleTextInsertEvent*>(event)->textInserted();
        break;
    case QAccessible::TextRemoved:
        said << static_cast<QAccessibleTextRemoveEvent*>(event)->textRemoved();
        break;
    case QAccessible::TextUpdated:
        said << static_cast<QAccessibleTextUpdateEvent*>(event)->textRemoved()
             << static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
        break;
    case QAccessible::ValueChanged:
        said << static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
        break;
    default:
        break;
    }
    // An event may have no interface behind it; then just its own texts are kept. The reads happen
    // while the event is being handled, because a later read could miss a text that was exposed
    // for a moment.
    if (QAccessibleInterface* sender = event->accessibleInterface()) {
        said << sender->text(QAccessible::Name) << sender->text(QAccessible::Description)
             << sender->text(QAccessible::Value);
        // Buttons and other senders without a text interface stop here. For boxes the whole text,
        // the selection and the character at the caret are read separately, since each is a
        // different call that could give away characters.
        if (QAccessibleTextInterface* text = sender->textInterface()) {
            said << text->text(0, text->characterCount());
            // Both ends start at 0, so a sender that leaves them untouched contributes an empty
            // text.
            int start = 0, end = 0;
            text->selection(0, &start, &end);
            said << text->text(start, end);
            said << text->text(text->cursorPosition(), text->cursorPosition() + 1);
        }
    }
    // Empty parts keep their separators, so the position of a field does not depend on what is
    // filled in: an inserted "*" in a box without a name begins with "*|". An event without an
    // object is stored under an empty name.
    told.push_back(
        {event->object() ? event->object()->objectName() : QString(), said.join(QLatin1Char('|'))});
}

// What a screen reader reads of a box when it asks.
QString readOf(const ui::TextBox& box) {
    // The counterpart of record(): that one keeps what is pushed to a screen reader, this one asks
    // for it. It works without any listening screen reader, so it also finds a leak when no event
    // is sent.
    QAccessibleInterface* reader = seen(box);
    QAccessibleTextInterface* text = reader->textInterface();
    return QStringList{reader->text(QAccessible::Name), reader->text(QAccessible::Description),
                       reader->text(QAccessible::Value), text->text(0, text->characterCount())}
        .join(QLatin1Char('|'));
}

// The names and placeholders of the code boxes hold no digits, so one digit anywhere in a read is
// enough to prove a leak.
bool holdsDigit(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

// ZemPar's keypad: Command3 "1" to Command11 "9", Command12 "0".
void typeOnZemParKeypad(ZemPar& zempar, const QString& digits) {
    // The digits 1 to 9 sit two numbers further on, so "6" clicks Command8, and "0" is the
    // exception at Command12. The text must be digits: another character has the digit value -1
    // and would click Command1.
    for (const QChar digit : digits)
        zempar.command(digit == QLatin1Char('0') ? 12 : digit.digitValue() + 2).click();
}

// The characters go in at the caret or replace the selection, so a caller that wants to replace
// the whole text has to select it first.
void typeByKeyboard(ui::TextBox& box, const QString& text) {
    box.widget()->setFocus();
    QTest::keyClicks(box.widget(), text);
}

// Goes through the real clipboard and leaves the text there afterwards. The focus is set first,
// and the paste replaces what is selected or goes in at the caret.
void paste(ui::TextBox& box, const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    box.widget()->setFocus();
    QTest::keyClick(box.widget(), Qt::Key_V, Qt::ControlModifier);
}

} // namespace

// The slots share the recorder but no screens or events by intention: init() runs before each test
// and before each row of a data table, so a test must create and show what it needs itself.
class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    // Before the first text box: the recorder stands behind the boxes' own filter.
    void initTestCase() { QAccessible::installUpdateHandler(record); }
    // The events are dropped after the fresh start and not before it, so that anything announced
    // while old screens are put away does not count for the coming test.
    void init() {
        testing::freshRun();
        told.clear();
    }

    // The access code in the four code boxes, typed on the keypad or the keyboard, pasted and
    // edited, and saved as a new code: no read gives a screen reader any digit of it, from the
    // first digit on (the keypad's first digit replaces the placeholder before the mask is
    // set), while the count of characters follows the text. (The widgets announce their changes
    // only to a listening screen reader: the e2e accessibility road records those.)
    void codeBoxesTellScreenReadersNoDigit_data() {
        // The name of the road is both the row's tag and its value. The test branches on the text,
        // and the roads that begin with "settings" also get the settings screen opened for them.
        QTest::addColumn<QString>("road");
        for (const char* road :
             {"login keypad", "login keyboard", "login paste", "login edited", "settings keypad",
              "settings keyboard", "settings paste", "settings edited", "settings saved"})
            QTest::newRow(road) << QString::fromLatin1(road);
    }
    // Each road is a chain of steps, and each step reads all four boxes, including those the road
    // does not touch. The digits are looked for at the end, in the events that were recorded and
    // in the reads that were asked for.
    void codeBoxesTellScreenReadersNoDigit() {
        QFETCH(QString, road);
        ZMS& zms = ui::screen<ZMS>();
        zms.show();
        ZemPar& zempar = ui::screen<ZemPar>();
        // The login box is read on the settings roads too, and the settings boxes on the login
        // roads, so a text that turns up on the other screen would be found.
        std::vector<ui::TextBox*> boxes{&zms.text1(), &zempar.text(1), &zempar.text(2),
                                        &zempar.text(3)};
        QStringList reads;
        // The timers are ticked by hand because on the settings screen the mask is set by a tick.
        // Reads after this call therefore see the boxes in their settled state.
        const auto readAll = [&] {
            testing::tick(zms.timer3());
            testing::tick(zempar.timer1());
            for (ui::TextBox* box : boxes) {
                reads << readOf(*box);
                // The count must equal the length of the real text, so masking may change the
                // characters but not their number: "60917" has to report 5. By default a failed
                // comparison leaves just this lambda; the row is still marked as failed.
                QCOMPARE(seen(*box)->textInterface()->characterCount(), int(box->text().size()));
            }
        };
        // Reads twice: right after the action, when a digit may already be in a box whose mask is
        // not set, and again after the ticks. Reading just the settled state would miss the first
        // moment. Within this lambda "act" is the parameter and hides the helper of that name.
        const auto step = [&](const std::function<void()>& act) {
            act();
            for (ui::TextBox* box : boxes)
                reads << readOf(*box);
            readAll();
        };
        const QString code = QStringLiteral("60917");
        // The login box stays in the list of boxes although its screen is hidden here; a hidden
        // screen must give nothing away either.
        if (road.startsWith(QLatin1String("settings"))) {
            zms.hide();
            zempar.show();
            zempar.command(2).click();
        }
        if (road == QLatin1String("login keypad")) {
            // One step for each digit, so that a box with "6" alone is read too. Typing the whole
            // code in one step would skip the moment when the first digit replaces the
            // placeholder.
            for (const QChar digit : code)
                step([&] { testing::typeOnKeypad(zms, digit); });
        } else if (road == QLatin1String("login keyboard")) {
            step([&] { zms.text1().widget()->setFocus(); });
            // Ctrl+A selects what the box shows, so the first digit takes its place and does not
            // join it. Focusing and selecting are steps of their own because the selected text is
            // something a screen reader can ask for.
            step([&] { QTest::keyClick(zms.text1().widget(), Qt::Key_A, Qt::ControlModifier); });
            for (const QChar digit : code)
                step([&] { typeByKeyboard(zms.text1(), digit); });
        } else if (road == QLatin1String("login paste")) {
            // The code is pasted twice because the box differs: the first paste meets the box as
            // it opens, the second one a box that already holds digits.
            step([&] { paste(zms.text1(), code); });
            step([&] { paste(zms.text1(), code); });
        } else if (road == QLatin1String("login edited")) {
            // With the caret at the end the code goes from 60917 to 6091 and 609 by the two
            // Backspaces, to 09 by Home and Delete, and to 4 when the digit replaces the selection
            // made by Shift+End. The keys thus remove characters at both ends and by selection.
            step([&] { testing::typeOnKeypad(zms, code); });
            step([&] { typeByKeyboard(zms.text1(), QStringLiteral("\b")); });
            step([&] { QTest::keyClick(zms.text1().widget(), Qt::Key_Backspace); });
            step([&] { QTest::keyClick(zms.text1().widget(), Qt::Key_Home); });
            step([&] { QTest::keyClick(zms.text1().widget(), Qt::Key_Delete); });
            step([&] { QTest::keyClick(zms.text1().widget(), Qt::Key_End, Qt::ShiftModifier); });
            step([&] { typeByKeyboard(zms.text1(), QStringLiteral("4")); });
            // This button brings the placeholder back, which the comparison below confirms, so the
            // change from a code to a readable text is covered as well.
            step([&] { zms.command(21).click(); });
            QCOMPARE(zms.text1().text(), QStringLiteral("Пароль"));
        } else if (road == QLatin1String("settings keypad")) {
            for (const QChar digit : code)
                step([&] { typeOnZemParKeypad(zempar, digit); });
        } else if (road == QLatin1String("settings keyboard")) {
            for (int number = 1; number <= 3; ++number) {
                ui::TextBox& box = zempar.text(number);
                step([&] { box.widget()->setFocus(); });
                step([&] { QTest::keyClick(box.widget(), Qt::Key_A, Qt::ControlModifier); });
                for (const QChar digit : code)
                    step([&] { typeByKeyboard(box, digit); });
            }
        } else if (road == QLatin1String("settings paste")) {
            for (int number = 1; number <= 3; ++number) {
                ui::TextBox& box = zempar.text(number);
                // The key is sent straight to the widget, so it selects the box's text before the
                // paste sets the focus and replaces it.
                step([&] { QTest::keyClick(box.widget(), Qt::Key_A, Qt::ControlModifier); });
                step([&] { paste(box, code); });
            }
        } else if (road == QLatin1String("settings edited")) {
            // The keypad writes into a box while its check box is not ticked, so one call fills
            // several boxes. Each is then edited by keyboard: Backspace leaves 6091, Shift+Home
            // selects that, and Delete removes it.
            step([&] { typeOnZemParKeypad(zempar, code); });
            for (int number = 1; number <= 3; ++number) {
                ui::TextBox& box = zempar.text(number);
                step([&] { QTest::keyClick(box.widget(), Qt::Key_Backspace); });
                step([&] { QTest::keyClick(box.widget(), Qt::Key_Home, Qt::ShiftModifier); });
                step([&] { QTest::keyClick(box.widget(), Qt::Key_Delete); });
            }
        } else if (road == QLatin1String("settings saved")) {
            // A ticked check box keeps the keypad out of the box with its number. With 2 and 3
            // ticked the present code goes into box 1 alone; then the ticks are turned round and
            // 24835 goes into boxes 2 and 3, the new code and its repetition.
            step([&] { zempar.check(2).setValue(1); });
            step([&] { zempar.check(3).setValue(1); });
            step([&] { typeOnZemParKeypad(zempar, code); });
            step([&] { zempar.check(1).setValue(1); });
            step([&] { zempar.check(2).setValue(0); });
            step([&] { zempar.check(3).setValue(0); });
            for (const QChar digit : QStringLiteral("24835"))
                step([&] { typeOnZemParKeypad(zempar, digit); });
            step([&] { zempar.command(13).click(); });
            // Proves that the save was accepted. Without this a refused save would leave the road
            // green although no new code had ever been set.
            QCOMPARE(zempar.lblParol().caption(), QStringLiteral("24835"));
        }
        QStringList leaks;
        for (const Told& event : told) {
            if (holdsDigit(event.said))
                leaks << event.object + QLatin1Char(' ') + event.said;
        }
        for (const QString& read : reads) {
            if (holdsDigit(read))
                leaks << read;
        }
        // At most six leaks are printed, since one unmasked digit tends to show up again in the
        // reads of the following steps.
        QVERIFY2(leaks.isEmpty(), qPrintable(leaks.mid(0, 6).join(QLatin1Char('\n'))));
    }

    // A code box is a password text throughout (so that a screen reader echoes no key typed
    // into it); while it shows its placeholder it reads as it, and a code in it reads as one "*"
    // for each digit.
    void aCodeBoxReadsAsItsPlaceholderOrAsStars() {
        ZMS& zms = ui::screen<ZMS>();
        zms.show();
        // The value and the password state are checked apart: the placeholder must be readable as
        // text while the box is still reported as a password box, also after the placeholder has
        // come back.
        QCOMPARE(seen(zms.text1())->text(QAccessible::Value), QStringLiteral("Пароль"));
        QVERIFY(seen(zms.text1())->state().passwordEdit);
        testing::typeOnKeypad(zms, QStringLiteral("609"));
        QCOMPARE(seen(zms.text1())->text(QAccessible::Value), QStringLiteral("***"));
        QCOMPARE(seen(zms.text1())->textInterface()->characterCount(), 3);
        QVERIFY(seen(zms.text1())->state().passwordEdit);
        zms.command(21).click();
        QCOMPARE(seen(zms.text1())->text(QAccessible::Value), QStringLiteral("Пароль"));
        QVERIFY(seen(zms.text1())->state().passwordEdit);

        ZemPar& zempar = ui::screen<ZemPar>();
        zms.hide();
        zempar.show();
        zempar.command(2).click();
        for (int number = 1; number <= 3; ++number)
            QCOMPARE(seen(zempar.text(number))->text(QAccessible::Value),
                     ZemPar::placeholder(number));
        // No timer is ticked after this digit. The box has no password character yet, but its text
        // is no longer the placeholder, and that must be enough to read as one star. A mask that
        // followed the password character alone would tell the digit here.
        typeOnZemParKeypad(zempar, QStringLiteral("6"));
        // Before the watcher sets the masks.
        QCOMPARE(zempar.text(2).passwordChar(), QString());
        QCOMPARE(seen(zempar.text(2))->text(QAccessible::Value), QStringLiteral("*"));
        QVERIFY(seen(zempar.text(2))->state().passwordEdit);
    }

    // The changes that a single-line editor announces, each with the characters it added or
    // removed, reach a screen reader from a code box with a "*" for each character whenever the
    // text on that side of the change is a code; the placeholder coming or going reads as it.
    // An ordinary box announces its characters.
    void aCodeBoxAnnouncesItsChangesAsStars() {
        ZMS& zms = ui::screen<ZMS>();
        zms.show();
        QWidget* editor = zms.text1().widget();
        // The handler that the boxes installed before the recorder. (Qt hands no event to it
        // without a listening screen reader, which the offscreen platform never has.)
        const QAccessible::UpdateHandler filter = QAccessible::installUpdateHandler(nullptr);
        QAccessible::installUpdateHandler(filter);
        // Makes sure that a box has put its own handler in front. If the recorder were still
        // first, the test would be measuring raw events and not what the filter lets through.
        QVERIFY(filter != record);
        // Hands one event to the filter, which passes it on to the recorder, and returns the first
        // two recorded fields. Taking an rvalue lets the calls below build the event in place; it
        // lives until the call ends. A wrong number of events gives a text such as "0 events",
        // which matches no expectation.
        const auto announce = [&](QAccessibleEvent&& event) {
            told.clear();
            filter(&event);
            // One event is told for each one announced.
            return told.size() == 1 ? told.front().said.section(QLatin1Char('|'), 0, 1)
                                    : QStringLiteral("%1 events").arg(told.size());
        };
        // The first keypad digit puts "6" in place of the placeholder; the mask is set already.
        testing::typeOnKeypad(zms, QStringLiteral("6"));
        // The box is changed first and the event announced afterwards, because the sender's
        // current text is read along with the event. The placeholder's six letters come out as six
        // stars here, as the mask is already set.
        QCOMPARE(announce(QAccessibleTextUpdateEvent(editor, 0, QStringLiteral("Пароль"),
                                                     QStringLiteral("6"))),
                 QStringLiteral("******|*"));
        testing::typeOnKeypad(zms, QStringLiteral("09"));
        // Here the second field is the name, which is empty, hence the closing bar with nothing
        // behind it. The typed 9 is the third digit and so has position 2.
        QCOMPARE(announce(QAccessibleTextInsertEvent(editor, 2, QStringLiteral("9"))),
                 QStringLiteral("*|"));
        QTest::keyClick(editor, Qt::Key_Backspace);
        QCOMPARE(announce(QAccessibleTextRemoveEvent(editor, 2, QStringLiteral("9"))),
                 QStringLiteral("*|"));
        QCOMPARE(announce(QAccessibleValueChangeEvent(editor, QStringLiteral("60"))),
                 QStringLiteral("**|"));
        zms.command(21).click();
        // The two sides of one change are treated differently: the removed "60" is a code and
        // becomes two stars, the inserted placeholder is read out as it is.
        QCOMPARE(announce(QAccessibleTextUpdateEvent(editor, 0, QStringLiteral("60"),
                                                     QStringLiteral("Пароль"))),
                 QStringLiteral("**|Пароль"));

        // On the settings screen the mask follows a tick later: the placeholder reads as it.
        ZemPar& zempar = testing::shown<ZemPar>();
        zempar.command(2).click();
        QWidget* newCode = zempar.text(2).widget();
        typeOnZemParKeypad(zempar, QStringLiteral("6"));
        // The missing password character is the point of this part: with no mask set the removed
        // placeholder stays readable, unlike on the main screen, yet the digit that replaced it
        // still comes out as a star.
        QCOMPARE(zempar.text(2).passwordChar(), QString());
        QCOMPARE(announce(QAccessibleTextUpdateEvent(newCode, 0, QStringLiteral("Новый пароль"),
                                                     QStringLiteral("6"))),
                 QStringLiteral("Новый пароль|*"));

        ZC& zc = testing::shown<ZC>();
        typeByKeyboard(zc.text1(), QStringLiteral("12"));
        // The control case: an ordinary box passes through the same filter with its characters
        // unchanged, so the stars above are not just what the filter does to any text.
        QCOMPARE(announce(QAccessibleTextInsertEvent(zc.text1().widget(), 1, QStringLiteral("2"))),
                 QStringLiteral("2|"));
    }

    // The labels that hold results are notifications, which screen readers speak when a new
    // result comes into view; every other label is plain text.
    void resultLabelsAreNotifications_data() {
        // The role depends on screen and label together, not on the label's name: Label1 is plain
        // text in the biology test but a result in the calculator. The rows with false keep the
        // role from being given to all labels.
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("result");
        QTest::newRow("biology score") << "BiologiaTest"
                                       << "Label2" << true;
        QTest::newRow("biology caption") << "BiologiaTest"
                                         << "Label1" << false;
        QTest::newRow("physics score") << "FizikaTest"
                                       << "Label2" << true;
        QTest::newRow("physics maximum") << "FizikaTest"
                                         << "Label4" << false;
        QTest::newRow("history feedback") << "Form1"
                                          << "Label8" << true;
        QTest::newRow("history question") << "Form1"
                                          << "Label7" << false;
        QTest::newRow("history page 3 feedback") << "Form3"
                                                 << "Label8" << true;
        QTest::newRow("calculator result") << "ZC"
                                           << "Label1" << true;
        QTest::newRow("chart name 1") << "ZP"
                                      << "Label1" << true;
        QTest::newRow("chart name 4") << "ZP"
                                      << "Label4" << true;
    }
    void resultLabelsAreNotifications() {
        QFETCH(QString, screen);
        QFETCH(QString, label);
        QFETCH(bool, result);
        // A screen is found by name once it has been created, so this has to come before the
        // lookup.
        createEveryScreen();
        ui::Screen* shown = ui::screens().byName(screen);
        QVERIFY(shown);
        shown->show();
        ui::Control* control = shown->control(label);
        QVERIFY(control);
        QCOMPARE(seen(*control)->role(),
                 result ? QAccessible::Notification : QAccessible::StaticText);
    }

    // The chart is named as such and reads as the shares it printed on its bars.
    void theChartReadsAsTheSharesItPrinted() {
        ZP& zp = testing::shown<ZP>();
        // The values add up to 4, so the shares are 1/4, 1/4, 2/4 and 0/4, which gives 25, 25, 50
        // and 0 percent. The zero checks that an empty bar still gets its line.
        const QStringList values{QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2"),
                                 QStringLiteral("0")};
        for (int k = 1; k <= 4; ++k)
            static_cast<ui::TextBox*>(zp.control(QStringLiteral("Text%1").arg(k)))
                ->setText(values[k - 1]);
        ui::Control& chart = *zp.control(QStringLiteral("Picture1"));
        QAccessibleInterface* reader = seen(chart);
        QCOMPARE(reader->role(), QAccessible::Chart);
        QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("Диаграмма"));
        // Before the drawing button is clicked the chart has printed nothing and must read as
        // empty, even though the boxes are already filled in.
        QCOMPARE(reader->textInterface()->characterCount(), 0);
        static_cast<ui::CommandButton*>(zp.control(QStringLiteral("Command1")))->click();
        QAccessibleTextInterface* text = reader->textInterface();
        QCOMPARE(text->text(0, text->characterCount()),
                 QStringLiteral(" 25 %\n 25 %\n 50 %\n 0 %"));
    }

    // The chart's boxes are named after the check boxes that paste into them.
    void theChartsBoxesAreNamedAfterTheirCheckBoxes() {
        ZP& zp = testing::shown<ZP>();
        // Text1 to Text4 hold the values and Text5 to Text8 the names of the bars, so the box of a
        // name has the number of its bar plus 4: Text5 belongs to the first, Text8 to the fourth.
        // The ends of both runs are checked.
        QCOMPARE(seen(*zp.control(QStringLiteral("Text5")))->text(QAccessible::Name),
                 QStringLiteral("Значение1 (название)"));
        QCOMPARE(seen(*zp.control(QStringLiteral("Text1")))->text(QAccessible::Name),
                 QStringLiteral("Значение1 (модуль)"));
        QCOMPARE(seen(*zp.control(QStringLiteral("Text8")))->text(QAccessible::Name),
                 QStringLiteral("Значение4 (название)"));
        QCOMPARE(seen(*zp.control(QStringLiteral("Text4")))->text(QAccessible::Name),
                 QStringLiteral("Значение4 (модуль)"));
    }

    // A focused multi-line box is one object to a screen reader: no viewport beneath it that
    // reports the focus as well.
    void aFocusedMultiLineBoxIsOneObject() {
        ZTE& zte = testing::shown<ZTE>();
        zte.text1().widget()->setFocus();
        QAccessibleInterface* box = seen(zte.text1());
        QVERIFY(box->state().focused);
        // A scrolling editor in Qt has a viewport widget that would normally appear as a child. It
        // must be missing both from the count and from the search by position, because screen
        // readers use either way; the centre is a point the viewport covers.
        QCOMPARE(box->childCount(), 0);
        QCOMPARE(box->childAt(box->rect().center().x(), box->rect().center().y()), nullptr);
    }

    // An ordinary single-line box reads as its text, as the program reads it.
    void anOrdinaryLineBoxReadsAsItsText() {
        ZC& zc = testing::shown<ZC>();
        typeByKeyboard(zc.text1(), QStringLiteral("12,5"));
        QAccessibleInterface* reader = seen(zc.text1());
        QCOMPARE(reader->role(), QAccessible::EditableText);
        QVERIFY(!reader->state().passwordEdit);
        QCOMPARE(reader->text(QAccessible::Value), QStringLiteral("12,5"));
        // The end of the range is not included: positions 1 and 2 of "12,5" are "2,". The caret
        // stands at 4, behind the last character.
        QCOMPARE(reader->textInterface()->text(1, 3), QStringLiteral("2,"));
        QCOMPARE(reader->textInterface()->cursorPosition(), 4);
        // A screen reader's edit is the user's.
        reader->editableTextInterface()->replaceText(0, 2, QStringLiteral("7"));
        QCOMPARE(zc.text1().text(), QStringLiteral("7,5"));
    }

    void optionButtonsAreRadioButtonsWithTheirCaptionAndState() {
        FullScreenSample& sample = testing::shown<FullScreenSample>();
        QAccessibleInterface* a = seen(*sample.optionA);
        QCOMPARE(a->role(), QAccessible::RadioButton);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Первый & второй"));
        QVERIFY(a->state().checkable);
        // The first showing focused the first option, which selected it.
        QVERIFY(a->state().checked);
        QVERIFY(a->state().focused);
        QVERIFY(!seen(*sample.optionB)->state().checked);
        // Selecting one option clears the other one in the frame, also when the program does it.
        // The program can clear a selected option as well, which the following lines check.
        sample.optionB->setValue(true);
        QVERIFY(!a->state().checked);
        QVERIFY(seen(*sample.optionB)->state().checked);
        sample.optionB->setValue(false);
        QVERIFY(!seen(*sample.optionB)->state().checked);
    }

    void optionButtonsReportTheirDesignRectangle() {
        FullScreenSample& sample = testing::shown<FullScreenSample>();
        // The frame's corner and the option's are added by hand: 1620 and 2340 twips are pixels
        // 108 and 156, and the size is 100 by 25. Screen readers expect positions on the screen,
        // so the corner is mapped from the window.
        const QRect design = ui::Rect{1500 + 120, 1500 + 840, 1500, 375}.pixels();
        QCOMPARE(seen(*sample.optionB)->rect(),
                 QRect(sample.window()->mapToGlobal(design.topLeft()), design.size()));
    }

    void anOptionsActionSelectsItAsAClickDoes() {
        FullScreenSample& sample = testing::shown<FullScreenSample>();
        // The one click comes from the first showing, which focused and selected the first option.
        // It is checked here so that the count at the end proves that the disabled group ran
        // nothing.
        QCOMPARE(sample.clicksA, 1);
        const QStringList names = actions(*sample.optionB);
        QVERIFY(names.contains(QAccessibleActionInterface::toggleAction()));
        act(*sample.optionB, QAccessibleActionInterface::toggleAction());
        QVERIFY(sample.optionB->value());
        QVERIFY(!sample.optionA->value());
        QCOMPARE(sample.clicksB, 1);
        // Selecting the selected one again runs nothing.
        act(*sample.optionB, QAccessibleActionInterface::toggleAction());
        QVERIFY(sample.optionB->value());
        QCOMPARE(sample.clicksB, 1);
        // A disabled group offers nothing and takes nothing.
        sample.frame->setEnabled(false);
        QVERIFY(!actions(*sample.optionA).contains(QAccessibleActionInterface::toggleAction()));
        act(*sample.optionA, QAccessibleActionInterface::toggleAction());
        QVERIFY(!sample.optionA->value());
        QCOMPARE(sample.clicksA, 1);
    }

    // A screen reader's Toggle ticks and clears a check box for the program as a click does.
    void aCheckBoxsToggleTicksItForTheProgram() {
        ZemPar& zempar = testing::shown<ZemPar>();
        zempar.command(2).click();
        int clicks = 0;
        // This assignment takes the place of any handler the check box had before. The keypad must
        // therefore follow the tick itself, which the digit typed below shows.
        zempar.check(2).onClick = [&clicks] { ++clicks; };
        QVERIFY(actions(zempar.check(2)).contains(QAccessibleActionInterface::toggleAction()));
        act(zempar.check(2), QAccessibleActionInterface::toggleAction());
        QCOMPARE(zempar.check(2).value(), 1);
        QCOMPARE(clicks, 1);
        // With the second check box ticked the digit goes into box 1 and box 2 keeps its
        // placeholder, so the Toggle has changed what the program does and not just how the check
        // box looks.
        typeOnZemParKeypad(zempar, QStringLiteral("5"));
        QCOMPARE(zempar.text(1).text(), QStringLiteral("5"));
        QCOMPARE(zempar.text(2).text(), QStringLiteral("Новый пароль"));
        act(zempar.check(2), QAccessibleActionInterface::toggleAction());
        QCOMPARE(zempar.check(2).value(), 0);
        QCOMPARE(clicks, 2);
        // A tick from the program is no click.
        zempar.check(2).setValue(1);
        QCOMPARE(clicks, 2);
    }

    void labelsWithAClickOfferPressWhileShownAndEnabled() {
        FullScreenSample& sample = testing::shown<FullScreenSample>();
        QAccessibleInterface* menu = seen(*sample.menu);
        QCOMPARE(menu->role(), QAccessible::StaticText);
        QCOMPARE(menu->text(QAccessible::Name), QStringLiteral("Файл..."));
        // The whole list is compared, so a further action, such as one for setting the focus,
        // would fail here too.
        QCOMPARE(actions(*sample.menu), QStringList{QAccessibleActionInterface::pressAction()});
        act(*sample.menu, QAccessibleActionInterface::pressAction());
        QCOMPARE(sample.menuClicks, 1);
        // Still no focus for a label.
        QCOMPARE(sample.menu->widget()->focusPolicy(), Qt::NoFocus);
        QVERIFY(!menu->state().focusable);
        QVERIFY(actions(*sample.plain).isEmpty());

        // Disabling and hiding are tried one after the other, with the label enabled again in
        // between, so that each is shown to be enough on its own. A hidden label also loses its
        // name. The count of 1 at the end covers both attempts.
        sample.menu->setEnabled(false);
        QVERIFY(actions(*sample.menu).isEmpty());
        act(*sample.menu, QAccessibleActionInterface::pressAction());
        sample.menu->setEnabled(true);
        sample.menu->setVisible(false);
        QVERIFY(actions(*sample.menu).isEmpty());
        QCOMPARE(menu->text(QAccessible::Name), QString());
        act(*sample.menu, QAccessibleActionInterface::pressAction());
        QCOMPARE(sample.menuClicks, 1);
    }

    void captionlessButtonsSayWhatTheyDo_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("name");
        QTest::newRow("lock") << 32 << "Заблокировать экран";
        QTest::newRow("wake") << 36 << "Разблокировать экран";
    }
    void captionlessButtonsSayWhatTheyDo() {
        QFETCH(int, number);
        QFETCH(QString, name);
        ZMS& zms = ui::screen<ZMS>();
        // The empty caption is the premise: a button with no text of its own must get its name
        // from elsewhere. Should the button ever get a caption, this line tells that the row no
        // longer tests that.
        QCOMPARE(zms.command(number).caption(), QString());
        QCOMPARE(seen(zms.command(number))->text(QAccessible::Name), name);
        QCOMPARE(seen(zms.command(number))->role(), QAccessible::Button);
    }

    // On every screen that a tile opens, each push button, check box and option button has a
    // name and the role of its kind.
    void everyButtonOfEveryScreenIsNamed() {
        openEveryTile();
        int checked = 0;
        for (ui::Screen* screen : ui::screens().created()) {
            // The search starts from the widgets and goes to any depth, so it also meets a button
            // that no control owns, which a walk through the controls would miss. Such a button
            // fails at the check below it.
            for (QAbstractButton* widget : screen->window()->findChildren<QAbstractButton*>()) {
                ui::Control* control = ui::Control::owning(widget);
                QVERIFY(control);
                // Whatever is neither an option button nor a check box counts as a push button, so
                // a new kind of button with another role needs a case here.
                const QAccessible::Role role =
                    dynamic_cast<ui::OptionButton*>(control) ? QAccessible::RadioButton
                    : dynamic_cast<ui::CheckBox*>(control)   ? QAccessible::CheckBox
                                                             : QAccessible::Button;
                const QString where = screen->name() + QLatin1Char('.') + control->name();
                QVERIFY2(seen(*control)->role() == role, qPrintable(where));
                QVERIFY2(!seen(*control)->text(QAccessible::Name).trimmed().isEmpty(),
                         qPrintable(where));
                ++checked;
            }
        }
        // Guards against an empty pass: had the tiles opened nothing, the loops would check no
        // button and the test would still succeed.
        QVERIFY(checked > 100);
    }

    // On all the screens, also those no tile opens: a button that shows a picture or no caption
    // tells in Russian what it does, and a label with a click offers Press while it shows.
    void everyPictureButtonAndClickableLabelOfEveryScreenCanBeUsed() {
        createEveryScreen();
        QCOMPARE(ui::screens().created().size(), size_t(28));
        QStringList unnamed, unpressable;
        for (ui::Screen* screen : ui::screens().created()) {
            // The screen has to be shown first, since a hidden control has no name and offers no
            // action; it is hidden again before the next one comes.
            screen->show();
            std::vector<ui::Control*> controls;
            collect(*screen, controls);
            for (ui::Control* control : controls) {
                const QString where = screen->name() + QLatin1Char('.') + control->name();
                if (auto* button = dynamic_cast<ui::CommandButton*>(control)) {
                    // A button with a picture is held to this even if it has a caption. A button
                    // with a caption and no picture is left alone here.
                    if ((button->caption().trimmed().isEmpty() || !button->picture().isNull()) &&
                        !cyrillic(seen(*button)->text(QAccessible::Name)))
                        unnamed << where + QLatin1Char(' ') +
                                       seen(*button)->text(QAccessible::Name);
                } else if (auto* label = dynamic_cast<ui::Label*>(control)) {
                    // Labels that cannot be reached at the moment are passed over, because
                    // offering no action is then the right answer.
                    if (label->onClick && label->reachable() &&
                        actions(*label) != QStringList{QAccessibleActionInterface::pressAction()})
                        unpressable << where;
                }
            }
            screen->hide();
        }
        // The offenders are gathered and compared with an empty list, so a failure prints the
        // first one by name and the loop does not end at it.
        QCOMPARE(unnamed, QStringList());
        QCOMPARE(unpressable, QStringList());
    }

    // On all the screens, every text box gives a screen reader exactly the text the program
    // reads (the masked ones nothing of it), and no multi-line box shows a scroll bar.
    void everyTextBoxOfEveryScreenHasOneText() {
        createEveryScreen();
        int multiLine = 0;
        for (ui::Screen* screen : ui::screens().created()) {
            screen->show();
            std::vector<ui::Control*> controls;
            collect(*screen, controls);
            for (ui::Control* control : controls) {
                auto* box = dynamic_cast<ui::TextBox*>(control);
                if (!box)
                    continue;
                const QString where = screen->name() + QLatin1Char('.') + control->name();
                QAccessibleTextInterface* reader = seen(*box)->textInterface();
                QVERIFY2(reader, qPrintable(where));
                const QString read = reader->text(0, reader->characterCount());
                // An unmasked box must read exactly as its text. A masked one must not contain it,
                // and an empty text has to be excepted because every string contains the empty
                // one.
                if (box->passwordChar().isEmpty())
                    QVERIFY2(read == box->text(), qPrintable(where));
                else
                    QVERIFY2(!read.contains(box->text()) || box->text().isEmpty(),
                             qPrintable(where));
                if (!box->multiLine())
                    continue;
                ++multiLine;
                auto* area = qobject_cast<QAbstractScrollArea*>(box->widget());
                QVERIFY2(area, qPrintable(where));
                // The policy and the visibility are both asked: the policy keeps a bar from coming
                // up with a longer text later, the visibility tells that none is up now.
                QVERIFY2(area->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff &&
                             area->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff &&
                             !area->verticalScrollBar()->isVisible(),
                         qPrintable(where));
            }
            screen->hide();
        }
        QVERIFY(multiLine >= 4);
    }

    // Each screen's window carries the caption and the kind of the screen table.
    void everyScreenHasItsCaptionAndWindowKind_data() {
        // The tag of each row is the screen's name and serves as the key for the lookup in the
        // test, so it must match exactly. The caption is a separate matter: Form3 carries "Form4"
        // and frmBiblioteka carries "Form3".
        QTest::addColumn<QString>("caption");
        QTest::addColumn<ui::WindowKind>("kind");
        QTest::newRow("ZMS") << "Zemlor Main Screen" << ui::WindowKind::FullScreen;
        QTest::newRow("ZemPar") << "Zemlor Parols" << ui::WindowKind::FullScreen;
        QTest::newRow("ZLA") << "Zemlor Limit Applications" << ui::WindowKind::FullScreen;
        QTest::newRow("ZOT") << "Zemlor Off Timer" << ui::WindowKind::FullScreen;
        QTest::newRow("ZemlorP") << "Zemlor Personalization" << ui::WindowKind::FullScreen;
        QTest::newRow("ZTE") << "Zemlor Text Editor" << ui::WindowKind::FullScreen;
        QTest::newRow("ZFA1") << "Zemlor Photo Album" << ui::WindowKind::FullScreen;
        QTest::newRow("ZFA2") << "Zemlor Photo Album" << ui::WindowKind::FullScreen;
        QTest::newRow("ZFA3") << "Zemlor Photo Album" << ui::WindowKind::FullScreen;
        QTest::newRow("ZFA4") << QString() << ui::WindowKind::FullScreen;
        QTest::newRow("ZFA5") << "Zemlor Photo Album" << ui::WindowKind::FullScreen;
        QTest::newRow("ZFA6") << "Zemlor Photo Album" << ui::WindowKind::FullScreen;
        QTest::newRow("ZFA7") << "Zemlor Photo Album" << ui::WindowKind::FullScreen;
        QTest::newRow("ZC") << "Zemlor Calculator" << ui::WindowKind::FullScreen;
        QTest::newRow("ZP") << "Zemlor Plotting" << ui::WindowKind::FullScreen;
        QTest::newRow("ZTOC") << "Zemlor Table Of Characters" << ui::WindowKind::FullScreen;
        QTest::newRow("ZTA") << "Zemlor Temporary Adder" << ui::WindowKind::FullScreen;
        QTest::newRow("ZemlorC") << "Zemlor Calendar" << ui::WindowKind::Fixed;
        QTest::newRow("ZemlorGames1Level1") << "Kravost 2012" << ui::WindowKind::FullScreen;
        QTest::newRow("ZemlorGames1Level2") << "Kravost 2012" << ui::WindowKind::FullScreen;
        QTest::newRow("ZemlorGames2Level1") << "Form1" << ui::WindowKind::FullScreen;
        QTest::newRow("FizikaBook") << "FizikaBook" << ui::WindowKind::FullScreen;
        QTest::newRow("FizikaTest")
            << "Zemlor Testing A Training Program Physics" << ui::WindowKind::FullScreen;
        QTest::newRow("BiologiaTest") << QString() << ui::WindowKind::Ordinary;
        QTest::newRow("Form1") << "Form1" << ui::WindowKind::FullScreen;
        QTest::newRow("Form2") << "Form2" << ui::WindowKind::FullScreen;
        QTest::newRow("Form3") << "Form4" << ui::WindowKind::FullScreen;
        QTest::newRow("frmBiblioteka") << "Form3" << ui::WindowKind::FullScreen;
    }
    void everyScreenHasItsCaptionAndWindowKind() {
        QFETCH(QString, caption);
        QFETCH(ui::WindowKind, kind);
        createEveryScreen();
        ui::Screen* screen = ui::screens().byName(QString::fromLatin1(QTest::currentDataTag()));
        QVERIFY(screen);
        // The native window exists from the first showing on; without it the handle asked for
        // below would be null.
        screen->show();
        QCOMPARE(screen->caption(), caption);
        QCOMPARE(screen->windowKind(), kind);
        QCOMPARE(screen->window()->windowHandle()->title(), caption);
        QCOMPARE(QAccessible::queryAccessibleInterface(screen->window())->text(QAccessible::Name),
                 caption);
        // Frame and full screen are checked separately because the fixed kind differs from both
        // others: it has no frame, like a full-screen window, but is not in the full-screen state.
        const bool framed = kind == ui::WindowKind::Ordinary;
        QCOMPARE(!(screen->window()->windowFlags() & Qt::FramelessWindowHint), framed);
        QCOMPARE(bool(screen->window()->windowHandle()->windowStates() & Qt::WindowFullScreen),
                 kind == ui::WindowKind::FullScreen);
    }

    void windowsAreNamedByTheirCaption() {
        openEveryTile();
        for (ui::Screen* screen : ui::screens().created()) {
            QAccessibleInterface* window = QAccessible::queryAccessibleInterface(screen->window());
            QCOMPARE(window->role(), QAccessible::Window);
            QCOMPARE(window->text(QAccessible::Name), screen->caption());
        }
        // The loop compares two values that both come from the screen's caption, so an error there
        // would go unseen. This fixed text ties at least one of them down.
        QCOMPARE(ui::screens().byName(QStringLiteral("ZMS"))->caption(),
                 QStringLiteral("Zemlor Main Screen"));
    }

    void fullScreenWindowsAreFullScreenWithoutAnOwner() {
        FullScreenSample& sample = testing::shown<FullScreenSample>();
        QWidget* window = sample.window();
        QCOMPARE(window->windowType(), Qt::Window);
        QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(window->windowHandle()->windowStates() & Qt::WindowFullScreen);
        // A window with an owner would be tied to it by the window manager; each screen has to
        // stand on its own.
        QVERIFY(!window->windowHandle()->transientParent());
        QCOMPARE(window->geometry(), QRect(0, 0, 1280, 800));
        QCOMPARE(window->windowHandle()->title(), QStringLiteral("Образец & Co"));
    }

    // A hidden screen gives back its native window; the next showing makes a new one with the
    // caption and the full-screen state again.
    void aShowingAfterAHideRestoresCaptionAndState() {
        FullScreenSample& sample = testing::shown<FullScreenSample>();
        sample.hide();
        sample.show();
        // The widget stays the same over the hiding but its native window does not, so the handle
        // is asked for again at each use and not kept from before.
        QWidget* window = sample.window();
        QVERIFY(window->windowHandle());
        QCOMPARE(window->windowHandle()->title(), QStringLiteral("Образец & Co"));
        QVERIFY(window->windowHandle()->windowStates() & Qt::WindowFullScreen);
        QCOMPARE(window->geometry(), QRect(0, 0, 1280, 800));
        QCOMPARE(QAccessible::queryAccessibleInterface(window)->text(QAccessible::Name),
                 QStringLiteral("Образец & Co"));
        // The focus is back on the first option after the second showing too, so a keyboard user
        // does not land on a window without a focused control.
        QVERIFY(sample.optionA->hasFocus());
    }

    void aFixedWindowIsBorderlessAtTheTopLeft() {
        FixedSample& sample = testing::shown<FixedSample>();
        QWidget* window = sample.window();
        QCOMPARE(window->windowType(), Qt::Window);
        QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(!(window->windowHandle()->windowStates() & Qt::WindowFullScreen));
        // The fixed window takes the whole 1280 by 800 although the sample was designed as 304 by
        // 202. The screen's own width agrees in twips: 1280 times 15 is 19200.
        QCOMPARE(window->geometry(), QRect(0, 0, 1280, 800));
        QCOMPARE(sample.width(), 19200.0);
    }

    void anOrdinaryWindowHasATitleBarAndItsEmptyCaption() {
        OrdinarySample& sample = testing::shown<OrdinarySample>();
        QWidget* window = sample.window();
        QCOMPARE(window->windowType(), Qt::Window);
        QVERIFY(!(window->windowFlags() & Qt::FramelessWindowHint));
        QVERIFY(!(window->windowHandle()->windowStates() & Qt::WindowFullScreen));
        // Unlike the two other kinds this one keeps its designed size: 4560 / 15 is 304 and 3030 /
        // 15 is 202. The size is that of the content, without the title bar.
        QCOMPARE(window->size(), QSize(304, 202));
        QCOMPARE(sample.caption(), QString());
        QCOMPARE(QAccessible::queryAccessibleInterface(window)->text(QAccessible::Name), QString());
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so its generated code has to be included at
// the end, after the class is complete.
ZEMLOR_TEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
