#pragma once

#include "labels_designer/labeldocument.h"
#include "labels_designer/labelsdesigner.h"

#include "common/app.h"
#include "common/programmodule.h"
#include "designer/designerprofile.h"
#include "designer/frm_documento.h"
#include "designer/mdi_principale.h"
#include "platform/ui/fakeuiservices.h"
#include "platform/ui/modalanswerer.h"
#include "platform/ui/toolbarregistry.h"

#include <QAction>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

// The labels designer's main window in a folder of its own, every user-interface service faked.
struct LabelsRun
{
    QTemporaryDir folder;
    FakeUiServices ui;
    std::unique_ptr<mdi_Principale> window;

    LabelsRun()
    {
        QStandardPaths::setTestModeEnabled(true);
        LabelsDesigner::installModule();
        App::setPath(folder.path());
        window = std::make_unique<mdi_Principale>(LabelsDesigner::profile());
        window->show();
    }
    ~LabelsRun()
    {
        window.reset();
        App::setPath(QString());
        Common::setModule(Common::formsDesignerModule());
    }

    ToolbarRegistry &atb() { return window->atb_Principale(); }
    frm_Documento *document() { return window->activeDocument(); }
    LabelDocument &label() { return static_cast<LabelDocument &>(document()->document()); }

    // Clicks a tool the way the user does, through its action; a disabled tool is enabled
    // first, as if its state had not been updated yet.
    void click(const QString &key)
    {
        QAction *action = atb().action(key);
        QVERIFY2(action, qPrintable(key));
        action->setEnabled(true);
        action->trigger();
    }

    // Clicks the tool and answers the dialog it opens; false when no such dialog opened.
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
