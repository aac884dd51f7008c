#pragma once

#include "platform/ui/fakeuiservices.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariantList>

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

// Every row of a table in its stored order; empty when it cannot be read.
QList<QVariantList> rows(const QString &path, const QString &table);

// The format marker; -1 when the archive cannot be read.
int formatMarker(const QString &path);

} // namespace OldShopArchive

// A program folder holding the built template, a shop folder beside it for the archives, faked
// dialogs and Kelvo07's module, for as long as it lives.
class UpdaterTestBed
{
public:
    UpdaterTestBed();
    ~UpdaterTestBed();

    bool isValid() const;
    QString programFolder() const;
    QString shopFolder() const;
    QString shopFile(const QString &name) const;

    // The files in the shop folder, sorted.
    QStringList shopFiles() const;
    // The message boxes shown so far, as "title: text".
    QStringList messages() const;

    FakeUiServices ui;

private:
    QTemporaryDir m_folder;
    bool m_valid = false;
};
