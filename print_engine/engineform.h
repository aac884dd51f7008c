#pragma once

#include "print_engine/documentarrays.h"
#include "print_engine/fieldlabel.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <array>
#include <cstdint>

namespace Quilprn {

// A form-definition file as the engine sees it: the header values and one field label per data
// field and free text. Guides and every other kind are dropped; every label prints in
// Courier New 8 pt, whatever the file says.
class EngineForm
{
public:
    // The operation codes of SetObjProperties: only Create makes a label.
    enum class Operation : std::int16_t { Change = 2, Create = 3 };

    QString ModuleTitle;
    QString ModuleAuthor;
    QString ModuleNotes;
    QString ModulePassword;
    QString SecurityInfo;
    std::int16_t PageWidth = 0;  // twips; kept, never applied
    std::int16_t PageHeight = 0;
    std::int16_t MarginTop = 0;  // millimetres: the printed page's origin
    std::int16_t MarginLeft = 0;

    FieldLabels lbl_Campo;
    // The label each detail and summary column key names, by column from 0; 0 where the form
    // has none. A later label with the same key takes the place of an earlier one.
    std::array<int, DocumentArrays::DetailColumns> DetailTemplates{};
    std::array<int, DocumentArrays::SummaryColumns> SummaryTemplates{};

    // Reads the whole file and adds its labels to those the form holds. A file that cannot be
    // read, or whose header numbers do not convert, gives false and changes nothing.
    bool OpenForm(const QString &sFileName);

    // Creates one label from a list of at least 21 slots when iOperation is Create and the
    // Tag (slot 16) is "dbLabel" or "txtLabel". A slot that does not convert creates nothing.
    // True when a label was created.
    bool SetObjProperties(Operation iOperation, const QVariantList &vValue);

    // Removes every label but the template, and with them the column references.
    bool ClearFields();

private:
    bool readLines(const QStringList &lines);
    void recordTemplate(const FieldLabel &label);
};

} // namespace Quilprn
