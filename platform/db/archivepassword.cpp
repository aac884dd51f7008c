/*
 * Stores and checks an archive's password as a single row of its own table inside the database: a
 * random 16-byte salt and the SHA-256 of that salt followed by the password's UTF-8 bytes. write
 * replaces the row inside one transaction. check recomputes the hash with the stored salt and
 * compares every byte. open opens the file, runs check and closes the database again when the
 * password is refused.
 */
#include "platform/db/archivepassword.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRandomGenerator>

namespace {

// Always passed through Database::quoteName, so the name reaches SQL as a quoted identifier.
const QString recordTable = QStringLiteral("quil_archive_password");
constexpr int saltSize = 16;

// The salt goes in before the password; write and check both call this, so the two always hash in
// the same order.
QByteArray hashOf(const QByteArray &salt, const QString &password)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(salt);
    hash.addData(password.toUtf8());
    return hash.result();
}

QByteArray newSalt()
{
    // Sixteen bytes as four 32-bit words, filled from the system's random source.
    quint32 words[saltSize / sizeof(quint32)];
    QRandomGenerator::system()->fillRange(words);
    return QByteArray(reinterpret_cast<const char *>(words), saltSize);
}

// Compares every byte whatever the first difference, so timing tells nothing.
bool sameBytes(const QByteArray &a, const QByteArray &b)
{
    // A SHA-256 hash is 32 bytes, so only a malformed stored value can differ in size here.
    if (a.size() != b.size())
        return false;
    unsigned char difference = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        difference |= static_cast<unsigned char>(a.at(i) ^ b.at(i));
    return difference == 0;
}

} // namespace

namespace ArchivePassword {

bool write(Database &database, const QString &password, DbError *error)
{
    // Table creation, delete and insert commit together; on any early return the DbTransaction
    // destructor rolls back, so a failed write keeps the earlier password.
    DbTransaction transaction(database);
    if (!transaction.begin(error)
        || !database.execute(QLatin1String("CREATE TABLE IF NOT EXISTS ") + Database::quoteName(recordTable)
                                 + QLatin1String(" (salt BLOB NOT NULL, hash BLOB NOT NULL)"),
                             error)
        || !database.execute(QLatin1String("DELETE FROM ") + Database::quoteName(recordTable), error))
        return false;
    const QByteArray salt = newSalt();
    if (!database.execute(QLatin1String("INSERT INTO ") + Database::quoteName(recordTable)
                              + QLatin1String(" (salt, hash) VALUES (?, ?)"),
                          {salt, hashOf(salt, password)}, error))
        return false;
    return transaction.commit(error);
}

bool check(const Database &database, const QString &password, DbError *error)
{
    if (!database.isOpen())
        return dbFail(error, DbErrorNumber::ObjectInvalid);
    DbError lookupError;
    // A missing table means the file was never given a password, and it is refused like a wrong
    // one; any other lookup failure is passed on as it is.
    if (database.tableName(recordTable, &lookupError).isEmpty()) {
        if (lookupError.number != DbErrorNumber::TableNotFound)
            return dbFail(error, lookupError);
        return dbFail(error, DbErrorNumber::BadPassword);
    }
    QList<QVariantList> rows;
    if (!database.query(QLatin1String("SELECT salt, hash FROM ") + Database::quoteName(recordTable), {},
                        &rows, error))
        return false;
    // The DELETE in write leaves exactly one row; zero or several rows are refused.
    if (rows.size() != 1)
        return dbFail(error, DbErrorNumber::BadPassword);
    const QByteArray salt = rows.first().value(0).toByteArray();
    const QByteArray stored = rows.first().value(1).toByteArray();
    if (!sameBytes(hashOf(salt, password), stored))
        return dbFail(error, DbErrorNumber::BadPassword);
    return true;
}

bool open(Database &database, const QString &path, const QString &password, Database::OpenMode mode,
          DbError *error)
{
    if (!database.open(path, mode, error))
        return false;
    DbError checkError;
    // The check reports into a local error, so its text can be replaced before it is passed on.
    if (!check(database, password, &checkError)) {
        database.close();
        // The password alone does not say which file refused it.
        if (checkError.number == DbErrorNumber::BadPassword)
            checkError.text = QStringLiteral("Password non valida: il file '%1' non è un archivio del negozio "
                                             "o ha un'altra password.")
                                  .arg(QDir::toNativeSeparators(path));
        return dbFail(error, checkError);
    }
    return true;
}

} // namespace ArchivePassword
