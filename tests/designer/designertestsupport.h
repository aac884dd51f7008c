#pragma once

#include "designer/element.h"
#include "designer/mdi_principale.h"

#include "common/app.h"
#include "platform/ui/fakeuiservices.h"
#include "platform/ui/toolbarregistry.h"

#include <QAction>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QVariantList>

#include <memory>

// A main window in a folder of its own, with every user-interface service faked.
struct DesignerRun
{
    QTemporaryDir folder;
    FakeUiServices ui;
    std::unique_ptr<mdi_Principale> window;

    DesignerRun()
    {
        QStandardPaths::setTestModeEnabled(true);
        App::setTitle(QStringLiteral("Quillet 2"));
        App::setPath(folder.path());
        start();
    }
    ~DesignerRun() { App::setPath(QString()); }

    void start()
    {
        window = std::make_unique<mdi_Principale>();
        window->show();
    }

    ToolbarRegistry &atb() { return window->atb_Principale(); }
    frm_Documento *document() { return window->activeDocument(); }

    // Clicks a tool the way the user does, through its action; a disabled tool is enabled
    // first, as if its state had not been updated yet.
    void click(const QString &key)
    {
        QAction *action = atb().action(key);
        if (!action)
            return;
        action->setEnabled(true);
        action->trigger();
    }
};

// Every value of an element, to compare whole elements.
inline QVariantList snapshot(const Element &e)
{
    return {e.alignment, e.backColor, e.backStyle, e.caption, e.dataField, e.fontName,
            e.fontBold, e.fontItalic, e.fontSize, e.fontStrikethru, e.fontUnderline, e.foreColor,
            e.height, e.left, e.tag, e.toolTipText, e.top, e.visible, e.width};
}
