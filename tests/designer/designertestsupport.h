#pragma once

#include "designer/designerprofile.h"
#include "designer/element.h"
#include "designer/frm_documento.h"
#include "designer/mdi_principale.h"
#include "designer/valuebox.h"

#include "common/app.h"
#include "platform/ui/fakeuiservices.h"
#include "platform/ui/modalanswerer.h"
#include "platform/ui/toolbarregistry.h"

#include <QAction>
#include <QFile>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVariantList>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

// A designer's main window in a folder of its own, with every user-interface service faked:
// the forms designer's unless another program's profile is given.
struct DesignerRun
{
    QTemporaryDir folder;
    FakeUiServices ui;
    const DesignerProfile &profile;
    std::unique_ptr<mdi_Principale> window;

    explicit DesignerRun(const DesignerProfile &profile = DesignerProfile::forms())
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
        window = std::make_unique<mdi_Principale>(profile);
        window->show();
    }

    ToolbarRegistry &atb() { return window->atb_Principale(); }
    frm_Documento *document() { return window->activeDocument(); }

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
inline QVariantList snapshot(const Element &e)
{
    return {e.alignment, e.backColor, e.backStyle, e.caption, e.dataField, e.fontName,
            e.fontBold, e.fontItalic, e.fontSize, e.fontStrikethru, e.fontUnderline, e.foreColor,
            e.height, e.left, e.tag, e.toolTipText, e.top, e.visible, e.width};
}

// The texts a dialog's boxes show.
inline QStringList boxTexts(const std::vector<ValueBox *> &boxes)
{
    QStringList texts;
    for (ValueBox *box : boxes)
        texts << box->text();
    return texts;
}

// Types a new value over a box's text, the way the user does.
inline void retype(ValueBox *box, const QString &text)
{
    box->editor()->setFocus();
    QTest::keyClick(box->editor(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box->editor(), text);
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
