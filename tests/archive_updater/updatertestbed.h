#pragma once

#include "operationtestbed.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>

// Old shop archives for the updater: the archive manager's test archive, which holds 35 of the
// 39 tables, with the other four added and a few layouts of their own:
// - "Tabella Sottocategorie" gets a "Categoria": '' in row 1, none in row 2, "Abiti" in row 3;
// - "Telvar Software" ("Codice", "Descrizione") has one row and no marker field;
// - "Registro dei Corrispettivi" has two rows like the other plain tables;
// - "Rubrica" ("Numero", "Nome", "Nota") has the one row (1, "Rossi", "nota");
// - "Temporaneo Righe di Dettaglio" is empty.
namespace OldShopArchive {

bool create(const QString &path, const QString &mark, const QString &password = QString());

// Runs one statement on an archive opened with the shop archive's password.
bool execute(const QString &path, const QString &sql);

// Puts in place of a table one of ("Codice", "Descrizione") without a key, its code of the
// declared type given (none when empty), holding these rows: a code may then stand twice, be
// missing or be a text, as the new layout does not allow.
bool replaceWithoutKey(const QString &path, const QString &table, const QList<QVariantList> &rows,
                       const QString &codeType = QStringLiteral("INTEGER"));

// Every row of a table in its stored order; empty when it cannot be read.
QList<QVariantList> rows(const QString &path, const QString &table);

// The format marker; -1 when the archive cannot be read.
int formatMarker(const QString &path);

} // namespace OldShopArchive

// The archive manager's test bed (a program folder of its own, faked dialogs, the messages
// shown) made Kelvo07's: the built template in the program folder, a shop folder beside it for
// the archives, and Kelvo07's module.
class UpdaterTestBed : public OperationTestBed
{
public:
    UpdaterTestBed();

    bool isValid() const { return m_valid; }
    QString programFolder() const { return folder(); }
    QString shopFolder() const;
    QString shopFile(const QString &name) const;
    // The files in the shop folder, sorted.
    QStringList shopFiles() const;

private:
    bool m_valid = false;
};

// The set-up that the updater's tests share: a bed of its own and the shop archive
// Mercalia_2.MDB, written with the mark "vec" unless the test makes its own.
class UpdaterFixture
{
protected:
    // False when the set-up could not be made.
    bool setUp(bool withArchive = true);
    // Also takes away a step hook the test left.
    void tearDown();

    std::unique_ptr<UpdaterTestBed> m_bed;
    QString m_archive;
};
