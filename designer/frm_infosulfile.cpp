/*
 * Lays out the file-information dialog from a table of three text boxes, then sends their values
 * to the document as the Info group when OK is pressed.
 */
#include "frm_infosulfile.h"

#include "propertytarget.h"
#include "valuebox.h"

namespace Quillet2 {

const BoxDialogLayout &frm_InfoSulFile::layout()
{
    // Built once and shared by every instance; notes is the only row with the extra flag set.
    static const BoxDialogLayout table{
        QStringLiteral("Informazioni sul File"), QSize(4515, 3375), Qt::Vertical,
        {
            {QStringLiteral("&Titolo"), {}, 50, {}, std::nullopt},
            {QStringLiteral("&Autore"), {}, 50, {}, std::nullopt},
            {QStringLiteral("&Note"), {}, 250, {}, std::nullopt, true},
        }};
    return table;
}

frm_InfoSulFile::frm_InfoSulFile(QWidget *parent)
    : BoxDialog(layout(), parent)
{
    setOkHandler([this] { return sendValues(); });
}

bool frm_InfoSulFile::sendValues()
{
    // Sent in box order: title, author, notes.
    return applied(m_fForm->SetModProperties(
        PropertyGroup::Info,
        {txt_Campo[0]->text(), txt_Campo[1]->text(), txt_Campo[2]->text()}));
}

} // namespace Quillet2
