/*
 * Tests ConvertArchive, which copies every table of an old shop archive (m_archive) into a fresh
 * copy of the updater template (m_work) and reports Converted, AlreadyConverted or Failed, with
 * skipped-row counts or an error. init builds the fixture through setUp and copies the template
 * into the test bed's shop folder before each test. A test changes either archive, hashes the
 * files, converts, then compares rows and hashes. The old archive's hash must stay unchanged in
 * every case, and a failure must leave both archives unchanged. Tables whose layout the conversion
 * reshapes are left out of the every-table loops and checked on their own.
 */
#include "archive_updater/conversionearchivi.h"
#include "archive_updater/updaterfiles.h"
#include "testshoparchive.h"
#include "updatertestbed.h"

#include "platform/db/database.h"

#include <QDir>
#include <QFile>
#include <QTest>

using namespace Kelvo07;
using namespace Kelvo07::mdl_ConversioneArchivi;

namespace {

using Rows = QList<QVariantList>;

// These three tables change shape in the conversion, so whole-table comparisons skip them;
// articles serves as a table that is copied as it is.
const QString subcategories = QStringLiteral("Tabella Sottocategorie");
const QString addressBook = QStringLiteral("Rubrica");
const QString telvar = QStringLiteral("Telvar Software");
const QString articles = QStringLiteral("Archivio Articoli");

// Builds integer cells as qlonglong variants for the expected rows.
QVariant n(qlonglong value)
{
    return value;
}

} // namespace

class TestConversion : public QObject, UpdaterFixture
{
    Q_OBJECT

private slots:
    void init()
    {
        // setUp provides m_archive and m_bed. It has to succeed before the work copy can be placed
        // in the shop folder.
        QVERIFY(setUp());
        m_work = m_bed->shopFile(QStringLiteral("KELVO07.MDB"));
        // Each test starts from a fresh template copy, so changes made by one test never reach the
        // next.
        QVERIFY(QFile::copy(UpdaterFiles::templatePath(), m_work));
    }

    void cleanup() { tearDown(); }

    // Every row of the 39 tables reaches the new archive, field by field by position: a
    // shorter new layout drops the extra old fields, a longer one fills its new fields with
    // their defaults, and the new archive carries the marker. The old archive is only read.
    void convertsEveryRowOfEveryTable()
    {
        // The new archive gets the old rows only.
        QVERIFY(OldShopArchive::execute(m_work, QStringLiteral("INSERT INTO \"Archivio Articoli\" VALUES (99, 'modello')")));
        // The hash taken before and after the conversion proves the old archive was opened only
        // for reading.
        const QByteArray oldHash = TestShopArchive::fileHash(m_archive);

        const ConversionOutcome outcome = ConvertArchive(m_archive, m_work);

        QCOMPARE(outcome.result, ConversionOutcome::Converted);
        QVERIFY(outcome.skipped.isEmpty());
        QCOMPARE(TestShopArchive::fileHash(m_archive), oldHash);
        // After the conversion the new archive carries marker 1.
        QCOMPARE(OldShopArchive::formatMarker(m_work), 1);
        for (const QString &table : TableNames()) {
            if (table == subcategories || table == addressBook || table == telvar)
                continue;
            const Rows oldRows = OldShopArchive::rows(m_archive, table);
            // Every compared table except the temporary detail rows has data in the old archive,
            // so an empty copy cannot pass the comparison.
            QVERIFY2(!oldRows.isEmpty() || table == QLatin1String("Temporaneo Righe di Dettaglio"), qPrintable(table));
            QCOMPARE(OldShopArchive::rows(m_work, table), oldRows);
        }
        QCOMPARE(OldShopArchive::rows(m_work, QStringLiteral("Archivio Righe di Dettaglio")).size(), 16);
        // An empty category becomes "ND"; none stays none.
        QCOMPARE(OldShopArchive::rows(m_work, subcategories),
                 Rows({{n(1), QStringLiteral("vec Tabella Sottocategorie 1"), QStringLiteral("ND")},
                       {n(2), QStringLiteral("vec Tabella Sottocategorie 2"), QVariant()},
                       {n(3), QStringLiteral("vec Tabella Sottocategorie 3"), QStringLiteral("Abiti")}}));
        // ("Numero", "Nome", "Nota") into ("Codice", "Descrizione").
        QCOMPARE(OldShopArchive::rows(m_work, addressBook), Rows({{n(1), QStringLiteral("Rossi")}}));
        // The Telvar row gains a third field, read as 1.
        QCOMPARE(OldShopArchive::rows(m_work, telvar), Rows({{n(1), QStringLiteral("vec Telvar Software 1"), n(1)}}));
    }

    // A row the new archive refuses (a key already taken) is left behind and the copy goes on:
    // every other row arrives, and the outcome names each such table with its count.
    void goesOnPastRowsThatCannotBeSaved()
    {
        const QString invoices = QStringLiteral("Archivio Fatture");
        const QString currencies = QStringLiteral("Tabella Valute");
        // replaceWithoutKey rebuilds the table without its key, so codes can repeat: invoices
        // repeats 1 and 2 (2 skipped) and currencies repeats 1 (1 skipped). The first row of each
        // code is kept, so a, b and d arrive.
        QVERIFY(OldShopArchive::replaceWithoutKey(
            m_archive, invoices, {{1, "a"}, {2, "b"}, {1, "c"}, {3, "d"}, {2, "e"}}));
        QVERIFY(OldShopArchive::replaceWithoutKey(m_archive, currencies, {{1, "Euro"}, {1, "Lira"}, {2, "Dollaro"}}));
        const QByteArray oldHash = TestShopArchive::fileHash(m_archive);

        const ConversionOutcome outcome = ConvertArchive(m_archive, m_work);

        QCOMPARE(outcome.result, ConversionOutcome::Converted);
        // Each table with skipped rows is listed with its count, in this order.
        QCOMPARE(outcome.skipped, QList<SkippedRows>({{invoices, 2}, {currencies, 1}}));
        QCOMPARE(TestShopArchive::fileHash(m_archive), oldHash);
        QCOMPARE(OldShopArchive::rows(m_work, invoices),
                 Rows({{n(1), QStringLiteral("a")}, {n(2), QStringLiteral("b")}, {n(3), QStringLiteral("d")}}));
        QCOMPARE(OldShopArchive::rows(m_work, currencies),
                 Rows({{n(1), QStringLiteral("Euro")}, {n(2), QStringLiteral("Dollaro")}}));
        for (const QString &table : TableNames()) {
            if (table != invoices && table != currencies && table != subcategories && table != addressBook
                && table != telvar)
                QCOMPARE(OldShopArchive::rows(m_work, table), OldShopArchive::rows(m_archive, table));
        }
        QCOMPARE(OldShopArchive::formatMarker(m_work), 1);
    }

    // A row whose code is missing or cannot be a key of the new layout stays behind and is
    // counted; it never takes the place of the row that really holds that code. Codes are
    // compared as the old table holds them; of two rows with one code the first stays.
    void aRowWithoutAUsableCodeNeverTakesARealRowsPlace_data()
    {
        // codeType is the declared type of the code column in the rebuilt old table; an empty
        // value means the column has no type.
        QTest::addColumn<QString>("codeType");
        QTest::addColumn<Rows>("oldRows");
        QTest::addColumn<Rows>("newRows");
        const QString integer = QStringLiteral("INTEGER");
        const QVariant none;
        QTest::newRow("no code before code 1")
            << integer << Rows{{none, "senza codice"}, {n(1), "vera"}} << Rows{{n(1), "vera"}};
        QTest::newRow("no code after code 1")
            << integer << Rows{{n(1), "vera"}, {none, "senza codice"}} << Rows{{n(1), "vera"}};
        // Text "007" is not read as 7, so it stays behind whichever order it comes in.
        QTest::newRow("'007' before 7")
            << QString() << Rows{{"007", "zeri"}, {n(7), "vera"}} << Rows{{n(7), "vera"}};
        QTest::newRow("'007' after 7")
            << QString() << Rows{{n(7), "vera"}, {"007", "zeri"}} << Rows{{n(7), "vera"}};
        // In a column with no type, the text '7' and the number 7 are different codes, so only the
        // numeric row arrives.
        QTest::newRow("'7' and 7 differ in a column of no type")
            << QString() << Rows{{"7", "testo"}, {n(7), "numero"}} << Rows{{n(7), "numero"}};
        // A TEXT column stores 7 as '7', so both rows hold the same code and the first one stays.
        QTest::newRow("'7' is 7 in a text column")
            << QStringLiteral("TEXT") << Rows{{"7", "primo"}, {n(7), "secondo"}} << Rows{{n(7), "primo"}};
        // "EUR" cannot be a numeric code and is skipped; the text "1" becomes code 1.
        QTest::newRow("a word is no code")
            << QStringLiteral("TEXT") << Rows{{"EUR", "euro"}, {"1", "uno"}} << Rows{{n(1), "uno"}};
        // 1.5 is not a whole number and is skipped; 2.0 becomes code 2.
        QTest::newRow("a fraction is no code")
            << QStringLiteral("REAL") << Rows{{1.5, "mezzo"}, {2.0, "due"}} << Rows{{n(2), "due"}};
        QTest::newRow("first of two equal codes")
            << integer << Rows{{n(2), "primo"}, {n(1), "uno"}, {n(2), "secondo"}}
            << Rows{{n(1), "uno"}, {n(2), "primo"}};
    }
    void aRowWithoutAUsableCodeNeverTakesARealRowsPlace()
    {
        QFETCH(QString, codeType);
        QFETCH(Rows, oldRows);
        QFETCH(Rows, newRows);
        const QString currencies = QStringLiteral("Tabella Valute");
        QVERIFY(OldShopArchive::replaceWithoutKey(m_archive, currencies, oldRows, codeType));

        const ConversionOutcome outcome = ConvertArchive(m_archive, m_work);

        QCOMPARE(outcome.result, ConversionOutcome::Converted);
        QCOMPARE(OldShopArchive::rows(m_work, currencies), newRows);
        // Every row that does not arrive is counted against the table, here the difference between
        // the old and new row counts.
        QCOMPARE(outcome.skipped, QList<SkippedRows>({{currencies, oldRows.size() - newRows.size()}}));
    }

    // The marker is the field's default value, not a row's; only 1 means converted, and a
    // missing table or field reads as 0.
    void formatMarker_data()
    {
        // changes are SQL statements run on the old archive before the conversion; result is the
        // expected outcome.
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<int>("result");
        const QString addField = QStringLiteral("ALTER TABLE \"Telvar Software\" ADD \"VersionNumber\" INTEGER");
        const QString dropTable = QStringLiteral("DROP TABLE \"Telvar Software\"");
        QTest::newRow("no field") << QStringList() << int(ConversionOutcome::Converted);
        QTest::newRow("no table") << QStringList{dropTable} << int(ConversionOutcome::Converted);
        QTest::newRow("no default") << QStringList{addField} << int(ConversionOutcome::Converted);
        QTest::newRow("default 0") << QStringList{addField + QLatin1String(" DEFAULT 0")} << int(ConversionOutcome::Converted);
        // A row holding 1 does not matter; only the field's default is read as the marker.
        QTest::newRow("row 1, default 0")
            << QStringList{addField + QLatin1String(" DEFAULT 0"),
                           QStringLiteral("UPDATE \"Telvar Software\" SET \"VersionNumber\" = 1")}
            << int(ConversionOutcome::Converted);
        QTest::newRow("default 1") << QStringList{addField + QLatin1String(" DEFAULT 1")}
                                   << int(ConversionOutcome::AlreadyConverted);
        // A text default of '1' counts as 1.
        QTest::newRow("default '1'") << QStringList{addField + QLatin1String(" DEFAULT '1'")}
                                     << int(ConversionOutcome::AlreadyConverted);
    }
    void formatMarker()
    {
        QFETCH(QStringList, changes);
        QFETCH(int, result);
        for (const QString &change : changes)
            QVERIFY(OldShopArchive::execute(m_archive, change));
        const QByteArray oldHash = TestShopArchive::fileHash(m_archive);
        const QByteArray workHash = TestShopArchive::fileHash(m_work);

        QCOMPARE(int(ConvertArchive(m_archive, m_work).result), result);

        QCOMPARE(TestShopArchive::fileHash(m_archive), oldHash);
        // An archive that is already converted leaves the work copy byte for byte as it was.
        if (result == ConversionOutcome::AlreadyConverted) {
            QCOMPARE(TestShopArchive::fileHash(m_work), workHash);
            return;
        }
        QCOMPARE(OldShopArchive::rows(m_work, articles), OldShopArchive::rows(m_archive, articles));
        // Without the table in the old archive, the new one's stays empty.
        QCOMPARE(OldShopArchive::rows(m_work, telvar).isEmpty(), changes.value(0).startsWith(QLatin1String("DROP")));
    }

    // A failure at any point leaves both archives as they were and says which error stopped it.
    void failureChangesNothing_data()
    {
        // password picks the old archive: empty keeps the fixture's archive, "damaged" and "none"
        // build special files, and any other value creates a shop archive locked with that
        // password.
        QTest::addColumn<QString>("password");
        QTest::addColumn<QStringList>("changes");
        QTest::addColumn<QStringList>("newArchiveChanges");
        QTest::addColumn<int>("error");
        // A wrong password and a database that is not a shop archive both give the same error
        // number.
        QTest::newRow("wrong password") << QStringLiteral("ALTRA123") << QStringList() << QStringList() << 3031;
        QTest::newRow("not a shop archive") << QStringLiteral("none") << QStringList() << QStringList() << 3031;
        QTest::newRow("marker not a number")
            << QString()
            << QStringList{QStringLiteral("ALTER TABLE \"Telvar Software\" ADD \"VersionNumber\" INTEGER DEFAULT 'uno'")}
            << QStringList() << 13;
        QTest::newRow("table missing") << QString() << QStringList{QStringLiteral("DROP TABLE \"Archivio Clienti\"")}
                                      << QStringList() << 3078;
        QTest::newRow("damaged archive") << QStringLiteral("damaged") << QStringList() << QStringList() << 3049;
        // Table 37 of 39: the rows of the first 36 are already in when the copy stops.
        QTest::newRow("refused mid-copy")
            << QString() << QStringList()
            << QStringList{QStringLiteral("CREATE TRIGGER rifiuta BEFORE INSERT ON \"Tabella Valute\" "
                                          "BEGIN SELECT RAISE(ABORT, 'rifiutata'); END")}
            << 3317;
    }
    void failureChangesNothing()
    {
        QFETCH(QString, password);
        QFETCH(QStringList, changes);
        QFETCH(QStringList, newArchiveChanges);
        QFETCH(int, error);
        if (!password.isEmpty()) {
            QVERIFY(QFile::remove(m_archive));
            if (password == QLatin1String("damaged")) {
                // A shop archive is created with its data and then "Tabella Valute" is damaged.
                QVERIFY(OldShopArchive::create(m_archive, QStringLiteral("vec")));
                QVERIFY(TestShopArchive::damage(m_archive, QStringLiteral("Tabella Valute")));
            } else if (password == QLatin1String("none")) {
                // A plain database with only an "Archivio Articoli" table.
                Database other;
                QVERIFY(other.create(m_archive));
                QVERIFY(other.execute(QStringLiteral("CREATE TABLE \"Archivio Articoli\" (\"Codice\" INTEGER)")));
            } else {
                QVERIFY(OldShopArchive::create(m_archive, QStringLiteral("vec"), password));
            }
        }
        for (const QString &change : changes)
            QVERIFY(OldShopArchive::execute(m_archive, change));
        for (const QString &change : newArchiveChanges)
            QVERIFY(OldShopArchive::execute(m_work, change));
        const QByteArray oldHash = TestShopArchive::fileHash(m_archive);
        const QByteArray workHash = TestShopArchive::fileHash(m_work);

        const ConversionOutcome outcome = ConvertArchive(m_archive, m_work);

        QCOMPARE(outcome.result, ConversionOutcome::Failed);
        QCOMPARE(outcome.error.number, error);
        // The chosen archive is named: the text alone would not say which file failed.
        QVERIFY2(outcome.error.text.contains(QLatin1Char('\'') + QDir::toNativeSeparators(m_archive) + QLatin1Char('\'')),
                 qPrintable(outcome.error.text));
        QCOMPARE(TestShopArchive::fileHash(m_archive), oldHash);
        QCOMPARE(TestShopArchive::fileHash(m_work), workHash);
    }

    // CutPath keeps everything up to and including the last slash or backslash; a name with no
    // folder gives an empty string.
    void cutPath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("folder");
        QTest::newRow("backslashes") << QStringLiteral("X:\\shop\\data\\archive.mdb") << QStringLiteral("X:\\shop\\data\\");
        QTest::newRow("slashes") << QStringLiteral("/shop/data/archive.mdb") << QStringLiteral("/shop/data/");
        QTest::newRow("root") << QStringLiteral("/archive.mdb") << QStringLiteral("/");
        QTest::newRow("no folder") << QStringLiteral("archive.mdb") << QString();
    }
    void cutPath()
    {
        QFETCH(QString, path);
        QFETCH(QString, folder);
        QCOMPARE(CutPath(path), folder);
    }

private:
    QString m_work;
};

QTEST_MAIN(TestConversion)
#include "tst_conversion.moc"
