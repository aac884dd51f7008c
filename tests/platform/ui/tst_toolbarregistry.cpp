/*
 * Drives ToolbarRegistry through a small sample window and also checks ToolbarLayoutFile on its
 * own. Each test builds a Fixture, which creates a QMainWindow and a registry from the sample tool
 * and band tables. The test then acts through the registry, through its QActions or with real
 * mouse clicks, and reads back state, toolClicked signals and widgets. Layout tests save one
 * fixture's state to a temporary file and load it into a fresh fixture, so only the file carries
 * state across. Damaged files must leave the built-in layout untouched, and the helpers here build
 * damaged and padded files from a sound saved one.
 */
#include "platform/ui/toolbarlayoutfile.h"
#include "platform/ui/toolbarregistry.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// A cut-down designer: menu bar, two menus, a sub-menu, one toolbar sharing tools with them.
QList<ToolSpec> sampleTools()
{
    QList<ToolSpec> tools;
    // Appends a tool and returns a pointer to it for setting more fields. Each pointer is used
    // before the next call, since a later append may move the list's elements.
    auto add = [&tools](const QString &key, const QString &caption, const QString &text = {}) {
        ToolSpec tool;
        tool.key = key;
        tool.caption = caption;
        tool.text = text;
        tools.append(tool);
        return &tools.last();
    };
    // A tool with popupBand opens the band of that key as its sub-menu, as bandStructure checks
    // for mnu_InserisciCampo.
    add("mnu_File", "&File")->popupBand = "PopUp_File";
    add("mnu_Formato", "&Formato")->popupBand = "PopUp_Formato";
    ToolSpec *newDocument = add("mnu_Nuovo", "&Nuovo", "Nuovo");
    newDocument->description = "Menù Nuovo...";
    newDocument->icon = "document-new";
    add("mnu_Esci", "&Esci", "Esci")->icon = "nessuna-immagine";
    // Hidden from the start, which verifyBuiltInLayout and bandStructure rely on.
    add("mnu_Stampa", "Stam&pa", "Stampa")->visible = false;
    add("mnu_InserisciCampo", "&Campo")->popupBand = "PopUp_Campo";
    add("mnu_DettagliCodice", "&Codice", "Dettagli - Codice");
    // The only tool checked at start, so clickInvertsCheckedOnce expects its first click to
    // uncheck it.
    ToolSpec *bar = add("mnu_BarraDegliStrumenti", "Barra degli strumenti");
    bar->checkable = true;
    bar->checked = true;
    add("mnu_Grassetto", "&Grassetto", "Grassetto")->checkable = true;
    add("mnu_Proprietà", "&Proprietà", "Proprietà");
    return tools;
}

QList<BandSpec> sampleBands()
{
    // A leading slash puts a separator before the tool, as bandStructure checks for PopUp_File.
    // Tools named on both a menu and bnd_Strumenti must end up sharing one action.
    return {
        {"mnu_Principale", "Barra dei menù", BandKind::MenuBar, {"mnu_File", "mnu_Formato"}},
        {"PopUp_File", "File", BandKind::Popup, {"mnu_Nuovo", "/mnu_Stampa", "/mnu_Esci"}},
        {"PopUp_Formato", "Formato", BandKind::Popup,
         {"mnu_BarraDegliStrumenti", "/mnu_Grassetto", "/mnu_Proprietà"}},
        {"PopUp_Campo", "Campo", BandKind::Popup, {"mnu_DettagliCodice"}},
        {"bnd_Strumenti", "Strumenti", BandKind::ToolBar,
         {"mnu_Nuovo", "/mnu_Stampa", "/mnu_InserisciCampo", "/mnu_BarraDegliStrumenti",
          "/mnu_Grassetto", "/mnu_Proprietà"}},
        {"bnd_Formato", "Formato", BandKind::ToolBar, {"mnu_Grassetto", "mnu_Esci"}},
    };
}

// Wide enough for both toolbars on one line.
struct Fixture
{
    // Declared before registry, so the window exists when registry's initializer runs, because
    // members are initialized in declaration order.
    std::unique_ptr<QMainWindow> window = std::make_unique<QMainWindow>();
    // Created with new and given the window; the fixture itself never deletes it.
    ToolbarRegistry *registry = new ToolbarRegistry(window.get(), sampleTools(), sampleBands());
    Fixture() { window->resize(800, 600); }
};

QToolButton *buttonFor(const ToolbarRegistry &registry, const QString &key)
{
    // Null when the tool has no widget on bnd_Strumenti, because widgetForAction then finds none.
    return qobject_cast<QToolButton *>(
        registry.toolBar("bnd_Strumenti")->widgetForAction(registry.action(key)));
}

// The layout the sample window is built with.
void verifyBuiltInLayout(const ToolbarRegistry &registry, const QMainWindow &window)
{
    // Covers every setting that saveChangedLayout changes, so a failed load must leave each of
    // them as built.
    QVERIFY(registry.isBandVisible("bnd_Strumenti"));
    QVERIFY(registry.isBandVisible("mnu_Principale"));
    // Both toolbars sit at the top with no break, so they share one line.
    for (const char *key : {"bnd_Strumenti", "bnd_Formato"}) {
        QCOMPARE(window.toolBarArea(registry.toolBar(key)), Qt::TopToolBarArea);
        QVERIFY(!window.toolBarBreak(registry.toolBar(key)));
    }
    QVERIFY(registry.isChecked("mnu_BarraDegliStrumenti"));
    QVERIFY(!registry.isChecked("mnu_Grassetto"));
    QVERIFY(registry.isVisible("mnu_Nuovo"));
    QVERIFY(!registry.isVisible("mnu_Stampa"));
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // Returns an empty array when the file can't be opened, as with a missing file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // True only when the file opens and every byte is written.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Docks the sample toolbars, in this order, at these places.
struct Dock
{
    const char *key;
    Qt::ToolBarArea area;
    // When set, a toolbar break is inserted before the bar, starting a new line in its area.
    bool newLine = false;
};

// Where the toolbars are drawn once the window is laid out.
QMap<QString, QRect> toolBarGeometries(const Fixture &f)
{
    // Lays the window out now, so geometry() reflects the last docking change without waiting for
    // the event loop.
    f.window->layout()->activate();
    QMap<QString, QRect> geometries;
    for (const char *key : {"bnd_Strumenti", "bnd_Formato"})
        geometries.insert(key, f.registry->toolBar(key)->geometry());
    return geometries;
}

// Saves to `path` a layout changed from the built-in one in every kind of record.
bool saveChangedLayout(const QString &path)
{
    // Every change below differs from what verifyBuiltInLayout expects, so a load that applies
    // even one record is noticed.
    Fixture f;
    f.registry->setBandVisible("bnd_Strumenti", false);
    f.registry->setChecked("mnu_BarraDegliStrumenti", false);
    f.registry->setChecked("mnu_Grassetto", true);
    f.registry->setVisible("mnu_Nuovo", false);
    f.registry->setVisible("mnu_Stampa", true);
    // Docking both bars again on the left moves them there in this order. The break before
    // bnd_Formato then puts it on a second line.
    f.window->addToolBar(Qt::LeftToolBarArea, f.registry->toolBar("bnd_Strumenti"));
    f.window->addToolBar(Qt::LeftToolBarArea, f.registry->toolBar("bnd_Formato"));
    f.window->insertToolBarBreak(f.registry->toolBar("bnd_Formato"));
    return f.registry->saveLayout(path);
}

// A sound layout file with extra records of tools this window does not have, `size` bytes long.
QByteArray paddedLayout(const QByteArray &sound, qsizetype size)
{
    QByteArray bytes = sound.chopped(4); // "end\n"
    // Adds records for unknown tools while more than 40 bytes remain, leaving room for the last
    // record and the end line.
    for (int i = 0; bytes.size() + 40 < size; ++i)
        bytes += "tool\tmnu_Altro" + QByteArray::number(i) + "\t1\t0\n";
    const QByteArray last = "tool\tmnu_Ultimo\t1\t0\n";
    // Widens the last record's name with 'x' bytes after its first ten bytes (the record word, a
    // tab and the start of the name), so the total reaches size bytes with the end line still
    // last.
    bytes += last.left(10) + QByteArray(size - bytes.size() - last.size() - 4, 'x') + last.mid(10);
    return bytes + "end\n";
}

} // namespace

using Click = std::function<void(Fixture &, const QString &key)>;
using Damage = std::function<QByteArray(QByteArray)>;
using Docks = QList<Dock>;
// Registered so that QTest data columns can hold these function and list types.
Q_DECLARE_METATYPE(Click)
Q_DECLARE_METATYPE(Damage)
Q_DECLARE_METATYPE(Docks)

class TestToolbarRegistry : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void clickInvertsCheckedOnce_data();
    void clickInvertsCheckedOnce();
    void checkedFromCodeEmitsNothing();
    void plainAndDisabledTools();
    void bandsShareOneActionPerTool();
    void bandStructure();
    void keysAreExact();
    void bandVisibility();
    void faultyTableEntriesAreSkipped();
    void layoutRoundTrip();
    void toolbarPlacesRoundTrip_data();
    void toolbarPlacesRoundTrip();
    void damagedLayoutKeepsBuiltIn_data();
    void damagedLayoutKeepsBuiltIn();
    void layoutOfAnotherToolSetAppliesKnownNames();
    void saveFailureIsReported();
    void layoutFileFormat();
    void layoutFileLocation();
};

void TestToolbarRegistry::initTestCase()
{
    // Points QStandardPaths at test locations, so the fallback folder in layoutFileLocation is not
    // the user's real one.
    QStandardPaths::setTestModeEnabled(true);
}

void TestToolbarRegistry::clickInvertsCheckedOnce_data()
{
    // The three rows reach the same tool in three ways: a direct trigger, a mouse click on its
    // bnd_Strumenti button and a click on its PopUp_Formato entry. Each click must emit
    // toolClicked once and flip the checked state once.
    QTest::addColumn<Click>("click");
    QTest::newRow("action triggered") << Click([](Fixture &f, const QString &key) {
        f.registry->action(key)->trigger();
    });
    QTest::newRow("toolbar button") << Click([](Fixture &f, const QString &key) {
        QToolButton *button = buttonFor(*f.registry, key);
        QVERIFY(button);
        QTest::mouseClick(button, Qt::LeftButton);
    });
    QTest::newRow("menu item") << Click([](Fixture &f, const QString &key) {
        QMenu *menu = f.registry->menu("PopUp_Formato");
        // The menu is popped up at the window's centre and waited for, so that actionGeometry
        // gives where the entry is drawn.
        menu->popup(f.window->geometry().center());
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        const QPoint where = menu->actionGeometry(f.registry->action(key)).center();
        QTest::mouseClick(menu, Qt::LeftButton, {}, where);
        // Waits for the menu to close after the click, so the next click does not land on a menu
        // still shown.
        QTRY_VERIFY(!menu->isVisible());
    });
}

void TestToolbarRegistry::clickInvertsCheckedOnce()
{
    QFETCH(Click, click);
    Fixture f;
    f.window->show();
    // The window is shown so that buttons and menus can take real mouse clicks.
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    QSignalSpy clicked(f.registry, &ToolbarRegistry::toolClicked);
    QAction *bold = f.registry->action("mnu_Grassetto");

    click(f, "mnu_Grassetto");
    // Exactly one signal per click, carrying the key. A click that toggled through a second path
    // would show as two signals or as no change.
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toString(), QString("mnu_Grassetto"));
    QVERIFY(f.registry->isChecked("mnu_Grassetto"));
    QVERIFY(bold->isChecked());
    // The registry, the shared action and the toolbar button must all agree.
    QVERIFY(buttonFor(*f.registry, "mnu_Grassetto")->isChecked());

    click(f, "mnu_Grassetto");
    QCOMPARE(clicked.count(), 2);
    QVERIFY(!f.registry->isChecked("mnu_Grassetto"));
    QVERIFY(!bold->isChecked());

    // A tool checked at start is unchecked by its first click.
    click(f, "mnu_BarraDegliStrumenti");
    QCOMPARE(clicked.count(), 3);
    QVERIFY(!f.registry->isChecked("mnu_BarraDegliStrumenti"));
}

void TestToolbarRegistry::checkedFromCodeEmitsNothing()
{
    Fixture f;
    QSignalSpy clicked(f.registry, &ToolbarRegistry::toolClicked);
    QAction *bold = f.registry->action("mnu_Grassetto");

    // Set from code twice to the same value: the state changes, but toolClicked is never emitted.
    f.registry->setChecked("mnu_Grassetto", true);
    QVERIFY(f.registry->isChecked("mnu_Grassetto"));
    QVERIFY(bold->isChecked());
    f.registry->setChecked("mnu_Grassetto", true);
    QVERIFY(f.registry->isChecked("mnu_Grassetto"));
    QCOMPARE(clicked.count(), 0);

    // The next click starts from the state set by code.
    bold->trigger();
    QVERIFY(!f.registry->isChecked("mnu_Grassetto"));

    // The registry's state wins over a QAction set behind its back.
    bold->setChecked(true);
    // Still false, because isChecked reads the registry's own state and not the QAction's.
    QVERIFY(!f.registry->isChecked("mnu_Grassetto"));
    // The click flips the registry's false to true and pushes that back onto the action.
    bold->trigger();
    QVERIFY(f.registry->isChecked("mnu_Grassetto"));
    QVERIFY(bold->isChecked());

    // A plain command holds no check mark.
    f.registry->setChecked("mnu_Nuovo", true);
    // A request to check a non-checkable tool is ignored.
    QVERIFY(!f.registry->isChecked("mnu_Nuovo"));
    QVERIFY(!f.registry->action("mnu_Nuovo")->isChecked());
    // The two signals counted so far come from the two triggers above.
    QCOMPARE(clicked.count(), 2);
}

void TestToolbarRegistry::plainAndDisabledTools()
{
    Fixture f;
    QSignalSpy clicked(f.registry, &ToolbarRegistry::toolClicked);

    // A plain tool emits toolClicked with its key but stays unchecked.
    f.registry->action("mnu_Proprietà")->trigger();
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toString(), QString("mnu_Proprietà"));
    QVERIFY(!f.registry->isChecked("mnu_Proprietà"));

    f.registry->setEnabled("mnu_Grassetto", false);
    f.registry->action("mnu_Grassetto")->trigger();
    // The disabled tool's trigger emits nothing and changes nothing.
    QCOMPARE(clicked.count(), 1);
    QVERIFY(!f.registry->isChecked("mnu_Grassetto"));
}

void TestToolbarRegistry::bandsShareOneActionPerTool()
{
    Fixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    QAction *properties = f.registry->action("mnu_Proprietà");
    // The menu and the toolbar hold the same QAction, so a single enable or visibility change
    // reaches both.
    QVERIFY(f.registry->menu("PopUp_Formato")->actions().contains(properties));
    QVERIFY(f.registry->toolBar("bnd_Strumenti")->actions().contains(properties));
    QToolButton *button = buttonFor(*f.registry, "mnu_Proprietà");
    QVERIFY(button && button->isEnabled());

    f.registry->setEnabled("mnu_Proprietà", false);
    QVERIFY(!f.registry->isEnabled("mnu_Proprietà"));
    QVERIFY(!properties->isEnabled());
    QVERIFY(!button->isEnabled());

    // Hiding a tool hides it, and the separator before it, on every band.
    f.registry->setVisible("mnu_Proprietà", false);
    QVERIFY(!f.registry->isVisible("mnu_Proprietà"));
    // QTRY_VERIFY waits, because the toolbar lays out its buttons again through posted events.
    QTRY_VERIFY(!button->isVisible());
    for (QWidget *band : {static_cast<QWidget *>(f.registry->menu("PopUp_Formato")),
                          static_cast<QWidget *>(f.registry->toolBar("bnd_Strumenti"))}) {
        const QList<QAction *> actions = band->actions();
        const qsizetype at = actions.indexOf(properties);
        // The entry at at - 1 is the separator that the tool's slash mark put before it.
        QVERIFY(actions.at(at - 1)->isSeparator());
        QVERIFY(!actions.at(at - 1)->isVisible());
    }

    f.registry->setVisible("mnu_Proprietà", true);
    QTRY_VERIFY(button->isVisible());
    const QList<QAction *> onToolBar = f.registry->toolBar("bnd_Strumenti")->actions();
    // Showing the tool brings its separator back as well.
    QVERIFY(onToolBar.at(onToolBar.indexOf(properties) - 1)->isVisible());
}

void TestToolbarRegistry::bandStructure()
{
    Fixture f;
    const QList<QAction *> titles = f.window->menuBar()->actions();
    // Only the two titles that mnu_Principale names.
    QCOMPARE(titles.size(), 2);
    QCOMPARE(titles.at(0), f.registry->action("mnu_File"));
    QCOMPARE(titles.at(0)->menu<QMenu *>(), f.registry->menu("PopUp_File"));
    QCOMPARE(titles.at(1)->menu<QMenu *>(), f.registry->menu("PopUp_Formato"));
    QCOMPARE(f.registry->toolBar("bnd_Strumenti")->windowTitle(), QString("Strumenti"));

    // Nuovo, / Stampa*, / Esci: the hidden tool takes its separator along.
    const QList<QAction *> file = f.registry->menu("PopUp_File")->actions();
    QCOMPARE(file.size(), 5);
    QCOMPARE(file.at(0), f.registry->action("mnu_Nuovo"));
    QVERIFY(file.at(1)->isSeparator() && !file.at(1)->isVisible());
    // Stampa is built hidden because its ToolSpec has visible set to false.
    QVERIFY(!file.at(2)->isVisible());
    QVERIFY(file.at(3)->isSeparator() && file.at(3)->isVisible());
    QCOMPARE(file.at(4), f.registry->action("mnu_Esci"));

    // The field sub-menu opens from the same tool in a menu and as a toolbar drop-down.
    QAction *field = f.registry->action("mnu_InserisciCampo");
    QCOMPARE(field->menu<QMenu *>(), f.registry->menu("PopUp_Campo"));
    // The toolbar button opens the sub-menu as soon as it is pressed.
    QCOMPARE(buttonFor(*f.registry, "mnu_InserisciCampo")->popupMode(),
             QToolButton::InstantPopup);

    QAction *newDocument = f.registry->action("mnu_Nuovo");
    // The action shows the caption, while the text field is kept apart and read back through
    // text().
    QCOMPARE(newDocument->text(), QString("&Nuovo"));
    QCOMPARE(newDocument->statusTip(), QString("Menù Nuovo..."));
    // Pictures come from the program's own set, at the menu's and the toolbar's size.
    QCOMPARE(newDocument->icon().availableSizes(), (QList<QSize>{{16, 16}, {24, 24}}));
    // There is no icon when the named picture isn't in the set, nor for a tool that names none.
    QVERIFY(f.registry->action("mnu_Esci")->icon().isNull());
    QVERIFY(f.registry->action("mnu_Grassetto")->icon().isNull());
    QCOMPARE(f.registry->text("mnu_DettagliCodice"), QString("Dettagli - Codice"));
}

void TestToolbarRegistry::keysAreExact()
{
    Fixture f;
    QVERIFY(f.registry->contains("mnu_Proprietà"));
    // Near misses in case, accent and a leading blank, because lookups compare keys exactly.
    for (const QString &near : QStringList{"mnu_proprietà", "mnu_Proprieta", "mnu_PROPRIETÀ", " mnu_Proprietà"}) {
        QVERIFY2(!f.registry->contains(near), qPrintable(near));
        QVERIFY(!f.registry->action(near));
        // Setters given unknown keys change nothing, which the checks after the loop confirm on
        // the real tool.
        f.registry->setEnabled(near, false);
        f.registry->setVisible(near, false);
        f.registry->setChecked(near, true);
        QVERIFY(!f.registry->isChecked(near));
    }
    QVERIFY(f.registry->isEnabled("mnu_Proprietà"));
    QVERIFY(f.registry->isVisible("mnu_Proprietà"));
    QVERIFY(!f.registry->hasBand("bnd_strumenti"));
    // A band key in the wrong case is ignored too.
    f.registry->setBandVisible("bnd_strumenti", false);
    QVERIFY(f.registry->isBandVisible("bnd_Strumenti"));
}

void TestToolbarRegistry::bandVisibility()
{
    Fixture f;
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    f.registry->setBandVisible("bnd_Strumenti", false);
    QVERIFY(!f.registry->isBandVisible("bnd_Strumenti"));
    // Hidden both in the registry's state and on screen.
    QVERIFY(!f.registry->toolBar("bnd_Strumenti")->isVisible());
    f.registry->setBandVisible("bnd_Strumenti", true);
    QVERIFY(f.registry->toolBar("bnd_Strumenti")->isVisible());

    f.registry->setBandVisible("mnu_Principale", false);
    // Hiding the menu-bar band hides the window's menu bar.
    QVERIFY(!f.window->menuBar()->isVisible());
    QVERIFY(!f.registry->isBandVisible("mnu_Principale"));

    // Popup bands start out not visible, and their flag still follows setBandVisible.
    QVERIFY(!f.registry->isBandVisible("PopUp_Campo"));
    f.registry->setBandVisible("PopUp_Campo", true);
    QVERIFY(f.registry->isBandVisible("PopUp_Campo"));
    f.registry->setBandVisible("PopUp_Campo", false);
    QVERIFY(!f.registry->isBandVisible("PopUp_Campo"));

    // The main window's own toolbar menu does not offer the band.
    std::unique_ptr<QMenu> offered(f.window->createPopupMenu());
    // createPopupMenu may return null, and the check is then skipped.
    if (offered) {
        const QList<QAction *> entries = offered->actions();
        // Any entries offered for the toolbars must all be hidden.
        QVERIFY(std::none_of(entries.cbegin(), entries.cend(),
                             [](const QAction *entry) { return entry->isVisible(); }));
    }
}

void TestToolbarRegistry::faultyTableEntriesAreSkipped()
{
    QList<ToolSpec> tools = sampleTools();
    tools.append(tools.first());                      // repeated key
    tools.append(ToolSpec{.key = "/mnu_X"});          // would read as a separator mark
    tools.append(ToolSpec{.key = "mnu_Y", .popupBand = "PopUp_Manca"});
    QList<BandSpec> bands = sampleBands();
    bands.append({"bnd_Altra", "Altra", BandKind::ToolBar, {"mnu_Nuovo", "/mnu_Manca"}});
    bands.append({"mnu_Seconda", "", BandKind::MenuBar, {}});

    // Each listed warning is expected, and QTest fails the test if one is never printed.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("tool \"mnu_File\" skipped"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("tool \"/mnu_X\" skipped"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("\"mnu_Y\" opens \"PopUp_Manca\""));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("\"bnd_Altra\" names unknown tool \"mnu_Manca\""));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("\"mnu_Seconda\" skipped: the window has one menu bar"));
    QMainWindow window;
    ToolbarRegistry registry(&window, tools, bands);

    // bnd_Altra keeps only the tool that exists; the unknown one and its separator mark are
    // dropped.
    QCOMPARE(registry.toolBar("bnd_Altra")->actions(), QList<QAction *>{registry.action("mnu_Nuovo")});
    QVERIFY(!registry.hasBand("mnu_Seconda"));
    // mnu_Y is kept but opens no sub-menu, because its band is missing.
    QVERIFY(registry.contains("mnu_Y") && !registry.action("mnu_Y")->menu<QMenu *>());
    // Neither the repeated mnu_File nor the second menu bar added a title.
    QCOMPARE(window.menuBar()->actions().size(), 2);
}

void TestToolbarRegistry::layoutRoundTrip()
{
    // QTemporaryDir removes the folder and its files when it goes out of scope.
    QTemporaryDir dir;
    const QString path = dir.filePath("QUILLET2.TB");
    QVERIFY(saveChangedLayout(path));
    // A fresh fixture shows that the loaded state comes only from the file.
    Fixture g;
    verifyBuiltInLayout(*g.registry, *g.window);
    QSignalSpy clicked(g.registry, &ToolbarRegistry::toolClicked);
    // Loading applies every record without emitting toolClicked, as the count below shows.
    QVERIFY(g.registry->loadLayout(path));
    QVERIFY(!g.registry->isBandVisible("bnd_Strumenti"));
    QVERIFY(g.registry->isBandVisible("bnd_Formato"));
    QVERIFY(g.registry->isBandVisible("mnu_Principale"));
    QCOMPARE(g.window->toolBarArea(g.registry->toolBar("bnd_Strumenti")), Qt::LeftToolBarArea);
    QCOMPARE(g.window->toolBarArea(g.registry->toolBar("bnd_Formato")), Qt::LeftToolBarArea);
    QVERIFY(!g.window->toolBarBreak(g.registry->toolBar("bnd_Strumenti")));
    QVERIFY(g.window->toolBarBreak(g.registry->toolBar("bnd_Formato")));
    QVERIFY(!g.registry->isChecked("mnu_BarraDegliStrumenti"));
    QVERIFY(!g.registry->action("mnu_BarraDegliStrumenti")->isChecked());
    QVERIFY(g.registry->isChecked("mnu_Grassetto"));
    QVERIFY(!g.registry->isVisible("mnu_Nuovo"));
    QVERIFY(g.registry->isVisible("mnu_Stampa"));
    QCOMPARE(clicked.count(), 0);

    // Shown again once the window is.
    g.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(g.window.get()));
    // The band hidden by the load stays hidden after show, while the other toolbar appears.
    QVERIFY(!g.registry->toolBar("bnd_Strumenti")->isVisible());
    QVERIFY(g.registry->toolBar("bnd_Formato")->isVisible());
}

void TestToolbarRegistry::toolbarPlacesRoundTrip_data()
{
    QTest::addColumn<Docks>("docks");
    // With no docking, the built-in places must come back.
    QTest::newRow("built-in") << Docks{};
    QTest::newRow("swapped on one line") << Docks{{"bnd_Strumenti", Qt::TopToolBarArea}};
    QTest::newRow("two lines at the top")
        << Docks{{"bnd_Formato", Qt::TopToolBarArea, true}};
    QTest::newRow("two lines at the bottom")
        << Docks{{"bnd_Strumenti", Qt::BottomToolBarArea}, {"bnd_Formato", Qt::BottomToolBarArea, true}};
    QTest::newRow("two lines on the right")
        << Docks{{"bnd_Formato", Qt::RightToolBarArea}, {"bnd_Strumenti", Qt::RightToolBarArea, true}};
    QTest::newRow("one above the other on the left")
        << Docks{{"bnd_Formato", Qt::LeftToolBarArea}, {"bnd_Strumenti", Qt::LeftToolBarArea}};
    QTest::newRow("left and bottom")
        << Docks{{"bnd_Strumenti", Qt::LeftToolBarArea}, {"bnd_Formato", Qt::BottomToolBarArea}};
}

// The places the user gave the toolbars come back as they were drawn.
void TestToolbarRegistry::toolbarPlacesRoundTrip()
{
    QFETCH(Docks, docks);
    QTemporaryDir dir;
    const QString path = dir.filePath("QUILLET2.TB");
    QMap<QString, QRect> before;
    {
        Fixture f;
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        for (const Dock &dock : docks) {
            QToolBar *bar = f.registry->toolBar(dock.key);
            f.window->addToolBar(dock.area, bar);
            if (dock.newLine)
                f.window->insertToolBarBreak(bar);
        }
        // Drawn geometry is compared rather than just the area, so the order along a line and the
        // line breaks must come back too.
        before = toolBarGeometries(f);
        QVERIFY(f.registry->saveLayout(path));
    }
    Fixture g;
    QVERIFY(g.registry->loadLayout(path));
    g.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(g.window.get()));
    QCOMPARE(toolBarGeometries(g), before);
}

void TestToolbarRegistry::damagedLayoutKeepsBuiltIn_data()
{
    QTest::addColumn<Damage>("damage");
    // Copies the sound bytes and swaps one piece of them. If the text to replace is not in the
    // saved file, the check that damage changed the bytes fails.
    auto replace = [](const char *before, const char *after) {
        return Damage([=](QByteArray bytes) { return bytes.replace(before, after); });
    };
    // A marker that the test reads as deleting the file.
    QTest::newRow("missing") << Damage([](QByteArray) { return QByteArray("<missing>"); });
    QTest::newRow("empty") << Damage([](QByteArray) { return QByteArray(); });
    QTest::newRow("garbage") << Damage([](QByteArray) {
        QByteArray bytes;
        // 4096 bytes from a fixed formula, the same on every run.
        for (int i = 0; i < 4096; ++i)
            bytes.append(char((i * 7919 + 13) % 256));
        return bytes;
    });
    QTest::newRow("other header") << replace("LAYOUT 2", "LAYOUT 9");
    // The first format kept Qt's own saved window state, which is never read again.
    QTest::newRow("first format") << Damage([](QByteArray bytes) {
        return bytes.replace("LAYOUT 2\n", "LAYOUT 1\nwindow\tAAAA/wAAAAD9AAAAAA==\n");
    });
    // Drops the last five bytes: the end line and the newline before it.
    QTest::newRow("cut short") << Damage([](QByteArray bytes) { return bytes.chopped(5); });
    QTest::newRow("flag not 0 or 1") << replace("\tbnd_Strumenti\t0", "\tbnd_Strumenti\tno");
    QTest::newRow("missing field") << replace("\tmnu_Grassetto\t1\t1", "\tmnu_Grassetto\t1");
    QTest::newRow("unknown record") << replace("\nend\n", "\nbarra\tx\t1\nend\n");
    QTest::newRow("blank line") << replace("\nend\n", "\n\nend\n");
    QTest::newRow("not utf-8") << replace("mnu_Propriet\xC3\xA0", "mnu_Propriet\xE0");
    QTest::newRow("unknown area") << replace("\tleft\t", "\tmiddle\t");
    QTest::newRow("area in capitals") << replace("\tleft\t", "\tLEFT\t");
    QTest::newRow("line flag not 0 or 1") << replace("toolbar\tbnd_Formato\tleft\t1", "toolbar\tbnd_Formato\tleft\t2");
    QTest::newRow("toolbar without its line") << replace("\tbnd_Formato\tleft\t1", "\tbnd_Formato\tleft");
    // Inserted before the first band record, naming a toolbar that already has a record.
    QTest::newRow("toolbar twice") << replace("\nband\t", "\ntoolbar\tbnd_Strumenti\ttop\t0\nband\t");
    QTest::newRow("tool twice") << replace("\nend\n", "\ntool\tmnu_Grassetto\t1\t0\nend\n");
    QTest::newRow("band twice") << replace("\nend\n", "\nband\tbnd_Strumenti\t1\nend\n");
    // One byte over MaxFileSize, while layoutOfAnotherToolSetAppliesKnownNames loads a file of
    // exactly MaxFileSize.
    QTest::newRow("larger than a layout can be") << Damage([](QByteArray bytes) {
        return paddedLayout(bytes, ToolbarLayoutFile::MaxFileSize + 1);
    });
}

void TestToolbarRegistry::damagedLayoutKeepsBuiltIn()
{
    QFETCH(Damage, damage);
    QTemporaryDir dir;
    const QString path = dir.filePath("QUILLET2.TB");
    QVERIFY(saveChangedLayout(path));
    const QByteArray sound = readAll(path);
    const QByteArray damaged = damage(sound);
    // Guards each row, since a pattern that no longer matches the saved file would otherwise pass
    // as an undamaged file.
    QVERIFY(damaged != sound);
    if (damaged == "<missing>")
        QVERIFY(QFile::remove(path));
    else
        QVERIFY(writeAll(path, damaged));

    Fixture g;
    // A failed load applies nothing, not even the records before the fault.
    QVERIFY(!g.registry->loadLayout(path));
    verifyBuiltInLayout(*g.registry, *g.window);
}

void TestToolbarRegistry::layoutOfAnotherToolSetAppliesKnownNames()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("STIKKAD.TB");
    {
        Fixture f;
        f.registry->setChecked("mnu_Grassetto", true);
        QVERIFY(f.registry->saveLayout(path));
    }
    QByteArray bytes = readAll(path);
    // Records for a tool and a band that this window lacks.
    bytes.replace("\nend\n", "\ntool\tmnu_ArticoloCodice\t0\t1\nband\tbnd_Articoli\t0\nend\n");
    QVERIFY(writeAll(path, bytes));

    Fixture g;
    // Unknown names are skipped and the known records are still applied.
    QVERIFY(g.registry->loadLayout(path));
    QVERIFY(g.registry->isChecked("mnu_Grassetto"));
    QVERIFY(!g.registry->contains("mnu_ArticoloCodice"));

    // However many such records, up to the size a layout can have.
    QVERIFY(writeAll(path, paddedLayout(bytes, ToolbarLayoutFile::MaxFileSize)));
    // The padded file sits exactly at the limit, which must still load.
    QCOMPARE(QFileInfo(path).size(), ToolbarLayoutFile::MaxFileSize);
    Fixture h;
    QVERIFY(h.registry->loadLayout(path));
    QVERIFY(h.registry->isChecked("mnu_Grassetto"));
}

void TestToolbarRegistry::saveFailureIsReported()
{
    QTemporaryDir dir;
    const QString blocker = dir.filePath("file");
    QVERIFY(writeAll(blocker, "x"));
    Fixture f;
    // A path under a regular file can't be created, and a folder can't be written as a file.
    QVERIFY(!f.registry->saveLayout(blocker + "/QUILLET2.TB"));
    QVERIFY(!f.registry->saveLayout(dir.path()));
    // The failed saves left the blocking file as it was.
    QCOMPARE(readAll(blocker), QByteArray("x"));
}

void TestToolbarRegistry::layoutFileFormat()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("layout.tb");
    ToolbarLayout layout;
    // Each toolbar entry holds its area and whether a break starts a new line before it.
    layout.toolbars = {{"bnd_Strumenti", Qt::BottomToolBarArea, false},
                       {"bnd_Formato", Qt::BottomToolBarArea, true},
                       {"bnd_Altra", Qt::RightToolBarArea, false}};
    layout.bandVisible = {{"mnu_Principale", true}, {"bnd_Strumenti", false}};
    layout.tools = {{"mnu_Proprietà", {true, false}}, {"mnu_Grassetto", {false, true}}};
    QVERIFY(ToolbarLayoutFile::write(path, layout));
    // Band and tool records come out sorted by name, while toolbar records follow the list's
    // order. Flags are 0 or 1, each tool's two flags follow the pair's order, and names are
    // written as UTF-8.
    QCOMPARE(readAll(path), QByteArray("QUILLET TOOLBAR LAYOUT 2\n"
                                       "toolbar\tbnd_Strumenti\tbottom\t0\n"
                                       "toolbar\tbnd_Formato\tbottom\t1\n"
                                       "toolbar\tbnd_Altra\tright\t0\n"
                                       "band\tbnd_Strumenti\t0\n"
                                       "band\tmnu_Principale\t1\n"
                                       "tool\tmnu_Grassetto\t0\t1\n"
                                       "tool\tmnu_Propriet\xC3\xA0\t1\t0\n"
                                       "end\n"));
    ToolbarLayout read;
    QVERIFY(ToolbarLayoutFile::read(path, &read));
    // Reading the file gives back an equal layout.
    QCOMPARE(read, layout);

    // A name that would break the file is refused, and the old file stays.
    ToolbarLayout broken = layout;
    // A tab inside a name would split the record into extra fields.
    broken.tools.insert("mnu_A\tB", {});
    QVERIFY(!ToolbarLayoutFile::write(path, broken));
    // The refused write left the earlier file readable and unchanged.
    QVERIFY(ToolbarLayoutFile::read(path, &read));
    QCOMPARE(read, layout);
}

void TestToolbarRegistry::layoutFileLocation()
{
    QTemporaryDir dir;
    // An existing folder holds the file.
    QCOMPARE(ToolbarLayoutFile::location(dir.path(), "QUILLET2.TB"), dir.filePath("QUILLET2.TB"));
    const QString config = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    // A missing folder falls back to the application's writable config folder.
    QCOMPARE(ToolbarLayoutFile::location(dir.filePath("manca"), "STIKKAD.TB"),
             QDir(config).filePath("STIKKAD.TB"));
}

QTEST_MAIN(TestToolbarRegistry)
#include "tst_toolbarregistry.moc"
