/*
 * Tests Database, TableRecordset, DbTransaction, DbFile and PrintDataSchema on real SQLite files,
 * in a temporary folder that init makes afresh for each test. Most tests start from articles(),
 * which writes the two-row Articoli schema once per folder and then opens it read-write, so each
 * test sees the same B2 and A1 rows. Failures are judged by the DbError number and text they
 * leave. Many failing cases also check that the data stayed unchanged. Two tests use POSIX calls
 * directly: one to make a pipe, and one to inspect from a child process the file locks SQLite
 * holds.
 */
#include "platform/db/currency.h"
#include "platform/db/database.h"
#include "platform/db/dbfile.h"
#include "platform/db/printdataschema.h"
#include "platform/db/tablerecordset.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

using DbAction = std::function<bool(Database &, DbError *)>;
// Registered so that errorNumbers_data can carry a callable in each row. Each callable returns
// false on the failure it is meant to cause.
Q_DECLARE_METATYPE(DbAction)

namespace {

// Two articles: one with a Null note, one with an empty one; an index that ignores case.
const char articlesSchema[] = R"(
CREATE TABLE "Articoli" (
    "Codice" TEXT NOT NULL PRIMARY KEY,
    "Quantità" NUMERIC DEFAULT 0,
    "Descrizione" TEXT DEFAULT 'nessuna',
    "Prezzo" CURRENCY DEFAULT 1.5,
    "Note" TEXT,
    "Data" DATE
);
CREATE INDEX "Per descrizione" ON "Articoli" ("Descrizione" COLLATE NOCASE);
INSERT INTO "Articoli" VALUES ('B2', 0, 'Dado', 10, '', NULL);
INSERT INTO "Articoli" VALUES ('A1', 3, 'Vite', 0.25, NULL, '2026-12-12');
)";

// Joins number and text for QVERIFY2 messages when a call fails unexpectedly.
QString errorText(const DbError &error)
{
    return QStringLiteral("%1 %2").arg(error.number).arg(error.text);
}

} // namespace

class TestDatabase : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void openRefuses_data();
    void openRefuses();
    void openRefusesWhatIsNotAFile();
    void openRefusesFileHeldByAnotherProgram();
    void openKeepsOtherConnectionsLocks();
    void readOnlyRefusesWrites();
    void errorNumbers_data();
    void errorNumbers();
    void engineFailureIsExplainedInItalian();
    void errorTextsAreItalian_data();
    void errorTextsAreItalian();

    void nullIsNotEmpty();
    void namesIgnoreCaseOfEveryLetter();
    void defaultValues();
    void typedValues();
    void moveThroughRecords();
    void seekOnNamedIndex_data();
    void seekOnNamedIndex();
    void editAndAdd();
    void failedUpdateKeepsBufferAndData();
    void recordsetHoldsNoLock();
    void closedDatabaseEndsRecordsets();

    void transactionRolledBackLeavesData();
    void transactionCommitted();

    void createdDatabaseOpensEmpty();
    void printDataDatabase();
    void printDataDatabaseRefusesExistingFile();

    void attachReadOnly();
    void compactInto();
    void renameWithoutReplacing();

private:
    Database articles(DbError *error = nullptr);

    std::unique_ptr<QTemporaryDir> m_dir;
};

// A new QTemporaryDir for each test means articles() always finds the file missing and rebuilds
// the two rows. The previous folder goes away when the pointer is replaced.
void TestDatabase::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

Database TestDatabase::articles(DbError *error)
{
    // The file is created only when it is missing. A second call within one test just reopens what
    // the first call left, changes included.
    const QString path = m_dir->filePath(QStringLiteral("articoli.db"));
    Database database;
    if (!QFile::exists(path)) {
        // If create or the script fails, the returned Database is default-built and not open.
        // Callers check isOpen.
        if (!database.create(path, error) || !database.executeScript(QString::fromUtf8(articlesSchema), error))
            return {};
        // Closing here means the returned connection always comes from open in ReadWrite mode,
        // whichever branch ran.
        database.close();
    }
    // Any failure is left to the caller: the error is filled and isOpen stays false.
    database.open(path, Database::ReadWrite, error);
    return database;
}

void TestDatabase::openRefuses_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QByteArray>("contents"); // written first unless null
    QTest::addColumn<int>("number");
    QTest::newRow("empty path") << QString() << QByteArray() << 3044;
    QTest::newRow("blank path") << QStringLiteral(" ") << QByteArray() << 3044;
    QTest::newRow("missing file") << QStringLiteral("manca.db") << QByteArray() << 3024;
    // "." joined to the folder names the folder itself. A directory gets the same number as an
    // empty path.
    QTest::newRow("directory") << QStringLiteral(".") << QByteArray() << 3044;
    QTest::newRow("0-byte file") << QStringLiteral("vuoto.db") << QByteArray("") << 3343;
    QTest::newRow("text file") << QStringLiteral("testo.db") << QByteArray("Non sono un archivio.\r\n") << 3343;
    // A correct 16-byte SQLite header followed by junk must still be refused. A right header alone
    // is not enough to be accepted.
    QTest::newRow("header only") << QStringLiteral("rotto.db")
                                 << QByteArray("SQLite format 3\0", 16) + QByteArray(200, 'x') << 3343;
}

void TestDatabase::openRefuses()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, contents);
    QFETCH(int, number);
    // Blank names are passed through as given. Joining them to the folder would turn them into the
    // folder's own path.
    const QString path = fileName.trimmed().isEmpty() ? fileName : m_dir->filePath(fileName);
    if (!contents.isNull()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }

    Database database;
    DbError error;
    QVERIFY(!database.open(path, Database::ReadWrite, &error));
    QCOMPARE(error.number, number);
    QVERIFY(!error.text.isEmpty());
    QVERIFY(!database.isOpen());
    // Nothing was created or written.
    if (contents.isNull() && fileName != QLatin1String("."))
        QVERIFY(!QFile::exists(path) || path.trimmed().isEmpty());
    else if (!contents.isNull())
        QCOMPARE(QFileInfo(path).size(), qint64(contents.size()));
}

// A pipe or a device under an archive's name would block the open or be read for ever.
void TestDatabase::openRefusesWhatIsNotAFile()
{
    const QString fifo = m_dir->filePath(QStringLiteral("tubo.db"));
    // A FIFO carrying an archive's name. Mode 0600 makes it readable and writable by its owner
    // only.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // /dev/zero is a device that can be read without end. Both paths must fail at once with the
    // not-a-database number, 3343.
    for (const QString &path : {fifo, QStringLiteral("/dev/zero")}) {
        Database database;
        DbError error;
        QVERIFY2(!database.open(path, Database::ReadOnly, &error), qPrintable(path));
        QCOMPARE(error.number, 3343);
    }
}

void TestDatabase::openRefusesFileHeldByAnotherProgram()
{
    DbError error;
    Database holder = articles(&error);
    QVERIFY2(holder.isOpen(), qPrintable(errorText(error)));
    // Exclusive locking mode together with BEGIN EXCLUSIVE keeps the file locked. A second
    // connection in this same process is then refused as if another program held the file.
    QVERIFY(holder.execute(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"), &error));
    QVERIFY(holder.execute(QStringLiteral("BEGIN EXCLUSIVE"), &error));

    Database other;
    QVERIFY(!other.open(holder.path(), Database::ReadWrite, &error));
    // 3356 is the same number that ArchiveLock reports for an archive that is already held.
    QCOMPARE(error.number, 3356);
}

void TestDatabase::readOnlyRefusesWrites()
{
    DbError error;
    // This only makes sure the file exists before the read-only open below.
    QVERIFY(articles(&error).isOpen());
    Database database;
    QVERIFY(database.open(m_dir->filePath(QStringLiteral("articoli.db")), Database::ReadOnly, &error));
    QVERIFY(database.isReadOnly());

    // 3027 is reported for a statement and for a recordset update alike. The edit buffer itself
    // accepts the change until update.
    QVERIFY(!database.execute(QStringLiteral("DELETE FROM [Articoli]"), &error));
    QCOMPARE(error.number, 3027);
    TableRecordset recordset;
    QVERIFY(recordset.open(database, QStringLiteral("Articoli"), &error));
    QVERIFY(recordset.edit(&error));
    QVERIFY(recordset.setValue(QStringLiteral("Descrizione"), QStringLiteral("Bullone"), &error));
    // Cleared so the check below sees only the number left by update.
    error = {};
    QVERIFY(!recordset.update(&error));
    QCOMPARE(error.number, 3027);

    QList<QVariantList> rows;
    QVERIFY(database.query(QStringLiteral("SELECT count(*) FROM Articoli WHERE Descrizione = 'Bullone'"), {},
                           &rows, &error));
    // The refused update wrote nothing, and the recordset still counts both rows.
    QCOMPARE(rows, (QList<QVariantList>{{qlonglong(0)}}));
    QCOMPARE(recordset.recordCount(), 2);
}

void TestDatabase::errorNumbers_data()
{
    QTest::addColumn<DbAction>("action");
    QTest::addColumn<int>("number");
    // Turns a step on a recordset into a DbAction. The recordset is freshly opened on Articoli, so
    // the step starts at the table's first record.
    const auto onTable = [](std::function<bool(TableRecordset &, DbError *)> step) {
        return DbAction([step](Database &database, DbError *error) {
            TableRecordset recordset;
            return recordset.open(database, QStringLiteral("Articoli"), error) && step(recordset, error);
        });
    };

    QTest::newRow("execute on missing table") << DbAction([](Database &db, DbError *e) {
        return db.execute(QStringLiteral("DELETE FROM [Tabella Colori]"), e);
    }) << 3078;
    QTest::newRow("drop missing table") << DbAction([](Database &db, DbError *e) {
        return db.execute(QStringLiteral("DROP TABLE [Tabella Colori]"), e);
    }) << 3376;
    QTest::newRow("open missing table") << DbAction([](Database &db, DbError *e) {
        return TableRecordset().open(db, QStringLiteral("Tabella Colori"), e);
    }) << 3078;
    QTest::newRow("duplicate key by statement") << DbAction([](Database &db, DbError *e) {
        return db.execute(QStringLiteral("INSERT INTO Articoli (Codice) VALUES (?)"), {QStringLiteral("A1")}, e);
    }) << 3022;
    QTest::newRow("duplicate key by recordset") << onTable([](TableRecordset &rs, DbError *e) {
        return rs.addNew(e) && rs.setValue(QStringLiteral("Codice"), QStringLiteral("B2"), e) && rs.update(e);
    }) << 3022;
    QTest::newRow("Null in required field") << onTable([](TableRecordset &rs, DbError *e) {
        return rs.addNew(e) && rs.update(e);
    }) << 3314;
    QTest::newRow("unknown field read") << onTable([](TableRecordset &rs, DbError *e) {
        // value() returns an invalid QVariant both for Null and for an unknown field, so the error
        // number tells the two apart. The expression is false only when an error was set.
        return rs.value(QStringLiteral("Colore"), e).isValid() || e->number == 0;
    }) << 3265;
    QTest::newRow("unknown field position") << onTable([](TableRecordset &rs, DbError *e) {
        // Positions count from 0, so 6 is one past Data, the sixth and last field.
        return rs.edit(e) && rs.setValue(6, 1, e);
    }) << 3265;
    QTest::newRow("unknown field default") << onTable([](TableRecordset &rs, DbError *e) {
        // defaultValue gives no success flag, so the row turns the error number into one.
        rs.defaultValue(QStringLiteral("Colore"), e);
        return e->number == 0;
    }) << 3265;
    QTest::newRow("unknown field in statement") << DbAction([](Database &db, DbError *e) {
        return db.execute(QStringLiteral("DELETE FROM Articoli WHERE Colore = 1"), e);
    }) << 3061;
    QTest::newRow("seek with no index") << onTable([](TableRecordset &rs, DbError *e) {
        // seek needs an index chosen with setIndex first.
        return rs.seek({QStringLiteral("A1")}, e);
    }) << 3019;
    QTest::newRow("unknown index") << onTable([](TableRecordset &rs, DbError *e) {
        return rs.setIndex(QStringLiteral("Per colore"), e);
    }) << 3015;
    QTest::newRow("more keys than index fields") << onTable([](TableRecordset &rs, DbError *e) {
        // PrimaryKey covers only Codice, so two key values are one too many.
        return rs.setIndex(QStringLiteral("PrimaryKey"), e) && rs.seek({1, 2}, e);
    }) << 3001;
    QTest::newRow("set value with no edit") << onTable([](TableRecordset &rs, DbError *e) {
        return rs.setValue(QStringLiteral("Note"), QStringLiteral("x"), e);
    }) << 3020;
    QTest::newRow("update with no edit") << onTable([](TableRecordset &rs, DbError *e) {
        return rs.update(e);
    }) << 3020;
    QTest::newRow("move past the end") << onTable([](TableRecordset &rs, DbError *e) {
        // The first moveNext after moveLast reaches EOF and succeeds. Only moving on from EOF
        // fails.
        return rs.moveLast(e) && rs.moveNext(e) && rs.moveNext(e);
    }) << 3021;
    QTest::newRow("move before the start") << onTable([](TableRecordset &rs, DbError *e) {
        // In the same way, from the first record one movePrevious reaches BOF and the second
        // fails.
        return rs.movePrevious(e) && rs.movePrevious(e);
    }) << 3021;
    QTest::newRow("edit at the end") << onTable([](TableRecordset &rs, DbError *e) {
        return rs.moveLast(e) && rs.moveNext(e) && rs.edit(e);
    }) << 3021;
    QTest::newRow("text after the statement") << DbAction([](Database &db, DbError *e) {
        // Two statements in one call are refused instead of being run, so the table is not
        // dropped.
        return db.execute(QStringLiteral("DELETE FROM Articoli; DROP TABLE Articoli"), e);
    }) << 3142;
    QTest::newRow("too few parameters") << DbAction([](Database &db, DbError *e) {
        // A placeholder with no bound value gets the same number as an unknown field in a WHERE.
        return db.execute(QStringLiteral("DELETE FROM Articoli WHERE Codice = ?"), e);
    }) << 3061;
    QTest::newRow("no statement") << DbAction([](Database &db, DbError *e) {
        // Text made only of blanks counts as no statement at all.
        return db.execute(QStringLiteral("  "), e);
    }) << 3129;
}

// SQLite's own English text never reaches a message: each failure has its Italian reason,
// naming the table, field or file concerned (%1 stands for the database's path).
void TestDatabase::errorTextsAreItalian_data()
{
    QTest::addColumn<QStringList>("statements");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    // An unknown column in an INSERT gives 3127, unlike 3061 in a DELETE's WHERE. The text names
    // both the table and the field.
    QTest::newRow("no such field") << QStringList{QStringLiteral("INSERT INTO Articoli (Codice, Extra) VALUES ('C3', 1)")}
                                   << 3127 << QStringLiteral("La tabella 'Articoli' non ha un campo di nome 'Extra'.");
    QTest::newRow("syntax error") << QStringList{QStringLiteral("SELEC Codice FROM Articoli")} << 3134
                                  << QStringLiteral("Errore di sintassi nell'istruzione SQL.");
    QTest::newRow("table already there") << QStringList{QStringLiteral("CREATE TABLE Articoli (Codice TEXT)")} << 3010
                                         << QStringLiteral("La tabella o l'indice 'Articoli' esiste già.");
}

void TestDatabase::errorTextsAreItalian()
{
    QFETCH(QStringList, statements);
    QFETCH(int, number);
    QFETCH(QString, text);
    DbError error;
    Database database = articles(&error);
    QVERIFY2(database.isOpen(), qPrintable(errorText(error)));
    // The last statement must fail. Any statements before it run first through query, as set-up.
    const QString last = statements.takeLast();
    for (const QString &statement : std::as_const(statements))
        QVERIFY(database.query(statement, {}, nullptr, &error));
    QVERIFY(!database.execute(last, &error));
    QCOMPARE(error.number, number);
    QCOMPARE(error.text, QString(text).replace(QLatin1String("%1"), QDir::toNativeSeparators(database.path())));
}

void TestDatabase::errorNumbers()
{
    QFETCH(DbAction, action);
    QFETCH(int, number);
    DbError error;
    Database database = articles(&error);
    QVERIFY2(database.isOpen(), qPrintable(errorText(error)));

    // The action must fail with the row's number. The query after it shows that each failure left
    // A1 and B2 in place.
    QVERIFY(!action(database, &error));
    QCOMPARE(error.number, number);
    QVERIFY(!error.text.isEmpty());

    // A failing statement or update changes nothing.
    QList<QVariantList> rows;
    QVERIFY(database.query(QStringLiteral("SELECT Codice FROM Articoli ORDER BY Codice"), {}, &rows, &error));
    QCOMPARE(rows, (QList<QVariantList>{{QStringLiteral("A1")}, {QStringLiteral("B2")}}));
}

// SQLite's "database or disk is full" never reaches the user: the full disk is said, and the file.
void TestDatabase::engineFailureIsExplainedInItalian()
{
    DbError error;
    Database database = articles(&error);
    // One page has no room for a 100000-character note, so the insert fails because the database
    // cannot grow.
    QVERIFY(database.execute(QStringLiteral("PRAGMA max_page_count = 1"), &error));
    QVERIFY(!database.execute(QStringLiteral("INSERT INTO Articoli (Codice, Note) VALUES (?, ?)"),
                              {QStringLiteral("C3"), QString(100000, u'x')}, &error));
    // The number is 61, and the text names the file in native separators.
    QCOMPARE(error.number, 61);
    QCOMPARE(error.text, QStringLiteral("Il disco è pieno: impossibile scrivere il file '%1'.")
                             .arg(QDir::toNativeSeparators(database.path())));
}

void TestDatabase::nullIsNotEmpty()
{
    DbError error;
    Database database = articles(&error);
    TableRecordset recordset;
    QVERIFY(recordset.open(database, QStringLiteral("Articoli"), &error));
    // PrimaryKey orders by Codice. A1, whose note is Null, comes first, and B2, whose note is
    // empty, comes second.
    QVERIFY(recordset.setIndex(QStringLiteral("PrimaryKey"), &error));

    QCOMPARE(recordset.value(QStringLiteral("Codice")).toString(), QStringLiteral("A1"));
    // A Null field reads as an invalid QVariant, while empty text reads as a valid, empty QString.
    QVERIFY(!recordset.value(QStringLiteral("Note")).isValid());
    QVERIFY(recordset.moveNext(&error));
    const QVariant empty = recordset.value(QStringLiteral("Note"), &error);
    QVERIFY(empty.isValid());
    QCOMPARE(empty.metaType(), QMetaType::fromType<QString>());
    QVERIFY(empty.toString().isEmpty());

    // Written back, each stays what it was: Null as NULL, empty text as ''.
    QVERIFY(recordset.edit(&error));
    QVERIFY(recordset.setValue(QStringLiteral("Note"), QVariant(), &error));
    // A null QString is still text. It is written as '' and not as NULL, unlike an invalid
    // QVariant.
    QVERIFY(recordset.setValue(QStringLiteral("Descrizione"), QString(), &error));
    QVERIFY2(recordset.update(&error), qPrintable(errorText(error)));
    QList<QVariantList> rows;
    QVERIFY(database.query(QStringLiteral("SELECT typeof(Note), typeof(Descrizione), Descrizione FROM Articoli "
                                          "WHERE Codice = ?"),
                           {QStringLiteral("B2")}, &rows, &error));
    QCOMPARE(rows, (QList<QVariantList>{{QStringLiteral("null"), QStringLiteral("text"), QString()}}));
}

void TestDatabase::namesIgnoreCaseOfEveryLetter()
{
    DbError error;
    Database database = articles(&error);
    // These are the same letters as Quantità, but with À decomposed. Names must be compared after
    // normalisation, not code unit by code unit.
    const QString decomposed = QStringLiteral("QUANTITA\u0300"); // À as A + combining grave

    TableRecordset recordset;
    QVERIFY2(recordset.open(database, QStringLiteral("ARTICOLI"), &error), qPrintable(errorText(error)));
    // tableName returns the spelling stored in the schema, not the one passed to open.
    QCOMPARE(recordset.tableName(), QStringLiteral("Articoli"));
    QVERIFY(recordset.setIndex(QStringLiteral("primarykey"), &error));
    QCOMPARE(recordset.value(QStringLiteral("Quantità"), &error), QVariant(qlonglong(3)));
    QCOMPARE(recordset.value(QStringLiteral("QUANTITÀ"), &error), QVariant(qlonglong(3)));
    QCOMPARE(recordset.value(decomposed, &error), QVariant(qlonglong(3)));
    QCOMPARE(recordset.fieldNames().at(1), QStringLiteral("Quantità"));
    QCOMPARE(database.defaultValue(QStringLiteral("articoli"), decomposed, &error), QVariant(qlonglong(0)));
    QVERIFY(Database::sameName(decomposed, QStringLiteral("Quantità")));
    // Dropping the accent makes a different name: only case and normal form are ignored.
    QVERIFY(!Database::sameName(QStringLiteral("Quantita"), QStringLiteral("Quantità")));
    QCOMPARE(database.fieldNames(QStringLiteral("ARTICOLI"), &error),
             QStringList({"Codice", "Quantità", "Descrizione", "Prezzo", "Note", "Data"}));
    // An unknown table gives an empty list, and the reason is found only in the error.
    QVERIFY(database.fieldNames(QStringLiteral("Clienti"), &error).isEmpty());
    QCOMPARE(error.number, DbErrorNumber::TableNotFound);

    // Statements reach the field by its stored name, whatever the normal form.
    QVERIFY2(database.execute(QStringLiteral("UPDATE Articoli SET [Quantita\u0300] = 4 WHERE Codice = 'A1'"), &error),
             qPrintable(errorText(error)));
    QVERIFY(recordset.moveFirst(&error));
    // After moveFirst, the recordset shows the value written by the statement on the same
    // database.
    QCOMPARE(recordset.value(1, &error), QVariant(qlonglong(4)));
}

void TestDatabase::defaultValues()
{
    DbError error;
    Database database = articles(&error);
    TableRecordset recordset;
    QVERIFY(recordset.open(database, QStringLiteral("Articoli"), &error));

    QCOMPARE(recordset.defaultValue(QStringLiteral("Descrizione"), &error), QVariant(QStringLiteral("nessuna")));
    // The DEFAULT 1.5 of a CURRENCY column reads as a Currency, raw 15000.
    QCOMPARE(recordset.defaultValue(QStringLiteral("Prezzo"), &error), QVariant::fromValue(Currency::fromRaw(15000)));
    QVERIFY(!recordset.defaultValue(QStringLiteral("Note"), &error).isValid());
    // Note has no default, which gives an invalid QVariant with error number 0. An unknown field
    // gives 3265 instead.
    QCOMPARE(error.number, 0);

    // A new record shows the defaults and, updated with only its key set, stores them.
    QVERIFY(recordset.addNew(&error));
    QCOMPARE(recordset.value(QStringLiteral("Descrizione"), &error), QVariant(QStringLiteral("nessuna")));
    QVERIFY(recordset.setValue(QStringLiteral("Codice"), QStringLiteral("C3"), &error));
    QVERIFY2(recordset.update(&error), qPrintable(errorText(error)));
    QList<QVariantList> rows;
    QVERIFY(database.query(QStringLiteral("SELECT Quantità, Descrizione, Prezzo, Note FROM Articoli WHERE Codice = 'C3'"),
                           {}, &rows, &error));
    // The default 0 of Quantità reads as an integer, Prezzo's reads as a Currency, and Note stays
    // Null.
    QCOMPARE(rows, (QList<QVariantList>{{qlonglong(0), QStringLiteral("nessuna"),
                                         QVariant::fromValue(Currency::fromRaw(15000)), QVariant()}}));
}

void TestDatabase::typedValues()
{
    DbError error;
    Database database = articles(&error);
    TableRecordset recordset;
    QVERIFY(recordset.open(database, QStringLiteral("Articoli"), &error));
    QVERIFY(recordset.setIndex(QStringLiteral("PrimaryKey"), &error));
    QCOMPARE(recordset.value(QStringLiteral("Data"), &error), QVariant(QDate(2026, 12, 12)));
    // The 0.25 inserted for A1 in a CURRENCY column reads as raw 2500.
    QCOMPARE(recordset.value(QStringLiteral("Prezzo"), &error), QVariant::fromValue(Currency::fromRaw(2500)));

    // An amount column read whatever way it was stored: integer, real or text.
    QVERIFY(database.execute(QStringLiteral("UPDATE Articoli SET Prezzo = CASE Codice WHEN 'A1' THEN '20,15' "
                                            "ELSE 20.15 END"),
                             &error));
    QList<QVariantList> rows;
    QVERIFY(database.query(QStringLiteral("SELECT typeof(Prezzo), Prezzo FROM Articoli ORDER BY Codice"), {}, &rows,
                           &error));
    // The text '20,15' with a comma and the real 20.15 both read as raw 201500.
    QCOMPARE(rows, (QList<QVariantList>{{QStringLiteral("text"), QVariant::fromValue(Currency::fromRaw(201500))},
                                        {QStringLiteral("real"), QVariant::fromValue(Currency::fromRaw(201500))}}));

    // Written as Currency, an amount is stored as a number and reads back exactly.
    QVERIFY(recordset.edit(&error));
    QVERIFY(recordset.setValue(QStringLiteral("Prezzo"), QVariant::fromValue(Currency::fromRaw(123456789)), &error));
    QVERIFY(recordset.setValue(QStringLiteral("Data"), QDate(2027, 1, 31), &error));
    QVERIFY(recordset.update(&error));
    QVERIFY(database.query(QStringLiteral("SELECT typeof(Prezzo), Prezzo, typeof(Data), Data FROM Articoli "
                                          "WHERE Codice = 'A1'"),
                           {}, &rows, &error));
    // A Currency that a double can hold is stored as a real. A QDate is stored as text and reads
    // back as a QDate.
    QCOMPARE(rows, (QList<QVariantList>{{QStringLiteral("real"), QVariant::fromValue(Currency::fromRaw(123456789)),
                                         QStringLiteral("text"), QDate(2027, 1, 31)}}));

    // One with more digits than a double holds keeps them all, though CURRENCY has NUMERIC
    // affinity, which would turn a text that looks like a number into a REAL.
    const Currency large = Currency::fromRaw(999999999999999949);
    QVERIFY(recordset.edit(&error));
    QVERIFY(recordset.setValue(QStringLiteral("Prezzo"), QVariant::fromValue(large), &error));
    QVERIFY(recordset.update(&error));
    QVERIFY(database.query(QStringLiteral("SELECT Prezzo FROM Articoli WHERE Codice = 'A1'"), {}, &rows, &error));
    // For this amount toStorage gives text, as the Currency tests show. The amount still reads
    // back unchanged.
    QCOMPARE(rows, (QList<QVariantList>{{QVariant::fromValue(large)}}));

    // An invalid date is no date: Null.
    QVERIFY(recordset.edit(&error));
    QVERIFY(recordset.setValue(QStringLiteral("Data"), QDate(), &error));
    QVERIFY(recordset.update(&error));
    // After the update, the current record shows the Null just written.
    QVERIFY(!recordset.value(QStringLiteral("Data"), &error).isValid());
}

void TestDatabase::moveThroughRecords()
{
    DbError error;
    Database database = articles(&error);
    TableRecordset recordset;
    QVERIFY(recordset.open(database, QStringLiteral("Articoli"), &error));
    QCOMPARE(recordset.recordCount(), 2);

    // The table's own order, then the index's.
    QVERIFY(!recordset.isBof() && !recordset.isEof());
    // With no index, records come in the table's own order: B2, then A1, as they were inserted.
    QCOMPARE(recordset.value(0).toString(), QStringLiteral("B2"));
    QVERIFY(recordset.moveNext(&error));
    QCOMPARE(recordset.value(0).toString(), QStringLiteral("A1"));
    QVERIFY(recordset.moveNext(&error));
    // Moving past the last record succeeds and leaves the recordset at EOF. Reading there fails
    // with 3021.
    QVERIFY(recordset.isEof() && !recordset.isBof());
    error = {};
    QVERIFY(!recordset.value(0, &error).isValid());
    QCOMPARE(error.number, 3021);
    QVERIFY(recordset.setIndex(QStringLiteral("PrimaryKey"), &error));
    // Setting an index moves to that index's first record, which is A1.
    QCOMPARE(recordset.value(0).toString(), QStringLiteral("A1"));
    QVERIFY(recordset.moveLast(&error));
    QCOMPARE(recordset.value(0).toString(), QStringLiteral("B2"));
    QVERIFY(recordset.movePrevious(&error) && recordset.movePrevious(&error));
    // Two steps back from B2 pass A1 and reach BOF.
    QVERIFY(recordset.isBof());

    // An empty table is at both ends; moving to its first record is "no current record".
    QVERIFY(database.execute(QStringLiteral("DELETE FROM Articoli"), &error));
    // Reopened on the table that is now empty, so it starts at both ends.
    QVERIFY(recordset.open(database, QStringLiteral("Articoli"), &error));
    QVERIFY(recordset.isBof() && recordset.isEof());
    QCOMPARE(recordset.recordCount(), 0);
    QVERIFY(!recordset.moveFirst(&error));
    QCOMPARE(error.number, 3021);
}

void TestDatabase::seekOnNamedIndex_data()
{
    QTest::addColumn<QString>("index");
    QTest::addColumn<QVariant>("key");
    QTest::addColumn<QString>("found"); // empty: no match
    QTest::newRow("primary key") << "PrimaryKey" << QVariant(QStringLiteral("B2")) << "B2";
    QTest::newRow("primary key, not there") << "PrimaryKey" << QVariant(QStringLiteral("Z9")) << "";
    // The index uses COLLATE NOCASE, so VITE finds Vite.
    QTest::newRow("index ignoring case") << "Per descrizione" << QVariant(QStringLiteral("VITE")) << "A1";
    QTest::newRow("index, not there") << "Per descrizione" << QVariant(QStringLiteral("Chiodo")) << "";
    // A Null key matches no record, and that is not an error.
    QTest::newRow("Null key") << "PrimaryKey" << QVariant() << "";
}

void TestDatabase::seekOnNamedIndex()
{
    QFETCH(QString, index);
    QFETCH(QVariant, key);
    QFETCH(QString, found);
    DbError error;
    Database database = articles(&error);
    TableRecordset recordset;
    QVERIFY(recordset.open(database, QStringLiteral("Articoli"), &error));
    QVERIFY2(recordset.setIndex(index, &error), qPrintable(errorText(error)));

    QVERIFY2(recordset.seek({key}, &error), qPrintable(errorText(error)));
    // noMatch is set exactly when the row expects no record.
    QCOMPARE(recordset.noMatch(), found.isEmpty());
    if (found.isEmpty()) {
        // No current record: reading fails, and a loop to the end stops.
        QVERIFY(recordset.isEof());
        QVERIFY(!recordset.value(QStringLiteral("Codice"), &error).isValid());
        QCOMPARE(error.number, 3021);
    } else {
        QCOMPARE(recordset.value(QStringLiteral("Codice"), &error).toString(), found);
    }
    // The outcome stays until the next seek.
    QVERIFY(recordset.moveFirst(&error));
    QCOMPARE(recordset.noMatch(), found.isEmpty());
}

void TestDatabase::editAndAdd()
{
    DbError error;
    Database database = articles(&error);
    TableRecordset recordset;
    QVERIFY(recordset.open(database, QStringLiteral("Articoli"), &error));
    QVERIFY(recordset.setIndex(QStringLiteral("PrimaryKey"), &error));
    QVERIFY(recordset.moveLast(&error)); // B2

    // Adding keeps the current record current; the new one takes its place in the index.
    QVERIFY(recordset.addNew(&error));
    QVERIFY(recordset.setValue(QStringLiteral("Codice"), QStringLiteral("A0"), &error));
    QVERIFY(recordset.update(&error));
    QCOMPARE(recordset.recordCount(), 3);
    // After update, the record that was current before addNew is still current. That is B2, not
    // the new record.
    QCOMPARE(recordset.value(QStringLiteral("Codice")).toString(), QStringLiteral("B2"));
    QVERIFY(recordset.moveFirst(&error));
    // A0 sorts before A1, so it is now first in the index.
    QCOMPARE(recordset.value(QStringLiteral("Codice")).toString(), QStringLiteral("A0"));

    // Editing writes only the changed field, and the record stays current.
    QVERIFY(recordset.edit(&error));
    QVERIFY(recordset.setValue(QStringLiteral("Quantità"), 7, &error));
    // Before update, value returns the buffered QVariant as given, an int. After update, the field
    // is read from the file again as a qlonglong.
    QCOMPARE(recordset.value(QStringLiteral("Quantità")), QVariant(7));
    QVERIFY(recordset.update(&error));
    QCOMPARE(recordset.value(QStringLiteral("Quantità")), QVariant(qlonglong(7)));
    // The field left untouched keeps the default that was stored when A0 was added.
    QCOMPARE(recordset.value(QStringLiteral("Descrizione")), QVariant(QStringLiteral("nessuna")));

    // A cancelled edit changes nothing.
    QVERIFY(recordset.edit(&error));
    QVERIFY(recordset.setValue(QStringLiteral("Quantità"), 9, &error));
    // cancelUpdate throws the buffer away, so the stored 7 shows again.
    recordset.cancelUpdate();
    QCOMPARE(recordset.value(QStringLiteral("Quantità")), QVariant(qlonglong(7)));
}

void TestDatabase::failedUpdateKeepsBufferAndData()
{
    DbError error;
    Database database = articles(&error);
    TableRecordset recordset;
    QVERIFY(recordset.open(database, QStringLiteral("Articoli"), &error));
    QVERIFY(recordset.addNew(&error));
    QVERIFY(recordset.setValue(QStringLiteral("Codice"), QStringLiteral("A1"), &error));
    QVERIFY(!recordset.update(&error));
    // The duplicate key fails, and the count shows that nothing was added.
    QCOMPARE(error.number, 3022);
    QCOMPARE(recordset.recordCount(), 2);

    // The new record is still pending and can be mended.
    QVERIFY(recordset.isEditing());
    // The buffer survives the failure, so only the key needs changing before trying again.
    QVERIFY(recordset.setValue(QStringLiteral("Codice"), QStringLiteral("C3"), &error));
    QVERIFY2(recordset.update(&error), qPrintable(errorText(error)));
    QCOMPARE(recordset.recordCount(), 3);
}

void TestDatabase::recordsetHoldsNoLock()
{
    DbError error;
    Database database = articles(&error);
    TableRecordset recordset;
    QVERIFY(recordset.open(database, QStringLiteral("Articoli"), &error));
    // The recordset is now on A1, the second record in table order.
    QVERIFY(recordset.moveNext(&error));

    // Between calls another program can write the file.
    Database other;
    // A second connection can write while the recordset is open. The recordset holds no
    // transaction between calls.
    QVERIFY(other.open(database.path(), Database::ReadWrite, &error));
    QVERIFY2(other.execute(QStringLiteral("UPDATE Articoli SET Quantità = 8"), &error), qPrintable(errorText(error)));
    QVERIFY(recordset.moveFirst(&error));
    // moveFirst reads the current record again, so the other connection's write shows.
    QCOMPARE(recordset.value(QStringLiteral("Quantità")), QVariant(qlonglong(8)));

    // Moving to an end reads the records afresh.
    QVERIFY(other.execute(QStringLiteral("INSERT INTO Articoli (Codice) VALUES ('C3')"), &error));
    QVERIFY(recordset.moveFirst(&error));
    // The count now includes C3, which the other connection added.
    QCOMPARE(recordset.recordCount(), 3);

    // A record deleted meanwhile is reported when it is reached.
    QVERIFY(other.execute(QStringLiteral("DELETE FROM Articoli WHERE Codice = 'A1'"), &error));
    // From B2 the next record is A1, which the other connection deleted. The move reports it with
    // 3167.
    QVERIFY(!recordset.moveNext(&error));
    QCOMPARE(error.number, 3167);
}

void TestDatabase::closedDatabaseEndsRecordsets()
{
    DbError error;
    Database database = articles(&error);
    // The copy shares one connection. Closing the original closes the copy and the recordset
    // opened on it.
    Database copy = database;
    TableRecordset recordset;
    QVERIFY(recordset.open(copy, QStringLiteral("Articoli"), &error));
    database.close();

    QVERIFY(!copy.isOpen());
    QVERIFY(!recordset.isOpen());
    QVERIFY(!recordset.moveNext(&error));
    // Each later use of the closed connection reports 3420.
    QCOMPARE(error.number, 3420);
    error = {};
    QVERIFY(!copy.execute(QStringLiteral("DELETE FROM Articoli"), &error));
    QCOMPARE(error.number, 3420);
}

void TestDatabase::transactionRolledBackLeavesData()
{
    DbError error;
    Database database = articles(&error);
    {
        // Leaving scope without commit rolls back, so the guard undoes both the statement and the
        // recordset's update.
        DbTransaction transaction(database);
        QVERIFY(transaction.begin(&error));
        QVERIFY(database.execute(QStringLiteral("DELETE FROM [Articoli]"), &error));
        TableRecordset recordset;
        QVERIFY(recordset.open(database, QStringLiteral("Articoli"), &error));
        QVERIFY(recordset.addNew(&error));
        QVERIFY(recordset.setValue(QStringLiteral("Codice"), QStringLiteral("Z9"), &error));
        // The recordset's update takes part in the open transaction, so it is undone together with
        // the DELETE.
        QVERIFY(recordset.update(&error));
        QVERIFY(database.isInTransaction());
        // Leaving the scope without commit rolls everything back.
    }
    QVERIFY(!database.isInTransaction());
    QList<QVariantList> rows;
    QVERIFY(database.query(QStringLiteral("SELECT Codice FROM Articoli ORDER BY Codice"), {}, &rows, &error));
    // Both original rows are back, and Z9 is gone.
    QCOMPARE(rows, (QList<QVariantList>{{QStringLiteral("A1")}, {QStringLiteral("B2")}}));
}

void TestDatabase::transactionCommitted()
{
    DbError error;
    Database database = articles(&error);
    DbTransaction transaction(database);
    QVERIFY(transaction.begin(&error));
    QVERIFY(database.execute(QStringLiteral("DELETE FROM Articoli WHERE Codice = ?"), {QStringLiteral("B2")}, &error));
    QVERIFY(transaction.commit(&error));
    // After commit the guard is no longer active, so its destruction at the end of the test rolls
    // nothing back.
    QVERIFY(!transaction.isActive());

    Database other;
    // A separate connection sees the deletion, so the commit reached the file.
    QVERIFY(other.open(database.path(), Database::ReadOnly, &error));
    QList<QVariantList> rows;
    QVERIFY(other.query(QStringLiteral("SELECT Codice FROM Articoli"), {}, &rows, &error));
    QCOMPARE(rows, (QList<QVariantList>{{QStringLiteral("A1")}}));
}

void TestDatabase::createdDatabaseOpensEmpty()
{
    const QString path = m_dir->filePath(QStringLiteral("nuovo.db"));
    DbError error;
    Database database;
    QVERIFY2(database.create(path, &error), qPrintable(errorText(error)));
    database.close();
    QVERIFY2(database.open(path, Database::ReadWrite, &error), qPrintable(errorText(error)));
    QCOMPARE(database.tableNames(&error), QStringList());
    // create refuses an existing file with 3204 instead of overwriting it.
    QVERIFY(!database.create(path, &error));
    QCOMPARE(error.number, 3204);
}

void TestDatabase::printDataDatabase()
{
    const QString path = m_dir->filePath(QStringLiteral("stampa.db"));
    DbError error;
    // createDatabase writes the six tables that the checks below list, field by field.
    QVERIFY2(PrintDataSchema::createDatabase(path, &error), qPrintable(errorText(error)));
    Database database;
    QVERIFY2(database.open(path, Database::ReadWrite, &error), qPrintable(errorText(error)));
    QCOMPARE(database.tableNames(&error),
             (QStringList{"Dati personali", "Intestatario", "Documento", "Dettagli", "Riepiloghi", "Totali"}));

    const QStringList party{"Denominazione", "Indirizzo", "Telefono 1", "Telefono 2", "Telefax", "Cellulare",
                            "Codice Fiscale", "Partita IVA", "Partita IVA IntraCee", "Indirizzo E-Mail",
                            "Indirizzo Sito Web"};
    const QList<std::pair<QString, QStringList>> tables{
        {"Dati personali", party},
        {"Intestatario", party},
        {"Documento", {"Tipo", "Numero", "Data di emissione", "Riferimento", "Note"}},
        {"Dettagli", {"Codice", "Descrizione", "Prezzo unitario", "Quantità", "Imponibile", "Aliquota IVA",
                      "Imposta", "Totale"}},
        {"Riepiloghi", {"Aliquota IVA", "Imponibile", "Imposta", "Totale"}},
        {"Totali", {"Imponibile", "Imposta", "Totale Documento", "Percentuale di sconto", "Sconto", "Acconti",
                    "Importo dovuto"}},
    };
    for (const auto &[table, fields] : tables) {
        TableRecordset recordset;
        QVERIFY(recordset.open(database, table, &error));
        // fieldNames gives each table's fields in their declared order.
        QCOMPARE(recordset.fieldNames(), fields);
    }

    // A blank record of "Totali" holds 0 in every amount, ready to be added to.
    TableRecordset totals;
    QVERIFY(totals.open(database, QStringLiteral("Totali"), &error));
    // A record added with nothing set is stored with the schema's defaults.
    QVERIFY(totals.addNew(&error) && totals.update(&error));
    QVERIFY(totals.moveFirst(&error));
    for (int field = 0; field < totals.fieldCount(); ++field)
        QCOMPARE(Currency::fromVariant(totals.value(field)), std::optional<Currency>(Currency()));

    // "Riepiloghi" is keyed on the rate: one record per rate, in the rate's order.
    TableRecordset summaries;
    QVERIFY(summaries.open(database, QStringLiteral("Riepiloghi"), &error));
    QVERIFY(summaries.setIndex(QStringLiteral("PrimaryKey"), &error));
    // 22 and 22.0 are the same rate. The third seek finds the record made by the first, so only
    // two records exist, and 22 holds twice 100,5.
    for (const QVariant &rate : {QVariant(22), QVariant(10), QVariant(22.0)}) {
        QVERIFY(summaries.seek({rate}, &error));
        if (summaries.noMatch()) {
            QVERIFY(summaries.addNew(&error));
            QVERIFY(summaries.setValue(QStringLiteral("Aliquota IVA"), rate, &error));
        } else {
            QVERIFY(summaries.edit(&error));
        }
        // A new record's Imponibile is its default 0, so the first addition gives 100,5.
        const Currency sum = *Currency::fromVariant(summaries.value(QStringLiteral("Imponibile")))
                                  ->added(*Currency::fromText(QStringLiteral("100,5")));
        QVERIFY(summaries.setValue(QStringLiteral("Imponibile"), QVariant::fromValue(sum), &error));
        QVERIFY2(summaries.update(&error), qPrintable(errorText(error)));
    }
    QCOMPARE(summaries.recordCount(), 2);
    QVERIFY(summaries.moveFirst(&error));
    // Rates read back as integers in ascending order: 10 comes before 22.
    QCOMPARE(summaries.value(0), QVariant(qlonglong(10)));
    QCOMPARE(summaries.value(1), QVariant::fromValue(Currency::fromRaw(1005000)));
    QVERIFY(summaries.moveNext(&error));
    QCOMPARE(summaries.value(0), QVariant(qlonglong(22)));
    // 2010000 ticks is 201,0, the two additions of 100,5 on rate 22.
    QCOMPARE(summaries.value(1), QVariant::fromValue(Currency::fromRaw(2010000)));
}

void TestDatabase::printDataDatabaseRefusesExistingFile()
{
    const QString path = m_dir->filePath(QStringLiteral("esiste.db"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("dati dell'utente");
    file.close();

    DbError error;
    // The number is 3204, the same as Database::create, and the user's bytes are left as they
    // were.
    QVERIFY(!PrintDataSchema::createDatabase(path, &error));
    QCOMPARE(error.number, 3204);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("dati dell'utente"));
}

void TestDatabase::attachReadOnly()
{
    DbError error;
    Database origin = articles(&error);
    const QString originPath = origin.path();
    // Closed so the origin is reached only through the attachment.
    origin.close();
    const QString destinationPath = m_dir->filePath(QStringLiteral("destinazione.db"));
    Database destination;
    QVERIFY(destination.create(destinationPath, &error));
    QVERIFY(destination.execute(QStringLiteral("CREATE TABLE Articoli (Codice TEXT PRIMARY KEY, Descrizione TEXT)"),
                                &error));

    // Attached under the name origine, so its tables are written origine.Articoli.
    QVERIFY2(destination.attachReadOnly(originPath, QStringLiteral("origine"), &error), qPrintable(errorText(error)));
    QVERIFY(destination.execute(QStringLiteral("INSERT INTO Articoli (Codice, Descrizione) "
                                               "SELECT Codice, Descrizione FROM origine.Articoli"),
                                &error));
    // The attachment is read-only. Writing to it fails with the same 3027 as a read-only database.
    QVERIFY(!destination.execute(QStringLiteral("DELETE FROM origine.Articoli"), &error));
    QCOMPARE(error.number, 3027);
    QVERIFY(destination.detach(QStringLiteral("origine"), &error));
    QList<QVariantList> rows;
    QVERIFY(destination.query(QStringLiteral("SELECT count(*) FROM Articoli"), {}, &rows, &error));
    // The two origin rows were copied before detaching.
    QCOMPARE(rows, (QList<QVariantList>{{qlonglong(2)}}));

    const QString textPath = m_dir->filePath(QStringLiteral("testo.mdb"));
    QFile text(textPath);
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("testo");
    text.close();
    QVERIFY(!destination.attachReadOnly(textPath, QStringLiteral("testo"), &error));
    // A text file and a missing file give the same numbers as Database::open: 3343 and 3024.
    QCOMPARE(error.number, 3343);
    QVERIFY(!destination.attachReadOnly(m_dir->filePath(QStringLiteral("manca.db")), QStringLiteral("manca"), &error));
    QCOMPARE(error.number, 3024);
}

void TestDatabase::compactInto()
{
    DbError error;
    Database database = articles(&error);
    QVERIFY(database.checkIntegrity(&error));
    const QString copyPath = m_dir->filePath(QStringLiteral("compatto.db"));
    QVERIFY2(database.compactInto(copyPath, &error), qPrintable(errorText(error)));

    Database copy;
    QVERIFY(copy.open(copyPath, Database::ReadOnly, &error));
    // The compacted copy passes the same integrity check and holds both rows.
    QVERIFY(copy.checkIntegrity(&error));
    QList<QVariantList> rows;
    QVERIFY(copy.query(QStringLiteral("SELECT Codice FROM Articoli ORDER BY Codice"), {}, &rows, &error));
    QCOMPARE(rows, (QList<QVariantList>{{QStringLiteral("A1")}, {QStringLiteral("B2")}}));

    // An existing file is never replaced, and no compaction runs inside a transaction.
    const qint64 size = QFileInfo(copyPath).size();
    // The existing copy is refused with 3204, and its unchanged size shows that it was not
    // touched.
    QVERIFY(!database.compactInto(copyPath, &error));
    QCOMPARE(error.number, 3204);
    QCOMPARE(QFileInfo(copyPath).size(), size);
    QVERIFY(database.beginTransaction(&error));
    const QString otherPath = m_dir->filePath(QStringLiteral("altro.db"));
    error = {};
    // Inside a transaction, compaction fails with some error and leaves no file behind.
    QVERIFY(!database.compactInto(otherPath, &error));
    QVERIFY(error.isError());
    QVERIFY(!QFile::exists(otherPath));
}

void TestDatabase::renameWithoutReplacing()
{
    const QString from = m_dir->filePath(QStringLiteral("QTZ2.TMP"));
    const QString to = m_dir->filePath(QStringLiteral("archivio.mdb"));
    // Both files exist, so the first rename must fail.
    for (const auto &[path, contents] : {std::pair{from, "nuovo"}, std::pair{to, "vecchio"}}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    const auto contentsOf = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };

    DbError error;
    QVERIFY(!DbFile::renameWithoutReplacing(from, to, &error));
    // The existing target gives 58, and both files keep their contents.
    QCOMPARE(error.number, 58);
    QCOMPARE(contentsOf(from), QByteArray("nuovo"));
    QCOMPARE(contentsOf(to), QByteArray("vecchio"));

    QVERIFY(QFile::remove(to));
    // With the target gone, the rename succeeds and moves the contents.
    QVERIFY2(DbFile::renameWithoutReplacing(from, to, &error), qPrintable(errorText(error)));
    QVERIFY(!QFile::exists(from));
    QCOMPARE(contentsOf(to), QByteArray("nuovo"));

    QVERIFY(!DbFile::renameWithoutReplacing(from, to, &error));
    // The source no longer exists, so a second rename gives 53.
    QCOMPARE(error.number, 53);
}

// Opening a file never opens and closes it outside SQLite: closing any descriptor
// of a file drops every lock the process holds on it, so another connection's write lock would
// silently go, and another process could write under it.
void TestDatabase::openKeepsOtherConnectionsLocks()
{
    DbError error;
    Database writer = articles(&error);
    QVERIFY2(writer.isOpen(), qPrintable(errorText(error)));
    const QString path = writer.path();
    // BEGIN IMMEDIATE makes the writer take SQLite's reserved lock straight away.
    QVERIFY(writer.execute(QStringLiteral("BEGIN IMMEDIATE")));
    Database reader;
    // This open is the step under test: it must leave the writer's lock in place.
    QVERIFY(reader.open(path, Database::ReadOnly));

    // The system's lock table, as another process sees it: the write lock is still there.
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        const int file = ::open(QFile::encodeName(path).constData(), O_RDWR);
        struct flock lock = {};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        lock.l_start = 0x40000001;  // SQLite's reserved byte
        lock.l_len = 1;
        // F_GETLK fills lock with a conflicting lock held elsewhere. If the byte is free, it sets
        // l_type to F_UNLCK.
        const bool held = file >= 0 && ::fcntl(file, F_GETLK, &lock) == 0 && lock.l_type != F_UNLCK;
        ::_exit(held ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    // Exit status 0 means the writer's reserved lock was still held after the reader opened.
    QCOMPARE(WEXITSTATUS(status), 0);
    // Rolling back ends the write transaction and releases the reserved lock before the
    // connections are destroyed.
    QVERIFY(writer.execute(QStringLiteral("ROLLBACK")));
}

QTEST_APPLESS_MAIN(TestDatabase)
#include "tst_database.moc"
