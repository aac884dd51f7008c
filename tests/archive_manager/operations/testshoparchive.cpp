/*
 * Builds and inspects the shop archives the operation tests work on. create writes every catalog
 * table with two rows tagged by a mark text. It also writes the lines and deposits tables, keyed
 * by document type. The row builders give the same texts sorted, so tests compare them directly
 * with descriptions(). leave forks a writer and kills it to leave a WAL or hot journal, or drops
 * an unfinished work file. Other helpers damage, check, hash and list what an operation left
 * behind.
 */
#include "testshoparchive.h"

#include "archive_manager/archivecatalog.h"
#include "archive_manager/operations/shoparchive.h"
#include "platform/db/archivepassword.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Dossaro;

namespace TestShopArchive {

namespace {

// One placeholder per value, so values must cover every column in table order; names with spaces
// work because the table name is quoted.
bool insert(Database &database, const QString &table, const QVariantList &values)
{
    QStringList marks;
    for (int i = 0; i < values.size(); ++i)
        marks.append(QStringLiteral("?"));
    return database.execute(QLatin1String("INSERT INTO ") + Database::quoteName(table) + QLatin1String(" VALUES (")
                                + marks.join(u',') + u')',
                            values);
}

// These tables carry "Tipo Documento" between code and description, so descriptions() can filter
// them by document type.
bool createDocumentRowsTable(Database &database, const QString &table)
{
    return database.execute(QLatin1String("CREATE TABLE ") + Database::quoteName(table)
                            + QLatin1String(" (\"Codice\" INTEGER PRIMARY KEY, \"Tipo Documento\" TEXT NOT NULL, "
                                            "\"Descrizione\" TEXT NOT NULL)"));
}

} // namespace

// One type per archive the catalog marks as a document archive, in catalog order.
QStringList documentTypes()
{
    QStringList types;
    for (const ArchiveBox &archive : ArchiveCatalog::archives()) {
        if (archive.isDocumentArchive())
            types.append(archive.documentTypeText());
    }
    return types;
}

// For mark arc and table T this gives "arc T 1" and "arc T 2", which create stores with codes 1
// and 2.
QStringList archiveRows(const QString &mark, const QString &table)
{
    return {mark + u' ' + table + QLatin1String(" 1"), mark + u' ' + table + QLatin1String(" 2")};
}

// For mark arc and type T this gives "arc riga T 1" and "arc riga T 2".
QStringList lineRows(const QString &mark, const QString &documentType)
{
    return {mark + QLatin1String(" riga ") + documentType + QLatin1String(" 1"),
            mark + QLatin1String(" riga ") + documentType + QLatin1String(" 2")};
}

QStringList depositRows(const QString &mark, const QString &documentType)
{
    return {mark + QLatin1String(" acconto ") + documentType};
}

// The per-type rows are concatenated and sorted, the order descriptions() returns.
QStringList rowsOfTypes(const QString &mark, const QStringList &types, RowsOfType rowsOfType)
{
    QStringList rows;
    for (const QString &type : types)
        rows += rowsOfType(mark, type);
    rows.sort();
    return rows;
}

// The child kills itself with SIGKILL mid-write, so nothing cleans up after it. In WAL mode, sql
// autocommits into the WAL and stays there because automatic checkpoints are off. Otherwise, a
// transaction inserts a 200000-byte blob through a one-page cache, so its pages spill into the
// archive and the journal is hot. The child then dies with sql still uncommitted.
bool leaveCrashedWriter(const QString &path, CrashLeftover leftover, const QString &sql)
{
    const pid_t child = ::fork();
    if (child < 0)
        return false;
    if (child == 0) {
        Database database;
        const bool wal = leftover == CrashLeftover::Wal;
        const bool written = ShopArchive::open(database, path)
            && database.query(wal ? QStringLiteral("PRAGMA journal_mode = WAL")
                                  : QStringLiteral("PRAGMA journal_mode = DELETE"),
                              {}, nullptr)
            // No checkpoint: the change stays in the WAL. A tiny cache: the transaction's
            // pages spill into the archive before any commit.
            && database.query(wal ? QStringLiteral("PRAGMA wal_autocheckpoint = 0")
                                  : QStringLiteral("PRAGMA cache_size = 1"),
                              {}, nullptr)
            && (wal || database.beginTransaction())
            && (wal || database.execute(QStringLiteral("CREATE TABLE \"Ingombro\" (\"Dati\" BLOB)")))
            && (wal || database.execute(QStringLiteral("INSERT INTO \"Ingombro\" VALUES (zeroblob(200000))")))
            && database.execute(sql);
        // A child that could not write exits normally with 1, which the parent's signal check
        // turns into false.
        if (!written)
            ::_exit(1);
        ::kill(::getpid(), SIGKILL);
    }
    int status = 0;
    // True only when the child died by a signal and left a non-empty -wal or -journal file beside
    // path.
    if (::waitpid(child, &status, 0) != child || !WIFSIGNALED(status))
        return false;
    const QString sidecar = path + (leftover == CrashLeftover::Wal ? QLatin1String("-wal") : QLatin1String("-journal"));
    return QFileInfo(sidecar).size() > 0;
}

QString committedRow()
{
    return QStringLiteral("confermato prima del guasto");
}

QString committedRowSql()
{
    return QLatin1String("INSERT INTO \"Archivio Articoli\" VALUES (3, '") + committedRow() + QLatin1String("')");
}

bool leave(Leftover leftover, const QString &archive, const QString &workFile)
{
    switch (leftover) {
    case Leftover::CommittedInWal:
        return leaveCrashedWriter(archive, CrashLeftover::Wal, committedRowSql());
    case Leftover::HotJournal:
        return leaveCrashedWriter(archive, CrashLeftover::HotJournal, committedRowSql());
    case Leftover::WorkFile: {
        QFile work(workFile);
        // NewOnly refuses an existing file, so this never overwrites one; the file ends readable
        // and writable by its owner only.
        return work.open(QIODevice::NewOnly) && work.write("un lavoro interrotto") > 0
            && work.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    }
    // Reached only for a value outside the three cases.
    return false;
}

bool switchToWal(const QString &path)
{
    Database database;
    // SQLite records WAL mode in the database file itself, so the mode outlasts this connection.
    return ShopArchive::open(database, path)
        && database.query(QStringLiteral("PRAGMA journal_mode = WAL"), {}, nullptr);
}

bool isIntact(const QString &path)
{
    Database database;
    // Opened read-only, so the check cannot change the file it inspects.
    return ShopArchive::open(database, path, Database::ReadOnly) && database.checkIntegrity();
}

bool damage(const QString &path, const QString &table)
{
    const QByteArray marker("RIGA DANNEGGIATA");
    {
        // Scoped so the connection closes with its row in the file before the raw edit below. An
        // empty table name makes a "Danneggiata" table to hold the row.
        Database database;
        if (!ShopArchive::open(database, path)
            || (table.isEmpty()
                && !database.execute(QStringLiteral("CREATE TABLE \"Danneggiata\" (\"Descrizione\" TEXT)")))
            || !database.execute(QLatin1String("INSERT INTO ")
                                     + Database::quoteName(table.isEmpty() ? QStringLiteral("Danneggiata") : table)
                                     + QLatin1String(" (\"Descrizione\") VALUES (?)"),
                                 {QString::fromLatin1(marker)}))
            return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    const QByteArray bytes = file.readAll();
    // Finds the first copy of the marker in the file's bytes; -1 when absent.
    const qsizetype at = bytes.indexOf(marker);
    // The text's type in the record's header, just before the values (the other fields are
    // empty): made a text longer than the record.
    const char textType = char(2 * marker.size() + 13);
    // SQLite writes a text of N bytes as serial type 2N+13, so the 16-byte marker gives 45. Only a
    // hit at most 8 bytes before the marker is taken, since the header ends just before the
    // values.
    const qsizetype type = at > 0 ? bytes.lastIndexOf(textType, at - 1) : -1;
    // Writing 0x7f, serial type 127, declares a text of 57 bytes instead of 16.
    return type >= at - 8 && type > 0 && file.seek(type) && file.write("\x7f", 1) == 1;
}

bool hasWalHeader(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Reads the database file's own header, not a -wal file, and is true only when bytes 18 and
    // 19, SQLite's format version bytes, both hold 2.
    const QByteArray header = file.read(20);
    return header.size() == 20 && header.at(18) == 2 && header.at(19) == 2;
}

unsigned permissionBits(const QString &path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return 0;
    // Keeps the permission, setuid, setgid and sticky bits and drops the file type; 0 also when
    // stat fails.
    return status.st_mode & 07777;
}

QByteArray fileHash(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // SHA-256 of the whole content; an empty array when the file cannot be opened.
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256);
}

bool create(const QString &path, const QString &mark, const QString &password)
{
    Database database;
    if (!database.create(path) || !database.beginTransaction())
        return false;
    QStringList plainTables = ShopArchive::fixedTables();
    for (const ArchiveBox &archive : ArchiveCatalog::archives()) {
        // The deposits table is left out here because it gets the document-rows layout below.
        if (archive.tableName() != ArchiveCatalog::depositsTable())
            plainTables.append(archive.tableName());
    }
    for (const QString &table : std::as_const(plainTables)) {
        if (!database.execute(QLatin1String("CREATE TABLE ") + Database::quoteName(table)
                              + QLatin1String(" (\"Codice\" INTEGER PRIMARY KEY, \"Descrizione\" TEXT NOT NULL)")))
            return false;
        const QStringList rows = archiveRows(mark, table);
        for (int i = 0; i < rows.size(); ++i) {
            if (!insert(database, table, {i + 1, rows.at(i)}))
                return false;
        }
    }
    if (!createDocumentRowsTable(database, ArchiveCatalog::linesTable())
        || !createDocumentRowsTable(database, ArchiveCatalog::depositsTable()))
        return false;
    int lineCode = 0;
    int depositCode = 0;
    for (const QString &type : documentTypes()) {
        for (const QString &line : lineRows(mark, type)) {
            if (!insert(database, ArchiveCatalog::linesTable(), {++lineCode, type, line}))
                return false;
        }
        for (const QString &deposit : depositRows(mark, type)) {
            if (!insert(database, ArchiveCatalog::depositsTable(), {++depositCode, type, deposit}))
                return false;
        }
    }
    if (!database.commit())
        return false;
    // Written after the commit; a null password means the shop archive's own.
    return ArchivePassword::write(database, password.isNull() ? ShopArchive::password() : password);
}

QStringList tables(const QString &path)
{
    Database database;
    // Opened read-only; an empty list when opening fails.
    if (!ShopArchive::open(database, path, Database::ReadOnly))
        return {};
    QStringList names = database.tableNames();
    names.sort();
    return names;
}

// Sorted, and limited to documentType when one is given. A failure gives an empty list, just as an
// empty table does.
QStringList descriptions(const QString &path, const QString &table, const QString &documentType)
{
    Database database;
    if (!ShopArchive::open(database, path, Database::ReadOnly))
        return {};
    QString sql = QLatin1String("SELECT \"Descrizione\" FROM ") + Database::quoteName(table);
    QVariantList params;
    if (!documentType.isEmpty()) {
        sql += QLatin1String(" WHERE \"Tipo Documento\" = ?");
        params.append(documentType);
    }
    QList<QVariantList> rows;
    if (!database.query(sql, params, &rows))
        return {};
    QStringList texts;
    for (const QVariantList &row : rows)
        texts.append(row.value(0).toString());
    texts.sort();
    return texts;
}

} // namespace TestShopArchive
