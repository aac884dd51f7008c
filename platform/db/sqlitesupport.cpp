/*
 * Moves values between Qt and SQLite and turns SQLite failures into the layer's error numbers.
 * SqliteStatement is used as prepare, bind, step, then column: bind converts each QVariant by its
 * type through bindOne, and column reads each stored value back and retypes it with fromStorage
 * from the column's declared type. Failing calls report through errorFor, which reads the
 * connection's extended code and message to choose an error number and the name it carries.
 */
#include "platform/db/sqlitesupport_p.h"

#include "platform/db/currency.h"
#include "platform/db/dbfile.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QRegularExpression>

#include <cerrno>

namespace {

bool bindOne(sqlite3_stmt *statement, int index, const QVariant &value, DbError *error);

bool bindDateText(sqlite3_stmt *statement, int index, const QString &text, DbError *error)
{
    // Qt's ISO text of an invalid date is empty, and an empty text becomes an invalid QVariant
    // that bindOne binds as NULL.
    return bindOne(statement, index, text.isEmpty() ? QVariant() : QVariant(text), error);
}

bool bindOne(sqlite3_stmt *statement, int index, const QVariant &value, DbError *error)
{
    int rc = SQLITE_OK;
    // Checked before any type, so a typed null, such as a null QString, binds NULL rather than an
    // empty text.
    if (!value.isValid() || value.isNull()) {
        rc = sqlite3_bind_null(statement, index);
    } else if (value.metaType() == QMetaType::fromType<Currency>()) {
        // Currency is a user type, so it is matched by metatype before the id switch; its storage
        // form is bound by these same rules through recursion.
        return bindOne(statement, index, value.value<Currency>().toStorage(), error);
    } else {
        switch (value.metaType().id()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
            rc = sqlite3_bind_int64(statement, index, value.toLongLong());
            break;
        case QMetaType::ULong:
        case QMetaType::ULongLong: {
            const qulonglong number = value.toULongLong();
            // Unsigned values above the signed 64-bit maximum would turn negative in the cast:
            // 9223372036854775808 fails with Overflow instead of binding as -9223372036854775808.
            if (number > qulonglong(std::numeric_limits<qint64>::max()))
                return dbFail(error, DbErrorNumber::Overflow);
            rc = sqlite3_bind_int64(statement, index, qint64(number));
            break;
        }
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(statement, index, value.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, needed because the local QByteArray is
            // destroyed when the case ends.
            rc = sqlite3_bind_blob64(statement, index, bytes.constData(), sqlite3_uint64(bytes.size()),
                                     SQLITE_TRANSIENT);
            break;
        }
        // Dates as ISO text; an invalid one is no date at all, so Null.
        case QMetaType::QDate:
            return bindDateText(statement, index, value.toDate().toString(Qt::ISODate), error);
        case QMetaType::QDateTime:
            return bindDateText(statement, index, value.toDateTime().toString(Qt::ISODate), error);
        case QMetaType::QTime:
            return bindDateText(statement, index, value.toTime().toString(Qt::ISODate), error);
        case QMetaType::QString: {
            const QByteArray text = value.toString().toUtf8();
            // Copied for the same reason as the blob, and bound with its UTF-8 byte length.
            rc = sqlite3_bind_text64(statement, index, text.constData(), sqlite3_uint64(text.size()),
                                     SQLITE_TRANSIENT, SQLITE_UTF8);
            break;
        }
        default:
            // Any other type is bound as its text when QVariant can convert it, by recursing into
            // the QString case; otherwise the error names the type.
            if (!value.canConvert<QString>())
                return dbFail(error, DbErrorNumber::DataTypeMismatch, QString::fromUtf8(value.typeName()));
            return bindOne(statement, index, value.toString(), error);
        }
    }
    if (rc != SQLITE_OK)
        return dbFail(error, SqliteSupport::errorFor(sqlite3_db_handle(statement), rc));
    return true;
}

// The name after "prefix: " in an SQLite message, without a "main." qualifier.
QString nameAfter(const QString &message, const QString &prefix)
{
    // Takes everything after the first occurrence of prefix: with ": ", a message ending ":
    // main.t.c" gives "t.c".
    QString name = message.mid(message.indexOf(prefix) + prefix.size()).trimmed();
    if (name.startsWith(QLatin1String("main.")))
        name.remove(0, 5);
    return name;
}

// SQLite's own texts are English: the user reads the kind of failure in Italian instead.
// The failures that have a number of their own are told by errorFor().
QString reasonFor(int resultCode)
{
    // Masking keeps the primary code, so every extended variant of SQLITE_SCHEMA gets the same
    // text.
    if ((resultCode & 0xff) == SQLITE_SCHEMA)
        return QStringLiteral("la struttura del database è cambiata");
    return QStringLiteral("errore interno n. %1").arg(resultCode);
}

} // namespace

bool SqliteStatement::prepare(sqlite3 *db, const QString &sql, DbError *error)
{
    // Finalising first lets one object be prepared again; sqlite3_finalize on a null pointer does
    // nothing, so a first prepare is covered too.
    sqlite3_finalize(m_statement);
    m_statement = nullptr;
    m_declaredTypes.clear();
    m_db = db;
    // Kept and compiled in NFC, the form sameName() compares in; errorFor also receives this text
    // for its DROP TABLE test.
    m_sql = sql.normalized(QString::NormalizationForm_C);
    const QByteArray utf8 = m_sql.toUtf8();
    const char *tail = nullptr;
    // tail is set to the first byte after the first statement, which the check below inspects.
    const int rc = sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &m_statement, &tail);
    if (rc != SQLITE_OK)
        return dbFail(error, SqliteSupport::errorFor(db, rc, m_sql));
    // Text that is only whitespace or comments compiles with SQLITE_OK but yields no statement.
    if (!m_statement)
        return dbFail(error, DbErrorNumber::InvalidStatement);
    const QByteArray rest = QByteArray(tail).trimmed();
    // Only whitespace or a lone semicolon may follow: "SELECT 1; SELECT 2" is refused, and the
    // compiled statement is finalised.
    if (!rest.isEmpty() && rest != ";") {
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
        return dbFail(error, DbErrorNumber::TextAfterStatement);
    }
    return true;
}

bool SqliteStatement::bind(const QVariantList &params, DbError *error)
{
    // The count is the highest parameter index, bound by position from 1: for "a = ? AND b = ?",
    // one value gives TooFewParameters and three give InvalidArgument.
    const int expected = sqlite3_bind_parameter_count(m_statement);
    if (params.size() < expected)
        return dbFail(error, DbErrorNumber::TooFewParameters,
                      QStringLiteral("previsti %1 parametri").arg(expected));
    if (params.size() > expected)
        return dbFail(error, DbErrorNumber::InvalidArgument);
    for (int i = 0; i < expected; ++i) {
        // Binding stops at the first failing value; values bound before it stay bound.
        if (!bindOne(m_statement, i + 1, params.at(i), error))
            return false;
    }
    return true;
}

int SqliteStatement::step(DbError *error)
{
    const int rc = sqlite3_step(m_statement);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        // The statement's own error, before the reset that clears it.
        dbFail(error, SqliteSupport::errorFor(m_db, rc, m_sql));
        sqlite3_reset(m_statement);
    }
    return rc;
}

QVariant SqliteStatement::column(int index) const
{
    QVariant stored;
    switch (sqlite3_column_type(m_statement, index)) {
    case SQLITE_INTEGER:
        stored = qlonglong(sqlite3_column_int64(m_statement, index));
        break;
    case SQLITE_FLOAT:
        stored = sqlite3_column_double(m_statement, index);
        break;
    case SQLITE_TEXT: {
        const char *text = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, index));
        const int size = sqlite3_column_bytes(m_statement, index);
        // An empty text stays a (non-null) empty string, apart from Null.
        stored = size > 0 ? QString::fromUtf8(text, size) : QString(QLatin1String(""));
        break;
    }
    case SQLITE_BLOB: {
        const char *bytes = static_cast<const char *>(sqlite3_column_blob(m_statement, index));
        stored = QByteArray(bytes, sqlite3_column_bytes(m_statement, index));
        break;
    }
    default: // SQLITE_NULL
        // A NULL yields an invalid QVariant at once, without looking up declared types.
        return QVariant();
    }
    // Filled on the first non-null value read; the vector is mutable because column() is const. A
    // column without a declared type gets an empty string, which fromStorage leaves alone.
    if (m_declaredTypes.empty()) {
        m_declaredTypes.resize(size_t(columnCount()));
        for (int i = 0; i < columnCount(); ++i) {
            const char *declared = sqlite3_column_decltype(m_statement, i);
            m_declaredTypes[size_t(i)] = QString::fromUtf8(declared);
        }
    }
    return SqliteSupport::fromStorage(stored, m_declaredTypes[size_t(index)]);
}

namespace SqliteSupport {

DbError errorFor(sqlite3 *db, int resultCode, const QString &sql)
{
    // With a connection its extended code replaces resultCode, so the checks below can tell a
    // primary-key violation from a NOT NULL one; without one the given code stands and the message
    // is empty.
    const int code = db ? sqlite3_extended_errcode(db) : resultCode;
    // SQLite's own message is English: it is only searched for the names it quotes.
    const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString();
    const char *file = db ? sqlite3_db_filename(db, "main") : nullptr;
    const QString path = QDir::toNativeSeparators(file ? QString::fromUtf8(file) : QString());

    // The switch is on the primary code in the low 8 bits; the tests inside compare full extended
    // codes.
    switch (code & 0xff) {
    case SQLITE_CONSTRAINT:
        // Primary key and unique violations both count as a duplicate key, NOT NULL names the
        // column from the message, and any other constraint, such as CHECK, is a validation rule.
        if (code == SQLITE_CONSTRAINT_PRIMARYKEY || code == SQLITE_CONSTRAINT_UNIQUE)
            return DbError::make(DbErrorNumber::DuplicateKey);
        if (code == SQLITE_CONSTRAINT_NOTNULL)
            return DbError::make(DbErrorNumber::FieldRequired, nameAfter(message, QStringLiteral(": ")));
        return DbError::make(DbErrorNumber::ValidationRule);
    case SQLITE_READONLY:
        // A hot journal needs rolling back but the file is read-only; the text gives the file's
        // path.
        if (code == SQLITE_READONLY_ROLLBACK)
            return {DbErrorNumber::PermissionDenied,
                    QStringLiteral("Permesso negato: il file '%1' non è scrivibile, e le modifiche interrotte "
                                   "rimaste nel suo file -journal non possono esservi annullate.")
                        .arg(path)};
        // SQLite could not make the journal beside a writable file: the folder is to blame.
        if (code == SQLITE_READONLY_DIRECTORY)
            return DbFile::errorFor(EACCES, QString::fromUtf8(file), true);
        return DbError::make(DbErrorNumber::ReadOnly, path);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return DbError::make(DbErrorNumber::HeldByAnotherProgram, path);
    case SQLITE_NOTADB:
        return DbError::make(DbErrorNumber::NotADatabase, path);
    case SQLITE_CORRUPT:
        return DbError::make(DbErrorNumber::CorruptDatabase, path);
    case SQLITE_MISMATCH:
        return DbError::make(DbErrorNumber::DataTypeMismatch);
    case SQLITE_CANTOPEN:
        return DbError::make(DbErrorNumber::CannotOpenFile, path);
    case SQLITE_FULL:
        return DbError::make(DbErrorNumber::DiskFull, path);
    case SQLITE_IOERR:
        return DbError::make(DbErrorNumber::DeviceIOError, path);
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return DbError::make(DbErrorNumber::PermissionDenied, path);
    case SQLITE_NOMEM:
        return DbError::make(DbErrorNumber::OutOfMemory);
    case SQLITE_TOOBIG:
        return DbError::make(DbErrorNumber::ValueTooBig);
    case SQLITE_RANGE:
        return DbError::make(DbErrorNumber::InvalidArgument);
    case SQLITE_ERROR:
        // A missing table is TableDoesNotExist when the statement begins with DROP TABLE, matched
        // case-insensitively after leading spaces, and TableNotFound otherwise; both carry the
        // table name.
        if (message.startsWith(QLatin1String("no such table"))) {
            static const QRegularExpression dropTable(QStringLiteral("^\\s*DROP\\s+TABLE\\b"),
                                                      QRegularExpression::CaseInsensitiveOption);
            const QString table = nameAfter(message, QStringLiteral(": "));
            return DbError::make(dropTable.match(sql).hasMatch() ? DbErrorNumber::TableDoesNotExist
                                                                 : DbErrorNumber::TableNotFound,
                                 table);
        }
        // An unknown column name in a statement is reported as TooFewParameters, carrying the
        // name.
        if (message.startsWith(QLatin1String("no such column")))
            return DbError::make(DbErrorNumber::TooFewParameters, nameAfter(message, QStringLiteral(": ")));
        // The table capture is stripped of "main." the same way nameAfter strips it.
        static const QRegularExpression noColumn(QStringLiteral("^table (.+) has no column named (.+)$"));
        if (const QRegularExpressionMatch match = noColumn.match(message); match.hasMatch()) {
            QString table = match.captured(1);
            if (table.startsWith(QLatin1String("main.")))
                table.remove(0, 5);
            return {DbErrorNumber::UnknownField,
                    QStringLiteral("La tabella '%1' non ha un campo di nome '%2'.").arg(table, match.captured(2))};
        }
        static const QRegularExpression exists(QStringLiteral("^(?:table|index) (.+) already exists$"));
        if (const QRegularExpressionMatch match = exists.match(message); match.hasMatch())
            return DbError::make(DbErrorNumber::TableExists, match.captured(1));
        if (message.contains(QLatin1String("syntax error")) || message.startsWith(QLatin1String("incomplete input")))
            return DbError::make(DbErrorNumber::SyntaxError);
        break;
    case SQLITE_INTERRUPT:
    case SQLITE_ABORT:
        return DbError::make(DbErrorNumber::OperationInterrupted);
    default:
        break;
    }
    // Fallback for everything unmatched: the reason text plus the file's path, e.g. "errore
    // interno n. 1 sul file '<path>'" for an unrecognised SQLITE_ERROR.
    return DbError::make(DbErrorNumber::ReservedError,
                         reasonFor(code) + QStringLiteral(" sul file '%1'").arg(path));
}

QVariant fromStorage(const QVariant &stored, const QString &declaredType)
{
    // Null values and columns without a declared type pass through unchanged.
    if (!stored.isValid() || declaredType.isEmpty())
        return stored;
    const QString type = declaredType.trimmed();
    // Whole-name, case-insensitive comparison after trimming: "date" is a DATE, but "DATETIME" is
    // not.
    const auto is = [&type](QLatin1String name) { return type.compare(name, Qt::CaseInsensitive) == 0; };
    if (Currency::isColumnType(type)) {
        if (const std::optional<Currency> amount = Currency::fromVariant(stored))
            return QVariant::fromValue(*amount);
    } else if (is(QLatin1String("DATE")) && stored.metaType().id() == QMetaType::QString) {
        // Only text is converted; a DATE column's text that is not ISO (YYYY-MM-DD) stays text,
        // and numbers stored there stay numbers.
        const QDate date = QDate::fromString(stored.toString(), Qt::ISODate);
        if (date.isValid())
            return date;
    } else if (is(QLatin1String("DATETIME")) && stored.metaType().id() == QMetaType::QString) {
        const QDateTime dateTime = QDateTime::fromString(stored.toString(), Qt::ISODate);
        if (dateTime.isValid())
            return dateTime;
    }
    return stored;
}

QVariant defaultLiteral(const QVariant &expression)
{
    QString text = expression.toString().trimmed();
    // Removes any number of enclosing parentheses: "((5))" becomes "5".
    while (text.size() >= 2 && text.startsWith(u'(') && text.endsWith(u')'))
        text = text.mid(1, text.size() - 2).trimmed();
    if (text.isEmpty() || text.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0)
        return QVariant();
    // A quoted literal loses its quotes and has doubled quotes undone: 'it''s' gives it's.
    if (text.size() >= 2 && text.startsWith(u'\'') && text.endsWith(u'\''))
        return text.mid(1, text.size() - 2).replace(QLatin1String("''"), QLatin1String("'"));
    bool ok = false;
    // Integer is tried before double, so "5" stays an integer while "2.5" becomes a double;
    // anything else, such as CURRENT_TIMESTAMP, is returned as its text.
    const qlonglong integer = text.toLongLong(&ok);
    if (ok)
        return integer;
    const double number = text.toDouble(&ok);
    if (ok)
        return number;
    return text;
}

QString normalized(const QString &name)
{
    return name.normalized(QString::NormalizationForm_C);
}

bool sameName(const QString &a, const QString &b)
{
    // NFC makes a precomposed accented letter equal to one written with a combining accent, and
    // case is then ignored, so "Città" matches "CITTÀ".
    return normalized(a).compare(normalized(b), Qt::CaseInsensitive) == 0;
}

} // namespace SqliteSupport
