#pragma once

#include <QString>
#include <QVariantList>

#include <optional>

struct DesignerCommand;

// The property lists that the insert commands send with operation 3: every new element lands
// at the sheet's top-left corner and the user drags it into place.
namespace InsertLists {

// A data field: caption and tooltip are the binding key; dataField is the key itself or the
// composite option letters ("FPCX", "TFESX").
QVariantList dataField(const QString &bindingKey, const QString &dataField);
// A free text; toolText is the tool's text ("Inserisci Testo"), which becomes its DataField.
QVariantList freeText(const QString &toolText);
// The labels designer's barcode: caption and tooltip the tool's text, DataField "BarCode",
// opaque on the tooltip background.
QVariantList barCode(const QString &toolText);
QVariantList horizontalGuide();
QVariantList verticalGuide();

// The list an insert command sends; nothing for any other command.
std::optional<QVariantList> forCommand(const DesignerCommand &command);

} // namespace InsertLists
