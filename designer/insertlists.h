#pragma once

#include <QString>
#include <QVariantList>

#include <cstdint>
#include <optional>

namespace Quillet2 {

struct DesignerCommand;

// The property lists that the insert commands send with operation Create: every new element lands
// at the sheet's top-left corner and the user drags it into place.
namespace InsertLists {

// A data field: caption and tooltip are the binding key; dataField is the key itself or the
// composite option letters ("FPCX", "TFESX").
QVariantList dataField(const QString &bindingKey, const QString &dataField);
// A free text; toolText is the tool's text ("Inserisci Testo"), which becomes its DataField.
QVariantList freeText(const QString &toolText);
// Any element that shows a caption, of the given kind, in the document window's font.
QVariantList captioned(const QString &tag, std::int32_t backColor, int backStyle, const QString &caption,
                       const QString &dataField, const QString &toolTip);
QVariantList horizontalGuide();
QVariantList verticalGuide();

// The list an insert command of the forms designer sends; nothing for any other command.
std::optional<QVariantList> forCommand(const DesignerCommand &command);

} // namespace InsertLists

} // namespace Quillet2
