/*
 * Checks how FillPage turns a form's labels (lbl_Campo) into one printed page for a page number of
 * a DocumentArrays. Forms come either from the fattura.mxt fixture or from Element lists built by
 * formOf. FillPage writes the captions of single and composite fields. It adds row labels below
 * each detail and summary column template: 30 detail rows and 10 summary rows, 5 apart. Summaries
 * and totals are only filled on the last page. When the label list runs out of room, FillPage
 * returns false.
 */
#include "formfixture.h"

#include "platform/db/currency.h"
#include "print_engine/pagefiller.h"

#include <QTest>

using namespace Quilprn;

using FormFixture::Element;

namespace {

const QString Fixture = QStringLiteral(QUIL_TEST_DATA "/fattura.mxt");

// Right-justifies to 13 characters, the width of money captions: "1.000,50" gets 5 leading blanks.
// An empty text gives 13 blanks.
QString amount(const char *text) { return QString::fromLatin1(text).rightJustified(13, u' '); }

// 61 lines over three pages: line n has the code "A<n>" and the total n * 1000 + 0.50.
DocumentArrays threePageInvoice()
{
    DocumentArrays data;
    // Indices 2, 4, 9 and 10 are the phone, fax, mail and web parts joined by the contacts field.
    // In the addressee list below, indices 6 to 8 are the tax parts that label 3 joins into "a - b
    // - c".
    data.IssuerData = {QStringLiteral("Rossi S.r.l."), QStringLiteral("Via Roma 1"),
                       QStringLiteral("a"), QString(), QStringLiteral("b"), QString(),
                       QString(), QString(), QString(), QStringLiteral("c"), QStringLiteral("d")};
    data.AddresseeData = {QStringLiteral("Bianchi"), QString(), QStringLiteral("tel"), QString(),
                          QString(), QString(), QStringLiteral("a"), QStringLiteral("b"),
                          QStringLiteral("c"), QString(), QString()};
    data.DocumentData = {QStringLiteral("Fattura"), QStringLiteral("12"), QStringLiteral("01/02/2026"),
                         QString(), QString()};
    // PageCount is set by hand; DetailCells holds one list of lines per page.
    data.PageCount = 3;
    data.DetailCells.resize(3);
    for (int line = 1; line <= 61; ++line) {
        QVariantList cells(8);
        cells[0] = QStringLiteral("A%1").arg(line);
        cells[7] = QVariant::fromValue(Currency::fromRaw(line * 10000000LL + 5000));
        data.DetailCells[(line - 1) / 30].append(cells);
    }
    // money(403) is 4,030,000 raw units, shown as "403".
    const auto money = [](qint64 units) { return QVariant::fromValue(Currency::fromRaw(units * 10000)); };
    data.SummaryCells = {{QStringLiteral("4"), money(100), money(4), money(104)},
                         {QStringLiteral("22"), money(150), money(33), money(183)}};
    data.TotalsData = {money(250), money(37), money(403), money(0), money(0), money(0), money(403)};
    return data;
}

EngineForm readFixture()
{
    EngineForm form;
    // qFatal aborts the whole run, since no case can go on without the form.
    if (!form.OpenForm(Fixture))
        qFatal("cannot read the fixture form");
    return form;
}

EngineForm formOf(const QList<Element> &elements)
{
    EngineForm form;
    for (const Element &e : elements) {
        // Labels are numbered from 1 in creation order, so the first Element is lbl_Campo.at(1).
        if (!form.SetObjProperties(EngineForm::Operation::Create, FormFixture::propertyList(e)))
            qFatal("cannot create %s", qPrintable(e.key));
    }
    return form;
}

} // namespace

class TestPageFiller : public QObject
{
    Q_OBJECT

private slots:
    void firstPageOfThree();
    void lastPageOfThree();
    void compositeFields_data();
    void compositeFields();
    void singleFieldsShowTheirValueWhole();
    void rowsAnchorOnTheFirstColumnPresent();
    void formWithoutColumnsAddsNoRows();
    void fillingStopsWhenTheLabelsRunOut();
};

void TestPageFiller::firstPageOfThree()
{
    EngineForm form = readFixture();
    QVERIFY(FillPage(form, threePageInvoice(), 1));
    const FieldLabels &labels = form.lbl_Campo;

    QCOMPARE(labels.at(1).caption, QStringLiteral("Rossi S.r.l."));
    QCOMPARE(labels.at(2).caption,
             QStringLiteral("Telefono: a - Telefax: b - E-Mail: c - Sito Web: d"));
    QCOMPARE(labels.at(3).caption, QStringLiteral("a - b - c"));
    QCOMPARE(labels.at(4).caption, QStringLiteral("Citt\u00e0 e provincia")); // free text
    // Each page number is padded to two characters: " 1/ 3".
    QCOMPARE(labels.at(5).caption, QStringLiteral(" 1/ 3"));
    QCOMPARE(labels.at(11).caption, QStringLiteral("dettagli - codice")); // no key in that case

    // Summaries and totals wait for the last page.
    QCOMPARE(labels.at(8).caption, QString());
    QCOMPARE(labels.at(9).caption, QString());
    QCOMPARE(labels.at(10).caption, QString());

    // Two detail columns of 30 rows and two summary columns of 10.
    QCOMPARE(labels.count(), 11 + 29 * 2 + 9 * 2);
    QCOMPARE(labels.at(6).caption, QStringLiteral("A1"));
    QCOMPARE(labels.at(7).caption, amount("1.000,50"));
    for (int row = 2; row <= 30; ++row) {
        // Added rows alternate code and total, two labels per row: row 2 is at 12 and 13, row 30
        // at 68 and 69. That leaves 70 onwards for the summary rows.
        const FieldLabel &code = labels.at(12 + 2 * (row - 2));
        const FieldLabel &total = labels.at(13 + 2 * (row - 2));
        QCOMPARE(code.caption, QStringLiteral("A%1").arg(row));
        // Rows are 5 apart from the template at 80: row 2 is at 85, row 30 at 225.
        QCOMPARE(code.top, 80 + 5 * (row - 1));
        QCOMPARE(code.left, 10);
        QCOMPARE(total.caption, amount(qPrintable(QStringLiteral("%1.000,50").arg(row))));
        QCOMPARE(total.top, code.top);
        QCOMPARE(total.left, 170);
        QVERIFY(total.visible);
    }
    // A row label takes the template's place but not its key or alignment.
    const FieldLabel &row2Total = labels.at(13);
    QCOMPARE(row2Total.toolTipText, QString());
    QCOMPARE(row2Total.alignment, 0);
    QCOMPARE(row2Total.tag, QStringLiteral("dbLabel"));
    QCOMPARE(row2Total.dataField, QStringLiteral("Dettagli - Totale"));

    // Index 86 is the code label of summary row 10. It lies 9 steps of 5 below the template at
    // 240, and it stays blank on page 1.
    const FieldLabel &summaryRow10 = labels.at(70 + 2 * 8);
    QCOMPARE(summaryRow10.top, 240 + 45);
    QCOMPARE(summaryRow10.caption, QString());
}

void TestPageFiller::lastPageOfThree()
{
    const DocumentArrays data = threePageInvoice();
    EngineForm form = readFixture();
    QVERIFY(FillPage(form, data, 1));
    // The form is cleared and read again before page 3 is filled, so no caption from page 1
    // carries over.
    QVERIFY(form.ClearFields());
    QVERIFY(form.OpenForm(Fixture));
    QVERIFY(FillPage(form, data, 3));
    const FieldLabels &labels = form.lbl_Campo;

    QCOMPARE(labels.at(1).caption, QStringLiteral("Rossi S.r.l."));
    QCOMPARE(labels.at(5).caption, QStringLiteral(" 3/ 3"));
    QCOMPARE(labels.at(6).caption, QStringLiteral("A61"));
    QCOMPARE(labels.at(7).caption, amount("61.000,50"));
    QCOMPARE(labels.at(12).caption, QString()); // page 3 has one line
    QCOMPARE(labels.at(13).caption, QString());

    QCOMPARE(labels.at(8).caption, QStringLiteral("4"));
    QCOMPARE(labels.at(9).caption, amount("100"));
    QCOMPARE(labels.at(10).caption, amount("403"));
    // Summary rows follow the 58 detail row labels: row r at index 70 + 2 (r - 2).
    QCOMPARE(labels.at(70).caption, QStringLiteral("22"));
    // The second summary row lies one step of 5 below its template at 240.
    QCOMPARE(labels.at(70).top, 245);
    QCOMPARE(labels.at(70).left, 10);
    QCOMPARE(labels.at(71).caption, amount("150"));
    QCOMPARE(labels.at(71).left, 40);
    QCOMPARE(labels.at(72).caption, QString());
    QCOMPARE(labels.at(72).top, 250);
}

void TestPageFiller::compositeFields_data()
{
    // Capital letters choose parts of the composite field, joined with " - " in the table's order;
    // X adds each part's descriptor.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QVariantList>("issuer");
    QTest::addColumn<QString>("expected");

    // A null QVariant, as opposed to an empty string: both drop their part.
    const QVariant null;
    const auto party = [](QVariant tel, QVariant fax, QVariant mail, QVariant web) {
        // Every unchosen slot holds "?", so a part picked by mistake shows in the caption.
        QVariantList values(11, QStringLiteral("?"));
        values[2] = tel;
        values[4] = fax;
        values[9] = mail;
        values[10] = web;
        values[6] = QStringLiteral("CF");
        values[7] = QStringLiteral("PI");
        values[8] = QStringLiteral("IT");
        return values;
    };
    const QString contacts = QStringLiteral("Dati personali - Contatti");
    const QString taxData = QStringLiteral("Dati personali - Dati Fiscali");

    QTest::newRow("descriptors") << contacts << "TFESX" << party("a", "b", "c", "d")
                                 << "Telefono: a - Telefax: b - E-Mail: c - Sito Web: d";
    QTest::newRow("order of the table, not of the letters") << contacts << "SET" << party("a", "b", "c", "d")
                                                            << "a - c - d";
    QTest::newRow("null part left out with its descriptor") << contacts << "TEX" << party("a", "b", null, "d")
                                                            << "Telefono: a";
    QTest::newRow("empty text left out with its descriptor") << contacts << "TFX" << party("", "b", "c", "d")
                                                             << "Telefax: b";
    QTest::newRow("empty part without descriptor dropped") << contacts << "TF" << party("", "b", "c", "d")
                                                           << "b";
    QTest::newRow("only a null web site") << contacts << "S" << party("a", "b", "c", null) << "";
    QTest::newRow("small letters choose nothing") << contacts << "tfesx" << party("a", "b", "c", "d") << "";
    QTest::newRow("tax data") << taxData << "FPC" << party("a", "b", "c", "d") << "CF - PI - IT";
    QTest::newRow("tax data with descriptors") << taxData << "XP" << party("a", "b", "c", "d")
                                               << "Partita IVA: PI";
}

void TestPageFiller::compositeFields()
{
    QFETCH(QString, key);
    QFETCH(QString, letters);
    QFETCH(QVariantList, issuer);
    QFETCH(QString, expected);

    // The letters travel in the element's dataField; its caption lands in label 1.
    EngineForm form = formOf({Element{.key = key, .dataField = letters}});
    DocumentArrays data;
    data.IssuerData = issuer;
    data.PageCount = 1;
    QVERIFY(FillPage(form, data, 1));
    QCOMPARE(form.lbl_Campo.at(1).caption, expected);
}

void TestPageFiller::singleFieldsShowTheirValueWhole()
{
    // A key that appears twice gets the same value in both labels.
    EngineForm form = formOf({Element{.key = QStringLiteral("Documento - Numero")},
                              Element{.key = QStringLiteral("Documento - Numero")},
                              Element{.key = QStringLiteral("Documento - Note")},
                              Element{.key = QStringLiteral("Intestatario - Indirizzo")},
                              Element{.key = QStringLiteral("Totali - Sconto")},
                              Element{.key = QStringLiteral("Totali - Acconti")},
                              Element{.key = QStringLiteral("Documento - Riferimento")}});
    DocumentArrays data;
    // Index 1 is the number, 3 the reference with its line breaks, and 4 a null note.
    data.DocumentData = {QStringLiteral("Fattura"), QStringLiteral("7"), QString(),
                         QStringLiteral("Ordine 5\r\ndel 2/1\nconsegna"), QVariant()};
    // Only index 5, the deposit, holds a value, and that value is zero.
    data.TotalsData = {QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                       QVariant::fromValue(Currency::fromRaw(0))};
    data.PageCount = 1;
    QVERIFY(FillPage(form, data, 1));

    const FieldLabels &labels = form.lbl_Campo;
    QCOMPARE(labels.at(1).caption, QStringLiteral("7"));
    QCOMPARE(labels.at(2).caption, QStringLiteral("7"));
    QCOMPARE(labels.at(3).caption, QString());  // Null note
    QCOMPARE(labels.at(4).caption, QString());  // no addressee at all
    QCOMPARE(labels.at(5).caption, QString());  // Null discount
    QCOMPARE(labels.at(6).caption, amount("")); // a zero deposit is blanks
    // Line breaks stay in the caption: the printer splits the lines.
    QCOMPARE(labels.at(7).caption, QStringLiteral("Ordine 5\r\ndel 2/1\nconsegna"));
}

void TestPageFiller::rowsAnchorOnTheFirstColumnPresent()
{
    // Templates are given out of order; rows anchor their top on Descrizione, the first column
    // present, and each label keeps its own left. The padded strings are read as numbers.
    EngineForm form = formOf({Element{.key = QStringLiteral("Dettagli - Totale"),
                                      .left = QStringLiteral(" 150 "), .top = QStringLiteral(" 102 ")},
                              Element{.key = QStringLiteral("Dettagli - Descrizione"),
                                      .left = QStringLiteral(" 30 "), .top = QStringLiteral(" 100 ")},
                              Element{.key = QStringLiteral("Riepiloghi - Totale"),
                                      .left = QStringLiteral(" 90 "), .top = QStringLiteral(" 250 ")}});
    DocumentArrays data;
    data.PageCount = 1;
    // One page of two lines; cell 1 of each line is the description.
    data.DetailCells = {{{"c1", "uno"}, {"c2", "due"}}};
    // The first summary line is empty. The second fills summary row 2, whose total of 1,830,000
    // raw units shows as "183".
    data.SummaryCells = {{}, {"22", {}, {}, QVariant::fromValue(Currency::fromRaw(1830000))}};
    QVERIFY(FillPage(form, data, 1));

    const FieldLabels &labels = form.lbl_Campo;
    QCOMPARE(labels.at(2).caption, QStringLiteral("uno"));
    // Row 2: Descrizione then Totale, both 5 mm below the Descrizione template.
    QCOMPARE(labels.at(4).caption, QStringLiteral("due"));
    // Row 2 is Descrizione's top of 100 plus 5.
    QCOMPARE(labels.at(4).top, 105);
    QCOMPARE(labels.at(4).left, 30);
    QCOMPARE(labels.at(5).top, 105);
    QCOMPARE(labels.at(5).left, 150);
    // Index 61 is the Totale of row 30: 100 + 5 × 29 = 245.
    QCOMPARE(labels.at(5 + 2 * 28).top, 100 + 5 * 29);
    // Summary rows below the only summary column's own template.
    const int summaryRow2 = 4 + 29 * 2;
    QCOMPARE(labels.at(summaryRow2).top, 255);
    QCOMPARE(labels.at(summaryRow2).caption, amount("183"));
    // 70 labels: 3 templates, 58 detail row labels and 9 summary rows for the single summary
    // column.
    QCOMPARE(labels.count(), 3 + 29 * 2 + 9);
}

void TestPageFiller::formWithoutColumnsAddsNoRows()
{
    EngineForm form = formOf({Element{.key = QStringLiteral("Documento - Pagina")}});
    DocumentArrays data; // no lines: no pages
    QVERIFY(FillPage(form, data, 1));
    QCOMPARE(form.lbl_Campo.count(), 1);
    // With PageCount left at 0 the page caption reads " 1/ 0", and no row labels are added.
    QCOMPARE(form.lbl_Campo.at(1).caption, QStringLiteral(" 1/ 0"));
}

void TestPageFiller::fillingStopsWhenTheLabelsRunOut()
{
    EngineForm form = formOf({Element{.key = QStringLiteral("Dettagli - Codice")}});
    // Stops with 10 free places, while the one detail column needs 29 added rows.
    while (form.lbl_Campo.count() < FieldLabels::MaxIndex - 10)
        QVERIFY(form.lbl_Campo.add(form.lbl_Campo.newLabel()));
    DocumentArrays data;
    data.PageCount = 1;
    // FillPage adds labels until the list is full, then returns false.
    QVERIFY(!FillPage(form, data, 1));
    QCOMPARE(form.lbl_Campo.count(), FieldLabels::MaxIndex);
    QVERIFY(!form.lbl_Campo.add(form.lbl_Campo.newLabel()));
}

QTEST_APPLESS_MAIN(TestPageFiller)
#include "tst_pagefiller.moc"
