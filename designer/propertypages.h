#pragma once

#include "element.h"

#include <QString>
#include <QVariantList>

class QWidget;

namespace Quillet2 {

class FormDocument;

// The document's own property dialogs; the labels designer alone has a Label dialog.
enum class PropertyPage { Info, Page, Label };

// The property dialogs of the designer. Each is modal and calls the document back on OK
// (SetObjProperties or SetModProperties). The base class opens nothing: it stands in until the
// dialogs are installed.
class PropertyPages
{
public:
    virtual ~PropertyPages() = default;

    // Chooses the dialog: the forms designer's switches; the labels designer has its own.
    virtual void ShowPropertyPages(QWidget *parent, FormDocument &document, PropertyPage page);
    virtual void ShowPropertyPages(QWidget *parent, FormDocument &document, const QString &sType);

    // vValue: ModuleTitle, ModuleAuthor, ModuleNotes.
    virtual void showInfo(QWidget *parent, FormDocument &fForm, const QVariantList &vValue);
    // vValue: sheet width and height in whole millimetres, MarginTop, MarginLeft.
    virtual void showPage(QWidget *parent, FormDocument &fForm, const QVariantList &vValue);
    // cControl: the selected guide.
    virtual void showLine(QWidget *parent, FormDocument &fForm, ElementRef cControl);
    // cControl: the selected data field or free text.
    virtual void showText(QWidget *parent, FormDocument &fForm, ElementRef cControl);

    // The dialogs in use; the installer keeps ownership. nullptr restores the stand-in.
    static void install(PropertyPages *pages);
    static PropertyPages &installed();
};

// Opens the dialog of a document page, or of the element kind sType (an element's Tag): a guide
// kind or a text kind, the selected element being the one edited. Any other kind, "Source" and
// the empty text included, opens nothing.
void ShowPropertyPages(QWidget *parent, FormDocument &document, PropertyPage page);
void ShowPropertyPages(QWidget *parent, FormDocument &document, const QString &sType);

} // namespace Quillet2
