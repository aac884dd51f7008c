#include "designer/frm_informazionisu.h"
#include "designer/frm_splashscreen.h"
#include "designer/startupwindows.h"

#include "common/messagecatalogue.h"
#include "common/programmodule.h"
#include "tests/support/fakeuiservices.h"
#include "tests/support/modalanswerer.h"
#include "platform/ui/uiservices.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QtTest>

using namespace Quillet2;

namespace {

// The updates page that each Esc press or Aggiornamenti click is expected to hand to the shell,
// built on the QUIL_WEB_HOST macro.
const QString updatesPage = QStringLiteral(QUIL_WEB_HOST "/Italy/Aggiornamenti.asp?Settore=B");

// A key pressed the way the user does: to the widget with the focus, up to the window.
void press(QWidget *window, Qt::Key key)
{
    // Falls back to the window itself when nothing in it has the focus yet, so the key never goes
    // to a null widget.
    QWidget *focus = window->focusWidget();
    QTest::keyClick(focus ? focus : window, key);
}

QList<frm_SplashScreen *> visibleSplashScreens()
{
    // Only visible splash screens are kept, so an empty list means none is on screen, whether it
    // was hidden or never shown.
    QList<frm_SplashScreen *> shown;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *splash = qobject_cast<frm_SplashScreen *>(widget); splash && splash->isVisible())
            shown.append(splash);
    }
    return shown;
}

// Notes whether the splash screen is up at each yield and each sleep.
class WaitWatchingSplash : public FakeWait
{
public:
    // One entry per sleep or yield, in call order; an entry is true only when exactly one splash
    // screen is visible, so none and two both record false.
    QList<bool> splashShown;

    void sleep(int milliseconds) override
    {
        // The base class runs first so that its own sleep and yield records stay complete for the
        // test's checks.
        FakeWait::sleep(milliseconds);
        splashShown.append(visibleSplashScreens().size() == 1);
    }
    void yield() override
    {
        FakeWait::yield();
        splashShown.append(visibleSplashScreens().size() == 1);
    }
};

} // namespace

class TestStartupWindows : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void versionLine_data();
    void versionLine();
    void copyrightNoticeFromProgram();
    void controlsFitTheBox();
    void escOpensUpdatesEnterCloses_data();
    void escOpensUpdatesEnterCloses();
    void buttonsByTag();
    void closeBoxClosesWithoutPage();
    void aboutBoxIsModalOverOwner();

    void splashIsPictureSizedAndOnTop();
    void splashShownThroughStartupWait();

private:
    // Only the tests that need a faked shell create it; it stays null otherwise, and deleting null
    // in cleanup does nothing.
    FakeUiServices *m_ui = nullptr;
};

void TestStartupWindows::initTestCase()
{
    // Qt then points the writable standard locations at test folders, so the run leaves the user's
    // own settings alone.
    QStandardPaths::setTestModeEnabled(true);
}

void TestStartupWindows::cleanup()
{
    delete m_ui;
    m_ui = nullptr;
    Common::setModule(Common::formsDesignerModule());
}

void TestStartupWindows::versionLine_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("line");

    // The prefix given to the box becomes the start of its version line, and the project version
    // is appended to it.
    QTest::newRow("forms designer")
        << "Quillet - Versione " << QStringLiteral("Quillet - Versione " QUIL_PROJECT_VERSION);
    QTest::newRow("labels designer")
        << "Stikka - Versione " << QStringLiteral("Stikka - Versione " QUIL_PROJECT_VERSION);
}

void TestStartupWindows::versionLine()
{
    QFETCH(QString, prefix);
    QFETCH(QString, line);

    frm_InformazioniSu box(prefix);
    QCOMPARE(box.lbl_AppInfo->text(), line);
    QCOMPARE(box.windowTitle(), QStringLiteral("Informazioni su..."));
    QCOMPARE(box.findChild<QLabel *>("lbl_Campo_1")->text(),
             QStringLiteral("per sistemi Windows a 32 bit"));
}

void TestStartupWindows::copyrightNoticeFromProgram()
{
    ProgramModule module = Common::formsDesignerModule();
    module.copyrightNotice = QStringLiteral("Avviso di prova");
    // The notice is set on the current module before the box is built, and the box must show it.
    Common::setModule(module);

    frm_InformazioniSu box(QStringLiteral("Quillet - Versione "));
    QCOMPARE(box.lbl_appCopyright->text(), QStringLiteral("Avviso di prova"));
}

// 5715 x 4275 twips at 15 twips a pixel; every control inside, the texts not cut off.
void TestStartupWindows::controlsFitTheBox()
{
    frm_InformazioniSu box(QStringLiteral("Quillet - Versione "));
    // 5715 / 15 = 381 and 4275 / 15 = 285 pixels; equal minimum and maximum sizes mean the box
    // cannot be resized.
    QCOMPARE(box.size(), QSize(381, 285));
    QCOMPARE(box.minimumSize(), box.maximumSize());
    QCOMPARE(box.img_InfoScreen->pixmap().size(), QSize(57, 161));

    for (QWidget *control : box.findChildren<QWidget *>())
        QVERIFY2(box.rect().contains(control->geometry()), qPrintable(control->objectName()));

    const QLabel *notice = box.lbl_appCopyright;
    // The 10000-pixel-tall rectangle lets the word-wrapped notice take all the height it needs, so
    // the measured height can be compared with the label's real height.
    const QRect needed = notice->fontMetrics().boundingRect(
        QRect(0, 0, notice->width(), 10000), Qt::TextWordWrap, notice->text());
    QVERIFY(needed.height() <= notice->height());
    const QLabel *version = box.lbl_AppInfo;
    QVERIFY(version->fontMetrics().horizontalAdvance(version->text()) <= version->width());

    // The buttons lie at the right below the separator, OK above.
    const QRect separator = box.findChild<QLabel *>("Label1")->geometry();
    QVERIFY(box.cmd_Comando[0]->y() > separator.bottom());
    QVERIFY(box.cmd_Comando[1]->y() > box.cmd_Comando[0]->geometry().bottom());
    QVERIFY(box.cmd_Comando[0]->x() > notice->geometry().right());
}

// Esc is the cancel button: the page opens each time and the box stays; Enter is OK.
void TestStartupWindows::escOpensUpdatesEnterCloses_data()
{
    QTest::addColumn<Qt::Key>("enter");
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("Enter") << Qt::Key_Enter;
}

void TestStartupWindows::escOpensUpdatesEnterCloses()
{
    QFETCH(Qt::Key, enter);
    m_ui = new FakeUiServices;

    frm_InformazioniSu box(QStringLiteral("Quillet - Versione "));
    box.show();
    QVERIFY(QTest::qWaitForWindowActive(&box));

    // Esc is pressed twice to show that the page opens on every press, not only the first, and
    // that the box never closes on it.
    press(&box, Qt::Key_Escape);
    QVERIFY(box.isVisible());
    press(&box, Qt::Key_Escape);
    QVERIFY(box.isVisible());
    QCOMPARE(m_ui->shell.calls, QStringList({updatesPage, updatesPage}));

    // Both the Return and the Enter rows must accept; the shell count staying at two shows that OK
    // opens no page.
    press(&box, enter);
    QVERIFY(!box.isVisible());
    QCOMPARE(box.result(), int(QDialog::Accepted));
    QCOMPARE(m_ui->shell.calls.size(), 2);
}

void TestStartupWindows::buttonsByTag()
{
    m_ui = new FakeUiServices;
    frm_InformazioniSu box(QStringLiteral("Quillet - Versione "));
    box.show();

    QCOMPARE(box.cmd_Comando[1]->text(), QStringLiteral("&Aggiornamenti"));
    QTest::mouseClick(box.cmd_Comando[1], Qt::LeftButton);
    QVERIFY(box.isVisible());
    QCOMPARE(m_ui->shell.calls, QStringList{updatesPage});

    QCOMPARE(box.cmd_Comando[0]->text(), QStringLiteral("&OK"));
    QVERIFY(box.cmd_Comando[0]->isDefault());
    QTest::mouseClick(box.cmd_Comando[0], Qt::LeftButton);
    QVERIFY(!box.isVisible());
    QCOMPARE(m_ui->shell.calls.size(), 1);

    // A button with any other tag does nothing.
    box.show();
    // The click handler goes by the button's Tag property, not by its index: once the tag is
    // changed, button 1 neither opens the page nor closes the box.
    box.cmd_Comando[1]->setProperty("Tag", QStringLiteral("Altro"));
    box.cmd_Comando_Click(1);
    QVERIFY(box.isVisible());
    QCOMPARE(m_ui->shell.calls.size(), 1);
}

void TestStartupWindows::closeBoxClosesWithoutPage()
{
    m_ui = new FakeUiServices;
    frm_InformazioniSu box(QStringLiteral("Quillet - Versione "));
    box.show();
    QVERIFY(box.close());
    QVERIFY(!box.isVisible());
    QVERIFY(m_ui->shell.calls.isEmpty());
}

void TestStartupWindows::aboutBoxIsModalOverOwner()
{
    m_ui = new FakeUiServices;
    QWidget owner;
    owner.setGeometry(100, 80, 800, 600);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));

    bool answered = false;
    // The callback runs when the next modal window appears, while ShowAboutBox is still blocked in
    // it; any other modal is closed so that the call can return.
    ModalAnswerer::answerNextModal([&](QWidget *modal) {
        auto *box = qobject_cast<frm_InformazioniSu *>(modal);
        if (!box) {
            modal->close();
            return;
        }
        answered = true;
        // When QVERIFY and QCOMPARE fail inside this lambda, they return from the lambda only, not
        // from the test.
        QVERIFY(box->isModal());
        QCOMPARE(box->parentWidget(), &owner);
        const QPoint offset = box->geometry().center() - owner.geometry().center();
        // Up to two pixels of total offset is allowed for rounding when the box is centred.
        QVERIFY2(offset.manhattanLength() <= 2, "centred on its owner");
        // Esc must open the page and leave the modal box up; Return then accepts it, and
        // ShowAboutBox returns.
        press(box, Qt::Key_Escape);
        QVERIFY(box->isVisible());
        press(box, Qt::Key_Return);
    });
    // The answerer's missed count must not grow across the call, which shows that the callback
    // took this modal.
    const int missedBefore = ModalAnswerer::missed();
    ShowAboutBox(&owner);
    QVERIFY(answered);
    QCOMPARE(ModalAnswerer::missed(), missedBefore);
    QCOMPARE(m_ui->shell.calls, QStringList{updatesPage});
}

void TestStartupWindows::splashIsPictureSizedAndOnTop()
{
    frm_SplashScreen splash;
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));

    // The window is fixed at the size of its picture, 425 x 294 pixels.
    QCOMPARE(splash.size(), QSize(425, 294));
    QCOMPARE(splash.minimumSize(), splash.maximumSize());
    const Qt::WindowFlags flags = splash.windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(flags.testFlag(Qt::FramelessWindowHint));
    QCOMPARE(splash.windowType(), Qt::SplashScreen);

    QCOMPARE(splash.img_Splash->geometry(), QRect(0, 0, 425, 294));
    QCOMPARE(splash.img_Splash->pixmap().size(), QSize(425, 294));
    // As with the about box, two pixels of total offset are allowed for rounding when centring.
    const QPoint offset = splash.geometry().center() - splash.screen()->geometry().center();
    QVERIFY2(offset.manhattanLength() <= 2, "centred on the screen");
}

// Shown and painted before the wait, held through one wait of four seconds, gone after it.
void TestStartupWindows::splashShownThroughStartupWait()
{
    WaitWatchingSplash wait;
    // setWait returns the service it replaced, and that service is put back before the checks, so
    // a failing comparison leaves no pointer to this stack object installed.
    WaitService *previous = UiServices::setWait(&wait);
    ShowSplashScreen();
    UiServices::setWait(previous);

    // One yield before the single 4000 ms sleep, with the splash visible at both, shows it was
    // painted before the wait and held through it; the empty list afterwards shows it was closed.
    QCOMPARE(wait.yields, 1);
    QCOMPARE(wait.sleeps, QList<int>{4000});
    QCOMPARE(wait.splashShown, (QList<bool>{true, true}));
    QVERIFY(visibleSplashScreens().isEmpty());
}

QTEST_MAIN(TestStartupWindows)
#include "tst_startupwindows.moc"
