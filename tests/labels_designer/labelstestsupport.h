#pragma once

#include "../designer/designertestsupport.h"

#include "labels_designer/labeldocument.h"
#include "labels_designer/labelsdesigner.h"

#include "common/programmodule.h"

// The labels designer's main window in a folder of its own, every user-interface service faked.
struct LabelsRun : DesignerRun
{
    LabelsRun()
        : DesignerRun(installed())
    {
    }
    ~LabelsRun()
    {
        window.reset();
        Common::setModule(Common::formsDesignerModule());
    }

    LabelDocument &label() { return static_cast<LabelDocument &>(document()->document()); }

private:
    // The program's title, help file and messages, in place before its window starts.
    static const DesignerProfile &installed()
    {
        LabelsDesigner::installModule();
        return LabelsDesigner::profile();
    }
};
