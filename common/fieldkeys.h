#pragma once

#include <QStringView>


// The field-binding keys: the texts a form's data fields carry in their ToolTipText, which the
// forms designer's field commands insert and the print engine fills with the document's data.
// The engine knows all 33; the designer inserts 32 ("Intestatario - Contatti" has no command,
// but a form that carries it is printed all the same).
namespace FieldKeys {

inline constexpr QStringView IssuerName = u"Dati personali - Denominazione";
inline constexpr QStringView IssuerAddress = u"Dati personali - Indirizzo";
inline constexpr QStringView IssuerContacts = u"Dati personali - Contatti";
inline constexpr QStringView IssuerTaxData = u"Dati personali - Dati Fiscali";
inline constexpr QStringView AddresseeName = u"Intestatario - Denominazione";
inline constexpr QStringView AddresseeAddress = u"Intestatario - Indirizzo";
inline constexpr QStringView AddresseeContacts = u"Intestatario - Contatti";
inline constexpr QStringView AddresseeTaxData = u"Intestatario - Dati Fiscali";
inline constexpr QStringView DocumentType = u"Documento - Tipo";
inline constexpr QStringView DocumentNumber = u"Documento - Numero";
inline constexpr QStringView DocumentDate = u"Documento - Data di emissione";
inline constexpr QStringView DocumentReference = u"Documento - Riferimento";
inline constexpr QStringView DocumentNotes = u"Documento - Note";
inline constexpr QStringView DocumentPage = u"Documento - Pagina";
inline constexpr QStringView DetailCode = u"Dettagli - Codice";
inline constexpr QStringView DetailDescription = u"Dettagli - Descrizione";
inline constexpr QStringView DetailUnitPrice = u"Dettagli - Prezzo unitario";
inline constexpr QStringView DetailQuantity = u"Dettagli - Quantit\u00e0";
inline constexpr QStringView DetailTaxable = u"Dettagli - Imponibile";
inline constexpr QStringView DetailVatRate = u"Dettagli - Aliquota IVA";
inline constexpr QStringView DetailTax = u"Dettagli - Imposta";
inline constexpr QStringView DetailTotal = u"Dettagli - Totale";
inline constexpr QStringView SummaryVatRate = u"Riepiloghi - Aliquota IVA";
inline constexpr QStringView SummaryTaxable = u"Riepiloghi - Imponibile";
inline constexpr QStringView SummaryTax = u"Riepiloghi - Imposta";
inline constexpr QStringView SummaryTotal = u"Riepiloghi - Totale";
inline constexpr QStringView TotalTaxable = u"Totali - Imponibile";
inline constexpr QStringView TotalTax = u"Totali - Imposta";
inline constexpr QStringView TotalDocument = u"Totali - Totale Documento";
inline constexpr QStringView TotalDiscountPercent = u"Totali - Percentuale di sconto";
inline constexpr QStringView TotalDiscount = u"Totali - Sconto";
inline constexpr QStringView TotalAdvances = u"Totali - Acconti";
inline constexpr QStringView TotalDue = u"Totali - Importo dovuto";

// The option letters of a composite field's DataField, as the field commands insert them: every
// part, with the descriptors ("X").
inline constexpr QStringView AllContacts = u"TFESX";
inline constexpr QStringView AllTaxData = u"FPCX";

} // namespace FieldKeys
