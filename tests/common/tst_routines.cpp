#include "common/app.h"
#include "common/programmodule.h"
#include "common/routines.h"
#include "tests/support/fakeuiservices.h"
#include "platform/ui/uiservices.h"

#include <QApplication>
#include <QtTest>
#include <QTemporaryDir>
#include <QTextBrowser>

namespace {

// A desktop on which nothing opens.
class RefusingShell : public ShellService
{
public:
    QStringList targets;
    // Records each target and refuses it, so a test can see whether ShellOpen reports success even
    // when the desktop opens nothing.
    bool open(const QString &target) override
    {
        targets << target;
        return false;
    }
};

// The Qt help window, with its messages recorded.
struct RealHelp
{
    QtHelpService help;
    FakeMessageBox messages;
    // The real help service shows the window and the recording message box catches any error. The
    // destructor clears both, so later tests go back to the defaults.
    RealHelp()
    {
        UiServices::setHelp(&help);
        UiServices::setMessageBox(&messages);
    }
    ~RealHelp()
    {
        UiServices::setHelp(nullptr);
        UiServices::setMessageBox(nullptr);
    }

    // The help window as the user finds it among the windows; none before the first page.
    static QTextBrowser *window()
    {
        // Searches the top-level widgets because the help service creates its browser only when a
        // page is shown. A nullptr therefore shows that a failed lookup opened no window.
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *browser = qobject_cast<QTextBrowser *>(widget))
                return browser;
        return nullptr;
    }
};

} // namespace

class TestRoutines : public QObject
{
    Q_OBJECT

private slots:
    // Both values are global and the tests below change them. Each test therefore starts from an
    // empty path, which App::path answers with the program's folder, and from the forms designer
    // module.
    void init()
    {
        App::setPath(QString());
        Common::setModule(Common::formsDesignerModule());
    }

    void helpTopicNamesFileInProgramFolder_data();
    void helpTopicNamesFileInProgramFolder();
    void helpWindowShowsInstalledPages();
    void missingHelpTopicOrFileIsReported();
    void hugePagesAndDevicesAreNeverRead();
    void shellOpenIsAlwaysTrue();
    void copyrightNotice();
    void applicationObject();
};

void TestRoutines::helpTopicNamesFileInProgramFolder_data()
{
    QTest::addColumn<bool>("labels");
    QTest::addColumn<int>("context");
    QTest::addColumn<QString>("helpFile");
    // Context 1 and 72 go to the same file: the file name depends only on the module, not on the
    // topic.
    QTest::newRow("forms designer contents") << false << 72 << "/opt/quillet/Quillet_2.HLP";
    QTest::newRow("forms designer no document") << false << 1 << "/opt/quillet/Quillet_2.HLP";
    QTest::newRow("labels designer") << true << 72 << "/opt/quillet/Stikka.HLP";
}

void TestRoutines::helpTopicNamesFileInProgramFolder()
{
    QFETCH(bool, labels);
    QFETCH(int, context);
    // The expected file is this path joined with the module's help file name, e.g. /opt/quillet
    // plus Quillet_2.HLP.
    App::setPath(QStringLiteral("/opt/quillet"));
    if (labels)
        Common::setModule(Common::labelsDesignerModule());
    // Built after the module is chosen; its recorder must catch exactly one help request.
    FakeUiServices ui;

    Common::ShowHelpTopic(context);

    QCOMPARE(ui.help.calls.size(), 1);
    QTEST(ui.help.calls[0].helpFile, "helpFile");
    QCOMPARE(ui.help.calls[0].command, 1);
    QCOMPARE(ui.help.calls[0].context, context);
}

// The build puts the pages beside this test as it does beside the programs.
void TestRoutines::helpWindowShowsInstalledPages()
{
    RealHelp ui;

    Common::ShowHelpTopic(72);
    QVERIFY(ui.window());
    QVERIFY(ui.window()->isVisible());
    QVERIFY(ui.window()->windowTitle().contains(QStringLiteral("Sommario")));

    Common::ShowHelpTopic(1);
    QVERIFY(ui.window()->toPlainText().contains(QStringLiteral("non è aperto alcun modulo")));

    Common::ShowHelpOnHelp();
    QVERIFY(ui.window()->windowTitle().contains(QStringLiteral("Uso della guida")));
    QVERIFY(ui.window()->toPlainText().contains(QStringLiteral("Alt+Freccia sinistra")));
    // The contents lead to it too.
    Common::ShowHelpTopic(72);
    // A relative link from the contents page climbs out of the Quillet_2.HLP folder into the
    // WINHELP.HLP one, so help on help can be reached by following links and not only through
    // ShowHelpOnHelp.
    ui.window()->setSource(QUrl(QStringLiteral("../WINHELP.HLP/index.html")));
    QCOMPARE(ui.window()->documentTitle(), QStringLiteral("Uso della guida"));
    QVERIFY(ui.messages.calls.isEmpty());
}

void TestRoutines::missingHelpTopicOrFileIsReported()
{
    RealHelp ui;

    // Topic 999 has no page in the installed folder, while the labels designer's help folder is
    // missing altogether. Each case gives one message, and neither opens a window.
    Common::ShowHelpTopic(999);
    Common::setModule(Common::labelsDesignerModule());  // no pages beside the test
    Common::ShowHelpTopic(72);

    QVERIFY(!ui.window());
    QCOMPARE(ui.messages.calls.size(), 2);
    QCOMPARE(ui.messages.calls[0].text,
             QStringLiteral("L'argomento 999 non è presente nella guida \"Quillet_2.HLP\"."));
    QCOMPARE(ui.messages.calls[0].style, 48);
    QCOMPARE(ui.messages.calls[1].text,
             QStringLiteral("Impossibile trovare il file della guida \"Stikka.HLP\"."));
}

void TestRoutines::hugePagesAndDevicesAreNeverRead()
{
    RealHelp ui;
    QTemporaryDir dir;
    App::setPath(dir.path());
    const QDir help(dir.filePath(QStringLiteral("Quillet_2.HLP")));
    QVERIFY(help.mkpath(QStringLiteral(".")));
    QFile huge(help.filePath(QStringLiteral("72.html")));
    // resize makes a 120 MB file without writing its bytes. The help service must refuse it by its
    // size, which is over the 16 MB limit, before reading it.
    QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(120 * 1024 * 1024));
    huge.close();
    // A page whose pictures and link lead to a device that never ends.
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), help.filePath(QStringLiteral("zero.png"))));
    QFile page(help.filePath(QStringLiteral("1.html")));
    QVERIFY(page.open(QIODevice::WriteOnly));
    page.write("<html><body><p>Nessun modulo aperto.</p><img src=\"/dev/zero\"><img src=\"zero.png\">"
               "<a href=\"file:///dev/zero\">zero</a></body></html>");
    page.close();

    Common::ShowHelpTopic(72);
    QVERIFY(!ui.window());
    QCOMPARE(ui.messages.calls.size(), 1);
    QCOMPARE(ui.messages.calls[0].text,
             QStringLiteral("Impossibile leggere il file %1: è troppo grande (oltre 16 MB).").arg(huge.fileName()));

    Common::ShowHelpTopic(1);
    QVERIFY(ui.window()->toPlainText().contains(QStringLiteral("Nessun modulo aperto.")));
    // The test finishes only if painting and following the link leave the device unread. The
    // message count staying at 1 shows that no new error was raised.
    ui.window()->grab(); // draws the page, pictures included
    ui.window()->setSource(QUrl(QStringLiteral("file:///dev/zero")));
    QCOMPARE(ui.messages.calls.size(), 1);
}

void TestRoutines::shellOpenIsAlwaysTrue()
{
    RefusingShell shell;
    UiServices::setShell(&shell);
    const auto restore = qScopeGuard([] { UiServices::setShell(nullptr); });
    const QString page = App::webAddress(QStringLiteral("/Italy/tech.asp"));
    // RefusingShell fails, yet ShellOpen still reports true. A web address and a path that does
    // not exist are both passed on unchanged.
    QVERIFY(Common::ShellOpen(nullptr, page));
    QVERIFY(Common::ShellOpen(nullptr, QStringLiteral("/nessuna/cartella/file.mxt")));

    QCOMPARE(shell.targets, QStringList({page, QStringLiteral("/nessuna/cartella/file.mxt")}));
    QVERIFY(page.startsWith(QStringLiteral("http")));
    QVERIFY(page.endsWith(QStringLiteral("/Italy/tech.asp")));
}

void TestRoutines::copyrightNotice()
{
    const QString notice = Common::GetCopyrightNotice();
    QVERIFY(notice.contains(QStringLiteral("diritto d'autore")));
    Common::setModule(Common::labelsDesignerModule());
    QCOMPARE(Common::GetCopyrightNotice(), notice);
}

void TestRoutines::applicationObject()
{
    QCOMPARE(App::versionText(), QStringLiteral(QUIL_PROJECT_VERSION));
    QCOMPARE(App::versionText(),
             QStringLiteral("%1.%2.%3").arg(App::major()).arg(App::minor()).arg(App::revision()));
    // init set an empty path, and App::path answers it with the executable's folder.
    QCOMPARE(App::path(), QCoreApplication::applicationDirPath());
    App::setPath(QStringLiteral("/tmp/altrove"));
    QCOMPARE(App::path(), QStringLiteral("/tmp/altrove"));
    App::setTitle(QStringLiteral("Quillet 2"));
    QCOMPARE(App::title(), QStringLiteral("Quillet 2"));
}

QTEST_MAIN(TestRoutines)
#include "tst_routines.moc"
