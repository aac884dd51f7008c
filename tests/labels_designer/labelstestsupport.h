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

    Stikkad::LabelDocument &label() { return static_cast<Stikkad::LabelDocument &>(document()->document()); }

private:
    // The program's title, help file and messages, in place before its window starts.
    static const Quillet2::DesignerProfile &installed()
    {
        Stikkad::installModule();
        return Stikkad::profile();
    }
};
