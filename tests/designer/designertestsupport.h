#pragma once

#include "designer/designerprofile.h"
#include "designer/element.h"
#include "designer/frm_documento.h"
#include "designer/mdi_principale.h"
#include "designer/propertydialog.h"
#include "designer/valuebox.h"

#include "common/app.h"
#include "tests/support/fakeuiservices.h"
#include "tests/support/modalanswerer.h"
#include "platform/ui/toolbarregistry.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QVariantList>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

// A designer's main window in a folder of its own, with every user-interface service faked:
// the forms designer's unless another program's profile is given.
struct DesignerRun
{
    QTemporaryDir folder;
    FakeUiServices ui;
    const Quillet2::DesignerProfile &profile;
    std::unique_ptr<Quillet2::mdi_Principale> window;

    explicit DesignerRun(const Quillet2::DesignerProfile &profile = Quillet2::DesignerProfile::forms())
        : profile(profile)
    {
        QStandardPaths::setTestModeEnabled(true);
        App::setTitle(profile.title);
        App::setPath(folder.path());
        start();
    }
    ~DesignerRun()
    {
        window.reset();
        App::setPath(QString());
    }

    // Starts the program again, as after an exit.
    void start()
    {
        window = std::make_unique<Quillet2::mdi_Principale>(profile);
        window->show();
    }

    ToolbarRegistry &atb() { return window->atb_Principale(); }
    Quillet2::frm_Documento *document() { return window->activeDocument(); }

    // Clicks a tool the way the user does, through its action; a disabled tool is enabled
    // first, as if its state had not been updated yet.
    void click(const QString &key)
    {
        QAction *action = atb().action(key);
        QVERIFY2(action, qPrintable(key));
        action->setEnabled(true);
        action->trigger();
    }

    // Clicks the tool and answers the dialog it opens, which is then cancelled unless the
    // handler closed it; false when no such dialog opened.
    template <typename Dialog>
    bool answer(const QString &tool, const std::function<void(Dialog &)> &handle)
    {
        const int missed = ModalAnswerer::missed();
        bool answered = false;
        ModalAnswerer::answerNextModal([&](QWidget *modal) {
            auto *dialog = qobject_cast<Dialog *>(modal);
            if (!dialog) {
                modal->close();
                return;
            }
            answered = true;
            handle(*dialog);
            if (dialog->isVisible())
                dialog->cmd_Comando[1]->click();
        });
        click(tool);
        return ModalAnswerer::missed() == missed && answered;
    }
};

// Every value of an element, to compare whole elements.
inline QVariantList snapshot(const Quillet2::Element &e)
{
    return {e.alignment, e.backColor, e.backStyle, e.caption, e.dataField, e.fontName,
            e.fontBold, e.fontItalic, e.fontSize, e.fontStrikethru, e.fontUnderline, e.foreColor,
            e.height, e.left, e.tag, e.toolTipText, e.top, e.visible, e.width};
}

// The texts a dialog's boxes show.
inline QStringList boxTexts(const std::vector<Quillet2::ValueBox *> &boxes)
{
    QStringList texts;
    for (Quillet2::ValueBox *box : boxes)
        texts << box->text();
    return texts;
}

// The line or text edits of a dialog's boxes.
inline QList<QWidget *> editors(const std::vector<Quillet2::ValueBox *> &boxes)
{
    QList<QWidget *> list;
    for (Quillet2::ValueBox *box : boxes)
        list << box->editor();
    return list;
}

// True when a one-line box shows the whole of its text: with the cursor at its end, nothing has
// scrolled out at the left. QLineEdit scrolls when it paints.
inline bool showsWholeText(QLineEdit *line)
{
    const auto cursorX = [line](int position) {
        line->setCursorPosition(position);
        line->repaint();
        return line->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    };
    const int end = cursorX(int(line->text().size()));
    const int start = cursorX(0);
    return end - start >= line->fontMetrics().horizontalAdvance(line->text());
}

// Shows the dialog; each one-line box must show its whole value, and the widest number that
// typing can put into it. A box of several lines wraps its text instead.
inline void verifyBoxesShowWholeValues(QDialog &dialog, const std::vector<Quillet2::ValueBox *> &boxes)
{
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (Quillet2::ValueBox *box : boxes) {
        auto *line = qobject_cast<QLineEdit *>(box->editor());
        if (!line)
            continue;
        QVERIFY2(showsWholeText(line), qPrintable(line->text()));
        if (box->room() > 0) {
            line->setText(QString(box->room(), u'8'));
            QVERIFY2(showsWholeText(line), qPrintable(line->text()));
        }
    }
}

// Types a new value over a box's text, the way the user does.
inline void retype(Quillet2::ValueBox *box, const QString &text)
{
    box->editor()->setFocus();
    QTest::keyClick(box->editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box->editor(), text);
}

// What Tab reaches in a dialog, in order, from a control round to it again: the shown
// controls that take the focus by Tab; disabled ones keep their place for when they are enabled.
inline QList<QWidget *> tabOrder(QWidget *from)
{
    QList<QWidget *> order;
    QWidget *dialog = from->window();
    QWidget *w = from;
    do {
        if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(dialog))
            order << w;
        w = w->nextInFocusChain();
    } while (w != from);
    return order;
}

// Where each control that Tab reaches from the first expected one stands in the expected order
// (-1: not expected); a dialog that tabs as expected gives 0, 1, 2, ...
inline QList<int> tabPlaces(const QList<QWidget *> &expected)
{
    QList<int> places;
    for (QWidget *w : tabOrder(expected.first()))
        places << int(expected.indexOf(w));
    return places;
}

// Shows the dialog and checks that it opens with the focus on `first`, also once its window is
// active, and that Tab runs through `controls`, then OK and Annulla, and round again.
inline void verifyFocusAndTabOrder(Quillet2::PropertyDialog &dialog, QList<QWidget *> controls, QWidget *first)
{
    controls << dialog.cmd_Comando[0] << dialog.cmd_Comando[1];
    dialog.show();
    QCOMPARE(dialog.focusWidget(), first);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(QApplication::focusWidget(), first);
    QList<int> inOrder;
    for (int i = 0; i < controls.size(); ++i)
        inOrder << i;
    QCOMPARE(tabPlaces(controls), inOrder);
}

// A file of the including test's data folder.
inline QString fixture(const QString &name) { return QStringLiteral(QUIL_TEST_DATA "/") + name; }

inline QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A double click as the window system sends it: a press and a release, then the double click
// and its release. QTest's mouseDClick alone leaves the button held down for every later mouse
// event of the test program, which then arrive as drags.
inline void doubleClick(QWidget *widget, QPoint at)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

// The window's status line, without creating one that the window does not have.
inline QStatusBar *statusLine(QMainWindow &window)
{
    return window.findChild<QStatusBar *>(QString(), Qt::FindDirectChildrenOnly);
}

// The columns of a table of what the status line says while a tool is hovered.
inline void statusLineColumns()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("menu"); // empty: the toolbar button
    QTest::addColumn<QString>("description");
}

// What the status line says while the mouse rests on a tool's toolbar button, while the tool's
// entry is highlighted in the menu `menuTitle` opens, or while the menu of a title on the menu
// bar is open ("menu bar").
// A document is open and every tool usable, as with an element selected.
inline QString statusWhileHovering(DesignerRun &run, const QString &key, const QString &menuTitle = {})
{
    QMainWindow &window = *run.window;
    QStatusBar *status = statusLine(window);
    if (!status || !status->isVisible())
        return QStringLiteral("<no status line>");
    run.click(QStringLiteral("mnu_Nuovo"));
    for (QAction *action : window.findChildren<QAction *>())
        action->setEnabled(true);
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return QStringLiteral("<window not active>");
    QAction *tool = run.atb().action(key);
    if (!tool)
        return QStringLiteral("<no such tool>");
    QMenuBar *menuBar = window.menuBar();
    if (menuTitle.isEmpty()) {
        // The mouse comes from a button whose tool has a description, so that an empty line
        // means the description was taken away.
        QToolBar *bar = run.atb().toolBar(QStringLiteral("bnd_Strumenti"));
        QWidget *before = bar->widgetForAction(run.atb().action(
            key == QLatin1String("mnu_Apri") ? QStringLiteral("mnu_Nuovo") : QStringLiteral("mnu_Apri")));
        QWidget *button = bar->widgetForAction(tool);
        if (!button || !button->isVisible())
            return QStringLiteral("<not on the toolbar>");
        QTest::mouseMove(before);
        if (status->currentMessage().isEmpty())
            return QStringLiteral("<nothing shown before>");
        QTest::mouseMove(button);
    } else if (menuTitle == QLatin1String("menu bar")) {
        // A title shows its description while its menu is open.
        status->showMessage(QStringLiteral("<before>"));
        QTest::mouseClick(menuBar, Qt::LeftButton, {}, menuBar->actionGeometry(tool).center());
    } else {
        QAction *title = run.atb().action(menuTitle);
        QTest::mouseClick(menuBar, Qt::LeftButton, {}, menuBar->actionGeometry(title).center());
        QMenu *menu = title->menu<QMenu *>();
        if (!QTest::qWaitForWindowExposed(menu))
            return QStringLiteral("<menu not open>");
        QTest::mouseMove(menu, menu->actionGeometry(tool).center());
    }
    const QString text = status->currentMessage();
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->close();
    return text;
}

// The main window opens 1024 pixels wide, or as wide as the screen allows with its frame.
inline int openingWidth(const QMainWindow &window)
{
    const int frame = window.frameGeometry().width() - window.width();
    return std::min(1024, window.screen()->availableGeometry().width() - frame);
}

// Every tool of the toolbar has a picture; at the window's size every shown one is on the bar,
// none behind the overflow arrow, as a picture with its caption as tooltip.
inline void verifyToolbarFits(DesignerRun &run)
{
    QToolBar *bar = run.atb().toolBar(QStringLiteral("bnd_Strumenti"));
    QVERIFY(QTest::qWaitForWindowExposed(run.window.get()));
    QTRY_VERIFY(bar->isVisible());
    auto *overflow = bar->findChild<QToolButton *>(QStringLiteral("qt_toolbar_ext_button"));
    QVERIFY(!overflow || !overflow->isVisible());
    int shown = 0;
    for (QAction *action : bar->actions()) {
        if (action->isSeparator())
            continue;
        const QString key = action->objectName();
        // Hidden tools too, should a layout show them.
        QVERIFY2(!action->icon().pixmap(bar->iconSize()).isNull(), qPrintable(key));
        if (!action->isVisible())
            continue;
        ++shown;
        auto *button = qobject_cast<QToolButton *>(bar->widgetForAction(action));
        QVERIFY2(button && button->isVisible(), qPrintable(key));
        QVERIFY2(bar->rect().contains(button->geometry()), qPrintable(key));
        QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
        QString caption = action->text();
        QCOMPARE(action->toolTip(), caption.remove(QLatin1Char('&')));
    }
    QVERIFY(shown > 10);
}
