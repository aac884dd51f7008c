// The form-definition file between the two programs that share it: what the forms designer's
// insert commands make and its writer saves, the print engine reads and fills.
#include "common/fieldkeys.h"
#include "designer/designercommands.h"
#include "designer/elementproperties.h"
#include "designer/formdocument.h"
#include "designer/formfile.h"
#include "designer/insertlists.h"
#include "platform/db/currency.h"
#include "print_engine/amountformat.h"
#include "print_engine/bindingkeys.h"
#include "print_engine/engineform.h"
#include "print_engine/pagefiller.h"

#include <QTemporaryDir>
#include <QtTest>

#include <set>

using namespace Quillet2;
using namespace Quilprn;
using namespace ElementProperties;

namespace {

// The raw value given to Currency::fromRaw is the argument times 100; money(250) gives
// fromRaw(25000).
QVariant money(qint64 cents) { return QVariant::fromValue(Currency::fromRaw(cents * 100)); }

// A one-page document in which every value tells where it comes from.
DocumentArrays oneDocument()
{
    DocumentArrays data;
    // Eleven issuer and addressee slots, five document slots and seven totals, each with a value
    // of its own ("emittente 3", 100003 and so on), so a label showing the wrong slot is caught.
    for (int slot = 0; slot < 11; ++slot) {
        data.IssuerData << QStringLiteral("emittente %1").arg(slot);
        data.AddresseeData << QStringLiteral("cliente %1").arg(slot);
    }
    for (int slot = 0; slot < 5; ++slot)
        data.DocumentData << QStringLiteral("documento %1").arg(slot);
    for (int slot = 0; slot < 7; ++slot)
        data.TotalsData << money(100000 + slot);
    data.PageCount = 1;
    QVariantList line = {QStringLiteral("A1"), QStringLiteral("Viti"), money(250), QStringLiteral("4"),
                         money(1000), QStringLiteral("22"), money(220), money(1220)};
    data.DetailCells = {{line}};
    data.SummaryCells = {{QStringLiteral("22"), money(1000), money(220), money(1220)}};
    return data;
}

QVariant datumOf(const BindingKeys::Binding &binding, const DocumentArrays &data)
{
    using enum BindingKeys::Source;
    switch (binding.source) {
    case Issuer: return DocumentArrays::slot(data.IssuerData, binding.slot);
    case Addressee: return DocumentArrays::slot(data.AddresseeData, binding.slot);
    case Document: return DocumentArrays::slot(data.DocumentData, binding.slot);
    case Totals: return DocumentArrays::slot(data.TotalsData, binding.slot);
    // Detail and summary values are always read from the first page and line, at the binding's
    // column; a page number has no datum here, as expectedIn shows it as "1" through its Page
    // format.
    case DetailColumn: return data.detailCell(1, 1, binding.slot);
    case SummaryColumn: return data.summaryCell(1, binding.slot);
    case PageNumber: return {};
    }
    return {};
}

// What a bound label shows once filled, as far as the test tells it apart from its neighbours:
// its own datum, each part of a composite, the page.
QStringList expectedIn(const BindingKeys::Binding &binding, const DocumentArrays &data)
{
    using enum BindingKeys::Format;
    switch (binding.format) {
    case AsStored: return {datumOf(binding, data).toString()};
    case Amount: return {FormatAmount(datumOf(binding, data))};
    case Page: return {QStringLiteral("1")};
    // A composite shows each part as its descriptor followed by the issuer's value at the part's
    // slot, or else the addressee's, so every part slot must be below 11.
    case Contacts:
    case TaxData: {
        const QVariantList &values = binding.source == BindingKeys::Source::Issuer ? data.IssuerData
                                                                                  : data.AddresseeData;
        QStringList parts;
        for (const BindingKeys::CompositePart &part : BindingKeys::partsOf(binding.format))
            parts << part.descriptor.toString() + values.at(part.slot).toString();
        return parts;
    }
    }
    return {};
}

} // namespace

class TestFormFileRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void everyInsertedElementIsReadAndFilled();
    void designerInsertsEveryKeyButOne();
};

void TestFormFileRoundTrip::everyInsertedElementIsReadAndFilled()
{
    FormDocument document;
    document.ModuleTitle = QStringLiteral("Fattura accompagnatoria");
    document.ModuleAuthor = QStringLiteral("Negozio");
    document.ModuleNotes = QStringLiteral("Prima riga\nseconda riga");
    // The four values are read back below as width 11910, height 16845, top margin 5 and left
    // margin 7.
    QVERIFY(document.SetModProperties(PropertyGroup::Size, {11910, 16845, 5, 7}).ok);

    // Each insert command's element, each at a place of its own.
    std::vector<ElementRef> inserted;
    for (const DesignerCommand &command : DesignerCommands::all()) {
        const std::optional<QVariantList> list = InsertLists::forCommand(command);
        // Commands without an insert list make no element and are skipped.
        if (!list)
            continue;
        const EditResult created = document.SetObjProperties(FormDocument::Create, *list);
        QVERIFY2(created.ok, qPrintable(command.key + QStringLiteral(": ") + created.message));
        // The change carries the new element's index and tag, with every other property left as
        // keepAll gives it, and only the position changed.
        QVariantList moved = keepAll();
        moved[Index] = created.element.index;
        moved[Tag] = document.element(created.element).tag;
        // Left steps by 4 from 2 and starts again every 40 elements, while top grows by 5 from 3,
        // so no two elements share a place; the 41st element gets left 2 and top 203.
        moved[Left] = 2 + int(inserted.size()) % 40 * 4;
        moved[Top] = 3 + int(inserted.size()) * 5;
        QVERIFY(document.SetObjProperties(FormDocument::Change, moved).ok);
        inserted.push_back(created.element);
    }
    // 35 elements: 32 fields, one free text and two guides.
    QCOMPARE(inserted.size(), size_t(32 + 3)); // the fields, the free text, the two guides

    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("modulo.mxt"));
    FormFileError error;
    QVERIFY2(SaveForm(document, path, &error), qPrintable(error.text));

    EngineForm form;
    QVERIFY(form.OpenForm(path));
    QCOMPARE(form.ModuleTitle, document.ModuleTitle);
    QCOMPARE(form.ModuleAuthor, document.ModuleAuthor);
    // The line break in the notes comes back as a space.
    QCOMPARE(form.ModuleNotes, QStringLiteral("Prima riga seconda riga"));
    QCOMPARE(form.PageWidth, std::int16_t(11910));
    QCOMPARE(form.PageHeight, std::int16_t(16845));
    QCOMPARE(form.MarginTop, std::int16_t(5));
    QCOMPARE(form.MarginLeft, std::int16_t(7));

    // The texts become the engine's labels in the order they were inserted; guides are dropped.
    std::vector<const Element *> texts;
    // Only text elements are kept, in insertion order, so that texts[i] lines up with labels[i];
    // the guides have no label.
    for (ElementRef ref : inserted)
        if (document.element(ref).isText())
            texts.push_back(&document.element(ref));
    const std::vector<int> labels = form.lbl_Campo.indexes();
    QCOMPARE(labels.size(), texts.size());
    for (size_t i = 0; i < labels.size(); ++i) {
        const FieldLabel &label = form.lbl_Campo.at(labels[i]);
        const Element &element = *texts[i];
        QCOMPARE(label.tag, element.tag);
        QCOMPARE(label.toolTipText, element.toolTipText);
        QCOMPARE(label.caption, element.caption);
        QCOMPARE(label.dataField, element.dataField);
        QCOMPARE(label.left, int(element.left));
        QCOMPARE(label.top, int(element.top));
        QCOMPARE(label.visible, element.visible);
    }

    // Every data field is bound to its key and shows its own datum.
    const DocumentArrays data = oneDocument();
    // Fills page 1 of the form from the one-page document.
    QVERIFY(FillPage(form, data, 1));
    for (size_t i = 0; i < texts.size(); ++i) {
        const FieldLabel &label = form.lbl_Campo.at(labels[i]);
        // Free text has no binding and keeps its caption unchanged.
        if (label.tag == FormLayout::FreeTextTag) {
            QCOMPARE(label.caption, texts[i]->caption);
            continue;
        }
        const BindingKeys::Binding *binding = BindingKeys::find(label.toolTipText);
        QVERIFY2(binding, qPrintable(label.toolTipText));
        // Each expected part must be non-blank, because an empty string is contained in any
        // caption and would prove nothing.
        for (const QString &expected : expectedIn(*binding, data))
            QVERIFY2(!expected.trimmed().isEmpty() && label.caption.contains(expected),
                     qPrintable(QStringLiteral("%1: \"%2\" lacks \"%3\"").arg(label.toolTipText, label.caption, expected)));
    }
}

// The engine fills one key more than the designer inserts: "Intestatario - Contatti", which a
// form may carry though no command makes it.
void TestFormFileRoundTrip::designerInsertsEveryKeyButOne()
{
    // The engine must know 33 keys. Each insert-field command must remove exactly one of them, so
    // a command whose text is unknown or repeated fails, and only the addressee contacts key may
    // be left over.
    std::set<QString> engineKeys;
    for (const BindingKeys::Binding &binding : BindingKeys::all())
        engineKeys.insert(binding.key.toString());
    QCOMPARE(engineKeys.size(), size_t(33));
    for (const DesignerCommand &command : DesignerCommands::all()) {
        if (command.command == Command::InsertField)
            QVERIFY2(engineKeys.erase(command.text) == 1, qPrintable(command.text));
    }
    QCOMPARE(engineKeys, std::set<QString>{FieldKeys::AddresseeContacts.toString()});
}

QTEST_MAIN(TestFormFileRoundTrip)
#include "tst_formfileroundtrip.moc"
