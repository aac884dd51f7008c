/*
 * Tests salvaging a damaged SQLite file into a new one, and copying a file byte for byte. Before
 * each test, init builds the source file afresh with 1024-byte pages, three tables, two indexes, a
 * view and a trigger. Each test then damages the source by overwriting bytes, runs
 * DatabaseSalvage, and checks the per-table SalvagedTable counts and the reopened target.
 * damageLeaf uses dbstat to find the leaf pages of the lines table and returns the rowids it
 * destroys. The source's SHA-256 is taken before and after the salvage to show that the salvage
 * leaves the source unchanged.
 */
#include "platform/db/database.h"
#include "platform/db/databasesalvage.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

namespace {

// These names match the CREATE TABLE statements in init, and the tests compare salvaged table
// names against them.
const QString lines = QStringLiteral("Righe");
const QString customers = QStringLiteral("Clienti");
// Each row carries 40 hex characters of random data, so 3000 rows fill many 1024-byte leaf pages
// and one damaged page loses only part of the table.
constexpr int lineCount = 3000;

// Gives an empty array when the file cannot be opened, so two unopenable files hash equal.
QByteArray fileHash(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return hash.result();
}

// Rowids in ascending order; a failed query gives an empty list, the same as an empty table.
QList<qint64> rowids(const Database &database, const QString &table)
{
    QList<QVariantList> rows;
    if (!database.query(QLatin1String("SELECT rowid FROM ") + Database::quoteName(table) + QLatin1String(" ORDER BY rowid"),
                        {}, &rows))
        return {};
    QList<qint64> ids;
    for (const QVariantList &row : rows)
        ids.append(row.value(0).toLongLong());
    return ids;
}

// The query's result is ignored: a failed or empty query yields an invalid QVariant, which
// converts to 0.
QVariant single(const Database &database, const QString &sql)
{
    QList<QVariantList> rows;
    database.query(sql, {}, &rows);
    return rows.value(0).value(0);
}

// Sorted by type and then name, so the comparison does not depend on the order in which objects
// were created.
QStringList schema(const Database &database)
{
    QList<QVariantList> rows;
    database.query(QStringLiteral("SELECT type || ' ' || name FROM sqlite_schema ORDER BY type, name"), {}, &rows);
    QStringList entries;
    for (const QVariantList &row : rows)
        entries.append(row.value(0).toString());
    return entries;
}

} // namespace

class TestDatabaseSalvage : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before every test function, so each test starts from a freshly built
    // source and no target.
    void init()
    {
        QVERIFY(m_folder.isValid());
        m_source = m_folder.filePath(QStringLiteral("danneggiato.db"));
        m_target = m_folder.filePath(QStringLiteral("nuovo.db"));
        QFile::remove(m_source);
        QFile::remove(m_target);
        Database database;
        QVERIFY(database.create(m_source));
        // The page size is set before VACUUM so the file is rebuilt with 1024-byte pages, which
        // the seeks in damageLeaf and unreadableSourceIsRefused assume. Righe rowids are i * 3 (3,
        // 6, … 9000), leaving rowid 1 free. The trigger is created after COMMIT, so Note stays
        // empty.
        const QStringList statements = {
            QStringLiteral("PRAGMA page_size = 1024"),
            QStringLiteral("VACUUM"),
            QStringLiteral("PRAGMA user_version = 7"),
            QStringLiteral("PRAGMA application_id = 4242"),
            QStringLiteral("CREATE TABLE \"Clienti\" (\"Codice\" INTEGER PRIMARY KEY, \"Nome\" TEXT UNIQUE, "
                           "\"Sconto\" INTEGER CHECK (\"Sconto\" <= 50))"),
            QStringLiteral("CREATE TABLE \"Righe\" (\"Numero\" INTEGER PRIMARY KEY, \"Tipo\" TEXT NOT NULL, "
                           "\"Testo\" TEXT)"),
            QStringLiteral("CREATE INDEX \"Righe per tipo\" ON \"Righe\" (\"Tipo\")"),
            QStringLiteral("CREATE TABLE \"Note\" (\"Testo\" TEXT)"),
            QStringLiteral("CREATE VIEW \"Fatture\" AS SELECT * FROM \"Righe\" WHERE \"Tipo\" = 'Fattura'"),
            QStringLiteral("BEGIN"),
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40) "
                           "INSERT INTO \"Clienti\" SELECT i, 'Cliente ' || i, i FROM n"),
            QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                           "INSERT INTO \"Righe\" SELECT i * 3, CASE i % 3 WHEN 0 THEN 'Fattura' ELSE 'Bolla' END, "
                           "'Riga ' || i || ' ' || hex(randomblob(20)) FROM n")
                .arg(lineCount),
            QStringLiteral("COMMIT"),
            QStringLiteral("CREATE TRIGGER \"Nota di riga\" AFTER INSERT ON \"Righe\" "
                           "BEGIN INSERT INTO \"Note\" VALUES (new.\"Testo\"); END"),
        };
        for (const QString &statement : statements)
            QVERIFY2(database.execute(statement), qPrintable(statement));
    }

    // One leaf page of the big table overwritten: every other table comes back whole, the
    // damaged one with every row but those on that page, wherever the page lies; the new file
    // is sound, with the same schema and settings, its index built from the rows.
    void passesOverADamagedPage_data()
    {
        QTest::addColumn<int>("leaf");  // the damaged leaf among the table's leaves, -1 for none
        QTest::newRow("sound") << -1;
        QTest::newRow("first leaf") << 0;
        QTest::newRow("a middle leaf") << 40;
        QTest::newRow("last leaf") << 1000;  // past the end: the last one
    }
    void passesOverADamagedPage()
    {
        QFETCH(int, leaf);
        // Read while the file is still sound, so it holds every rowid before any damage.
        QList<qint64> expected;
        {
            Database source;
            QVERIFY(source.open(m_source));
            expected = rowids(source, lines);
        }
        if (leaf >= 0) {
            // The rowids on the overwritten page are dropped from the expectation; rowids are
            // unique, so removeOne removes each one exactly.
            const QList<qint64> lost = damageLeaf(leaf);
            QVERIFY(!lost.isEmpty());
            for (qint64 id : lost)
                expected.removeOne(id);
            Database source;
            QVERIFY(source.open(m_source, Database::ReadOnly));
            // Confirms that the damage is one SQLite itself detects, so the salvage is tested on a
            // really corrupt file.
            QVERIFY(!source.checkIntegrity());
        }
        // Compared after the salvage to show the source was opened only for reading.
        const QByteArray before = fileHash(m_source);

        QList<SalvagedTable> tables;
        DbError error;
        QVERIFY2(DatabaseSalvage::salvage(m_source, m_target, &tables, &error), qPrintable(error.text));

        QCOMPARE(fileHash(m_source), before);
        // The view is not counted among the salvaged tables, only the three tables in creation
        // order.
        QCOMPARE(tables.size(), 3);
        QCOMPARE(tables.at(0).name, customers);
        QVERIFY(tables.at(0).isWhole());
        QCOMPARE(tables.at(0).rows, 40);
        QCOMPARE(tables.at(1).name, lines);
        // The damaged page is reported as unreadable, while the rows that were read all satisfy
        // the constraints, so none are refused.
        QCOMPARE(tables.at(1).unreadable, leaf >= 0);
        QCOMPARE(tables.at(1).refused, 0);
        QCOMPARE(tables.at(1).rows, expected.size());
        QCOMPARE(tables.at(2).name, QStringLiteral("Note"));
        QVERIFY(tables.at(2).isWhole());

        Database salvaged;
        QVERIFY(salvaged.open(m_target));
        QVERIFY(salvaged.checkIntegrity());
        QCOMPARE(rowids(salvaged, lines), expected);
        QCOMPARE(rowids(salvaged, customers).size(), 40);
        // The trigger was not run by the salvage's own rows.
        QCOMPARE(single(salvaged, QStringLiteral("SELECT count(*) FROM \"Note\"")).toInt(), 0);
        QCOMPARE(schema(salvaged),
                 QStringList({"index Righe per tipo", "index sqlite_autoindex_Clienti_1", "table Clienti", "table Note",
                              "table Righe", "trigger Nota di riga", "view Fatture"}));
        QCOMPARE(single(salvaged, QStringLiteral("PRAGMA page_size")).toInt(), 1024);
        QCOMPARE(single(salvaged, QStringLiteral("PRAGMA user_version")).toInt(), 7);
        QCOMPARE(single(salvaged, QStringLiteral("PRAGMA application_id")).toInt(), 4242);
        // The index answers from the rows.
        QCOMPARE(single(salvaged, QStringLiteral("SELECT count(*) FROM \"Righe\" INDEXED BY \"Righe per tipo\" "
                                                 "WHERE \"Tipo\" = 'Bolla'"))
                     .toInt(),
                 single(salvaged, QStringLiteral("SELECT count(*) FROM \"Righe\" NOT INDEXED WHERE \"Tipo\" = 'Bolla'"))
                     .toInt());
        // Rowid 1 is free because existing rowids are multiples of 3; the insert fires the
        // restored trigger, so Note goes from 0 rows to 1.
        salvaged.execute(QStringLiteral("INSERT INTO \"Righe\" VALUES (1, 'Bolla', 'nuova')"));
        QCOMPARE(single(salvaged, QStringLiteral("SELECT count(*) FROM \"Note\"")).toInt(), 1);
    }

    // Rows that the source holds against its own constraints (a CHECK it was told to ignore, a
    // NULL stored before its column became NOT NULL) are counted, not forced, and the others of
    // the table come back.
    void rowsBreakingAConstraintAreCounted_data()
    {
        QTest::addColumn<int>("table");  // among the salvaged tables
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<int>("rows");
        // Clienti has 40 rows; row 41 breaks the CHECK (90 > 50) and is refused, while row 42 is
        // kept, so 40 + 1 = 41 rows come back.
        QTest::newRow("CHECK") << 0
                               << QStringList({"PRAGMA ignore_check_constraints = 1",
                                               "INSERT INTO \"Clienti\" VALUES (41, 'Troppo', 90)",
                                               "INSERT INTO \"Clienti\" VALUES (42, 'Giusto', 10)"})
                               << 41;
        // Note starts empty; row 41 stores a NULL and only then is the schema rewritten to NOT
        // NULL, so one row is kept and one is refused. Index 2 is Note in the salvage's table
        // order.
        QTest::newRow("NOT NULL") << 2
                                  << QStringList({"INSERT INTO \"Note\" (rowid, \"Testo\") VALUES (41, NULL)",
                                                  "INSERT INTO \"Note\" (rowid, \"Testo\") VALUES (42, 'scritta')",
                                                  "PRAGMA writable_schema = ON",
                                                  "UPDATE sqlite_schema SET sql = 'CREATE TABLE \"Note\" (\"Testo\" TEXT "
                                                  "NOT NULL)' WHERE name = 'Note'"})
                                  << 1;
    }
    void rowsBreakingAConstraintAreCounted()
    {
        QFETCH(int, table);
        QFETCH(QStringList, statements);
        QFETCH(int, rows);
        {
            Database source;
            QVERIFY(source.open(m_source));
            // The source is closed at the end of this block, before the salvage opens it.
            for (const QString &statement : std::as_const(statements))
                QVERIFY2(source.execute(statement), qPrintable(statement));
        }
        QList<SalvagedTable> tables;
        DbError error;
        QVERIFY2(DatabaseSalvage::salvage(m_source, m_target, &tables, &error), qPrintable(error.text));
        QCOMPARE(tables.at(table).rows, rows);
        QCOMPARE(tables.at(table).refused, 1);
        QVERIFY(!tables.at(table).unreadable);
        Database salvaged;
        QVERIFY(salvaged.open(m_target));
        QVERIFY(salvaged.checkIntegrity());
        QVERIFY(!rowids(salvaged, tables.at(table).name).contains(41));
        QVERIFY(rowids(salvaged, tables.at(table).name).contains(42));
    }

    // A file that is no database, or whose schema cannot be read, is refused and only read.
    void unreadableSourceIsRefused_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("number");
        QTest::newRow("random bytes") << "random" << int(DbErrorNumber::NotADatabase);
        QTest::newRow("schema page overwritten") << "schema" << int(DbErrorNumber::CorruptDatabase);
    }
    void unreadableSourceIsRefused()
    {
        QFETCH(QString, fault);
        QFETCH(int, number);
        QFile file(m_source);
        QVERIFY(file.open(QIODevice::ReadWrite));
        if (fault == QLatin1String("random")) {
            // 64 KiB of random bytes replace the whole file, so there is no database header and
            // the salvage must report NotADatabase.
            QByteArray bytes(64 * 1024, '\0');
            for (char &byte : bytes)
                byte = char(QRandomGenerator::global()->generate());
            QVERIFY(file.resize(0));
            file.write(bytes);
        } else {
            QVERIFY(file.seek(100));  // past the header, into the schema table's page
            // The rest of the first 1024-byte page is overwritten while the header is kept, so the
            // file still opens as a database but its schema is corrupt.
            file.write(QByteArray(1024 - 100, '\x5a'));
        }
        file.close();
        const QByteArray before = fileHash(m_source);

        QList<SalvagedTable> tables;
        DbError error;
        QVERIFY(!DatabaseSalvage::salvage(m_source, m_target, &tables, &error));
        QCOMPARE(error.number, number);
        // The error text must name the source path.
        QVERIFY2(error.text.contains(m_source), qPrintable(error.text));
        QCOMPARE(fileHash(m_source), before);
    }

    // The copy holds the file's bytes exactly, damaged pages included.
    void copyKeepsEveryByte()
    {
        // The target exists before the copy, so copyFile must overwrite an existing file.
        damageLeaf(3);
        QFile target(m_target);
        QVERIFY(target.open(QIODevice::WriteOnly));
        target.close();
        DbError error;
        QVERIFY2(DatabaseSalvage::copyFile(m_source, m_target, &error), qPrintable(error.text));
        QCOMPARE(fileHash(m_target), fileHash(m_source));
    }

private:
    // Overwrites the leaf-th leaf page of the lines table (the last one when there are fewer)
    // and gives the rowids that were on it.
    QList<qint64> damageLeaf(int leaf)
    {
        // dbstat lists each page of a table with its type and cell count. Ordering by path gives
        // the leaves in b-tree order, which is rowid order, so earlier leaves hold the smallest
        // rowids.
        QList<QVariantList> pages;
        QList<qint64> all;
        {
            Database source;
            if (!source.open(m_source)
                || !source.query(QStringLiteral("SELECT pageno, ncell FROM dbstat WHERE name = ? AND pagetype = 'leaf' "
                                                "ORDER BY path"),
                                 {lines}, &pages))
                return {};
            all = rowids(source, lines);
        }
        // Clamps to the last leaf: asking for leaf 1000 of 200 leaves damages leaf 199.
        leaf = qMin(leaf, int(pages.size()) - 1);
        qsizetype first = 0;
        // Counts the rows on the earlier leaves to find where this leaf's rowids start. For
        // example, leaves holding 10, 11 and 10 cells put leaf 3's first rowid at index 31.
        for (int i = 0; i < leaf; ++i)
            first += pages.at(i).value(1).toInt();
        const qint64 page = pages.at(leaf).value(0).toLongLong();
        QFile file(m_source);
        // Page numbers start at 1, so page p begins at (p - 1) * 1024 with the page size set in
        // init. The database was closed above, so these raw writes do not pass through SQLite.
        if (!file.open(QIODevice::ReadWrite) || !file.seek((page - 1) * 1024))
            return {};
        file.write(QByteArray(1024, '\x5a'));
        // The lost rowids are the consecutive slice of the sorted rowids that sat on the
        // overwritten page.
        return all.mid(first, pages.at(leaf).value(1).toInt());
    }

    // This folder lives as long as the test object, so file paths are reused across tests and init
    // removes the old files first.
    QTemporaryDir m_folder;
    QString m_source;
    QString m_target;
};

QTEST_MAIN(TestDatabaseSalvage)
#include "tst_databasesalvage.moc"
