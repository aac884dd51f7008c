/*
 * Checks QPEngine::InitDataBase against databases built from the reference schema, in a fresh
 * temporary folder for each test. fillDocument seeds an earlier document, and InitDataBase runs
 * through a throwaway engine. recordCounts or direct queries then show what was emptied, reseeded
 * or kept. Failure cases compare the returned error number and require that the database file, or
 * its absence, is left as it was.
 */
#include "platform/db/currency.h"
#include "platform/db/database.h"
#include "platform/db/printdataschema.h"
#include "print_engine/qpengine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace Quilprn;

// InitDataBase on real print-data databases made from the reference schema.
class TestInitDataBase : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void twiceLeavesOneBlankRecordEach();
    void unusablePathFails_data();
    void unusablePathFails();
    void missingTableChangesNothing();
    void failedSeedingChangesNothing();

private:
    QString createDatabase(const QString &name);
    // Rows of the six tables, in the order: one-record tables, then "Dettagli", "Riepiloghi".
    QList<int> recordCounts(const QString &path);
    void fillDocument(const QString &path);
    EngineResult initDataBase(const QString &path);

    std::unique_ptr<QTemporaryDir> m_dir;
};

namespace {

// recordCounts walks this list in order, so each expected count list in the tests is matched
// position by position against it.
const QStringList countedTables{"Dati personali", "Intestatario", "Documento", "Totali",
                                "Dettagli", "Riepiloghi"};

// Any failure aborts the whole run, since no later check could mean anything without the database.
Database openDatabase(const QString &path)
{
    Database database;
    DbError error;
    if (!database.open(path, Database::ReadWrite, &error))
        qFatal("%s", qPrintable(error.text));
    return database;
}

void run(Database &database, const QString &sql)
{
    DbError error;
    if (!database.execute(sql, &error))
        qFatal("%s: %s", qPrintable(sql), qPrintable(error.text));
}

// Builds the raw fixed-point form for a whole number of units: money(183) is Currency::fromRaw(183
// * Currency::Scale).
QVariant money(qint64 units)
{
    return QVariant::fromValue(Currency::fromRaw(units * Currency::Scale));
}

// Returns the first row, or an empty list when there is none, because QList::value gives a default
// for a missing index.
QVariantList firstRow(Database &database, const QString &sql)
{
    QList<QVariantList> rows;
    DbError error;
    if (!database.query(sql, {}, &rows, &error))
        qFatal("%s: %s", qPrintable(sql), qPrintable(error.text));
    return rows.value(0);
}

} // namespace

void TestInitDataBase::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

QString TestInitDataBase::createDatabase(const QString &name)
{
    const QString path = m_dir->filePath(name);
    DbError error;
    if (!PrintDataSchema::createDatabase(path, &error))
        qFatal("%s", qPrintable(error.text));
    return path;
}

QList<int> TestInitDataBase::recordCounts(const QString &path)
{
    Database database = openDatabase(path);
    QList<int> counts;
    for (const QString &table : countedTables) {
        // Names are quoted with Database::quoteName because some contain a space, as "Dati
        // personali" does.
        counts.append(firstRow(database, QStringLiteral("SELECT COUNT(*) FROM %1")
                                             .arg(Database::quoteName(table)))
                          .value(0)
                          .toInt());
    }
    return counts;
}

// An earlier document: two issuers (a host's mistake), two lines, a summary, computed totals.
void TestInitDataBase::fillDocument(const QString &path)
{
    Database database = openDatabase(path);
    run(database, R"(INSERT INTO "Dati personali" ("Denominazione") VALUES ('Rossi'), ('Bianchi'))");
    run(database, R"(INSERT INTO "Intestatario" ("Denominazione") VALUES ('Verdi'))");
    run(database, R"(INSERT INTO "Documento" ("Numero") VALUES ('12'))");
    run(database, R"(INSERT INTO "Dettagli" ("Codice", "Totale") VALUES ('A', 122), ('B', 61))");
    run(database, R"(INSERT INTO "Riepiloghi" ("Aliquota IVA", "Totale") VALUES (22, 183))");
    run(database, R"(INSERT INTO "Totali" ("Totale Documento", "Importo dovuto") VALUES (183, 183))");
}

EngineResult TestInitDataBase::initDataBase(const QString &path)
{
    QPEngine engine;
    engine.SetDatabasePath(path);
    return engine.InitDataBase();
}

void TestInitDataBase::twiceLeavesOneBlankRecordEach()
{
    const QString path = createDatabase("stampa.db");
    fillDocument(path);

    // The second call runs on an already reset database and must still leave exactly one blank
    // record per one-record table, not add another.
    QVERIFY(initDataBase(path).isOk());
    QVERIFY(initDataBase(path).isOk());
    QCOMPARE(recordCounts(path), (QList<int>{1, 1, 1, 1, 0, 0}));

    // The records hold the tables' defaults: texts Null, amounts 0.
    Database database = openDatabase(path);
    QCOMPARE(firstRow(database, R"(SELECT "Denominazione" FROM "Dati personali")").value(0),
             QVariant());
    QCOMPARE(firstRow(database, R"(SELECT "Numero" FROM "Documento")").value(0), QVariant());
    QCOMPARE(firstRow(database,
                      R"(SELECT "Totale Documento", "Sconto", "Importo dovuto" FROM "Totali")"),
             (QVariantList{money(0), money(0), money(0)}));
}

void TestInitDataBase::unusablePathFails_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content"); // written to the file first unless null
    QTest::addColumn<int>("number");
    // The last two rows expect the same number, so an empty file is reported like a file that is
    // not a database.
    QTest::newRow("empty path") << QString() << QByteArray() << 3044;
    QTest::newRow("missing file") << "manca.db" << QByteArray() << 3024;
    QTest::newRow("not a database") << "testo.db" << QByteArray("Fattura n. 1\r\n") << 3343;
    QTest::newRow("empty file") << "vuoto.db" << QByteArray("") << 3343;
}

void TestInitDataBase::unusablePathFails()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(int, number);

    const QString path = name.isEmpty() ? QString() : m_dir->filePath(name);
    // Null content means no file is written. An empty but non-null QByteArray writes a zero-byte
    // file, which is why isNull is tested rather than isEmpty.
    if (!content.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    const EngineResult result = initDataBase(path);
    QCOMPARE(result.number, number);
    QVERIFY(!result.text.isEmpty());

    // Nothing is created, and a file that was there is left as it was.
    QDir dir(m_dir->path());
    // The folder must hold no file when none was written, so a missing path is never turned into a
    // new database. Otherwise it must hold exactly the written file.
    QCOMPARE(dir.entryList(QDir::Files), content.isNull() ? QStringList() : QStringList{name});
    if (!content.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), content);
    }
}

void TestInitDataBase::missingTableChangesNothing()
{
    const QString path = createDatabase("senzatotali.db");
    fillDocument(path);
    {
        Database database = openDatabase(path);
        // Inside its own block so this Database object is destroyed before InitDataBase opens the
        // same file.
        run(database, R"(DROP TABLE "Totali")");
    }

    const EngineResult result = initDataBase(path);
    QCOMPARE(result.number, 3078);
    QVERIFY2(result.text.contains("Totali"), qPrintable(result.text));

    Database database = openDatabase(path);
    // Every remaining table keeps its earlier rows, including the two issuer records, so a missing
    // table leaves all the tables untouched.
    QCOMPARE(firstRow(database, R"(SELECT COUNT(*) FROM "Dati personali")").value(0).toInt(), 2);
    QCOMPARE(firstRow(database, R"(SELECT COUNT(*) FROM "Intestatario")").value(0).toInt(), 1);
    QCOMPARE(firstRow(database, R"(SELECT COUNT(*) FROM "Documento")").value(0).toInt(), 1);
    QCOMPARE(firstRow(database, R"(SELECT COUNT(*) FROM "Dettagli")").value(0).toInt(), 2);
    QCOMPARE(firstRow(database, R"(SELECT COUNT(*) FROM "Riepiloghi")").value(0).toInt(), 1);
}

// "Totali" redefined so that a blank record is refused: the last step fails after every
// table has been emptied, and the database must come back whole.
void TestInitDataBase::failedSeedingChangesNothing()
{
    const QString path = createDatabase("totalirigidi.db");
    fillDocument(path);
    {
        Database database = openDatabase(path);
        run(database, R"(DROP TABLE "Totali")");
        // "Imponibile" is NOT NULL with no default, so a blank record is refused. The row inserted
        // next satisfies the constraint, so the failure can only come at the reseeding step.
        run(database, R"(CREATE TABLE "Totali" ("Imponibile" CURRENCY NOT NULL, "Sconto" CURRENCY))");
        run(database, R"(INSERT INTO "Totali" ("Imponibile", "Sconto") VALUES (350, 21))");
    }

    const EngineResult result = initDataBase(path);
    QCOMPARE(result.number, 3314);
    QVERIFY2(result.text.contains("Imponibile"), qPrintable(result.text));
    // The counts match fillDocument's again, except for "Totali", which holds the one row inserted
    // above. Together with the values checked below, this shows that the emptying of every table
    // was undone.
    QCOMPARE(recordCounts(path), (QList<int>{2, 1, 1, 1, 2, 1}));
    Database database = openDatabase(path);
    QCOMPARE(firstRow(database, R"(SELECT "Imponibile", "Sconto" FROM "Totali")"),
             (QVariantList{money(350), money(21)}));
}

QTEST_MAIN(TestInitDataBase)
#include "tst_initdatabase.moc"
