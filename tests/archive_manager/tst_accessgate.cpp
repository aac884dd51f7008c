/*
 * Checks the password gate that guards the program, and the dialog it asks through. Most tests
 * build the gate over a ScriptedPrompt, which answers each showing from its list and counts the
 * showings, and a quit callback that is only counted. The level table then shows which access
 * levels ask once, ask every time or never ask. The last two tests drive the real password dialog
 * through ModalAnswerer, armed before the blocking ask() call.
 */
#include "archive_manager/accessgate.h"
#include "archive_manager/frmrichiestapassword.h"
#include "tests/support/modalanswerer.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QtTest>

using namespace Dossaro;

// The prompt as the gate sees it: answers from a list (nothing = closed unconfirmed), counted.
struct ScriptedPrompt
{
    // Taken from the front, one per showing. An entry of std::nullopt stands for the close box,
    // and running out of answers gives the same.
    QList<std::optional<QString>> answers;
    int shown = 0;

    // The returned callable keeps this, so the ScriptedPrompt must outlive every gate that holds
    // it and must not be moved while one does.
    AccessGate::Prompt prompt()
    {
        return [this]() -> std::optional<QString> {
            ++shown;
            return answers.isEmpty() ? std::nullopt : answers.takeFirst();
        };
    }
};

// prompt and quits are declared before gate. They therefore exist when gate's initializer calls
// prompt.prompt() and captures this, and they are destroyed after gate.
struct GateFixture
{
    ScriptedPrompt prompt;
    int quits = 0;
    AccessGate gate;

    GateFixture(const QString &stored, int level, bool closeOnWrong = false)
        : gate(stored, level, closeOnWrong, prompt.prompt(), [this] { ++quits; })
    {
    }
};

class TestAccessGate : public QObject
{
    Q_OBJECT

private slots:
    void levels_data();
    void levels();
    void wrongPasswordAsksAgain();
    void wrongPasswordEndsTheProgramWhenClosingIsSet_data();
    void wrongPasswordEndsTheProgramWhenClosingIsSet();
    void sentinelAsStoredPasswordPassesLikeLevelOne();
    void promptWindow();
    void promptClosedUnconfirmedGivesNothing();
};

void TestAccessGate::levels_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("gates");   // how many gates run one after the other
    QTest::addColumn<int>("prompts"); // how many times the prompt shows, each answered right

    // Level 2 and an empty stored password never show the prompt. Level 1 shows it only for the
    // first of several checks. Levels 0, 5 and -1 all ask at each check, so only 1 and 2 behave
    // differently.
    QTest::newRow("level 2 never asks") << "7" << 2 << 4 << 0;
    QTest::newRow("level 2 with an empty password") << "" << 2 << 2 << 0;
    QTest::newRow("level 1 asks once") << "7" << 1 << 4 << 1;
    QTest::newRow("level 0 asks every time") << "7" << 0 << 4 << 4;
    QTest::newRow("level 5 asks every time") << "7" << 5 << 3 << 3;
    QTest::newRow("level -1 asks every time") << "7" << -1 << 2 << 2;
    QTest::newRow("empty password, level 1") << "" << 1 << 3 << 0;
    QTest::newRow("empty password, level 0") << "" << 0 << 3 << 0;
}

void TestAccessGate::levels()
{
    QFETCH(QString, stored);
    QFETCH(int, level);
    QFETCH(int, gates);
    QFETCH(int, prompts);
    GateFixture f(stored, level);
    // One right answer is queued per check, so a level that asks every time never runs out.
    // Answers that are not asked for stay unused.
    for (int i = 0; i < gates; ++i)
        f.prompt.answers << stored;

    for (int i = 0; i < gates; ++i)
        QVERIFY(f.gate.CheckAccessPassword());

    QCOMPARE(f.prompt.shown, prompts);
    QCOMPARE(f.quits, 0);
}

void TestAccessGate::wrongPasswordAsksAgain()
{
    GateFixture f(QStringLiteral("Segreta"), 0);
    // Case matters, so "segreta" is refused, and the closed prompt is refused too. Without closing
    // set, each refusal just leads to another showing, so the third answer passes after three
    // showings.
    f.prompt.answers << QStringLiteral("segreta") << std::nullopt << QStringLiteral("Segreta");

    QVERIFY(f.gate.CheckAccessPassword());
    QCOMPARE(f.prompt.shown, 3);
    // After a success the gate keeps the sentinel phrase, not the text that was typed.
    QCOMPARE(f.gate.EnteredPassword(), QString::fromLatin1(AccessGate::sentinelPhrase));
}

void TestAccessGate::wrongPasswordEndsTheProgramWhenClosingIsSet_data()
{
    QTest::addColumn<std::optional<QString>>("answer");
    QTest::newRow("wrong password") << std::optional<QString>(QStringLiteral("8"));
    QTest::newRow("prompt closed") << std::optional<QString>();
}

void TestAccessGate::wrongPasswordEndsTheProgramWhenClosingIsSet()
{
    QFETCH(std::optional<QString>, answer);
    // The third argument sets closing. The first wrong or missing answer then makes
    // CheckAccessPassword return false and calls quit once, with no second showing.
    GateFixture f(QStringLiteral("7"), 0, true);
    f.prompt.answers << answer;

    QVERIFY(!f.gate.CheckAccessPassword());
    QCOMPARE(f.prompt.shown, 1);
    QCOMPARE(f.quits, 1);
}

void TestAccessGate::sentinelAsStoredPasswordPassesLikeLevelOne()
{
    const QString sentinel = QString::fromLatin1(AccessGate::sentinelPhrase);
    QCOMPARE(sentinel.size(), 24);
    // At level 0 with the sentinel stored, only the first check shows the prompt; the next two
    // pass without asking, as level 1 would.
    GateFixture f(sentinel, 0);
    f.prompt.answers << sentinel;

    QVERIFY(f.gate.CheckAccessPassword());
    QVERIFY(f.gate.CheckAccessPassword());
    QVERIFY(f.gate.CheckAccessPassword());
    QCOMPARE(f.prompt.shown, 1);
}

void TestAccessGate::promptWindow()
{
    const QString longPassword(60, QLatin1Char('x'));
    std::optional<QString> entered;
    // Armed before ask(), since ask() does not return until the dialog has been closed.
    ModalAnswerer::answerNextModal([&](QWidget *modal) {
        auto *prompt = qobject_cast<QDialog *>(modal);
        QVERIFY(prompt);
        QCOMPARE(prompt->windowTitle(), QStringLiteral("Richiesta Password"));
        auto *field = prompt->findChild<QLineEdit *>(QStringLiteral("txtCampo"));
        QVERIFY(field);
        QCOMPARE(field->echoMode(), QLineEdit::Password);
        // The masking character is read through the field's style hint.
        QCOMPARE(field->style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, field),
                 int('*'));
        QTest::keyClicks(field, longPassword);
        // 60 characters are typed and 50 are kept, because the field caps its length. ask()
        // returns the capped text.
        QCOMPARE(field->text().size(), 50);
        static_cast<frmRichiestaPassword *>(prompt)->cmdOperazione[0]->click();
    });
    entered = frmRichiestaPassword::ask(Background{Background::NoPicture, {}});

    QCOMPARE(ModalAnswerer::missed(), 0);
    QCOMPARE(entered, std::optional<QString>(QString(50, QLatin1Char('x'))));
}

void TestAccessGate::promptClosedUnconfirmedGivesNothing()
{
    ModalAnswerer::answerNextModal([](QWidget *modal) {
        auto *prompt = static_cast<frmRichiestaPassword *>(modal);
        QTest::keyClicks(prompt->txtCampo, QStringLiteral("7"));
        prompt->cmdOperazione[1]->click();  // the help picture does nothing
        QVERIFY(prompt->isVisible());
        // Closing by the window's close box makes ask() return nullopt, even with text typed.
        prompt->close();
    });
    QCOMPARE(frmRichiestaPassword::ask(Background{}), std::optional<QString>());
}

QTEST_MAIN(TestAccessGate)
#include "tst_accessgate.moc"
