/*
 * Wraps a SQLite connection in Database values whose copies share one DbConnection, and implements
 * opening, creating, attaching, running statements, schema lookups, compaction into a new file and
 * transactions over it. Every open runs checkDatabaseFile and openHandle, then reads sqlite_schema
 * to prove the file is a usable database before the connection is kept; a failed open leaves the
 * Database closed. execute and query prepare, bind and step a SqliteStatement, while executeScript
 * hands a whole script to sqlite3_exec. DbTransaction pairs a begin with a commit or rollback, and
 * its destructor rolls back a transaction that neither ended.
 */
#include "platform/db/database.h"

#include "platform/db/dbfile.h"
#include "platform/db/sqlitesupport_p.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

#include <cerrno>
#include <unistd.h>

namespace {

// The checks an open makes before SQLite sees the file: SQLite would take a 0-byte file for
// an empty database and a missing one as a request to create it. The file itself is never
// opened here: closing any descriptor of it would drop the locks that SQLite connections of
// this process hold on it. SQLite reads the header and refuses a file that is not a database.
bool checkDatabaseFile(const QString &path, DbError *error)
{
    // A blank path is refused before QFileInfo can resolve it against the current directory.
    if (path.trimmed().isEmpty())
        return dbFail(error, DbErrorNumber::InvalidPath, path);
    const QFileInfo info(path);
    if (info.isDir())
        return dbFail(error, DbErrorNumber::InvalidPath, path);
    if (!info.exists())
        return dbFail(error, DbErrorNumber::FileNotFound, path);
    // A pipe would block the read and a device never ends: neither is a database.
    if (!info.isFile() || info.size() == 0)
        return dbFail(error, DbErrorNumber::NotADatabase, path);
    // access checks readability without opening the file, keeping the rule above; EACCES gets its
    // own message naming the file, and any other failure a generic one.
    if (::access(QFile::encodeName(path).constData(), R_OK) != 0) {
        if (errno == EACCES)
            return dbFail(error, {DbErrorNumber::PermissionDenied,
                                  QStringLiteral("Permesso negato: il file '%1' non è leggibile.")
                                      .arg(QDir::toNativeSeparators(path))});
        return dbFail(error, DbErrorNumber::CannotOpenFile, path);
    }
    return true;
}

sqlite3 *openHandle(const QString &path, int flags, DbError *error)
{
    // sqlite3_open_v2 can hand back a handle even when it fails, so the error is read from it
    // before it is closed.
    sqlite3 *handle = nullptr;
    // Every connection lives on the one user-interface thread: SQLite's own locking around
    // each call would only cost time on every column read.
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &handle,
                                   flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        dbFail(error, SqliteSupport::errorFor(handle, rc));
        sqlite3_close_v2(handle);
        return nullptr;
    }
    // Extended result codes give the error mapping the detailed code, not only the primary one.
    sqlite3_extended_result_codes(handle, 1);
    return handle;
}

} // namespace

Database::Database() = default;
Database::~Database() = default;
Database::Database(const Database &other) = default;
Database &Database::operator=(const Database &other) = default;

bool Database::open(const QString &path, OpenMode mode, DbError *error)
{
    // Dropping the old connection first means a failed open leaves this object closed. Other
    // copies that share the old connection keep it.
    m_connection.reset();
    if (!checkDatabaseFile(path, error))
        return false;
    // An absolute path, so names such as ":memory:" mean the file.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // URI names are for attachReadOnly(); an absolute path never reads as one.
    const int flags = (mode == ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_URI;
    sqlite3 *handle = openHandle(absolute, flags, error);
    if (!handle)
        return false;
    auto connection = std::make_shared<DbConnection>();
    connection->handle = handle;
    connection->path = absolute;
    // Also read-only when SQLite could only open the file that way, even though ReadWrite was
    // asked for.
    connection->readOnly = mode == ReadOnly || sqlite3_db_readonly(handle, "main") == 1;

    // Reading the schema proves the file is a database and that no one holds it locked.
    SqliteStatement statement;
    if (!statement.prepare(handle, QStringLiteral("SELECT count(*) FROM sqlite_schema"), error))
        return false;
    if (statement.step(error) != SQLITE_ROW)
        return false;
    m_connection = std::move(connection);
    return true;
}

bool Database::create(const QString &path, DbError *error)
{
    m_connection.reset();
    // Refuses any existing name, a dangling link included, so create never writes over a file.
    if (path.trimmed().isEmpty())
        return dbFail(error, DbErrorNumber::InvalidPath, path);
    const QFileInfo info(path);
    if (info.exists() || info.isSymLink())
        return dbFail(error, DbErrorNumber::DatabaseExists, path);
    if (!info.absoluteDir().exists())
        return dbFail(error, DbErrorNumber::InvalidPath, path);
    // NewOnly claims the name atomically, so a file that appears meanwhile is never reused.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return dbFail(error, QFileInfo::exists(path) ? DbErrorNumber::DatabaseExists
                                                     : DbErrorNumber::CannotOpenFile,
                      path);
    file.close();

    const QString absolute = info.absoluteFilePath();
    auto connection = std::make_shared<DbConnection>();
    // On failure openHandle has already reported the error.
    connection->handle = openHandle(absolute, SQLITE_OPEN_READWRITE | SQLITE_OPEN_URI, error);
    connection->path = absolute;
    // VACUUM writes the header, so the new file is a database even before it has a table.
    if (!connection->handle
        || sqlite3_exec(connection->handle, "VACUUM", nullptr, nullptr, nullptr) != SQLITE_OK) {
        if (connection->handle)
            dbFail(error, SqliteSupport::errorFor(connection->handle, SQLITE_ERROR));
        connection.reset();
        // The empty file claimed above is removed, so a failed create leaves nothing behind.
        QFile::remove(absolute);
        return false;
    }
    m_connection = std::move(connection);
    return true;
}

void Database::close()
{
    // closeHandle acts on the shared DbConnection, so every copy of this Database sees it closed.
    if (m_connection)
        m_connection->closeHandle();
    m_connection.reset();
}

bool Database::isOpen() const
{
    return m_connection && m_connection->handle;
}

bool Database::isReadOnly() const
{
    return isOpen() && m_connection->readOnly;
}

QString Database::path() const
{
    return m_connection ? m_connection->path : QString();
}

bool Database::execute(const QString &sql, DbError *error)
{
    return execute(sql, {}, error);
}

bool Database::execute(const QString &sql, const QVariantList &params, DbError *error, int *rowsAffected)
{
    if (!isOpen())
        return dbFail(error, DbErrorNumber::ObjectInvalid);
    SqliteStatement statement;
    if (!statement.prepare(m_connection->handle, sql, error) || !statement.bind(params, error))
        return false;
    int rc = SQLITE_ROW;
    // Steps through any rows the statement returns until SQLite reports it done.
    while (rc == SQLITE_ROW)
        rc = statement.step(error);
    if (rc != SQLITE_DONE)
        return false;
    // sqlite3_changes counts rows changed by the latest INSERT, UPDATE or DELETE on this
    // connection.
    if (rowsAffected)
        *rowsAffected = sqlite3_changes(m_connection->handle);
    return true;
}

bool Database::query(const QString &sql, const QVariantList &params, QList<QVariantList> *rows,
                     DbError *error) const
{
    if (!isOpen())
        return dbFail(error, DbErrorNumber::ObjectInvalid);
    SqliteStatement statement;
    if (!statement.prepare(m_connection->handle, sql, error) || !statement.bind(params, error))
        return false;
    QList<QVariantList> result;
    int rc = SQLITE_ROW;
    const int columnCount = statement.columnCount();
    // Rows are gathered locally and handed out only on success, so a failure leaves *rows
    // untouched.
    while ((rc = statement.step(error)) == SQLITE_ROW) {
        QVariantList row;
        row.reserve(columnCount);
        for (int column = 0; column < columnCount; ++column)
            row.append(statement.column(column));
        result.append(std::move(row));
    }
    if (rc != SQLITE_DONE)
        return false;
    if (rows)
        *rows = std::move(result);
    return true;
}

bool Database::executeScript(const QString &sql, DbError *error)
{
    if (!isOpen())
        return dbFail(error, DbErrorNumber::ObjectInvalid);
    // The script is converted to NFC before UTF-8 encoding; an error comes from the first
    // statement that fails.
    const QByteArray utf8 = sql.normalized(QString::NormalizationForm_C).toUtf8();
    const int rc = sqlite3_exec(m_connection->handle, utf8.constData(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        return dbFail(error, SqliteSupport::errorFor(m_connection->handle, rc));
    return true;
}

bool Database::attachReadOnly(const QString &path, const QString &schemaName, DbError *error)
{
    if (!isOpen())
        return dbFail(error, DbErrorNumber::ObjectInvalid);
    if (!checkDatabaseFile(path, error))
        return false;
    // The mode=ro URI makes the attached file read-only; it works because the main connection was
    // opened with SQLITE_OPEN_URI.
    QUrl uri = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    uri.setQuery(QStringLiteral("mode=ro"));
    if (!execute(QLatin1String("ATTACH DATABASE ? AS ") + quoteName(schemaName),
                 {uri.toString(QUrl::FullyEncoded)}, error))
        return false;
    // Attaching succeeds even on a file that is not readable as a database; reading its
    // schema tells.
    DbError readError;
    if (!query(QLatin1String("SELECT count(*) FROM ") + quoteName(schemaName) + QLatin1String(".sqlite_schema"), {},
               nullptr, &readError)) {
        // Detached again so a failed attach leaves the schema name free.
        detach(schemaName);
        return dbFail(error, readError);
    }
    return true;
}

bool Database::detach(const QString &schemaName, DbError *error)
{
    return execute(QLatin1String("DETACH DATABASE ") + quoteName(schemaName), error);
}

bool Database::checkIntegrity(DbError *error, Check check) const
{
    QList<QVariantList> rows;
    if (!query(check == Check::Full ? QStringLiteral("PRAGMA main.integrity_check")
                                    : QStringLiteral("PRAGMA main.quick_check"),
               {}, &rows, error))
        return false;
    // Both checks report a healthy file as a single row reading "ok"; anything else is reported as
    // corruption.
    if (rows.size() != 1 || rows.first().value(0).toString() != QLatin1String("ok"))
        return dbFail(error, DbErrorNumber::CorruptDatabase, path());
    return true;
}

bool Database::compactInto(const QString &target, DbError *error) const
{
    if (!isOpen())
        return dbFail(error, DbErrorNumber::ObjectInvalid);
    if (target.trimmed().isEmpty())
        return dbFail(error, DbErrorNumber::InvalidPath, target);
    const QFileInfo info(target);
    // An empty file is a work file made ready for the copy, with its permissions.
    if (info.isSymLink() || (info.exists() && (!info.isFile() || info.size() != 0)))
        return dbFail(error, DbErrorNumber::DatabaseExists, target);
    // SQLite refuses VACUUM inside an open transaction; refusing here gives a clearer error.
    if (isInTransaction())
        return dbFail(error, DbErrorNumber::ReservedError, QStringLiteral("compattazione durante una transazione"));
    const QString absolute = info.absoluteFilePath();
    DbError copyError;
    if (!query(QStringLiteral("VACUUM main INTO ?"), {absolute}, nullptr, &copyError)) {
        // A full disk leaves the copy's journal behind as well.
        DbFile::removeLeftover(absolute);
        // Writing is what fails on a full disk or a bad device: the copy is the file to name.
        if (copyError.number == DbErrorNumber::DiskFull || copyError.number == DbErrorNumber::DeviceIOError
            || copyError.number == DbErrorNumber::CannotOpenFile)
            copyError = DbError::make(copyError.number, QDir::toNativeSeparators(absolute));
        return dbFail(error, copyError);
    }
    // VACUUM INTO does not flush the new file.
    QFile file(absolute);
    // The copy is reopened only to flush it to disk; if that fails it is removed, so a
    // half-written copy is never left.
    if (!file.open(QIODevice::ReadWrite) || ::fsync(file.handle()) != 0) {
        file.close();
        QFile::remove(absolute);
        return dbFail(error, DbErrorNumber::CannotOpenFile, absolute);
    }
    return true;
}

void Database::setProgressHandler(int steps, std::function<void()> progress)
{
    if (!isOpen())
        return;
    // An empty function removes the handler; otherwise SQLite calls it about every steps
    // virtual-machine instructions.
    m_connection->progress = std::move(progress);
    if (!m_connection->progress) {
        sqlite3_progress_handler(m_connection->handle, 0, nullptr, nullptr);
        return;
    }
    sqlite3_progress_handler(
        m_connection->handle, steps,
        [](void *connection) {
            // Returning 0 tells SQLite to go on, so progress reports never interrupt a statement.
            static_cast<DbConnection *>(connection)->progress();
            return 0;
        },
        m_connection.get());
}

bool Database::beginTransaction(DbError *error)
{
    // A deferred BEGIN takes no lock until the first read or write.
    return execute(QStringLiteral("BEGIN"), error);
}

bool Database::beginWriting(DbError *error)
{
    // BEGIN IMMEDIATE takes the write lock at once, so a conflict shows at the start, within the
    // busy timeout.
    return execute(QStringLiteral("BEGIN IMMEDIATE"), error);
}

void Database::setBusyTimeout(int milliseconds)
{
    if (isOpen())
        sqlite3_busy_timeout(m_connection->handle, milliseconds);
}

bool Database::commit(DbError *error)
{
    return execute(QStringLiteral("COMMIT"), error);
}

bool Database::rollback(DbError *error)
{
    return execute(QStringLiteral("ROLLBACK"), error);
}

bool Database::isInTransaction() const
{
    // SQLite leaves autocommit mode exactly while a transaction is open.
    return isOpen() && sqlite3_get_autocommit(m_connection->handle) == 0;
}

QStringList Database::tableNames(DbError *error) const
{
    QList<QVariantList> rows;
    // The underscore is escaped because it is a LIKE wildcard; only SQLite's own sqlite_ tables
    // are skipped, and names come in sqlite_schema's rowid order.
    if (!query(
            QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' "
                           "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid"),
            {}, &rows, error))
        return {};
    QStringList names;
    for (const QVariantList &row : rows)
        names.append(row.value(0).toString());
    return names;
}

QString Database::tableName(const QString &name, DbError *error) const
{
    DbError listError;
    const QStringList names = tableNames(&listError);
    if (listError.isError()) {
        dbFail(error, listError);
        return {};
    }
    // An exact match on the normalized name wins; otherwise the first name that sameName matches
    // is returned, with its stored spelling.
    const QString wanted = SqliteSupport::normalized(name);
    if (names.contains(wanted))
        return wanted;
    for (const QString &candidate : names) {
        if (SqliteSupport::sameName(candidate, wanted))
            return candidate;
    }
    dbFail(error, DbErrorNumber::TableNotFound, name);
    return {};
}

QStringList Database::fieldNames(const QString &table, DbError *error) const
{
    const QString stored = tableName(table, error);
    QList<QVariantList> rows;
    if (stored.isEmpty()
        || !query(QStringLiteral("SELECT name FROM pragma_table_info(?, 'main') ORDER BY cid"), {stored},
                  &rows, error))
        return {};
    QStringList names;
    for (const QVariantList &row : rows)
        names.append(row.value(0).toString());
    return names;
}

bool Database::sameName(const QString &a, const QString &b)
{
    return SqliteSupport::sameName(a, b);
}

QVariant Database::defaultValue(const QString &table, const QString &field, DbError *error) const
{
    const QString stored = tableName(table, error);
    if (stored.isEmpty())
        return {};
    QList<QVariantList> rows;
    if (!query(
            QStringLiteral("SELECT name, dflt_value FROM pragma_table_info(?)"), {stored}, &rows, error))
        return {};
    for (const QVariantList &row : rows) {
        if (SqliteSupport::sameName(row.value(0).toString(), field))
            return SqliteSupport::defaultLiteral(row.value(1));
    }
    dbFail(error, DbErrorNumber::ItemNotFound, field);
    return {};
}

QString Database::quoteName(const QString &name)
{
    // Embedded double quotes are doubled, so any name becomes a single quoted identifier.
    QString quoted = SqliteSupport::normalized(name);
    quoted.replace(u'"', QLatin1String("\"\""));
    return u'"' + quoted + u'"';
}

DbTransaction::DbTransaction(Database &database) : m_database(database) {}

DbTransaction::~DbTransaction()
{
    // A transaction that was never committed or rolled back ends with a rollback when this object
    // goes out of scope.
    if (m_active)
        m_database.rollback();
}

bool DbTransaction::begin(DbError *error)
{
    // A second begin on the same object is refused rather than nested.
    if (m_active)
        return dbFail(error, DbErrorNumber::InvalidArgument);
    m_active = m_database.beginTransaction(error);
    return m_active;
}

bool DbTransaction::beginWriting(DbError *error)
{
    if (m_active)
        return dbFail(error, DbErrorNumber::InvalidArgument);
    m_active = m_database.beginWriting(error);
    return m_active;
}

bool DbTransaction::commit(DbError *error)
{
    if (!m_active)
        return dbFail(error, DbErrorNumber::InvalidArgument);
    if (!m_database.commit(error))
        return false; // still active: the destructor rolls back
    m_active = false;
    return true;
}

bool DbTransaction::rollback(DbError *error)
{
    if (!m_active)
        return dbFail(error, DbErrorNumber::InvalidArgument);
    // Marked inactive before the rollback, so the destructor does not try again even if the
    // rollback fails.
    m_active = false;
    return m_database.rollback(error);
}
