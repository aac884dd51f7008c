#include "platform/db/currency.h"
#include "platform/db/database.h"
#include "platform/db/printdataschema.h"
#include "platform/db/tablerecordset.h"
#include <QtTest>
class TestDatabase : public QObject
{
    Q_OBJECT
private slots:
    void smoke()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("p.db");
        DbError e;
        QVERIFY2(PrintDataSchema::createDatabase(path, &e), qPrintable(e.text));
        Database db;
        QVERIFY2(db.open(path, Database::ReadWrite, &e), qPrintable(e.text));
        TableRecordset t;
        QVERIFY2(t.open(db, "totali", &e), qPrintable(e.text));
        QVERIFY(t.isEof());
        QVERIFY(t.addNew(&e));
        QVERIFY2(t.update(&e), qPrintable(e.text));
        QCOMPARE(t.recordCount(), 1);
        QVERIFY(t.moveFirst(&e));
        QCOMPARE(t.value("Totale documento", &e).value<Currency>(), Currency());
        TableRecordset r;
        QVERIFY(r.open(db, "Riepiloghi", &e));
        QVERIFY2(r.setIndex("PrimaryKey", &e), qPrintable(e.text));
        for (int rate : {22, 10, 4}) {
            QVERIFY(r.addNew(&e));
            QVERIFY(r.setValue("Aliquota IVA", rate, &e));
            QVERIFY(r.setValue("Imponibile", QVariant::fromValue(*Currency::fromText("20.15")), &e));
            QVERIFY2(r.update(&e), qPrintable(e.text));
        }
        QVERIFY(r.moveFirst(&e));
        QCOMPARE(r.value("Aliquota IVA").toInt(), 4);
        QVERIFY(r.seek({QString("10")}, &e));
        QVERIFY(!r.noMatch());
        QCOMPARE(r.value("aliquota iva").toInt(), 10);
        QCOMPARE(r.value("imponibile").value<Currency>().raw(), 201500);
        QVERIFY(r.seek({11}, &e));
        QVERIFY(r.noMatch());
        e = {};
        r.value("Imponibile", &e);
        QCOMPARE(e.number, 3021);
        QVariant v1 = QVariant(QString(QLatin1String("")));
        qDebug() << v1.isNull() << QVariant(QString()).isNull();
    }
};
QTEST_APPLESS_MAIN(TestDatabase)
#include "tst_database.moc"
