#pragma once

#include "designer/designercommands.h"

#include <QVariantList>

#include <optional>

namespace Stikkad {

// The labels designer's tools, bands and commands: the forms designer's, with the article
// fields, the barcode, the counter and the label dialog in place of the invoice fields.
namespace LabelCommands {

QList<ToolSpec> tools();
QList<BandSpec> bands();

// The command of a tool key, compared exactly; nothing for keys without one (among them the
// forms designer's field inserts and "Testo").
const Quillet2::DesignerCommand *find(const QString &key);

// The property list an insert command sends: the barcode's, or the forms designer's for the
// inserts the two share; nothing for any other command.
std::optional<QVariantList> insertList(const Quillet2::DesignerCommand &command);

// Usable only while a document is open, beside the forms designer's document tools.
const QStringList &documentTools();

} // namespace LabelCommands

} // namespace Stikkad
