/*
 * Builds the old shop archives that the updater's tests convert, and the bed they run in.
 * OldShopArchive::create starts from the archive manager's test archive and adds the updater's own
 * tables through one connection, opened with the given password or, when none is given, the shop
 * archive's. execute, replaceWithoutKey and rows always open with the shop archive's password.
 * UpdaterTestBed adds a shop folder and a copy of the built template to the operation bed.
 * UpdaterFixture makes a fresh bed for each test with Mercalia_2.MDB in it, and clears the step
 * hook before the bed goes.
 */
#include "updatertestbed.h"

#include "archive_manager/operations/shoparchive.h"
#include "archive_updater/conversionearchivi.h"
#include "archive_updater/kelvo07module.h"
#include "common/app.h"
#include "platform/db/archivepassword.h"
#include "platform/db/dbfile.h"
#include "testshoparchive.h"

#include <QDir>
#include <QFile>

using namespace Kelvo07;

namespace OldShopArchive {

bool create(const QString &path, const QString &mark, const QString &password)
{
    if (!TestShopArchive::create(path, mark, password))
        return false;
    Database database;
    // A null password, as the default QString() gives, picks the shop archive's own; an empty but
    // non-null one is passed on as it is.
    if (!ArchivePassword::open(database, path, password.isNull() ? Dossaro::ShopArchive::password() : password))
        return false;
    // The two rows come from the same generator as the other plain tables, so they carry the mark;
    // the statements below read at(0) and at(1), so it must give at least two.
    const QStringList registro = TestShopArchive::archiveRows(mark, QStringLiteral("Registro dei Corrispettivi"));
    const QStringList statements{
        QStringLiteral("ALTER TABLE \"Tabella Sottocategorie\" ADD \"Categoria\" TEXT"),
        QStringLiteral("UPDATE \"Tabella Sottocategorie\" SET \"Categoria\" = '' WHERE \"Codice\" = 1"),
        QStringLiteral("INSERT INTO \"Tabella Sottocategorie\" VALUES (3, ?, 'Abiti')"),
        QStringLiteral("CREATE TABLE \"Telvar Software\" (\"Codice\" INTEGER PRIMARY KEY, \"Descrizione\" TEXT)"),
        QStringLiteral("INSERT INTO \"Telvar Software\" VALUES (1, ?)"),
        QStringLiteral("CREATE TABLE \"Registro dei Corrispettivi\" (\"Codice\" INTEGER PRIMARY KEY, \"Descrizione\" TEXT)"),
        QStringLiteral("INSERT INTO \"Registro dei Corrispettivi\" VALUES (1, ?), (2, ?)"),
        QStringLiteral("CREATE TABLE \"Rubrica\" (\"Numero\" INTEGER PRIMARY KEY, \"Nome\" TEXT, \"Nota\" TEXT)"),
        QStringLiteral("INSERT INTO \"Rubrica\" VALUES (1, 'Rossi', 'nota')"),
        QStringLiteral("CREATE TABLE \"Temporaneo Righe di Dettaglio\" "
                       "(\"Codice\" INTEGER PRIMARY KEY, \"Tipo Documento\" TEXT, \"Descrizione\" TEXT)"),
    };
    // Matched to statements by index: each entry holds the values for that statement's ?
    // placeholders, and both lists must stay the same length because parameters.at(i) is read for
    // every statement. With the mark "vec", row 3 of "Tabella Sottocategorie" gets "vec Tabella
    // Sottocategorie 3".
    const QList<QVariantList> parameters{
        {}, {}, {mark + QLatin1String(" Tabella Sottocategorie 3")},
        {}, {mark + QLatin1String(" Telvar Software 1")},
        {}, {registro.at(0), registro.at(1)},
        {}, {}, {},
    };
    // The first failing statement ends the loop; the statements before it stay applied, and the
    // caller sees only false.
    for (qsizetype i = 0; i < statements.size(); ++i) {
        if (!database.execute(statements.at(i), parameters.at(i)))
            return false;
    }
    return true;
}

bool execute(const QString &path, const QString &sql)
{
    Database database;
    return Dossaro::ShopArchive::open(database, path) && database.execute(sql);
}

// codeType goes into the CREATE text as it stands, so an empty one leaves "Codice" with no
// declared type. Each row must hold exactly two values, one for each placeholder.
bool replaceWithoutKey(const QString &path, const QString &table, const QList<QVariantList> &rows,
                       const QString &codeType)
{
    Database database;
    if (!Dossaro::ShopArchive::open(database, path)
        || !database.execute(QLatin1String("DROP TABLE ") + Database::quoteName(table))
        || !database.execute(QLatin1String("CREATE TABLE ") + Database::quoteName(table)
                             + QLatin1String(" (\"Codice\" ") + codeType + QLatin1String(", \"Descrizione\" TEXT)")))
        return false;
    for (const QVariantList &row : rows) {
        if (!database.execute(QLatin1String("INSERT INTO ") + Database::quoteName(table) + QLatin1String(" VALUES (?, ?)"),
                              row))
            return false;
    }
    return true;
}

QList<QVariantList> rows(const QString &path, const QString &table)
{
    Database database;
    QList<QVariantList> found;
    // Opened read-only. A failure to open or to query gives the same empty list as an empty table;
    // ORDER BY rowid gives the stored order.
    if (!Dossaro::ShopArchive::open(database, path, Database::ReadOnly)
        || !database.query(QLatin1String("SELECT * FROM ") + Database::quoteName(table) + QLatin1String(" ORDER BY rowid"),
                           {}, &found))
        return {};
    return found;
}

int formatMarker(const QString &path)
{
    // Read only when ReadArchiveFormat succeeds; on failure -1 is returned in its place.
    int marker = 0;
    return mdl_ConversioneArchivi::ReadArchiveFormat(path, &marker) ? marker : -1;
}

} // namespace OldShopArchive

UpdaterTestBed::UpdaterTestBed()
{
    // Each step runs only if the one before succeeded: the base bed is valid, the "negozio" shop
    // folder is made, and the built template is copied into the program folder as KELVO07.EMP. The
    // title and module below are set whatever the result.
    m_valid = OperationTestBed::isValid() && QDir(folder()).mkdir(QStringLiteral("negozio"))
        && QFile::copy(QStringLiteral(KELVO07_TEMPLATE), filePath(QStringLiteral("KELVO07.EMP")));
    App::setTitle(QStringLiteral("Kelvo07"));
    Common::setModule(kelvo07Module());
}

QString UpdaterTestBed::shopFolder() const
{
    return filePath(QStringLiteral("negozio"));
}

QString UpdaterTestBed::shopFile(const QString &name) const
{
    return QDir(shopFolder()).filePath(name);
}

QStringList UpdaterTestBed::shopFiles() const
{
    // QDir::Hidden also lists hidden files left beside the archive, and the name sort lets tests
    // compare exact lists.
    return QDir(shopFolder()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

bool UpdaterFixture::setUp(bool withArchive)
{
    m_bed = std::make_unique<UpdaterTestBed>();
    m_archive = m_bed->shopFile(QStringLiteral("Mercalia_2.MDB"));
    // m_archive is set even when the bed is invalid; the archive is written only when the bed is
    // valid and withArchive is true.
    return m_bed->isValid() && (!withArchive || OldShopArchive::create(m_archive, QStringLiteral("vec")));
}

void UpdaterFixture::tearDown()
{
    // Cleared before the bed goes, so a hook set by a test, which may capture that test's locals,
    // does not carry over to the next test.
    DbFile::setStepHook({});
    m_bed.reset();
}
