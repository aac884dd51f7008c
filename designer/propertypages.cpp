#include "propertypages.h"

#include "formdocument.h"
#include "platform/text/runtimenumber.h"
#include "units.h"

namespace Quillet2 {

void PropertyPages::showInfo(QWidget *, FormDocument &, const QVariantList &) {}
void PropertyPages::showPage(QWidget *, FormDocument &, const QVariantList &) {}
void PropertyPages::showLine(QWidget *, FormDocument &, ElementRef) {}
void PropertyPages::showText(QWidget *, FormDocument &, ElementRef) {}

namespace {

// Not owned here; install only stores the pointer.
PropertyPages *g_installed = nullptr;

int wholeMillimetres(int twips)
{
    // A failed rounding gives 0. At about 56.7 twips a millimetre, 11906 twips gives 210.
    return RuntimeNumber::roundToInteger(twips / Units::TwipsPerMm).value_or(0);
}

} // namespace

void PropertyPages::install(PropertyPages *pages) { g_installed = pages; }

PropertyPages &PropertyPages::installed()
{
    // Used while nothing is installed or after install(nullptr).
    static PropertyPages standIn;
    return g_installed ? *g_installed : standIn;
}

void ShowPropertyPages(QWidget *parent, FormDocument &document, PropertyPage page)
{
    PropertyPages::installed().ShowPropertyPages(parent, document, page);
}

void ShowPropertyPages(QWidget *parent, FormDocument &document, const QString &sType)
{
    PropertyPages::installed().ShowPropertyPages(parent, document, sType);
}

void PropertyPages::ShowPropertyPages(QWidget *parent, FormDocument &document, PropertyPage page)
{
    switch (page) {
    case PropertyPage::Info:
        showInfo(parent, document, {document.ModuleTitle, document.ModuleAuthor, document.ModuleNotes});
        break;
    case PropertyPage::Page:
        showPage(parent, document,
                 {wholeMillimetres(document.sheetWidthTwips()),
                  wholeMillimetres(document.sheetHeightTwips()), int(document.MarginTop),
                  int(document.MarginLeft)});
        break;
    case PropertyPage::Label:
        // The base opens nothing for Label.
        break;
    }
}

void PropertyPages::ShowPropertyPages(QWidget *parent, FormDocument &document, const QString &sType)
{
    // Matched on the Tag; any other kind opens nothing.
    if (sType == ElementKind::HorizontalGuide || sType == ElementKind::VerticalGuide)
        showLine(parent, document, document.SourceID());
    else if (sType == ElementKind::DataField || sType == ElementKind::FreeText)
        showText(parent, document, document.SourceID());
}

} // namespace Quillet2
