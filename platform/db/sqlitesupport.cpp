#include "platform/db/sqlitesupport_p.h"

#include "platform/db/currency.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>

namespace {

bool bindOne(sqlite3_stmt *statement, int index, const QVariant &value, DbError *error);

bool bindDateText(sqlite3_stmt *statement, int index, const QString &text, DbError *error)
{
    return bindOne(statement, index, text.isEmpty() ? QVariant() : QVariant(text), error);
}

bool bindOne(sqlite3_stmt *statement, int index, const QVariant &value, DbError *error)
{
    int rc = SQLITE_OK;
    if (!value.isValid() || value.isNull()) {
        rc = sqlite3_bind_null(statement, index);
    } else if (value.metaType() == QMetaType::fromType<Currency>()) {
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
            rc = sqlite3_bind_text64(statement, index, text.constData(), sqlite3_uint64(text.size()),
                                     SQLITE_TRANSIENT, SQLITE_UTF8);
            break;
        }
        default:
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
    QString name = message.mid(message.indexOf(prefix) + prefix.size()).trimmed();
    if (name.startsWith(QLatin1String("main.")))
        name.remove(0, 5);
    return name;
}

// SQLite's own texts are English: the user reads the kind of failure in Italian instead.
QString reasonFor(int resultCode)
{
    switch (resultCode & 0xff) {
    case SQLITE_IOERR:
        return QStringLiteral("errore di lettura o scrittura sul disco");
    case SQLITE_FULL:
        return QStringLiteral("spazio su disco esaurito");
    case SQLITE_NOMEM:
        return QStringLiteral("memoria insufficiente");
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return QStringLiteral("accesso negato");
    case SQLITE_INTERRUPT:
    case SQLITE_ABORT:
        return QStringLiteral("operazione interrotta");
    case SQLITE_TOOBIG:
        return QStringLiteral("valore troppo grande");
    case SQLITE_CONSTRAINT:
        return QStringLiteral("vincolo della tabella non rispettato");
    case SQLITE_SCHEMA:
        return QStringLiteral("la struttura del database è cambiata");
    default:
        return QStringLiteral("errore interno n. %1").arg(resultCode);
    }
}

} // namespace

bool SqliteStatement::prepare(sqlite3 *db, const QString &sql, DbError *error)
{
    sqlite3_finalize(m_statement);
    m_statement = nullptr;
    m_declaredTypes.clear();
    m_db = db;
    m_sql = sql.normalized(QString::NormalizationForm_C);
    const QByteArray utf8 = m_sql.toUtf8();
    const char *tail = nullptr;
    const int rc = sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &m_statement, &tail);
    if (rc != SQLITE_OK)
        return dbFail(error, SqliteSupport::errorFor(db, rc, m_sql));
    if (!m_statement)
        return dbFail(error, DbErrorNumber::InvalidStatement);
    const QByteArray rest = QByteArray(tail).trimmed();
    if (!rest.isEmpty() && rest != ";") {
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
        return dbFail(error, DbErrorNumber::TextAfterStatement);
    }
    return true;
}

bool SqliteStatement::bind(const QVariantList &params, DbError *error)
{
    const int expected = sqlite3_bind_parameter_count(m_statement);
    if (params.size() < expected)
        return dbFail(error, DbErrorNumber::TooFewParameters,
                      QStringLiteral("previsti %1 parametri").arg(expected));
    if (params.size() > expected)
        return dbFail(error, DbErrorNumber::InvalidArgument);
    for (int i = 0; i < expected; ++i) {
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
        return QVariant();
    }
    if (m_declaredTypes.empty()) {
        m_declaredTypes.resize(size_t(columnCount()));
        for (int i = 0; i < columnCount(); ++i) {
            const char *declared = sqlite3_column_decltype(m_statement, i);
            m_declaredTypes[size_t(i)] = QString::fromUtf8(declared);
        }
    }
    return SqliteSupport::fromStorage(stored, m_declaredTypes[size_t(index)]);
}

QString SqliteStatement::columnName(int index) const
{
    return QString::fromUtf8(sqlite3_column_name(m_statement, index));
}

namespace SqliteSupport {

DbError errorFor(sqlite3 *db, int resultCode, const QString &sql)
{
    const int code = db ? sqlite3_extended_errcode(db) : resultCode;
    const QString message = db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString::fromUtf8(sqlite3_errstr(resultCode));
    const char *file = db ? sqlite3_db_filename(db, "main") : nullptr;
    const QString path = file ? QString::fromUtf8(file) : QString();

    switch (code & 0xff) {
    case SQLITE_CONSTRAINT:
        if (code == SQLITE_CONSTRAINT_PRIMARYKEY || code == SQLITE_CONSTRAINT_UNIQUE)
            return DbError::make(DbErrorNumber::DuplicateKey);
        if (code == SQLITE_CONSTRAINT_NOTNULL)
            return DbError::make(DbErrorNumber::FieldRequired, nameAfter(message, QStringLiteral(": ")));
        break;
    case SQLITE_READONLY:
        return DbError::make(DbErrorNumber::ReadOnly);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return DbError::make(DbErrorNumber::HeldByAnotherProgram, path);
    case SQLITE_NOTADB:
        return DbError::make(DbErrorNumber::NotADatabase, path);
    case SQLITE_CORRUPT:
        return DbError::make(DbErrorNumber::CorruptDatabase, path);
    case SQLITE_MISMATCH:
        return DbError::make(DbErrorNumber::DataTypeMismatch, path);
    case SQLITE_CANTOPEN:
        return DbError::make(DbErrorNumber::CannotOpenFile, path);
    case SQLITE_ERROR:
        if (message.startsWith(QLatin1String("no such table"))) {
            static const QRegularExpression dropTable(QStringLiteral("^\\s*DROP\\s+TABLE\\b"),
                                                      QRegularExpression::CaseInsensitiveOption);
            const QString table = nameAfter(message, QStringLiteral(": "));
            return DbError::make(dropTable.match(sql).hasMatch() ? DbErrorNumber::TableDoesNotExist
                                                                 : DbErrorNumber::TableNotFound,
                                 table);
        }
        if (message.startsWith(QLatin1String("no such column")))
            return DbError::make(DbErrorNumber::TooFewParameters, nameAfter(message, QStringLiteral(": ")));
        break;
    default:
        break;
    }
    return DbError::make(DbErrorNumber::ReservedError, reasonFor(code));
}

QVariant fromStorage(const QVariant &stored, const QString &declaredType)
{
    if (!stored.isValid() || declaredType.isEmpty())
        return stored;
    const QString type = declaredType.trimmed();
    const auto is = [&type](QLatin1String name) { return type.compare(name, Qt::CaseInsensitive) == 0; };
    if (is(QLatin1String("CURRENCY")) || is(QLatin1String("MONEY"))) {
        if (const std::optional<Currency> amount = Currency::fromVariant(stored))
            return QVariant::fromValue(*amount);
    } else if (is(QLatin1String("DATE")) && stored.metaType().id() == QMetaType::QString) {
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
    while (text.size() >= 2 && text.startsWith(u'(') && text.endsWith(u')'))
        text = text.mid(1, text.size() - 2).trimmed();
    if (text.isEmpty() || text.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0)
        return QVariant();
    if (text.size() >= 2 && text.startsWith(u'\'') && text.endsWith(u'\''))
        return text.mid(1, text.size() - 2).replace(QLatin1String("''"), QLatin1String("'"));
    bool ok = false;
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
    return normalized(a).compare(normalized(b), Qt::CaseInsensitive) == 0;
}

} // namespace SqliteSupport
