/*
 * Tests EngineForm's reading of form files and property lists. The tests cover the fixture form's
 * header and labels, which element kinds become labels, and reading with any line end. A file that
 * is refused must leave the earlier reading whole. Other tests cover SetObjProperties' rules, and
 * how DetailTemplates and SummaryTemplates follow the latest column label. Forms are written with
 * FormFixture into m_dir, each under a new numbered name.
 */
#include "formfixture.h"

#include "print_engine/engineform.h"
#include "tests/support/unreadablefiles.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Quilprn;

using FormFixture::Element;

class TestEngineForm : public QObject
{
    Q_OBJECT

private slots:
    void readsTheFixtureForm();
    void keepsOnlyTextElements();
    void readsEveryBlockWhateverTheLineEnds_data();
    void readsEveryBlockWhateverTheLineEnds();
    void unreadableFileLeavesTheFormAsItWas_data();
    void unreadableFileLeavesTheFormAsItWas();
    void devicesAndHugeFilesLeaveTheFormAsItWas_data();
    void devicesAndHugeFilesLeaveTheFormAsItWas();
    void blockThatDoesNotConvertCreatesNothing();
    void laterColumnLabelBecomesTheTemplate();
    void readingsAccumulateUntilCleared();
    void setObjPropertiesCreatesOnlyWhatItCan();

private:
    void expectRefused(const QString &path);
    QString writeForm(const QStringList &lines, const QByteArray &lineEnd = "\r\n");

    // Lives as long as the test object, so every form of a run stays readable until the run ends.
    QTemporaryDir m_dir;
    int m_files = 0;
};

// qFatal stops the whole run, since no check could mean anything without its form.
QString TestEngineForm::writeForm(const QStringList &lines, const QByteArray &lineEnd)
{
    const QString path = m_dir.filePath(QStringLiteral("form%1.mxt").arg(++m_files));
    if (!FormFixture::write(path, lines, lineEnd))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

void TestEngineForm::readsTheFixtureForm()
{
    EngineForm form;
    QVERIFY(form.OpenForm(QStringLiteral(QUIL_TEST_DATA "/fattura.mxt")));

    QCOMPARE(form.ModuleTitle, QStringLiteral("Fattura di prova"));
    QCOMPARE(form.ModulePassword, QStringLiteral("NOPASSWORD"));
    QCOMPARE(form.PageWidth, 11910);
    QCOMPARE(form.PageHeight, 16845);
    QCOMPARE(form.MarginTop, 5);
    QCOMPARE(form.MarginLeft, 3);

    // Eleven texts and two guides: the texts take indexes 1 to 11 in file order.
    QCOMPARE(form.lbl_Campo.indexes(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));

    // Saved in Arial 14, bold and italic: bold stays, the font is forced.
    const FieldLabel &name = form.lbl_Campo.at(1);
    QCOMPARE(name.caption, QStringLiteral("Dati personali - Denominazione"));
    QCOMPARE(name.toolTipText, QStringLiteral("Dati personali - Denominazione"));
    QCOMPARE(name.tag, QStringLiteral("dbLabel"));
    QCOMPARE(name.fontName, QStringLiteral("Courier New"));
    QCOMPARE(name.fontSize, 8);
    QVERIFY(!name.fontItalic);
    QVERIFY(name.fontBold);
    QCOMPARE(name.left, 20);
    QCOMPARE(name.top, 10);
    QVERIFY(name.visible);
    QCOMPARE(name.backColor, -2147483643);

    QCOMPARE(form.lbl_Campo.at(2).dataField, QStringLiteral("TFESX"));

    const FieldLabel &freeText = form.lbl_Campo.at(4);
    QCOMPARE(freeText.tag, QStringLiteral("txtLabel"));
    QCOMPARE(freeText.caption, QStringLiteral("Citt\u00e0 e provincia"));
    QVERIFY(freeText.fontUnderline);

    QCOMPARE(form.lbl_Campo.at(7).alignment, 1);
    // Strikethru (not shown and printed in the designer) means nothing to the engine.
    QVERIFY(form.lbl_Campo.at(10).visible);

    // "dettagli - codice" differs in case from the key and names no column.
    QCOMPARE(form.DetailTemplates, (std::array<int, 8>{6, 0, 0, 0, 0, 0, 0, 7}));
    QCOMPARE(form.SummaryTemplates, (std::array<int, 4>{8, 9, 0, 0}));
}

void TestEngineForm::keepsOnlyTextElements()
{
    // Unset fields keep Element's defaults; the hGuide block gives no label, and the text alone
    // takes index 1.
    Element guide{.tag = QStringLiteral("hGuide"), .key = QStringLiteral("Guida Orizzontale")};
    Element text{.tag = QStringLiteral("txtLabel"), .key = QStringLiteral("Campo Libero")};
    EngineForm form;
    QVERIFY(form.OpenForm(writeForm(FormFixture::header() + FormFixture::block(guide)
                                    + FormFixture::block(text))));
    QCOMPARE(form.lbl_Campo.indexes(), std::vector<int>{1});
    QCOMPARE(form.lbl_Campo.at(1).tag, QStringLiteral("txtLabel"));

    EngineForm empty;
    // A header with no blocks still reads successfully and gives no labels.
    QVERIFY(empty.OpenForm(writeForm(FormFixture::header())));
    QCOMPARE(empty.lbl_Campo.count(), 0);
}

void TestEngineForm::readsEveryBlockWhateverTheLineEnds_data()
{
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::newRow("CR LF") << QByteArray("\r\n");
    QTest::newRow("LF") << QByteArray("\n");
    QTest::newRow("CR") << QByteArray("\r");
}

void TestEngineForm::readsEveryBlockWhateverTheLineEnds()
{
    QFETCH(QByteArray, lineEnd);
    // Far more blocks than a table of 2001 lines would hold; positions with either separator.
    QStringList lines = FormFixture::header();
    for (int i = 1; i <= 150; ++i) {
        // Left uses a decimal point (" 1.5 " to " 150.5 ") and top a decimal comma (" 12,6 "), so
        // both separators are read.
        Element e{.key = QStringLiteral("Documento - Note"),
                  .left = QStringLiteral(" %1.5 ").arg(i),
                  .top = QStringLiteral(" 12,6 ")};
        lines += FormFixture::block(e);
    }
    EngineForm form;
    QVERIFY(form.OpenForm(writeForm(lines, lineEnd)));
    QCOMPARE(form.lbl_Campo.count(), 150);
    // Indexes run from 1 to 150 in file order.
    QCOMPARE(form.lbl_Campo.at(150).index, 150);
    QCOMPARE(form.lbl_Campo.at(1).left, 2);   // 1.5 to the even 2
    QCOMPARE(form.lbl_Campo.at(2).left, 2);   // 2.5 to the even 2
    // 150.5 also goes to its even neighbour 150.
    QCOMPARE(form.lbl_Campo.at(150).left, 150);
    // 12,6 rounds to 13.
    QCOMPARE(form.lbl_Campo.at(150).top, 13);
}

void TestEngineForm::unreadableFileLeavesTheFormAsItWas_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: no file at all
    QTest::addColumn<bool>("exists");

    QByteArray badMargin;
    for (const QString &line : FormFixture::header(QStringLiteral(" cinque ")))
        badMargin += line.toLatin1() + "\r\n";
    for (const QString &line : FormFixture::block(Element{.key = QStringLiteral("Documento - Tipo")}))
        badMargin += line.toLatin1() + "\r\n";

    QTest::newRow("missing") << QByteArray() << false;
    QTest::newRow("empty") << QByteArray() << true;
    // The length is given because the literal holds zero bytes, where QByteArray(const char *)
    // would stop.
    QTest::newRow("binary") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << true;
    QTest::newRow("header number not a number") << badMargin << true;
}

void TestEngineForm::unreadableFileLeavesTheFormAsItWas()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, exists);

    const QString path = m_dir.filePath(QStringLiteral("bad%1.mxt").arg(++m_files));
    // The "missing" row writes no file at all.
    if (exists) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }
    expectRefused(path);
}

void TestEngineForm::devicesAndHugeFilesLeaveTheFormAsItWas_data()
{
    UnreadableFiles::addRows();
}

void TestEngineForm::devicesAndHugeFilesLeaveTheFormAsItWas()
{
    QFETCH(int, kind);
    // The folder and whatever make created in it are removed when the row ends.
    QTemporaryDir dir;
    expectRefused(UnreadableFiles::make(kind, dir.path()));
}

// A form read from the fixture, then path, which must be refused with the form left whole.
void TestEngineForm::expectRefused(const QString &path)
{
    // The fixture gives 11 labels, a title, a top margin of 5 and detail template 6, and all of
    // them must be unchanged after the refused path.
    EngineForm form;
    QVERIFY(form.OpenForm(QStringLiteral(QUIL_TEST_DATA "/fattura.mxt")));
    QVERIFY(!form.OpenForm(path));
    QCOMPARE(form.lbl_Campo.count(), 11);
    QCOMPARE(form.ModuleTitle, QStringLiteral("Fattura di prova"));
    QCOMPARE(form.MarginTop, 5);
    QCOMPARE(form.DetailTemplates[0], 6);
}

void TestEngineForm::blockThatDoesNotConvertCreatesNothing()
{
    // "dieci" does not convert, so that block creates no label and sets no detail template, and
    // the good block takes index 1.
    Element badLeft{.key = QStringLiteral("Dettagli - Codice"), .left = QStringLiteral("dieci")};
    Element good{.key = QStringLiteral("Documento - Tipo")};
    EngineForm form;
    QVERIFY(form.OpenForm(writeForm(FormFixture::header() + FormFixture::block(badLeft)
                                    + FormFixture::block(good))));
    QCOMPARE(form.lbl_Campo.indexes(), std::vector<int>{1});
    QCOMPARE(form.lbl_Campo.at(1).toolTipText, QStringLiteral("Documento - Tipo"));
    QCOMPARE(form.DetailTemplates[0], 0);
}

void TestEngineForm::laterColumnLabelBecomesTheTemplate()
{
    Element first{.key = QStringLiteral("Dettagli - Codice"), .top = QStringLiteral(" 80 ")};
    Element second{.key = QStringLiteral("Dettagli - Codice"), .top = QStringLiteral(" 90 ")};
    Element summary{.key = QStringLiteral("Riepiloghi - Totale")};
    EngineForm form;
    // The calls create indexes 1, 2 and 3 in order, so the second Codice label, index 3, becomes
    // the detail template and the summary label, index 2, lands in SummaryTemplates[3].
    QVERIFY(form.SetObjProperties(EngineForm::Operation::Create, FormFixture::propertyList(first)));
    QVERIFY(form.SetObjProperties(EngineForm::Operation::Create, FormFixture::propertyList(summary)));
    QVERIFY(form.SetObjProperties(EngineForm::Operation::Create, FormFixture::propertyList(second)));
    QCOMPARE(form.DetailTemplates[0], 3);
    QCOMPARE(form.SummaryTemplates[3], 2);
}

void TestEngineForm::readingsAccumulateUntilCleared()
{
    const QString fixture = QStringLiteral(QUIL_TEST_DATA "/fattura.mxt");
    EngineForm form;
    QVERIFY(form.OpenForm(fixture));
    QVERIFY(form.OpenForm(fixture));
    // The second reading adds 11 more labels, so its Codice label is 6 + 11 = 17.
    QCOMPARE(form.lbl_Campo.count(), 22);
    QCOMPARE(form.DetailTemplates[0], 17); // the second reading's Codice

    // After clearing, the template label is back to its default caption, every detail template is
    // 0, and the next reading starts again at index 1.
    QVERIFY(form.ClearFields());
    QCOMPARE(form.lbl_Campo.count(), 0);
    QCOMPARE(form.lbl_Campo.templateLabel().caption, QStringLiteral("Campo di testo"));
    QCOMPARE(form.DetailTemplates, (std::array<int, 8>{}));

    QVERIFY(form.OpenForm(fixture));
    QCOMPARE(form.lbl_Campo.indexes().front(), 1);
    QCOMPARE(form.DetailTemplates[0], 6);
}

void TestEngineForm::setObjPropertiesCreatesOnlyWhatItCan()
{
    EngineForm form;
    Element text{.key = QStringLiteral("Documento - Tipo")};

    // Change is refused here, and it creates nothing.
    QVERIFY(!form.SetObjProperties(EngineForm::Operation::Change, FormFixture::propertyList(text)));

    QVariantList noKind = FormFixture::propertyList(text);
    // Slot 16 holds the kind; an unknown kind is refused.
    noKind[16] = QStringLiteral("{X-X-X}");
    QVERIFY(!form.SetObjProperties(EngineForm::Operation::Create, noKind));
    // The appended "dbLabel" sits in slot 20, while slot 16 still holds the unknown kind, so this
    // list is refused as well.
    QVERIFY(!form.SetObjProperties(EngineForm::Operation::Create, noKind.mid(0, 20) << QStringLiteral("dbLabel")));
    QCOMPARE(form.lbl_Campo.count(), 0);

    // Kept slots keep the template's values; a label starts hidden; strikethru, size and
    // picture are not looked at.
    QVariantList kept = FormFixture::propertyList(text);
    kept[19] = QStringLiteral("{X-X-X}");
    kept[3] = QStringLiteral("{X-X-X}");
    kept[9] = QStringLiteral("sì");
    kept[12] = QStringLiteral("alto");
    // The label is still created at index 1, although slots 3, 9, 12 and 19 hold text that does
    // not convert.
    QVERIFY(form.SetObjProperties(EngineForm::Operation::Create, kept));
    QVERIFY(!form.lbl_Campo.at(1).visible);
    QCOMPARE(form.lbl_Campo.at(1).caption, QStringLiteral("Campo di testo"));
}

// No application object is created; EngineForm's reading needs none here.
QTEST_APPLESS_MAIN(TestEngineForm)
#include "tst_engineform.moc"
