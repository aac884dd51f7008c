/*
 * Runs the file chooser to open or save a form document in the profile's file format. Open loads
 * the chosen file into a new document window; Save writes the active document to it. Read and
 * write failures become the unexpected-error message, with the error's number and text.
 */
#include "showfiledialog.h"

#include "designerprofile.h"
#include "formdocument.h"
#include "formfile.h"
#include "frm_documento.h"
#include "mdi_principale.h"

#include "common/app.h"
#include "common/routines.h"
#include "platform/ui/filechooser.h"
#include "platform/ui/uiservices.h"

#include <memory>
#include <optional>

namespace Quillet2 {

namespace {

constexpr int UnexpectedErrorMessage = 2; // "Errore non previsto n. ..."

void report(const FormFileError &error)
{
    // The error's number and text fill the message's two arguments.
    Common::ShowMessage(UnexpectedErrorMessage, {error.number, error.text});
}

} // namespace

void ShowFileDialog(mdi_Principale &owner, FileDialogMode iMode)
{
    const FileFormat &format = *owner.profile().file;
    FileChooserRequest request;
    request.filter = format.filter;
    request.defaultExtension = format.defaultExtension;
    request.fileName = frm_Documento::Caption;
    request.initialFolder = App::path();
    if (iMode == FileDialogMode::Open)
        request.mode = FileChooserRequest::Mode::Open;
    else if (owner.activeDocument())
        request.mode = FileChooserRequest::Mode::Save;
    else
        return;

    // No path means the dialog was cancelled, and nothing else happens.
    const std::optional<QString> path = UiServices::fileChooser().choose(request);
    if (!path)
        return;

    FormFileError error;
    if (iMode == FileDialogMode::Open) {
        // The window takes ownership through release; a null result reports whatever the error
        // holds.
        if (std::unique_ptr<FormDocument> document = OpenForm(*path, &error, format))
            owner.newDocument(document.release());
        else
            report(error);
        return;
    }
    // The window may have gone while the dialog was open.
    if (frm_Documento *window = owner.activeDocument(); window && !SaveForm(window->document(), *path, &error, format))
        report(error);
}

} // namespace Quillet2
