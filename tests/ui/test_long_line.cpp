// A single-line box with a long text shows, and answers the mouse, as a plain line edit with the
// same text does: the part around the caret, the selection, the mask, the blinking caret; a
// click or a drag lands on the character under the mouse; the text stays whole.
#include "testing.h"

#include "ui/screen.h"
#include "ui/text_box.h"

#include <QAccessible>
#include <QClipboard>
#include <QLineEdit>
#include <QStyleHints>
#include <climits>

namespace {

class Lines : public ui::Screen {
public:
    Lines()
        : ui::Screen(QStringLiteral("Lines"), QStringLiteral("Lines"), ui::WindowKind::FullScreen) {
        box = &add<ui::TextBox>(QStringLiteral("Text1"), ui::Rect{600, 600, 6000, 900});
        other = &add<ui::TextBox>(QStringLiteral("Text2"), ui::Rect{600, 3000, 6000, 450});
        box->setFont({QStringLiteral("MS Sans Serif"), 12});
        // The box under test never has the focus unless a case gives it.
        setTabOrder({other, box});
    }
    ui::TextBox* box;
    ui::TextBox* other;
};

QLineEdit& editOf(ui::TextBox& box) {
    return *static_cast<QLineEdit*>(box.widget());
}

// Words that differ all along, so that each part of the line looks unlike the others.
QString longText(int size) {
    QString text;
    for (int word = 0; text.size() < size; ++word)
        text += QStringLiteral("слово%1 ").arg(word);
    text.truncate(size);
    return text;
}

// A plain line edit like the box: the same place, font, palette, alignment and mask.
std::unique_ptr<QLineEdit> plainLike(ui::TextBox& box) {
    QLineEdit& edit = editOf(box);
    auto plain = std::make_unique<QLineEdit>(edit.parentWidget());
    plain->setMaxLength(INT_MAX);
    plain->setGeometry(edit.geometry());
    plain->setFont(edit.font());
    plain->setPalette(edit.palette());
    plain->setAutoFillBackground(edit.autoFillBackground());
    plain->setAlignment(edit.alignment());
    plain->setFrame(edit.hasFrame());
    plain->setEchoMode(edit.echoMode());
    plain->setFocusPolicy(Qt::NoFocus);
    plain->show();
    return plain;
}

// The share of pixels of one picture that the other does not show within a pixel to the left
// or right: the glyphs of a long line stand at fractions of a pixel that differ with where
// the line is laid out from.
double unlike(const QImage& one, const QImage& other) {
    const QImage a = one.convertToFormat(QImage::Format_RGB32);
    const QImage b = other.convertToFormat(QImage::Format_RGB32);
    if (a.size() != b.size())
        return 1;
    const auto near = [](QRgb p, QRgb q) {
        return qAbs(qRed(p) - qRed(q)) < 90 && qAbs(qGreen(p) - qGreen(q)) < 90 &&
               qAbs(qBlue(p) - qBlue(q)) < 90;
    };
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            bool found = false;
            for (int dx = -1; dx <= 1 && !found; ++dx)
                found =
                    x + dx >= 0 && x + dx < a.width() && near(a.pixel(x, y), b.pixel(x + dx, y));
            count += !found;
        }
    }
    return double(count) / (a.width() * a.height());
}

// The text's dark pixels in a picture of a box.
int darkPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qGray(image.pixel(x, y)) < 100;
    return count;
}

// Collects the parts of a widget that its paints painted.
class Paints : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            region += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
    QRegion region;
};

// Puts the box's caret as a user would, with keys: "end", "home", "middle" (Home, then Right
// 3,000 times) or "selected" (End, then Shift+Left 40 times).
void placeCaret(QLineEdit& edit, const QString& where) {
    if (where == QLatin1String("home")) {
        QTest::keyClick(&edit, Qt::Key_Home);
    } else if (where == QLatin1String("middle")) {
        QTest::keyClick(&edit, Qt::Key_Home);
        for (int i = 0; i < 3000; ++i)
            QTest::keyClick(&edit, Qt::Key_Right);
    } else {
        QTest::keyClick(&edit, Qt::Key_End);
        if (where == QLatin1String("selected"))
            for (int i = 0; i < 40; ++i)
                QTest::keyClick(&edit, Qt::Key_Left, Qt::ShiftModifier);
    }
}

} // namespace

class TestLongLine : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QGuiApplication::styleHints()->setCursorFlashTime(200); }
    void init() { testing::freshRun(); }

    // What the box shows of its text, without the focus (no caret), against the plain line edit
    // with the same text, caret and selection.
    void showsWhatAPlainLineEditShows_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("caret");
        QTest::addColumn<QString>("mask");
        QTest::addColumn<int>("align");
        QTest::newRow("short, at the end") << 40 << "end"
                                           << "" << 0;
        QTest::newRow("long, at the end") << 20000 << "end"
                                          << "" << 0;
        QTest::newRow("long, at the start") << 20000 << "home"
                                            << "" << 0;
        QTest::newRow("long, in the middle") << 20000 << "middle"
                                             << "" << 0;
        QTest::newRow("long, a selection at the end") << 20000 << "selected"
                                                      << "" << 0;
        QTest::newRow("long, masked") << 20000 << "end"
                                      << "*" << 0;
        QTest::newRow("long, centred, at the start") << 20000 << "home"
                                                     << "" << 1;
        QTest::newRow("long, right, in the middle") << 20000 << "middle"
                                                    << "" << 2;
        QTest::newRow("a megabyte, at the end") << 1000030 << "end"
                                                << "" << 0;
    }
    void showsWhatAPlainLineEditShows() {
        QFETCH(int, size);
        QFETCH(QString, caret);
        QFETCH(QString, mask);
        QFETCH(int, align);
        Lines& lines = testing::shown<Lines>();
        ui::TextBox& box = *lines.box;
        box.setAlignment(ui::TextBox::Align(align));
        box.setPasswordChar(mask);
        const auto plain = plainLike(box);
        const QString text = longText(size) + QStringLiteral("конец");
        box.setText(text);
        plain->setText(text);
        QLineEdit& edit = editOf(box);
        QVERIFY(!edit.hasFocus());
        // The view follows the caret as the keys move it, frame by frame.
        for (QLineEdit* line : {&edit, plain.get()}) {
            line->grab();
            placeCaret(*line, caret);
        }
        QCOMPARE(edit.cursorPosition(), plain->cursorPosition());
        QCOMPARE(edit.selectedText(), plain->selectedText());
        const QImage ours = edit.grab().toImage();
        const QImage theirs = plain->grab().toImage();
        QVERIFY(darkPixels(theirs) > 50);
        QVERIFY2(unlike(ours, theirs) <= 0.01, qPrintable(QString::number(unlike(ours, theirs))));
        QVERIFY2(unlike(theirs, ours) <= 0.01, qPrintable(QString::number(unlike(theirs, ours))));
    }

    // The focused box's caret blinks where the text ends, at the right edge.
    void theCaretBlinksAtTheEnd() {
        Lines& lines = testing::shown<Lines>();
        ui::TextBox& box = *lines.box;
        box.setText(longText(50000));
        QLineEdit& edit = editOf(box);
        box.takeFocus();
        QTest::keyClick(&edit, Qt::Key_End);
        QVERIFY(edit.hasFocus());
        const QImage first = edit.grab().toImage();
        QImage other;
        QTRY_VERIFY((other = edit.grab().toImage()) != first);
        int left = INT_MAX;
        int right = -1;
        for (int y = 0; y < first.height(); ++y)
            for (int x = 0; x < first.width(); ++x)
                if (first.pixel(x, y) != other.pixel(x, y)) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        QVERIFY(right - left <= 2);
        QVERIFY(left > edit.width() * 3 / 4);
        // Each blink repaints that place on the screen.
        Paints paints;
        edit.installEventFilter(&paints);
        QTRY_VERIFY(paints.region.contains(QPoint(left, edit.height() / 4)));
    }

    // A click, a double click and a drag land where they land in the plain line edit.
    void theMouseLandsOnTheCharacterUnderIt_data() {
        QTest::addColumn<QString>("caret");
        QTest::addColumn<int>("size");
        QTest::newRow("short") << "end" << 30;
        QTest::newRow("long, at the end") << "end" << 20000;
        QTest::newRow("long, at the start") << "home" << 20000;
        QTest::newRow("long, in the middle") << "middle" << 20000;
    }
    void theMouseLandsOnTheCharacterUnderIt() {
        QFETCH(QString, caret);
        QFETCH(int, size);
        Lines& lines = testing::shown<Lines>();
        ui::TextBox& box = *lines.box;
        const auto plain = plainLike(box);
        box.setText(longText(size));
        plain->setText(longText(size));
        QLineEdit& edit = editOf(box);
        for (QLineEdit* line : {&edit, plain.get()}) {
            line->grab();
            placeCaret(*line, caret);
            line->grab();
        }
        const int y = edit.height() / 2;
        for (const int x : {10, edit.width() / 3, edit.width() / 2, edit.width() - 12}) {
            const QString at = QStringLiteral("x %1").arg(x);
            for (QLineEdit* target : {&edit, plain.get()})
                QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(x, y));
            QVERIFY2(qAbs(edit.cursorPosition() - plain->cursorPosition()) <= 1, qPrintable(at));
            for (QLineEdit* target : {&edit, plain.get()})
                QTest::mouseDClick(target, Qt::LeftButton, {}, QPoint(x, y));
            QCOMPARE(edit.selectedText(), plain->selectedText());
        }
        for (QLineEdit* target : {&edit, plain.get()}) {
            QTest::mousePress(target, Qt::LeftButton, {}, QPoint(20, y), 1000);
            QMouseEvent move(QEvent::MouseMove, QPointF(edit.width() / 2, y),
                             target->mapToGlobal(QPointF(edit.width() / 2, y)), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(target, &move);
            QTest::mouseRelease(target, Qt::LeftButton, {}, QPoint(edit.width() / 2, y), 10);
        }
        QVERIFY(edit.selectedText().size() > 3);
        QVERIFY(qAbs(edit.selectedText().size() - plain->selectedText().size()) <= 1);
    }

    // A paste of a million characters keeps every one: the program and a screen reader read
    // the whole text, and a key typed after it goes at its end.
    void aMegabytePasteStaysWhole() {
        Lines& lines = testing::shown<Lines>();
        ui::TextBox& box = *lines.box;
        QLineEdit& edit = editOf(box);
        box.takeFocus();
        const QString pasted = longText(1000030);
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keySequence(&edit, QKeySequence::Paste);
        QTest::keyClick(&edit, Qt::Key_5);
        QCOMPARE(box.text().size(), pasted.size() + 1);
        QVERIFY(box.text() == pasted + QLatin1Char('5'));
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(&edit);
        QVERIFY(reader && reader->textInterface());
        QCOMPARE(reader->textInterface()->characterCount(), int(pasted.size()) + 1);
        QCOMPARE(reader->textInterface()->cursorPosition(), int(pasted.size()) + 1);
    }
};

ZEMLOR_TEST_MAIN(TestLongLine)
#include "test_long_line.moc"
