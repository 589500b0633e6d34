#include "testing.h"

#include <QAccessible>

#include "shell/zempar.h"
#include "shell/zms.h"
#include "ui/screen_registry.h"

class TestLogin : public QObject {
    Q_OBJECT

private:
    static ZMS& started() {
        ZMS& zms = ui::screen<ZMS>();
        zms.show();
        return zms;
    }
    static void typeOnKeypad(ZMS& zms, const QString& digits) {
        for (const QChar digit : digits) {
            const int number = digit == QLatin1Char('0') ? 22 : 32 - digit.digitValue();
            zms.command(number).click();
        }
    }

private slots:
    void init() { testing::freshRun(); }

    void firstShowingFocusesTheLoginBox() {
        ZMS& zms = started();
        QCOMPARE(zms.focusedControl(), &zms.text1());
        QVERIFY(zms.text1().widget()->hasFocus());
        QCOMPARE(zms.text1().text(), QStringLiteral("Пароль"));
        QCOMPARE(zms.text1().passwordChar(), QString());
        QVERIFY(!zms.command(1).enabled());
    }

    void codes_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("opens");
        QTest::newRow("right") << "60917" << true;
        QTest::newRow("one digit more") << "609170" << false;
        QTest::newRow("leading zero") << "060917" << false;
        QTest::newRow("nothing typed") << "" << false;
    }
    void codes() {
        QFETCH(QString, typed);
        QFETCH(bool, opens);
        ZMS& zms = started();
        typeOnKeypad(zms, typed);
        if (!typed.isEmpty()) {
            QCOMPARE(zms.text1().text(), typed);
            QCOMPARE(zms.text1().passwordChar(), QStringLiteral("*"));
        }
        zms.command(21).click();
        QCOMPARE(zms.desktopUnlocked(), opens);
        QCOMPARE(zms.command(1).enabled(), opens);
        QCOMPARE(zms.command(21).visible(), !opens);
        QCOMPARE(zms.text1().text(), QStringLiteral("Пароль"));
        QCOMPARE(zms.text1().passwordChar(), QString());
    }

    void accessCodeNeverReachesTheHiddenLabelsWidget() {
        ZemPar& zempar = ui::screen<ZemPar>();
        QCOMPARE(zempar.lblParol().caption(), QStringLiteral("60917"));
        QAccessibleInterface* seen =
            QAccessible::queryAccessibleInterface(zempar.lblParol().widget());
        QVERIFY(seen);
        QVERIFY(!seen->text(QAccessible::Name).contains(QStringLiteral("60917")));
        QVERIFY(!seen->text(QAccessible::Value).contains(QStringLiteral("60917")));
    }

    void clock_data() {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QString>("line");
        QTest::newRow("1") << 1 << "0:0: 1";
        QTest::newRow("59") << 59 << "0:0: 59";
        QTest::newRow("60") << 60 << "0: 1:0";
        QTest::newRow("61") << 61 << "0: 1: 1";
        QTest::newRow("3600") << 3600 << " 1:0:0";
        QTest::newRow("3725") << 3725 << " 1: 2: 5";
        QTest::newRow("86400") << 86400 << " 24:0:0";
    }
    void clock() {
        QFETCH(int, ticks);
        QFETCH(QString, line);
        ZMS& zms = ui::screen<ZMS>();
        QCOMPARE(zms.label(4).caption(), QString());
        testing::tick(zms.timer1(), ticks);
        QCOMPARE(zms.label(4).caption(), line);
    }

    void shutdownEndsTheProgram() {
        ZMS& zms = started();
        typeOnKeypad(zms, QStringLiteral("60917"));
        zms.command(21).click();
        zms.command(1).click();
        QCOMPARE(testing::programEnds(), 1);
        QVERIFY(!zms.visible());
        zms.command(21).click();
        testing::tick(zms.timer1());
        QCOMPARE(zms.label(1).caption(), QStringLiteral("0"));
    }

    void windowlessLabelsNeverTakeAButtonsClick() {
        ZMS& zms = started();
        int clicks = 0;
        zms.command(31).onClick = [&clicks] { ++clicks; };
        testing::clickAt(zms.command(31));
        QCOMPARE(clicks, 1);
    }
};

ZEMLOR_TEST_MAIN(TestLogin)
#include "test_login.moc"
