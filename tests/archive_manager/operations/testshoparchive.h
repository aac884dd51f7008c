#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Small shop archives for the tests: every table the operations name, a few rows each, and
// the archive's password.
namespace TestShopArchive {

// Creates the archive at path. Each archive and fixed table holds "<mark> <table> 1" and
// "<mark> <table> 2"; the lines table holds "<mark> riga <type> 1" and "... 2" for each of
// the eight document types, the deposits table one "<mark> acconto <type>" each.
bool create(const QString &path, const QString &mark, const QString &password = QString());

// The tables of an archive, sorted; empty when it does not open with the archive password.
QStringList tables(const QString &path);

// The descriptions in a table, sorted; only the rows of one document type when given.
QStringList descriptions(const QString &path, const QString &table, const QString &documentType = QString());

// The descriptions create() writes.
QStringList archiveRows(const QString &mark, const QString &table);
QStringList lineRows(const QString &mark, const QString &documentType);
QStringList depositRows(const QString &mark, const QString &documentType);

// The rows of several document types, sorted, e.g. rowsOfTypes(mark, types, lineRows).
using RowsOfType = QStringList (*)(const QString &mark, const QString &documentType);
QStringList rowsOfTypes(const QString &mark, const QStringList &types, RowsOfType rowsOfType);

// The eight document types.
QStringList documentTypes();

// A digest of a file's bytes, to tell that a file did not change; empty when unreadable.
QByteArray fileHash(const QString &path);

} // namespace TestShopArchive
