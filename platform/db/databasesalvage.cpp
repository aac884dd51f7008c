#include "platform/db/databasesalvage.h"

#include "platform/db/database.h"
#include "platform/db/dbfile.h"
#include "platform/db/sqlitesupport_p.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QtEndian>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <limits>
#include <optional>
#include <unistd.h>

namespace {

constexpr qint64 lastRowid = std::numeric_limits<qint64>::max();
constexpr qint64 firstRowid = std::numeric_limits<qint64>::min();
const QString sourceSchema = QStringLiteral("salvaged");

// The rows of a statement, every value as text: the salvage reads only names and settings
// this way.
bool queryTexts(sqlite3 *db, const QString &sql, const QVariantList &params, QList<QVariantList> *rows,
                DbError *error)
{
    SqliteStatement statement;
    if (!statement.prepare(db, sql, error) || !statement.bind(params, error))
        return false;
    int rc = SQLITE_ROW;
    while ((rc = statement.step(error)) == SQLITE_ROW) {
        QVariantList row;
        for (int column = 0; column < statement.columnCount(); ++column) {
            const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(statement.handle(), column));
            row.append(text ? QVariant(QString::fromUtf8(text)) : QVariant());
        }
        rows->append(row);
    }
    return rc == SQLITE_DONE;
}

// A connection of the salvage's own, closed with it.
class Connection
{
public:
    Connection() = default;
    ~Connection() { sqlite3_close_v2(m_handle); }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    bool open(const QString &path, int flags, DbError *error)
    {
        const int rc = sqlite3_open_v2(QFile::encodeName(QFileInfo(path).absoluteFilePath()).constData(), &m_handle,
                                       flags | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc != SQLITE_OK)
            return dbFail(error, SqliteSupport::errorFor(m_handle, rc));
        sqlite3_extended_result_codes(m_handle, 1);
        return true;
    }
    sqlite3 *handle() const { return m_handle; }

    bool execute(const QString &sql, DbError *error = nullptr) const
    {
        SqliteStatement statement;
        if (!statement.prepare(m_handle, sql, error))
            return false;
        int rc = SQLITE_ROW;
        while (rc == SQLITE_ROW)
            rc = statement.step(error);
        return rc == SQLITE_DONE;
    }
    bool query(const QString &sql, const QVariantList &params, QList<QVariantList> *rows, DbError *error) const
    {
        return queryTexts(m_handle, sql, params, rows, error);
    }
    QVariant value(const QString &sql, DbError *error) const
    {
        QList<QVariantList> rows;
        if (!query(sql, {}, &rows, error))
            return {};
        return rows.value(0).value(0);
    }

private:
    sqlite3 *m_handle = nullptr;
};

struct SchemaEntry
{
    QString type;
    QString name;
    QString table;
    QString sql;
    bool uniqueIndex = false;
};

// The schema of the source in the order it was made, with the settings a fresh file must
// take before its first table.
struct SourceSchema
{
    QString encoding;
    int pageSize = 0;
    int autoVacuum = 0;
    qint64 userVersion = 0;
    qint64 applicationId = 0;
    QList<SchemaEntry> entries;
    bool hasSequence = false;
};

bool readSchema(const Connection &source, SourceSchema *schema, DbError *error)
{
    QList<QVariantList> rows;
    if (!source.query(QStringLiteral("SELECT type, name, tbl_name, sql FROM sqlite_schema ORDER BY rowid"), {}, &rows,
                      error))
        return false;
    DbError settingError;
    schema->encoding = source.value(QStringLiteral("PRAGMA encoding"), &settingError).toString();
    schema->pageSize = source.value(QStringLiteral("PRAGMA page_size"), &settingError).toInt();
    schema->autoVacuum = source.value(QStringLiteral("PRAGMA auto_vacuum"), &settingError).toInt();
    schema->userVersion = source.value(QStringLiteral("PRAGMA user_version"), &settingError).toLongLong();
    schema->applicationId = source.value(QStringLiteral("PRAGMA application_id"), &settingError).toLongLong();
    if (settingError.isError())
        return dbFail(error, settingError);
    for (const QVariantList &row : std::as_const(rows)) {
        SchemaEntry entry{row.value(0).toString(), row.value(1).toString(), row.value(2).toString(),
                          row.value(3).toString()};
        if (entry.name == QLatin1String("sqlite_sequence"))
            schema->hasSequence = true;
        // SQLite makes its own objects (sqlite_sequence, the indexes of UNIQUE and PRIMARY KEY
        // constraints) with the tables that need them.
        if (entry.sql.isEmpty() || entry.name.startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
            continue;
        if (entry.type == QLatin1String("index")) {
            QList<QVariantList> unique;
            if (!source.query(QStringLiteral("SELECT 1 FROM pragma_index_list(?) WHERE name = ? AND \"unique\""),
                              {entry.table, entry.name}, &unique, error))
                return false;
            entry.uniqueIndex = !unique.isEmpty();
        }
        schema->entries.append(entry);
    }
    return true;
}

// Copies a stretch of one table row by row, in rowid order, from the source's connection into
// the new file's, passing over the rows that cannot be read and counting those the new file
// refuses.
class RowCopier
{
public:
    RowCopier(sqlite3 *source, sqlite3 *target, SalvagedTable *table) : m_source(source), m_target(target), m_table(table)
    {
    }

    // columns: the table's columns, quoted and joined; rowid among them unless the table has none.
    bool prepare(const QString &columns, const QString &markers, bool withoutRowid, DbError *error)
    {
        const QString table = Database::quoteName(m_table->name);
        return m_select.prepare(m_source,
                                QLatin1String("SELECT ") + columns + QLatin1String(" FROM ") + table
                                    + (withoutRowid ? QString() : QStringLiteral(" WHERE rowid >= ? ORDER BY rowid")),
                                error)
            && m_insert.prepare(m_target,
                                QLatin1String("INSERT INTO main.") + table + QLatin1String(" (") + columns
                                    + QLatin1String(") VALUES (") + markers + u')',
                                error);
    }

    // Copies up to budget readable rows from rowid *from on, or fewer where a damaged stretch
    // is passed over: *from becomes the rowid to go on from, nothing at the table's end.
    bool copyRows(std::optional<qint64> *from, qint64 budget, DbError *error)
    {
        for (;;) {
            int rc = readFrom(**from);
            std::optional<qint64> last;
            while (rc == SQLITE_ROW) {
                last = sqlite3_column_int64(m_select.handle(), 0);
                if (!insertRow(error))
                    return false;
                if (--budget == 0) {
                    *from = after(*last);
                    return true;
                }
                rc = sqlite3_step(m_select.handle());
            }
            if (rc == SQLITE_DONE) {
                from->reset();
                return true;
            }
            m_table->unreadable = true;
            if (last) {
                // Read again right after the last good row: the failure may lie further on.
                *from = after(*last);
                if (!*from)
                    return true;
                continue;
            }
            *from = firstReadableAfter(**from);
            return true;
        }
    }

    // A table without rowids, which gives no key to seek past a damaged page with: the rows up
    // to the first that fails.
    bool copyAll(DbError *error)
    {
        sqlite3_reset(m_select.handle());
        int rc = SQLITE_ROW;
        while ((rc = sqlite3_step(m_select.handle())) == SQLITE_ROW) {
            if (!insertRow(error))
                return false;
        }
        m_table->unreadable = rc != SQLITE_DONE;
        return true;
    }

private:
    static std::optional<qint64> after(qint64 rowid)
    {
        return rowid == lastRowid ? std::nullopt : std::optional<qint64>(rowid + 1);
    }

    // Starts the reading at rowid from and steps it once.
    int readFrom(qint64 from)
    {
        sqlite3_reset(m_select.handle());
        sqlite3_bind_int64(m_select.handle(), 1, from);
        return sqlite3_step(m_select.handle());
    }

    // The first rowid past failing from which the table reads again: the step widens until a
    // read succeeds, then narrows back, so no readable row past the damage is left out.
    std::optional<qint64> firstReadableAfter(qint64 failing)
    {
        const auto readable = [this](qint64 from) {
            const int rc = readFrom(from);
            return rc == SQLITE_ROW || rc == SQLITE_DONE;
        };
        const quint64 room = quint64(lastRowid) - quint64(failing);
        quint64 step = 1;
        qint64 reading = 0;
        for (;;) {
            const qint64 candidate = step >= room ? lastRowid : qint64(quint64(failing) + step);
            if (readable(candidate)) {
                reading = candidate;
                break;
            }
            if (candidate == lastRowid)
                return std::nullopt;
            step = step > room / 2 ? room : step * 2;
        }
        while (quint64(reading) - quint64(failing) > 1) {
            const qint64 middle = qint64(quint64(failing) + (quint64(reading) - quint64(failing)) / 2);
            (readable(middle) ? reading : failing) = middle;
        }
        return reading;
    }

    bool insertRow(DbError *error)
    {
        sqlite3_stmt *insert = m_insert.handle();
        sqlite3_reset(insert);
        const int columns = sqlite3_column_count(m_select.handle());
        for (int column = 0; column < columns; ++column)
            sqlite3_bind_value(insert, column + 1, sqlite3_column_value(m_select.handle(), column));
        const int rc = sqlite3_step(insert);
        if (rc == SQLITE_DONE) {
            ++m_table->rows;
            return true;
        }
        if ((rc & 0xff) == SQLITE_CONSTRAINT) {
            ++m_table->refused;
            return true;
        }
        dbFail(error, SqliteSupport::errorFor(m_target, rc));
        sqlite3_reset(insert);
        return false;
    }

    sqlite3 *m_source;
    sqlite3 *m_target;
    SalvagedTable *m_table;
    SqliteStatement m_select;
    SqliteStatement m_insert;
};

} // namespace

namespace {

bool isTable(const SchemaEntry &entry)
{
    return entry.type == QLatin1String("table");
}

// The objects made before the rows: the tables, and the unique indexes, so that a row which
// breaks one is refused alone.
bool madeBeforeRows(const SchemaEntry &entry)
{
    return isTable(entry) || entry.uniqueIndex;
}

// The new file's settings, which SQLite takes only before the file's first table.
bool applySettings(const Connection &fresh, const SourceSchema &schema, DbError *error)
{
    // A work file: a run that stops leaves it to be removed, so nothing is flushed on the way,
    // from the settings' own first write on.
    return fresh.execute(QStringLiteral("PRAGMA journal_mode = MEMORY"), error)
        && fresh.execute(QStringLiteral("PRAGMA synchronous = OFF"), error)
        && fresh.execute(QStringLiteral("PRAGMA encoding = '%1'").arg(schema.encoding), error)
        && fresh.execute(QStringLiteral("PRAGMA page_size = %1").arg(schema.pageSize), error)
        && fresh.execute(QStringLiteral("PRAGMA auto_vacuum = %1").arg(schema.autoVacuum), error)
        && fresh.execute(QStringLiteral("PRAGMA user_version = %1").arg(schema.userVersion), error)
        && fresh.execute(QStringLiteral("PRAGMA application_id = %1").arg(schema.applicationId), error);
}

bool makeObjects(const Connection &fresh, const QList<SchemaEntry> &entries, bool beforeRows, DbError *error)
{
    if (!fresh.execute(QStringLiteral("BEGIN"), error))
        return false;
    for (const SchemaEntry &entry : entries) {
        if (madeBeforeRows(entry) == beforeRows && !fresh.execute(entry.sql, error)) {
            fresh.execute(QStringLiteral("ROLLBACK"));
            return false;
        }
    }
    return fresh.execute(QStringLiteral("COMMIT"), error);
}

void rollbackIfOpen(const Connection &connection)
{
    if (sqlite3_get_autocommit(connection.handle()) == 0)
        connection.execute(QStringLiteral("ROLLBACK"));
}

// One table's rows, a stretch of rows at a time in one statement each; a stretch that fails,
// on a page that cannot be read or on a row the new file refuses, is copied again row by
// row. Each statement is its own transaction: a failing read may end the transaction it falls
// in, and must take no other rows with it.
bool copyTable(const Connection &source, const Connection &fresh, SalvagedTable *table, DbError *error)
{
    constexpr qint64 stretch = 20000;
    QList<QVariantList> withoutRowid;
    QList<QVariantList> columns;
    if (!queryTexts(source.handle(),
                    QStringLiteral("SELECT 1 FROM pragma_table_list WHERE schema = 'main' AND name = ? AND wr"),
                    {table->name}, &withoutRowid, error)
        || !queryTexts(source.handle(), QStringLiteral("SELECT name FROM pragma_table_info(?)"), {table->name}, &columns,
                       error))
        return false;
    QStringList names;
    if (withoutRowid.isEmpty())
        names.append(QStringLiteral("rowid"));
    for (const QVariantList &column : std::as_const(columns))
        names.append(Database::quoteName(column.value(0).toString()));
    const QString list = names.join(QLatin1String(", "));
    RowCopier rowByRow(source.handle(), fresh.handle(), table);
    if (!rowByRow.prepare(list, QStringList(names.size(), QStringLiteral("?")).join(QLatin1String(", ")),
                          !withoutRowid.isEmpty(), error))
        return false;
    const QString quoted = Database::quoteName(table->name);
    const QString copyAll = QLatin1String("INSERT INTO main.") + quoted + QLatin1String(" (") + list
        + QLatin1String(") SELECT ") + list + QLatin1String(" FROM ") + sourceSchema + u'.' + quoted;
    const auto inTransaction = [&](const std::function<bool()> &copy) {
        if (!fresh.execute(QStringLiteral("BEGIN"), error))
            return false;
        if (copy() && fresh.execute(QStringLiteral("COMMIT"), error))
            return true;
        rollbackIfOpen(fresh);
        return false;
    };
    if (!withoutRowid.isEmpty()) {
        if (fresh.execute(copyAll)) {
            table->rows = sqlite3_changes64(fresh.handle());
            return true;
        }
        return inTransaction([&] { return rowByRow.copyAll(error); });
    }

    SqliteStatement copyStretch;
    if (!copyStretch.prepare(fresh.handle(), copyAll + QLatin1String(" WHERE rowid >= ? ORDER BY rowid LIMIT ?"), error))
        return false;
    std::optional<qint64> from = firstRowid;
    while (from) {
        sqlite3_stmt *statement = copyStretch.handle();
        sqlite3_reset(statement);
        sqlite3_bind_int64(statement, 1, *from);
        sqlite3_bind_int64(statement, 2, stretch);
        if (sqlite3_step(statement) == SQLITE_DONE) {
            const qint64 copied = sqlite3_changes64(fresh.handle());
            const qint64 last = sqlite3_last_insert_rowid(fresh.handle());
            table->rows += copied;
            from = copied == 0 || last == lastRowid ? std::nullopt : std::optional<qint64>(last + 1);
            continue;
        }
        if (!inTransaction([&] { return rowByRow.copyRows(&from, stretch, error); }))
            return false;
    }
    return true;
}

// The AUTOINCREMENT counters as the source kept them, where it still can be read: a counter
// may be past the rows that remain.
void copySequence(const Connection &fresh)
{
    if (!fresh.execute(QStringLiteral("BEGIN")))
        return;
    if (!fresh.execute(QStringLiteral("DELETE FROM main.sqlite_sequence"))
        || !fresh.execute(QLatin1String("INSERT INTO main.sqlite_sequence (name, seq) SELECT name, seq FROM ")
                          + sourceSchema + QLatin1String(".sqlite_sequence"))
        || !fresh.execute(QStringLiteral("COMMIT")))
        rollbackIfOpen(fresh);
}

// SQLite's own handle of db's main file, null when there is none: the file's bytes are read
// through it, since closing a descriptor of the file opened by hand would drop the locks this
// process holds on it.
sqlite3_file *mainFile(sqlite3 *db)
{
    sqlite3_file *file = nullptr;
    if (sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file || !file->pMethods)
        return nullptr;
    return file;
}

// Opens path for reading its bytes, under a read transaction that keeps every writer off the
// file meanwhile.
bool openReadLocked(Connection &reader, const QString &path, DbError *error)
{
    return reader.open(path, SQLITE_OPEN_READONLY, error) && reader.execute(QStringLiteral("BEGIN"), error)
        && reader.execute(QStringLiteral("PRAGMA schema_version"), error);
}

// The database header of db's main file.
bool readHeader(sqlite3 *db, QByteArray *header, DbError *error)
{
    sqlite3_file *file = mainFile(db);
    header->resize(100);
    if (!file || file->pMethods->xRead(file, header->data(), int(header->size()), 0) != SQLITE_OK)
        return dbFail(error, DbErrorNumber::DeviceIOError, QString::fromUtf8(sqlite3_db_filename(db, "main")));
    return true;
}

quint32 changeCounter(const QByteArray &header)
{
    return qFromBigEndian<quint32>(header.constData() + 24);
}

// Whether another connection committed to database since mark. to holds the file's write
// lock: under a rollback journal an exclusive lock, which no other connection reads past, so
// the header's change counter is read through to's own handle; in WAL mode, where the lock
// leaves readers alone, database's own count of the others' commits.
bool committedSince(sqlite3 *to, Database &database, const DatabaseSalvage::CommitMark &mark, bool *committed, DbError *error)
{
    QByteArray header;
    if (!readHeader(to, &header, error))
        return false;
    constexpr char walFormat = 2;
    if (header.at(18) != walFormat) {
        *committed = changeCounter(header) != mark.changeCounter;
        return true;
    }
    QList<QVariantList> version;
    if (!database.query(QStringLiteral("PRAGMA main.data_version"), {}, &version, error))
        return false;
    *committed = version.value(0).value(0).toLongLong() != mark.dataVersion;
    return true;
}

} // namespace

namespace DatabaseSalvage {

bool salvage(const QString &source, const QString &target, QList<SalvagedTable> *tables, DbError *error)
{
    const QFileInfo targetInfo(target);
    if (target.trimmed().isEmpty() || targetInfo.isSymLink()
        || (targetInfo.exists() && (!targetInfo.isFile() || targetInfo.size() != 0)))
        return dbFail(error, DbErrorNumber::DatabaseExists, target);
    Connection reader;
    SourceSchema schema;
    if (!reader.open(source, SQLITE_OPEN_READONLY, error) || !readSchema(reader, &schema, error))
        return false;

    Connection fresh;
    QUrl sourceUri = QUrl::fromLocalFile(QFileInfo(source).absoluteFilePath());
    sourceUri.setQuery(QStringLiteral("mode=ro"));
    if (!fresh.open(target, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, error)
        || !applySettings(fresh, schema, error) || !makeObjects(fresh, schema.entries, true, error))
        return false;
    {
        SqliteStatement attach;
        if (!attach.prepare(fresh.handle(), QLatin1String("ATTACH DATABASE ? AS ") + sourceSchema, error)
            || !attach.bind({sourceUri.toString(QUrl::FullyEncoded)}, error) || attach.step(error) != SQLITE_DONE)
            return false;
    }

    QList<SalvagedTable> counts;
    for (const SchemaEntry &entry : std::as_const(schema.entries)) {
        if (!isTable(entry))
            continue;
        SalvagedTable table;
        table.name = entry.name;
        if (!copyTable(reader, fresh, &table, error))
            return false;
        counts.append(table);
    }
    if (schema.hasSequence)
        copySequence(fresh);
    if (!makeObjects(fresh, schema.entries, false, error) || !fresh.execute(QLatin1String("DETACH ") + sourceSchema, error))
        return false;
    if (tables)
        *tables = counts;
    return true;
}

bool copyFile(const QString &source, const QString &target, DbError *error)
{
    Connection reader;
    if (!openReadLocked(reader, source, error))
        return false;
    sqlite3_file *file = mainFile(reader.handle());
    sqlite3_int64 size = 0;
    if (!file || file->pMethods->xFileSize(file, &size) != SQLITE_OK)
        return dbFail(error, DbErrorNumber::DeviceIOError, source);

    const int out = ::open(QFile::encodeName(target).constData(), O_WRONLY | O_TRUNC | O_CLOEXEC);
    if (out < 0)
        return dbFail(error, DbFile::errorFor(errno, target, false));
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    bool copied = true;
    int writeError = 0;
    for (sqlite3_int64 offset = 0; copied && offset < size;) {
        const int amount = int(qMin<sqlite3_int64>(buffer.size(), size - offset));
        if (file->pMethods->xRead(file, buffer.data(), amount, offset) != SQLITE_OK) {
            ::close(out);
            return dbFail(error, DbErrorNumber::DeviceIOError, source);
        }
        for (int written = 0; copied && written < amount;) {
            const ssize_t done = ::write(out, buffer.constData() + written, size_t(amount - written));
            if (done < 0 && errno == EINTR)
                continue;
            copied = done > 0;
            writeError = done < 0 ? errno : ENOSPC;
            written += copied ? int(done) : 0;
        }
        offset += amount;
    }
    if (copied && ::fsync(out) != 0) {
        copied = false;
        writeError = errno;
    }
    ::close(out);
    return copied || dbFail(error, DbFile::errorFor(writeError, target, false));
}

bool markCommits(Database &database, CommitMark *mark, DbError *error)
{
    QList<QVariantList> version;
    Connection reader;
    QByteArray header;
    if (!database.query(QStringLiteral("PRAGMA main.data_version"), {}, &version, error)
        || !openReadLocked(reader, database.path(), error) || !readHeader(reader.handle(), &header, error))
        return false;
    mark->dataVersion = version.value(0).value(0).toLongLong();
    mark->changeCounter = changeCounter(header);
    return true;
}

bool writeOver(const QString &source, Database &database, const CommitMark &mark, int busyTimeout, DbError *error)
{
    Connection from;
    Connection to;
    if (!from.open(source, SQLITE_OPEN_READONLY, error) || !to.open(database.path(), SQLITE_OPEN_READWRITE, error))
        return false;
    sqlite3_busy_timeout(to.handle(), busyTimeout);
    // Each time the pages written outgrow the cache, the journal of the pages they replace is
    // flushed to disk before they are: with SQLite's 2 MB cache two flushes for every 2 MB of
    // the archive, with 64 MB two for every 64 MB.
    if (!to.execute(QStringLiteral("PRAGMA cache_size = -65536"), error))
        return false;
    sqlite3_backup *backup = sqlite3_backup_init(to.handle(), "main", from.handle(), "main");
    if (!backup)
        return dbFail(error, SqliteSupport::errorFor(to.handle(), sqlite3_errcode(to.handle())));
    // A step of no page takes the write lock and copies nothing: a commit that another program
    // made before it is looked for under the lock, where no other can follow.
    int stepped = sqlite3_backup_step(backup, 0);
    bool committed = false;
    if (stepped == SQLITE_OK) {
        if (!DbFile::passStep(DbFile::Step::WriteLocked, database.path(), error)
            || !committedSince(to.handle(), database, mark, &committed, error)) {
            sqlite3_backup_finish(backup);
            return false;
        }
        if (!committed)
            stepped = sqlite3_backup_step(backup, -1);
    }
    // The finish sets the target connection's error, which names the failure; short of its
    // last step it rolls the target's transaction back.
    const int finished = sqlite3_backup_finish(backup);
    if (committed)
        return dbFail(error, DbErrorNumber::HeldByAnotherProgram, QDir::toNativeSeparators(database.path()));
    if (stepped != SQLITE_DONE || finished != SQLITE_OK)
        return dbFail(error, SqliteSupport::errorFor(to.handle(), stepped != SQLITE_DONE ? stepped : finished));
    return true;
}

} // namespace DatabaseSalvage
