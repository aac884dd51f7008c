#include "archive_manager/operations/archiveoperations.h"
#include "archive_manager/operations/shoparchive.h"
#include "platform/db/dbfile.h"
#include "operationfixture.h"
#include "testshoparchive.h"
#include "tests/support/unprivileged.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRandomGenerator>
#include <QTest>

#include <unistd.h>

using namespace Dossaro;

Q_DECLARE_METATYPE(TestShopArchive::CrashLeftover)
Q_DECLARE_METATYPE(DbFile::Step)
Q_DECLARE_METATYPE(TestShopArchive::Leftover)

namespace {

const QString confirmMessage = QStringLiteral("Riparazione: Confermi l'operazione?");
const QString doneMessage = QStringLiteral("Procedura Riparazione: Operazione eseguita con successo!");
const QString articles = QStringLiteral("Archivio Articoli");
const QString lines = QStringLiteral("Archivio Righe di Dettaglio");

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

} // namespace

class TestRepairArchive : public QObject, private OperationFixture
{
    Q_OBJECT

private slots:
    void init() { QVERIFY(setUp(Operation::Repair)); }
    void cleanup() { tearDown(); }

    // The archive comes back compacted under its own name, with its rows, password and
    // permissions, and no work file stays behind, in the program folder or beside an archive
    // kept elsewhere.
    void compactsInPlace_data()
    {
        QTest::addColumn<bool>("elsewhere");
        QTest::newRow("in the program folder") << false;
        QTest::newRow("in another folder") << true;
    }
    void compactsInPlace()
    {
        QFETCH(bool, elsewhere);
        QString archive = m_archive;
        if (elsewhere) {
            QVERIFY(QDir(m_bed->folder()).mkdir(QStringLiteral("negozio")));
            archive = m_bed->filePath(QStringLiteral("negozio/Vestalia_2.mdb"));
            QVERIFY(QFile::rename(m_archive, archive));
        }
        {
            Database database;
            QVERIFY(ShopArchive::open(database, archive));
            QVERIFY(database.execute(QStringLiteral("CREATE TABLE \"Scarti\" (\"Dati\" BLOB)")));
            for (int i = 0; i < 20; ++i)
                QVERIFY(database.execute(QStringLiteral("INSERT INTO \"Scarti\" VALUES (zeroblob(65536))")));
            QVERIFY(database.execute(QStringLiteral("DELETE FROM \"Scarti\"")));
        }
        const QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
        QVERIFY(QFile::setPermissions(archive, ownerOnly));
        const qint64 sizeBefore = QFileInfo(archive).size();
        m_bed->choose({archive});
        m_bed->answerYes();
        RepairArchive(*m_window);

        QCOMPARE(m_bed->messages(), QStringList({confirmMessage, doneMessage}));
        QCOMPARE(m_bed->ui.fileChooser.calls.first().title, QStringLiteral("Selezione del file di origine"));
        QCOMPARE(m_bed->ui.fileChooser.calls.first().fileName, m_archive);
        QCOMPARE(m_window->statusTexts,
                 QStringList({QStringLiteral("Controllo esistenza archivio in corso..."),
                              QStringLiteral("Riparazione dell'archivio principale in corso..."),
                              QStringLiteral("Compattazione dell'archivio principale in corso."),
                              QStringLiteral("Eliminazione..."), QStringLiteral("Renaming..."),
                              QStringLiteral("Operazione terminata con successo!")}));
        QCOMPARE(m_window->origin, archive);
        QCOMPARE(m_window->destination, archive);
        QCOMPARE(m_window->selectedOperation, Operation::None);
        QCOMPARE(m_window->formStates, QList<Operation>({Operation::None}));
        QVERIFY(!m_window->pointerChanges.contains(true));  // only the backup shows the hourglass
        QVERIFY(!m_window->boxesEnabled);

        QVERIFY(QFileInfo(archive).size() < sizeBefore - 65536);
        QCOMPARE(QFile::permissions(archive), ownerOnly);
        QCOMPARE(TestShopArchive::descriptions(archive, articles), TestShopArchive::archiveRows("arc", articles));
        QCOMPARE(filesIn(QFileInfo(archive).absolutePath()), QStringList({QStringLiteral("Vestalia_2.mdb")}));
        if (elsewhere)
            QVERIFY(filesIn(m_bed->folder()).isEmpty());
    }

    // Whatever stops the repair, the archive stays byte for byte what it was, and no file
    // is left beside it.
    void failureKeepsTheArchive_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("message");
        QTest::newRow("confirmation refused") << "refused" << confirmMessage;
        QTest::newRow("held by another program")
            << "held" << QStringLiteral("Procedura Interrotta!: E' necessario chiudere prima Vestalia 2 !");
        QTest::newRow("wrong password") << "password" << QStringLiteral("Errore non previsto n. 3031");
        QTest::newRow("not a database") << "random" << QStringLiteral("Errore non previsto n. 3343");
        QTest::newRow("schema unreadable") << "schema" << QStringLiteral("Errore non previsto n. 3049");
    }
    void failureKeepsTheArchive()
    {
        QFETCH(QString, fault);
        QFETCH(QString, message);
        Database other;
        if (fault == QLatin1String("held")) {
            QVERIFY(other.open(m_archive));
            QVERIFY(other.execute(QStringLiteral("BEGIN EXCLUSIVE")));
        } else if (fault == QLatin1String("password")) {
            QFile::remove(m_archive);
            QVERIFY(TestShopArchive::create(m_archive, QStringLiteral("arc"), QStringLiteral("altra")));
        } else if (fault == QLatin1String("random")) {
            QFile file(m_archive);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            for (int i = 0; i < 64 * 1024 / 4; ++i) {
                const quint32 word = QRandomGenerator::global()->generate();
                file.write(reinterpret_cast<const char *>(&word), sizeof word);
            }
        } else if (fault == QLatin1String("schema")) {
            QFile file(m_archive);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.seek(100));  // past the header, over the schema table's first page
            file.write(QByteArray(4096 - 100, '\x5a'));
        }
        const QByteArray before = TestShopArchive::fileHash(m_archive);
        m_bed->choose({m_archive});
        if (fault != QLatin1String("refused"))
            m_bed->answerYes();
        RepairArchive(*m_window);
        other.close();

        QVERIFY2(m_bed->messages().last().startsWith(message), qPrintable(m_bed->messages().last()));
        QCOMPARE(m_window->selectedOperation, Operation::Repair);
        QVERIFY(m_window->formStates.isEmpty());
        QCOMPARE(TestShopArchive::fileHash(m_archive), before);
        QCOMPARE(m_bed->files(), QStringList({QStringLiteral("Vestalia_2.mdb")}));
    }

    // The operation lock left beside the archive by an interrupted repair is free: the next
    // repair takes it, and removes it at its end.
    void leftoverLockIsTaken()
    {
        QFile leftover(m_archive + QStringLiteral(".lock"));
        QVERIFY(leftover.open(QIODevice::WriteOnly));
        leftover.close();
        repairSucceeds();
        QCOMPARE(TestShopArchive::descriptions(m_archive, articles), TestShopArchive::archiveRows("arc", articles));
    }

    // A read-only archive is written in place or not at all: it is refused, named, unchanged.
    void readOnlyArchiveIsRefused()
    {
        const QFile::Permissions readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        QVERIFY(QFile::setPermissions(m_archive, readable));
        QVERIFY(QFile::setPermissions(m_bed->folder(), readable | QFile::WriteOwner | QFile::WriteGroup
                                                           | QFile::WriteOther | QFile::ExeOwner | QFile::ExeGroup
                                                           | QFile::ExeOther));
        const QByteArray before = TestShopArchive::fileHash(m_archive);
        repairWithoutPrivilegesFails(QStringLiteral("Permesso negato: il file '%1' non è scrivibile.")
                                         .arg(QDir::toNativeSeparators(m_archive)));
        QCOMPARE(TestShopArchive::permissionBits(m_archive), 0444u);
        QCOMPARE(TestShopArchive::fileHash(m_archive), before);
        QCOMPARE(m_bed->files(), QStringList({QStringLiteral("Vestalia_2.mdb")}));
    }

    // What a crashed shop program leaves: a change committed only to the WAL, or a hot
    // journal. The repair keeps every committed row, rolls back the unfinished transaction,
    // keeps the journal mode, leaves no journal file of the old archive beside the new one,
    // and the next repair finds a sound archive.
    void crashedWriterLeftovers_data()
    {
        QTest::addColumn<TestShopArchive::CrashLeftover>("leftover");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<bool>("wal");
        QStringList withCommitted = TestShopArchive::archiveRows("arc", articles);
        withCommitted.append(TestShopArchive::committedRow());
        withCommitted.sort();
        QTest::newRow("change committed to the WAL") << TestShopArchive::CrashLeftover::Wal << withCommitted << true;
        QTest::newRow("hot journal") << TestShopArchive::CrashLeftover::HotJournal
                                     << TestShopArchive::archiveRows("arc", articles) << false;
    }
    void crashedWriterLeftovers()
    {
        QFETCH(TestShopArchive::CrashLeftover, leftover);
        QFETCH(QStringList, rows);
        QFETCH(bool, wal);
        const QString change = leftover == TestShopArchive::CrashLeftover::Wal
            ? TestShopArchive::committedRowSql()
            : QStringLiteral("DELETE FROM \"Archivio Articoli\"");
        QVERIFY(TestShopArchive::leaveCrashedWriter(m_archive, leftover, change));
        for (int run = 0; run < 2; ++run) {
            repairSucceeds();
            QVERIFY(TestShopArchive::isIntact(m_archive));
            QCOMPARE(TestShopArchive::descriptions(m_archive, articles), rows);
            QVERIFY(!TestShopArchive::tables(m_archive).contains(QStringLiteral("Ingombro")));
            QCOMPARE(TestShopArchive::hasWalHeader(m_archive), wal);
        }
    }

    // A fault between two steps of the repair, as a failure or as the program stopping there
    // (a child process that ends at the step): the archive holds every committed row, every
    // file made is as private as the archive, and the next repair succeeds and leaves the
    // archive alone in its folder.
    void faultBetweenSteps_data()
    {
        QTest::addColumn<DbFile::Step>("step");
        QTest::addColumn<bool>("stops");
        const std::pair<DbFile::Step, const char *> steps[] = {
            {DbFile::Step::ArchiveHeld, "archive held"}, {DbFile::Step::ArchiveRead, "archive checked"},
            {DbFile::Step::Compacted, "archive compacted"}};
        for (const auto &[step, name] : steps) {
            QTest::addRow("fails after %s", name) << step << false;
            QTest::addRow("stops after %s", name) << step << true;
        }
    }
    void faultBetweenSteps()
    {
        QFETCH(DbFile::Step, step);
        QFETCH(bool, stops);
        const unsigned ownerOnly = 0600;
        QVERIFY(QFile::setPermissions(m_archive, QFile::ReadOwner | QFile::WriteOwner));
        QVERIFY(TestShopArchive::leaveCrashedWriter(m_archive, TestShopArchive::CrashLeftover::Wal,
                                                    TestShopArchive::committedRowSql()));
        QStringList rows = TestShopArchive::archiveRows("arc", articles);
        rows.append(TestShopArchive::committedRow());
        rows.sort();
        const auto checkFolder = [&] {
            QVERIFY(TestShopArchive::isIntact(m_archive));
            QCOMPARE(TestShopArchive::descriptions(m_archive, articles), rows);
            for (const QString &file : m_bed->files())
                QVERIFY2(TestShopArchive::permissionBits(m_bed->filePath(file)) == ownerOnly, qPrintable(file));
        };
        m_bed->choose({m_archive});
        m_bed->answerYes();
        if (stops) {
            OperationTestBed::runUntilStep(step, [this] { RepairArchive(*m_window); });
            m_bed->ui.fileChooser.answers.clear();
            m_bed->ui.messageBox.answers.clear();
        } else {
            bool reached = false;
            DbFile::setStepHook([&](DbFile::Step done) {
                if (done != step)
                    return true;
                reached = true;
                checkFolder();
                return false;
            });
            RepairArchive(*m_window);
            QVERIFY(reached);
            QVERIFY(m_bed->messages().last().startsWith(QStringLiteral("Errore non previsto n. 57")));
            QCOMPARE(m_window->selectedOperation, Operation::Repair);
        }
        DbFile::setStepHook({});
        checkFolder();

        repairSucceeds();
        checkFolder();
        QVERIFY(TestShopArchive::hasWalHeader(m_archive));
    }

    // A damaged archive is rebuilt from every row that can still be read: sound, with its
    // password, every other table whole and the damaged one short only of the rows on the
    // overwritten page. The damaged original stays byte for byte under a name the message
    // gives, and a later salvage never replaces it.
    void salvagesADamagedArchive_data()
    {
        QTest::addColumn<QString>("object");
        QTest::addColumn<bool>("wal");
        QTest::newRow("a leaf of the lines table") << lines << false;
        QTest::newRow("a leaf of its index") << "Righe per tipo" << false;
        QTest::newRow("a leaf of the lines table, WAL archive kept open") << lines << true;
    }
    void salvagesADamagedArchive()
    {
        QFETCH(QString, object);
        QFETCH(bool, wal);
        if (wal)
            QVERIFY(TestShopArchive::switchToWal(m_archive));
        QMap<QString, QStringList> rows;
        for (const QString &table : TestShopArchive::tables(m_archive))
            rows.insert(table, TestShopArchive::descriptions(m_archive, table));
        QStringList kept;
        const QStringList lost = damageLines(m_archive, object, &kept);
        QVERIFY(!TestShopArchive::isIntact(m_archive));
        if (object == lines)
            QVERIFY(!lost.isEmpty());
        for (const QString &line : std::as_const(lost))
            kept.removeOne(line);
        const QByteArray before = TestShopArchive::fileHash(m_archive);
        const QString keptName = m_bed->filePath(QStringLiteral("Vestalia_2.danneggiato.mdb"));
        // A shop program that keeps the archive open reads the rebuilt archive afterwards.
        Database shopProgram;
        if (wal)
            QVERIFY(ShopArchive::open(shopProgram, m_archive));

        m_bed->choose({m_archive});
        m_bed->answerYes();
        RepairArchive(*m_window);
        if (wal) {
            QVERIFY(shopProgram.checkIntegrity());
            QList<QVariantList> count;
            QVERIFY(shopProgram.query(QStringLiteral("SELECT count(*) FROM \"Archivio Righe di Dettaglio\""), {}, &count));
            QCOMPARE(count.value(0).value(0).toInt(), kept.size());
            shopProgram.close();
        }
        QCOMPARE(m_bed->files(), QStringList({QStringLiteral("Vestalia_2.danneggiato.mdb"), QStringLiteral("Vestalia_2.mdb")}));
        QCOMPARE(TestShopArchive::hasWalHeader(m_archive), wal);

        const QString message = m_bed->messages().value(1);
        QVERIFY2(message.startsWith(QStringLiteral("Procedura Riparazione: ")), qPrintable(message));
        QVERIFY2(message.contains(QDir::toNativeSeparators(keptName)), qPrintable(message));
        if (lost.isEmpty()) {
            QVERIFY2(message.contains(QStringLiteral("Operazione eseguita con successo!")), qPrintable(message));
            QCOMPARE(m_bed->ui.messageBox.calls.value(1).style, int(MessageStyle::Information));
        } else {
            QVERIFY2(message.contains(QStringLiteral("%1: %2 righe recuperate, alcune non leggibili")
                                          .arg(lines)
                                          .arg(kept.size())),
                     qPrintable(QString(message).replace(QLatin1String("\r\n"), QLatin1String(" | "))));
            QCOMPARE(m_bed->ui.messageBox.calls.value(1).style, int(MessageStyle::Exclamation));
        }
        QCOMPARE(m_window->selectedOperation, Operation::None);
        QVERIFY(TestShopArchive::isIntact(m_archive));
        for (auto table = rows.cbegin(); table != rows.cend(); ++table) {
            if (table.key() != lines)
                QCOMPARE(TestShopArchive::descriptions(m_archive, table.key()), table.value());
        }
        kept.sort();
        QCOMPARE(TestShopArchive::descriptions(m_archive, lines), kept);
        QCOMPARE(TestShopArchive::fileHash(keptName), before);

        // Damaged again: the older original stays, the new one takes the next name.
        damageLines(m_archive, object);
        const QByteArray second = TestShopArchive::fileHash(m_archive);
        m_bed->ui.messageBox.calls.clear();
        m_bed->choose({m_archive});
        m_bed->answerYes();
        RepairArchive(*m_window);
        QVERIFY(TestShopArchive::isIntact(m_archive));
        QCOMPARE(TestShopArchive::fileHash(keptName), before);
        QCOMPARE(TestShopArchive::fileHash(m_bed->filePath(QStringLiteral("Vestalia_2.danneggiato-2.mdb"))), second);
    }

    // The salvage stopped at any of its steps, as a killed program would be: the damaged
    // original is whole under the archive's name until the rebuilt archive is written into it,
    // and under its kept name once that name is there; the next repair ends the work and
    // leaves no work file.
    void salvageStoppedAtAStep_data()
    {
        QTest::addColumn<DbFile::Step>("step");
        const std::pair<DbFile::Step, const char *> steps[] = {
            {DbFile::Step::ArchiveHeld, "archive held"}, {DbFile::Step::WorkFileSynced, "copy synced"},
            {DbFile::Step::NewInPlace, "copy under its name"}, {DbFile::Step::FolderSynced, "folder synced"},
            {DbFile::Step::OriginalKept, "original kept"}, {DbFile::Step::Salvaged, "rows salvaged"},
            {DbFile::Step::RebuiltChecked, "rebuilt archive checked"}, {DbFile::Step::WriteLocked, "archive locked"},
            {DbFile::Step::ContentWritten, "rebuilt archive written"}};
        for (const auto &[step, name] : steps)
            QTest::addRow("stops after %s", name) << step;
    }
    void salvageStoppedAtAStep()
    {
        QFETCH(DbFile::Step, step);
        damageLines(m_archive, lines);
        const QByteArray before = TestShopArchive::fileHash(m_archive);
        const QString keptName = m_bed->filePath(QStringLiteral("Vestalia_2.danneggiato.mdb"));
        m_bed->choose({m_archive});
        m_bed->answerYes();
        OperationTestBed::runUntilStep(step, [this] { RepairArchive(*m_window); });
        m_bed->ui.fileChooser.answers.clear();
        m_bed->ui.messageBox.answers.clear();

        const bool kept = QFileInfo::exists(keptName);
        const bool replaced = TestShopArchive::fileHash(m_archive) != before;
        if (kept)
            QCOMPARE(TestShopArchive::fileHash(keptName), before);
        if (replaced) {
            QVERIFY(kept);
            QVERIFY(TestShopArchive::isIntact(m_archive));
        }

        m_bed->choose({m_archive});
        m_bed->answerYes();
        RepairArchive(*m_window);
        QCOMPARE(m_window->selectedOperation, Operation::None);
        QVERIFY(TestShopArchive::isIntact(m_archive));
        QCOMPARE(TestShopArchive::fileHash(keptName), before);
        QStringList files = {QStringLiteral("Vestalia_2.danneggiato.mdb"), QStringLiteral("Vestalia_2.mdb")};
        if (kept && !replaced)
            files.prepend(QStringLiteral("Vestalia_2.danneggiato-2.mdb"));
        QCOMPARE(m_bed->files(), files);
    }

    // A shop program that commits a sale while the damaged archive is being rebuilt: the
    // repair stops rather than write the rebuilt archive over the sale, which stays.
    void saleDuringTheSalvageStopsIt()
    {
        damageLines(m_archive, lines);
        DbFile::setStepHook([this](DbFile::Step step) {
            if (step != DbFile::Step::Salvaged)
                return true;
            Database shopProgram;
            return ShopArchive::open(shopProgram, m_archive) && shopProgram.execute(TestShopArchive::committedRowSql());
        });
        m_bed->choose({m_archive});
        m_bed->answerYes();
        RepairArchive(*m_window);
        DbFile::setStepHook({});

        QCOMPARE(m_bed->messages().last(),
                 QStringLiteral("Procedura Interrotta!: E' necessario chiudere prima Vestalia 2 !"));
        QCOMPARE(m_window->selectedOperation, Operation::Repair);
        QVERIFY(TestShopArchive::descriptions(m_archive, articles).contains(TestShopArchive::committedRow()));
    }

    // A shop program that commits a sale just before the repair asks for the archive's write
    // lock, or once the repair holds it: the sale is never written over. Before the lock the
    // repair refuses, the sale kept in the damaged archive; under the lock the sale cannot
    // commit, and the rebuilt archive goes in.
    void saleAtTheWriteLock_data()
    {
        QTest::addColumn<DbFile::Step>("step");
        QTest::addColumn<bool>("wal");
        QTest::addColumn<bool>("refused");
        QTest::newRow("before the lock, rollback journal") << DbFile::Step::RebuiltChecked << false << true;
        QTest::newRow("before the lock, WAL") << DbFile::Step::RebuiltChecked << true << true;
        QTest::newRow("under the lock, rollback journal") << DbFile::Step::WriteLocked << false << false;
        QTest::newRow("under the lock, WAL") << DbFile::Step::WriteLocked << true << false;
    }
    void saleAtTheWriteLock()
    {
        QFETCH(DbFile::Step, step);
        QFETCH(bool, wal);
        QFETCH(bool, refused);
        if (wal)
            QVERIFY(TestShopArchive::switchToWal(m_archive));
        damageLines(m_archive, lines);
        bool reached = false;
        bool committed = false;
        DbFile::setStepHook([&](DbFile::Step done) {
            if (done == step) {
                reached = true;
                Database shopProgram;
                committed = ShopArchive::open(shopProgram, m_archive)
                    && shopProgram.execute(TestShopArchive::committedRowSql());
            }
            return true;
        });
        m_bed->choose({m_archive});
        m_bed->answerYes();
        RepairArchive(*m_window);
        DbFile::setStepHook({});

        QVERIFY(reached);
        QCOMPARE(committed, refused);
        QCOMPARE(TestShopArchive::descriptions(m_archive, articles).contains(TestShopArchive::committedRow()), committed);
        QCOMPARE(TestShopArchive::isIntact(m_archive), !refused);
        QCOMPARE(TestShopArchive::hasWalHeader(m_archive), wal);
        if (refused) {
            QCOMPARE(m_bed->messages().last(),
                     QStringLiteral("Procedura Interrotta!: E' necessario chiudere prima Vestalia 2 !"));
            QCOMPARE(m_window->selectedOperation, Operation::Repair);
        } else {
            QCOMPARE(m_window->selectedOperation, Operation::None);
        }
    }

    // The dialog starts in the program folder. A configured archive whose folder is missing
    // is proposed by its name alone, which that dialog can show; and the path the user
    // accepts is the one the operation works on.
    void dialogProposesWhatItCanShow_data()
    {
        QTest::addColumn<QString>("configured");  // %1 stands for the program folder
        QTest::addColumn<QString>("proposed");
        QTest::newRow("folder there") << "%1/Vestalia_2.mdb" << "%1/Vestalia_2.mdb";
        QTest::newRow("folder missing") << "/manca/negozio/Vestalia_2.mdb" << "Vestalia_2.mdb";
        QTest::newRow("relative, folder missing") << "negozio/Vestalia_2.mdb" << "Vestalia_2.mdb";
        QTest::newRow("name alone") << "Vestalia_2.mdb" << "Vestalia_2.mdb";
    }
    void dialogProposesWhatItCanShow()
    {
        QFETCH(QString, configured);
        QFETCH(QString, proposed);
        m_window.reset(new FakeOperationWindow(Operation::Repair, configured.arg(m_bed->folder())));
        m_bed->choose({m_archive});
        m_bed->answerYes();
        RepairArchive(*m_window);

        const FileChooserRequest request = m_bed->ui.fileChooser.calls.value(0);
        QCOMPARE(request.fileName, proposed.arg(m_bed->folder()));
        QCOMPARE(request.initialFolder, m_bed->folder());
        QCOMPARE(m_window->origin, m_archive);
        QCOMPARE(m_bed->messages(), QStringList({confirmMessage, doneMessage}));
    }

private:
    // A repair answered Yes that ends with the success message, the archive alone in its folder.
    void repairSucceeds()
    {
        m_bed->ui.messageBox.calls.clear();
        m_bed->choose({m_archive});
        m_bed->answerYes();
        RepairArchive(*m_window);
        QCOMPARE(m_bed->messages(), QStringList({confirmMessage, doneMessage}));
        QCOMPARE(m_bed->files(), QStringList({QStringLiteral("Vestalia_2.mdb")}));
    }

    // A repair answered Yes, run as an ordinary user, that ends with permission refused (70)
    // for the reason given.
    void repairWithoutPrivilegesFails(const QString &reason)
    {
        TestSupport::runWithoutPrivileges([&] {
            m_bed->choose({m_archive});
            m_bed->answerYes();
            RepairArchive(*m_window);
            QCOMPARE(m_bed->messages().value(1),
                     QStringLiteral("Errore non previsto n. 70: Si è verificato un errore non previsto:\r\n\r\n")
                         + reason);
        });
    }

    // Gives the lines table 3,000 more rows and an index by document type, then overwrites
    // the middle leaf page of object (the table or its index). Returns the lines that were on
    // the page; linesBefore receives every line the table held.
    static QStringList damageLines(const QString &path, const QString &object, QStringList *linesBefore = nullptr)
    {
        QStringList lost;
        QList<QVariantList> pages;
        QList<QVariantList> rows;
        {
            Database database;
            if (!ShopArchive::open(database, path)
                || !database.execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 100 UNION ALL SELECT i + 1 FROM n "
                                                    "WHERE i < 3099) INSERT OR IGNORE INTO \"Archivio Righe di Dettaglio\" "
                                                    "SELECT i, 'Fattura', 'riga aggiunta ' || i FROM n"))
                || !database.execute(QStringLiteral("CREATE INDEX IF NOT EXISTS \"Righe per tipo\" ON \"Archivio Righe di Dettaglio\" "
                                                    "(\"Tipo Documento\")"))
                || !database.query(QStringLiteral("SELECT pageno, ncell FROM dbstat WHERE name = ? AND pagetype = 'leaf' "
                                                  "ORDER BY path"),
                                   {object}, &pages)
                || !database.query(QStringLiteral("SELECT \"Descrizione\" FROM \"Archivio Righe di Dettaglio\" "
                                                  "ORDER BY rowid"),
                                   {}, &rows))
                return {};
        }
        const int leaf = int(pages.size()) / 2;
        int first = 0;
        for (int i = 0; i < leaf; ++i)
            first += pages.at(i).value(1).toInt();
        if (linesBefore) {
            linesBefore->clear();
            for (const QVariantList &row : std::as_const(rows))
                linesBefore->append(row.value(0).toString());
        }
        if (object == lines) {
            for (int i = first; i < first + pages.at(leaf).value(1).toInt(); ++i)
                lost.append(rows.at(i).value(0).toString());
        }
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite) || !file.seek((pages.at(leaf).value(0).toLongLong() - 1) * 4096))
            return {};
        file.write(QByteArray(4096, '\x5a'));
        return lost;
    }

};

QTEST_MAIN(TestRepairArchive)
#include "tst_repairarchive.moc"
