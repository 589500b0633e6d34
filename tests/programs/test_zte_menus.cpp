#include "testing.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

#include "programs/zte.h"
#include "shell/zms.h"
#include "ui/clipboard.h"
#include "ui/palette.h"
#include "ui/screen_registry.h"

namespace {

// Opens the editor as a user does: the access code on the keypad, then the editor's tile.
ZTE& openFromTile() {
    testing::unlockedMainScreen().command(2).click();
    return ui::screen<ZTE>();
}

// The saved text ends up in text2(), which some tests read directly. The item closes the menu, so
// another helper can follow at once.
void save(ZTE& zte) {
    zte.label1().click();
    zte.command(16).click();
}
void load(ZTE& zte) {
    zte.label1().click();
    zte.command(17).click();
}
// Leaves the editor for the main screen and resets the document and the case options, but not the
// saved text. To go on, a test has to open the tile again.
void back(ZTE& zte) {
    zte.label1().click();
    zte.command(14).click();
}
// Also leaves for the main screen, but keeps the document and options and shows label02() there.
// Its item is number 55, although the numbers around it belong to typing keys.
void minimize(ZTE& zte) {
    zte.label1().click();
    zte.command(55).click();
}
void cut(ZTE& zte) {
    zte.label2().click();
    zte.command(46).click();
}
void copy(ZTE& zte) {
    zte.label2().click();
    zte.command(47).click();
}
void paste(ZTE& zte) {
    zte.label2().click();
    zte.command(48).click();
}

// A half-open menu makes both this function and fileItemsHidden() false. Tests therefore call the
// two of them instead of negating one, which would accept a menu with a single item left showing.
bool fileItemsShown(const ZTE& zte) {
    return zte.command(16).visible() && zte.command(17).visible() && zte.command(14).visible() &&
           zte.command(55).visible();
}
bool fileItemsHidden(const ZTE& zte) {
    return !zte.command(16).visible() && !zte.command(17).visible() && !zte.command(14).visible() &&
           !zte.command(55).visible();
}
// The same pairing holds here for the three items of the Edit menu.
bool editItemsShown(const ZTE& zte) {
    return zte.command(46).visible() && zte.command(47).visible() && zte.command(48).visible();
}
bool editItemsHidden(const ZTE& zte) {
    return !zte.command(46).visible() && !zte.command(47).visible() && !zte.command(48).visible();
}

// A long document with every kind of character the editor can hold: Cyrillic, no-break spaces,
// tabs, line breaks, symbols outside the basic plane's Latin range. No-break spaces are written
// as escapes (U+00A0) here and below: as text they cannot be told from blanks.
QString longDocument() {
    QString text;
    // One piece is 22 characters long, so the loop stops after 1819 pieces at 40018 characters,
    // and the ending brings the text to 40025.
    const QString piece = QStringLiteral("Ёж\u00A0ёж\tплюс ±\u00A0€ ‘‘ — …\n");
    while (text.size() < 40000)
        text += piece;
    // No-break spaces stand at the very end so that a trimming step anywhere on the way would show
    // up as a difference.
    return text + QStringLiteral("\u00A0конец\u00A0");
}

} // namespace

class TestZteMenus : public QObject {
    Q_OBJECT

private slots:
    // The saved text and the clipboard could otherwise carry over from one test to the next;
    // loading before any save, for one, expects to find nothing.
    void init() { testing::freshRun(); }

    // Menus.

    void designState() {
        ZTE& zte = openFromTile();
        QCOMPARE(zte.label1().caption(), QStringLiteral("Файл..."));
        QCOMPARE(zte.label2().caption(), QStringLiteral("Правка"));
        for (const ui::Label* title : {&zte.label1(), &zte.label2()}) {
            QVERIFY(title->visible());
            QCOMPARE(title->backColor(), ui::palette::LightYellow);
            // A title has no text colour of its own until it is first clicked. Closing the menu
            // later sets black and does not bring this state back.
            QVERIFY(!title->hasForeColor());
        }
        QVERIFY(fileItemsHidden(zte));
        QVERIFY(editItemsHidden(zte));
        QCOMPARE(zte.command(16).caption(), QStringLiteral("Сохранить текст"));
        QCOMPARE(zte.command(17).caption(), QStringLiteral("Загрузить ранее сохранённый текст"));
        QCOMPARE(zte.command(14).caption(), QStringLiteral("Назад на Главный Экран"));
        QCOMPARE(zte.command(55).caption(), QStringLiteral("Свернуть"));
        QCOMPARE(zte.command(46).caption(), QStringLiteral("Вырезать"));
        QCOMPARE(zte.command(47).caption(), QStringLiteral("Копировать"));
        QCOMPARE(zte.command(48).caption(), QStringLiteral("Вставить"));
    }

    // F is a click on "Файл...", E one on "Правка".
    void titleClicks_data() {
        QTest::addColumn<QString>("clicks");
        QTest::addColumn<bool>("fileOpen");
        QTest::addColumn<bool>("editOpen");
        QTest::addColumn<bool>("fileHasForeColor");
        QTest::addColumn<bool>("editHasForeColor");
        QTest::newRow("F") << "F" << true << false << true << false;
        QTest::newRow("FF") << "FF" << false << false << true << false;
        QTest::newRow("E") << "E" << false << true << false << true;
        QTest::newRow("EE") << "EE" << false << false << false << true;
        // The first click opens File, the second closes it and opens Edit. Both titles have been
        // clicked by then, so both have a text colour: black on the closed File, white on the open
        // Edit.
        QTest::newRow("FE") << "FE" << false << true << true << true;
        QTest::newRow("EF") << "EF" << true << false << true << true;
        QTest::newRow("FEF") << "FEF" << true << false << true << true;
        QTest::newRow("FEE") << "FEE" << false << false << true << true;
        QTest::newRow("FFF") << "FFF" << true << false << true << false;
    }
    void titleClicks() {
        QFETCH(QString, clicks);
        QFETCH(bool, fileOpen);
        QFETCH(bool, editOpen);
        QFETCH(bool, fileHasForeColor);
        QFETCH(bool, editHasForeColor);
        ZTE& zte = openFromTile();
        for (const QChar title : clicks)
            testing::clickAt(title == QLatin1Char('F') ? zte.label1() : zte.label2());

        QCOMPARE(fileItemsShown(zte), fileOpen);
        // Checked beside the line above so that a menu with some items shown and others hidden
        // fails.
        QCOMPARE(fileItemsHidden(zte), !fileOpen);
        QCOMPARE(editItemsShown(zte), editOpen);
        QCOMPARE(editItemsHidden(zte), !editOpen);
        // A failed comparison returns from this lambda alone, so the second title is still
        // examined and the test is still marked as failed.
        const auto colours = [](const ui::Label& title, bool open, bool hasForeColor) {
            QCOMPARE(title.backColor(), open ? ui::palette::LightBlue : ui::palette::LightYellow);
            QCOMPARE(title.hasForeColor(), hasForeColor);
            if (hasForeColor)
                QCOMPARE(title.foreColor(), open ? ui::palette::White : ui::palette::Black);
        };
        colours(zte.label1(), fileOpen, fileHasForeColor);
        colours(zte.label2(), editOpen, editHasForeColor);
    }

    // The File title looks at "Сохранить текст" alone.
    void fileTitleTestsTheSaveItemOnly() {
        ZTE& zte = openFromTile();
        // Sets up a false picture of an open menu, with a blue title and the load item showing,
        // while the save item is still hidden. The click must open the menu; a title that trusted
        // its colour or the load item would close it.
        zte.command(17).setVisible(true);
        zte.label1().setBackColor(ui::palette::LightBlue);
        zte.label1().click();
        QVERIFY(fileItemsShown(zte));

        // Now the reverse: the save item is still visible from the click before, while the title
        // and the load item look closed. The click must close the menu.
        zte.command(17).setVisible(false);
        zte.label1().setBackColor(ui::palette::LightYellow);
        zte.label1().click();
        QVERIFY(fileItemsHidden(zte));
        QCOMPARE(zte.label1().foreColor(), ui::palette::Black);
    }

    // The Edit title also looks at its own background.
    void editTitleTestsItsItemsAndBackground() {
        ZTE& zte = openFromTile();
        // The blue background alone counts as open, even with the three items hidden, so the click
        // closes the menu and restores the yellow.
        zte.label2().setBackColor(ui::palette::LightBlue);
        zte.label2().click();
        QVERIFY(editItemsHidden(zte));
        QCOMPARE(zte.label2().backColor(), ui::palette::LightYellow);

        // One visible item is enough to count as open as well. The first click therefore hides it,
        // and it takes a second click to show all three.
        zte.command(48).setVisible(true);
        zte.label2().click();
        QVERIFY(editItemsHidden(zte));
        zte.label2().click();
        QVERIFY(editItemsShown(zte));
    }

    void everyItemClosesItsMenu_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<bool>("file");
        QTest::newRow("save") << 16 << true;
        QTest::newRow("load") << 17 << true;
        QTest::newRow("back") << 14 << true;
        QTest::newRow("minimize") << 55 << true;
        QTest::newRow("cut") << 46 << false;
        QTest::newRow("copy") << 47 << false;
        QTest::newRow("paste") << 48 << false;
    }
    void everyItemClosesItsMenu() {
        QFETCH(int, item);
        QFETCH(bool, file);
        ZTE& zte = openFromTile();
        // Gives cut and copy something to take, so these rows follow the ordinary path and not
        // that of an empty document.
        zte.text1().setText(QStringLiteral("текст"));
        (file ? zte.label1() : zte.label2()).click();
        zte.command(item).click();
        QVERIFY(fileItemsHidden(zte));
        QVERIFY(editItemsHidden(zte));
        // The title must return to its closed colours too; the Edit title would otherwise treat
        // its next click as a closing one.
        const ui::Label& title = file ? zte.label1() : zte.label2();
        QCOMPARE(title.backColor(), ui::palette::LightYellow);
        QCOMPARE(title.foreColor(), ui::palette::Black);
    }

    // An item that hides itself hands the focus to the next control in tab order that can take
    // it, and the next showing gives that control back.
    void focusAfterAnItem_data() {
        QTest::addColumn<int>("item");
        QTest::addColumn<bool>("file");
        QTest::addColumn<QString>("next");
        // In tab order Command16 is followed by Command46, 47 and 48, which are hidden at that
        // moment, so the focus goes on to Command49, captioned ":-(". The cut and paste rows end
        // there for the same reason, while Command17 is followed directly by Ч and Command14 by Ы.
        QTest::newRow("save") << 16 << true << ":-(";
        QTest::newRow("load") << 17 << true << "Ч";
        QTest::newRow("cut") << 46 << false << ":-(";
        QTest::newRow("paste") << 48 << false << ":-(";
        QTest::newRow("minimize") << 55 << true << "...";
        QTest::newRow("back") << 14 << true << "Ы";
    }
    void focusAfterAnItem() {
        QFETCH(int, item);
        QFETCH(bool, file);
        QFETCH(QString, next);
        ZTE& zte = openFromTile();
        testing::clickAt(file ? zte.label1() : zte.label2());
        testing::clickAt(zte.command(item));
        QVERIFY(!zte.command(item).visible());
        ui::CommandButton* expected = nullptr;
        // The row names the expected key by its caption, so the button is looked up here.
        // tabOrder() is walked through const pointers, and the cast makes the result comparable
        // with the pointers used below.
        for (const ui::Control* control : zte.tabOrder()) {
            auto* button = dynamic_cast<ui::CommandButton*>(const_cast<ui::Control*>(control));
            if (button && button->caption() == next)
                expected = button;
        }
        // A caption that matches no button would leave this null, and the lines below dereference
        // it.
        QVERIFY(expected);
        QCOMPARE(zte.focusedControl(), expected);
        QVERIFY(expected->hasFocus());
        // True for the minimize and back rows, where the editor has left the screen. Opening the
        // tile again must give the focus to the same key, even after back has reset the document.
        if (!zte.visible()) {
            ui::screen<ZMS>().command(2).click();
            QCOMPARE(zte.focusedControl(), expected);
        }
    }

    // Save and load.

    void loadBeforeAnySaveEmptiesTheDocument() {
        // Load replaces the document with whatever is saved, and with nothing saved that is the
        // empty text. The unsaved words are not kept.
        ZTE& zte = openFromTile();
        zte.text1().setText(QStringLiteral("что-то"));
        load(zte);
        QCOMPARE(zte.text1().text(), QString());
    }

    void saveEditLoad() {
        ZTE& zte = openFromTile();
        zte.key(QStringLiteral("Д")).click();
        zte.key(QStringLiteral("А")).click();
        save(zte);
        QCOMPARE(zte.text1().text(), QStringLiteral("да"));
        zte.key(QStringLiteral("Ж")).click();
        // Where the caret stands does not matter here, because the load that follows replaces the
        // whole text.
        zte.text1().type(QStringLiteral("\nещё"));
        load(zte);
        QCOMPARE(zte.text1().text(), QStringLiteral("да"));
        // A second load gives the same result, so loading does not use up the saved text.
        load(zte);
        QCOMPARE(zte.text1().text(), QStringLiteral("да"));
        zte.command(13).click();
        // The new save must overwrite "да", not add to it. The Backspace after it empties the
        // document but leaves the saved "н" to be loaded.
        zte.key(QStringLiteral("Н")).click();
        save(zte);
        zte.command(13).click();
        load(zte);
        QCOMPARE(zte.text1().text(), QStringLiteral("н"));
        // Saving an empty document stores the empty text.
        zte.command(13).click();
        save(zte);
        zte.key(QStringLiteral("Н")).click();
        load(zte);
        QCOMPARE(zte.text1().text(), QString());
    }

    void theSavedTextSurvivesTheBackButton() {
        ZTE& zte = openFromTile();
        zte.text1().setText(QStringLiteral("сохранённое"));
        save(zte);
        back(zte);
        ui::screen<ZMS>().command(2).click();
        QVERIFY(zte.visible());
        // The empty document shows that back discarded the open text, so the load below can get
        // its text from nowhere but the saved copy.
        QCOMPARE(zte.text1().text(), QString());
        load(zte);
        QCOMPARE(zte.text1().text(), QStringLiteral("сохранённое"));
    }

    void theWholeTextSurvivesSaveLoadCopyAndPaste() {
        ZTE& zte = openFromTile();
        const QString text = longDocument();
        // Guards the test data: the text has to be longer than the largest signed 16-bit number
        // for a length limit of that size to show.
        QVERIFY(text.size() > 32767);
        zte.text1().setText(text);
        save(zte);
        // Emptying the document before each load or paste ensures that the comparison sees text
        // brought back, not text that was there all along.
        zte.command(13).click();
        load(zte);
        QCOMPARE(zte.text1().text(), text);

        copy(zte);
        QCOMPARE(testing::clipboardText(), text);
        zte.command(13).click();
        paste(zte);
        QCOMPARE(zte.text1().text(), text);

        cut(zte);
        QCOMPARE(zte.text1().text(), QString());
        QCOMPARE(testing::clipboardText(), text);
        paste(zte);
        QCOMPARE(zte.text1().text(), text);
    }

    // Clipboard.

    void copyPutsTheWholeDocumentAndNothingElse() {
        ZTE& zte = openFromTile();
        // An image is placed first so that copy has to replace the clipboard's whole content.
        // Adding text beside the image would pass the text comparison but fail the image check.
        QGuiApplication::clipboard()->setImage(QImage(4, 4, QImage::Format_RGB32));
        zte.text1().setText(QStringLiteral("первая\nвторая"));
        copy(zte);
        QCOMPARE(testing::clipboardText(), QStringLiteral("первая\nвторая"));
        QVERIFY(!QGuiApplication::clipboard()->mimeData()->hasImage());
        QCOMPARE(zte.text1().text(), QStringLiteral("первая\nвторая"));
    }

    void cutAndCopyOfAnEmptyDocumentClearTheClipboard_data() {
        QTest::addColumn<int>("item");
        QTest::newRow("cut") << 46;
        QTest::newRow("copy") << 47;
    }
    void cutAndCopyOfAnEmptyDocumentClearTheClipboard() {
        QFETCH(int, item);
        ZTE& zte = openFromTile();
        QGuiApplication::clipboard()->setText(QStringLiteral("чужой текст"));
        zte.label2().click();
        zte.command(item).click();
        // The clipboard must hold no text at all, which is stricter than holding an empty string;
        // the next line alone could not tell these apart.
        QVERIFY(!testing::clipboardHasText());
        QCOMPARE(testing::clipboardText(), QString());
        // With the clipboard cleared, a paste wipes the "x", so cutting or copying nothing also
        // decides what the next paste does.
        zte.text1().setText(QStringLiteral("x"));
        paste(zte);
        QCOMPARE(zte.text1().text(), QString());
    }

    void pasteReplacesTheWholeDocument_data() {
        QTest::addColumn<QString>("clipboard");
        QTest::newRow("one line") << "вставка";
        // Mixes "\n" with "\r\n", and the document must return them exactly as pasted, without
        // turning one into the other.
        QTest::newRow("several lines") << "раз\nдва\r\nтри\n";
        // Qt's toPlainText() turns no-break spaces into ordinary ones, so this row catches a
        // document read that way.
        QTest::newRow("no-break spaces") << "\u00A0a\u00A0\u00A0b\u00A0";
    }
    void pasteReplacesTheWholeDocument() {
        QFETCH(QString, clipboard);
        ZTE& zte = openFromTile();
        QGuiApplication::clipboard()->setText(clipboard);
        zte.text1().setText(QStringLiteral("старый текст"));
        paste(zte);
        QCOMPARE(zte.text1().text(), clipboard);
    }

    void pasteWithoutTextEmptiesTheDocument_data() {
        QTest::addColumn<bool>("picture");
        // A picture means the clipboard is not empty yet has no text to offer. It must be treated
        // like an empty clipboard: the old document goes.
        QTest::newRow("picture") << true;
        QTest::newRow("nothing") << false;
    }
    void pasteWithoutTextEmptiesTheDocument() {
        QFETCH(bool, picture);
        ZTE& zte = openFromTile();
        if (picture)
            QGuiApplication::clipboard()->setImage(QImage(4, 4, QImage::Format_RGB32));
        else
            QGuiApplication::clipboard()->clear();
        zte.text1().setText(QStringLiteral("старый текст"));
        paste(zte);
        QCOMPARE(zte.text1().text(), QString());
    }

    void copyThenPasteAndCutThenPaste() {
        ZTE& zte = openFromTile();
        zte.text1().setText(QStringLiteral("абв"));
        copy(zte);
        // Paste replaces rather than inserts, so the result stays "абв" and does not become
        // "абвабв".
        paste(zte);
        QCOMPARE(zte.text1().text(), QStringLiteral("абв"));
        cut(zte);
        QCOMPARE(zte.text1().text(), QString());
        QCOMPARE(testing::clipboardText(), QStringLiteral("абв"));
        paste(zte);
        QCOMPARE(zte.text1().text(), QStringLiteral("абв"));
    }

    // A clipboard that another program holds takes nothing: the cut keeps the document, and
    // the clipboard keeps what it had.
    void aRefusingClipboardNeverCostsTheDocument_data() {
        QTest::addColumn<int>("item");
        QTest::newRow("cut") << 46;
        QTest::newRow("copy") << 47;
    }
    void aRefusingClipboardNeverCostsTheDocument() {
        QFETCH(int, item);
        ZTE& zte = openFromTile();
        QGuiApplication::clipboard()->setText(QStringLiteral("чужой текст"));
        zte.text1().setText(QStringLiteral("мой документ"));
        // Switched on after the clipboard and the document have been filled, so the refusal meets
        // the menu item and not the preparation.
        ui::clipboard::setRefusingForTests(true);
        zte.label2().click();
        zte.command(item).click();
        // This is what matters for the cut row: the document may be emptied only once the
        // clipboard has accepted the text. Clearing it first would lose the text in both places.
        QCOMPARE(zte.text1().text(), QStringLiteral("мой документ"));
        QCOMPARE(testing::clipboardText(), QStringLiteral("чужой текст"));
        // The menu closes even when the item achieved nothing, so the cut() below finds it in the
        // closed state it needs.
        QVERIFY(editItemsHidden(zte));

        // Once the clipboard is free again, the cut works as ever.
        ui::clipboard::setRefusingForTests(false);
        cut(zte);
        QCOMPARE(zte.text1().text(), QString());
        QCOMPARE(testing::clipboardText(), QStringLiteral("мой документ"));
    }

    // Minimize and back.

    void minimizeAndReturnByTheTaskBarLabel() {
        ZTE& zte = openFromTile();
        ZMS& zms = ui::screen<ZMS>();
        zte.text1().setText(QStringLiteral("черновик"));
        zte.option1().click();
        // Filled directly, without saving, so that text2() differs from the document and the two
        // can be told apart after the return.
        zte.text2().setText(QStringLiteral("запас"));
        minimize(zte);
        QVERIFY(!zte.visible());
        QVERIFY(zms.visible());
        QVERIFY(zms.label02().visible());
        QCOMPARE(zms.label02().caption(), QStringLiteral("Z.T.E."));

        testing::clickAt(zms.label02());
        QVERIFY(!zms.visible());
        QVERIFY(zte.visible());
        QCOMPARE(zte.text1().text(), QStringLiteral("черновик"));
        QCOMPARE(zte.text2().text(), QStringLiteral("запас"));
        QVERIFY(zte.option1().value());
        QVERIFY(fileItemsHidden(zte));
        QVERIFY(editItemsHidden(zte));
        // Typed as a capital because "Прописные" is still selected. This shows that the option
        // still works after the return, not merely that it looks selected.
        zte.key(QStringLiteral("Я")).click();
        QCOMPARE(zte.text1().text(), QStringLiteral("черновикЯ"));
        // Neither the return nor the tile changes the label.
        QVERIFY(zms.label02().visible());
        QCOMPARE(zms.label02().caption(), QStringLiteral("Z.T.E."));
    }

    void theTileAlsoReturnsToAMinimizedEditor() {
        ZTE& zte = openFromTile();
        ZMS& zms = ui::screen<ZMS>();
        zte.text1().setText(QStringLiteral("черновик"));
        minimize(zte);
        zms.command(2).click();
        QVERIFY(zte.visible());
        // The tile does not open a fresh document when the editor was minimized; it shows the one
        // left behind.
        QCOMPARE(zte.text1().text(), QStringLiteral("черновик"));
        QVERIFY(zms.label02().visible());
        QCOMPARE(zms.label02().caption(), QStringLiteral("Z.T.E."));
    }

    void theLabelActsOnlyWhileShownWithItsCaption_data() {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("returns");
        QTest::newRow("shown, Z.T.E.") << true << "Z.T.E." << true;
        QTest::newRow("hidden, Z.T.E.") << false << "Z.T.E." << false;
        // The caption is compared exactly, so one missing full stop or a change of case turns the
        // label into plain text.
        QTest::newRow("shown, no last stop") << true << "Z.T.E" << false;
        QTest::newRow("shown, small letters") << true << "z.t.e." << false;
        QTest::newRow("shown, empty") << true << "" << false;
    }
    void theLabelActsOnlyWhileShownWithItsCaption() {
        QFETCH(bool, shown);
        QFETCH(QString, caption);
        QFETCH(bool, returns);
        ZTE& zte = openFromTile();
        ZMS& zms = ui::screen<ZMS>();
        minimize(zte);
        // Minimizing has just shown the label with "Z.T.E.", and the row's values now replace both
        // settings.
        zms.label02().setCaption(caption);
        zms.label02().setVisible(shown);
        // Calls the handler directly, so the hidden row tests the handler's own check and not
        // whether a click can reach a hidden label.
        zms.label02Click();
        // The two screens swap places, so one is visible exactly when the other is not, whether or
        // not the label acts.
        QCOMPARE(zte.visible(), returns);
        QCOMPARE(zms.visible(), !returns);
    }

    // The lock screen hides the label; it stays hidden until the editor is minimized again.
    void minimizeRoundTripWithTheLockScreenBetween() {
        ZTE& zte = openFromTile();
        ZMS& zms = ui::screen<ZMS>();
        zte.text1().setText(QStringLiteral("до блокировки"));
        minimize(zte);
        QVERIFY(zms.label02().visible());

        zms.command(32).click();
        QVERIFY(!zms.label02().visible());
        // Tried both as a click on the control and as a direct call of the handler; neither may
        // bring the editor up over the lock screen.
        zms.label02().click();
        zms.label02Click();
        QVERIFY(!zte.visible());
        for (int i = 0; i < 5; ++i)
            zms.command(36).click();
        // The tile is visible again, so the main screen is unlocked, yet the label must not come
        // back with it.
        QVERIFY(zms.command(2).visible());
        QVERIFY(!zms.label02().visible());
        zms.label02Click();
        QVERIFY(!zte.visible());
        QVERIFY(zms.visible());

        // The tile still leads to the minimized document, so hiding the label blocks one way back
        // without losing the text.
        zms.command(2).click();
        QVERIFY(zte.visible());
        QCOMPARE(zte.text1().text(), QStringLiteral("до блокировки"));
        minimize(zte);
        QVERIFY(zms.label02().visible());
        QCOMPARE(zms.label02().caption(), QStringLiteral("Z.T.E."));
        testing::clickAt(zms.label02());
        QVERIFY(zte.visible());
        QCOMPARE(zte.text1().text(), QStringLiteral("до блокировки"));
    }

    void backResetsTheEditorButKeepsTheSavedText() {
        ZTE& zte = openFromTile();
        ZMS& zms = ui::screen<ZMS>();
        zte.text1().setText(QStringLiteral("временный"));
        save(zte);
        zte.option1().click();
        // Minimizing and returning leaves label02() showing "Z.T.E.". Back must then hide it and
        // clear its caption, which could not be seen had the label never been shown.
        minimize(zte);
        zms.command(2).click();
        back(zte);
        QVERIFY(!zte.visible());
        QVERIFY(zms.visible());
        QCOMPARE(zte.text1().text(), QString());
        QCOMPARE(zte.text2().text(), QStringLiteral("временный"));
        QVERIFY(!zte.option1().value());
        QVERIFY(!zte.option2().value());
        QVERIFY(!zms.label02().visible());
        QCOMPARE(zms.label02().caption(), QString());

        zms.command(2).click();
        QCOMPARE(zte.text1().text(), QString());
        // Typed with no case selected, the two keys give "п1". Had "Прописные" survived the reset,
        // they would give "П!".
        zte.key(QStringLiteral("П")).click();
        zte.command(1).click();
        QCOMPARE(zte.text1().text(), QStringLiteral("п1"));
    }

    void backClearsTheSmallLettersOptionToo() {
        ZTE& zte = openFromTile();
        // The test above selects just "Прописные", so its check of option2() would pass even if
        // back ignored that option. Here it is selected first.
        zte.option2().click();
        QVERIFY(zte.option2().value());
        back(zte);
        QVERIFY(!zte.option1().value());
        QVERIFY(!zte.option2().value());
    }
};

ZEMLOR_TEST_MAIN(TestZteMenus)
#include "test_zte_menus.moc"
