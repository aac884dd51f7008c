/*
 * Checks the information screen and the notice it shows. The version line is tested as a static
 * function. The window is built from a profile that gives its title label text, the program name
 * and a background with no picture. The tests press Alt+F on two child widgets and split the
 * notice into paragraphs, both as raw text and as shown in the window. They also compare the
 * notice for two product names and click the two buttons, with FakeUiServices recording what the
 * shell is asked to open.
 */
#include "archive_manager/dossaromodule.h"
#include "archive_manager/frminfoscreen.h"
#include "archive_manager/productnotice.h"
#include "common/app.h"
#include "common/programmodule.h"
#include "common/routines.h"
#include "tests/support/fakeuiservices.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using namespace Dossaro;

namespace {

// Shared by every window test: title label text, program name and a background with no picture.
InfoScreenProfile dossaroProfile()
{
    return {QStringLiteral("Informazioni su Vestalia 2"), QStringLiteral("Dossaro"),
            Background{Background::NoPicture, {}}};
}

} // namespace

class TestInfoScreen : public QObject
{
    Q_OBJECT

private slots:
    // Runs once for the whole run, so the title and module stay set across all tests.
    void initTestCase()
    {
        App::setTitle(QStringLiteral("Dossaro"));
        Common::setModule(dossaroModule());
    }

    void versionLine_data();
    void versionLine();
    void altFShowsTheVersion_data();
    void altFShowsTheVersion();
    void noticeHasSixParagraphs();
    void otherProductNamesItInTwoParagraphs();
    void updatesKeepTheWindowOpen();
    void closeEndsTheWindow();
};

void TestInfoScreen::versionLine_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<int>("major");
    QTest::addColumn<int>("minor");
    QTest::addColumn<int>("revision");
    QTest::addColumn<QString>("line");

    // Minor and revision get at least two digits and are never cut, so 100 stays 100. Every row
    // has two spaces after the colon, and all rows except 2.03.14 end in "b".
    QTest::newRow("1.0.0") << "Dossaro" << 1 << 0 << 0 << "Dossaro - Versione:  1.00.00b";
    QTest::newRow("2.3.14") << "Dossaro" << 2 << 3 << 14 << "Dossaro - Versione:  2.03.14";
    QTest::newRow("12.100.7") << "Dossaro" << 12 << 100 << 7 << "Dossaro - Versione:  12.100.07b";
    QTest::newRow("updater") << "Kelvo07" << 1 << 2 << 3 << "Kelvo07 - Versione:  1.02.03b";
}

void TestInfoScreen::versionLine()
{
    QFETCH(QString, program);
    QFETCH(int, major);
    QFETCH(int, minor);
    QFETCH(int, revision);
    // Static, so it needs no window.
    QTEST(frmInfoScreen::versionLine(program, major, minor, revision), "line");
}

void TestInfoScreen::altFShowsTheVersion_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("shown");

    QTest::newRow("Alt+F") << int(Qt::AltModifier) << true;
    QTest::newRow("Alt+Shift+F") << int(Qt::AltModifier | Qt::ShiftModifier) << false;
    QTest::newRow("Ctrl+Alt+F") << int(Qt::AltModifier | Qt::ControlModifier) << false;
    QTest::newRow("F") << int(Qt::NoModifier) << false;
}

void TestInfoScreen::altFShowsTheVersion()
{
    QFETCH(int, modifiers);
    QFETCH(bool, shown);
    frmInfoScreen screen(dossaroProfile());
    // InitForm fills the window, including the notice text checked at the end.
    screen.InitForm();
    screen.show();
    // Key clicks are sent only after the window is exposed, so the events reach its widgets.
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    const QString version =
        frmInfoScreen::versionLine(QStringLiteral("Dossaro"), App::major(), App::minor(), App::revision());
    QCOMPARE(screen.lblTitoloFinestra()->text(), QStringLiteral("Informazioni su Vestalia 2"));

    // From the text field, which has the focus, and again from a button.
    QTest::keyClick(screen.txtCampo, Qt::Key_F, Qt::KeyboardModifiers(modifiers));
    // Only Alt with F swaps the title label for the version line. Adding Shift or Ctrl, or
    // pressing F with no modifier, leaves the label as it was.
    QCOMPARE(screen.lblTitoloFinestra()->text(),
             shown ? version : QStringLiteral("Informazioni su Vestalia 2"));
    // The same keys sent to a button give the same result, so the shortcut works from either child
    // widget.
    QTest::keyClick(screen.cmdOperazione[1], Qt::Key_F, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(screen.lblTitoloFinestra()->text(),
             shown ? version : QStringLiteral("Informazioni su Vestalia 2"));
    QVERIFY(screen.txtCampo->toPlainText().startsWith(QStringLiteral("Vestalia 2 ")));
}

void TestInfoScreen::noticeHasSixParagraphs()
{
    const QString notice = Common::GetCopyrightNotice();
    // Paragraphs are separated by CRLF CRLF. None is empty and none contains a single line break
    // of its own.
    const QStringList paragraphs = notice.split(QStringLiteral("\r\n\r\n"));
    QCOMPARE(paragraphs.size(), 6);
    for (const QString &paragraph : paragraphs) {
        QVERIFY(!paragraph.isEmpty());
        QVERIFY(!paragraph.contains(QLatin1Char('\r')));
        QVERIFY(!paragraph.contains(QLatin1Char('\n')));
    }

    frmInfoScreen screen(dossaroProfile());
    screen.InitForm();
    // In the window the notice reads as 11 lines: the 6 paragraphs at even indices and an empty
    // line between each pair.
    const QStringList lines = screen.txtCampo->toPlainText().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 11);
    for (int i = 0; i < lines.size(); ++i)
        QCOMPARE(lines[i].isEmpty(), i % 2 == 1);
}

void TestInfoScreen::otherProductNamesItInTwoParagraphs()
{
    const QStringList ours = productNotice(QStringLiteral("Vestalia 2")).split(QStringLiteral("\r\n\r\n"));
    const QStringList theirs = productNotice(QStringLiteral("Mercalia 2")).split(QStringLiteral("\r\n\r\n"));
    QCOMPARE(theirs.size(), 6);
    for (int i = 0; i < 6; ++i) {
        // Only paragraphs 0 and 3 name the product; the other four are the same text for any name.
        const bool names = i == 0 || i == 3;
        QCOMPARE(theirs[i] == ours[i], !names);
        QCOMPARE(theirs[i].contains(QStringLiteral("Mercalia 2 ")), names);
    }
}

void TestInfoScreen::updatesKeepTheWindowOpen()
{
    FakeUiServices ui;
    frmInfoScreen screen(dossaroProfile());
    screen.show();
    // Aggiornamenti asks the shell fake to open exactly one address and leaves the screen open.
    screen.cmdOperazione[1]->click();
    QCOMPARE(ui.shell.calls,
             QStringList{QStringLiteral(QUIL_WEB_HOST "/Italy/Aggiornamenti.asp?Settore=B")});
    QVERIFY(screen.isVisible());
}

void TestInfoScreen::closeEndsTheWindow()
{
    frmInfoScreen screen(dossaroProfile());
    screen.show();
    // The window title and the button captions are fixed, whatever title label text the profile
    // gives.
    QCOMPARE(screen.windowTitle(), QStringLiteral("Informazioni su..."));
    QCOMPARE(screen.cmdOperazione[0]->text(), QStringLiteral("Chiudi"));
    QCOMPARE(screen.cmdOperazione[1]->text(), QStringLiteral("Aggiornamenti"));
    screen.cmdOperazione[0]->click();
    QVERIFY(!screen.isVisible());
}

QTEST_MAIN(TestInfoScreen)
#include "tst_infoscreen.moc"
