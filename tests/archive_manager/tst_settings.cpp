/*
 * Checks that LoadSettings reads the INI store as the Windows profile reader would, and that
 * ApplyBackground shows the matching background picture. SettingsFile writes raw bytes to a
 * private temporary file and reads them back through LoadSettings, so each test controls encoding,
 * line ends and byte-order marks. Value tests go through settings(), which still returns the
 * settings when a read fails; failure tests go through read() to inspect isRead() and the error
 * text. initTestCase turns on QStandardPaths test mode and points App at a temporary program
 * folder, so the default archive path is predictable and no user's real store is touched.
 */
#include "archive_manager/background.h"
#include "archive_manager/programpictures.h"
#include "archive_manager/settings.h"
#include "common/app.h"
#include "platform/text/profilefile.h"
#include "tests/support/unprivileged.h"

#include <QStringEncoder>

#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using namespace Dossaro;

// The store as a user would have written it by hand.
class SettingsFile
{
public:
    // The bytes are written exactly as given. A failed open is not reported, and the file is then
    // simply not written.
    explicit SettingsFile(const QByteArray &contents)
    {
        QFile file(path());
        if (file.open(QIODevice::WriteOnly))
            file.write(contents);
    }
    // Each SettingsFile has its own QTemporaryDir, so tests never share a store, and the file goes
    // away with the object.
    QString path() const { return m_dir.filePath(QStringLiteral("Dossaro.ini")); }
    SettingsReading read() const { return LoadSettings(path()); }
    // A failed read only logs its error and still yields reading.settings, so a value test that
    // hits an error fails on its comparisons with the reason in the log.
    DossaroSettings settings() const
    {
        const SettingsReading reading = read();
        if (!reading.isRead())
            qWarning("%s", qPrintable(reading.error));
        return reading.settings;
    }

private:
    QTemporaryDir m_dir;
};

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    // Test mode has to be on before anything asks for the user's store path, so
    // userStoreIsTheProgramsOwn writes under the test location; the program folder set here is
    // what emptyStoreGivesTheDefaults expects at the start of ArchivePath.
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        App::setPath(m_programFolder.path());
    }
    // Clears the program path, which names a folder that is deleted along with this object.
    void cleanupTestCase() { App::setPath(QString()); }

    void emptyStoreGivesTheDefaults();
    void valuesAreRead();
    void valuesAreReadAsTheProfileReaderReadsThem_data();
    void valuesAreReadAsTheProfileReaderReadsThem();
    void aMotifThatDoesNotConvertKeepsItsDefault();
    void securityValuesThatDoNotConvertStopDossaro_data();
    void securityValuesThatDoNotConvertStopDossaro();
    void unicodeFilesAreReadAsWindowsReadsThem_data();
    void unicodeFilesAreReadAsWindowsReadsThem();
    void motifChoosesTheBackground_data();
    void motifChoosesTheBackground();
    void aFileThatCannotBeReadStopsDossaro_data();
    void aFileThatCannotBeReadStopsDossaro();
    void userStoreIsTheProgramsOwn();
    void backgroundPicture_data();
    void backgroundPicture();
    void otherKindsKeepThePicture();

private:
    // m_programFolder stands for the program's folder; m_pictures holds the picture and text files
    // that backgroundPicture_data creates.
    QTemporaryDir m_programFolder;
    QTemporaryDir m_pictures;
};

void TestSettings::emptyStoreGivesTheDefaults()
{
    // With no sections, every value takes its default: the archive in the program folder, level 2,
    // closing off, a one-character password and no picture.
    SettingsFile file("");
    const DossaroSettings settings = file.settings();

    QCOMPARE(settings.ArchivePath, m_programFolder.path() + QStringLiteral("/Vestalia_2.mdb"));
    QCOMPARE(settings.AccessLevel, 2);
    QCOMPARE(settings.CloseOnWrongPassword, false);
    // Only the default password's form is checked, one digit, not its value.
    QCOMPARE(settings.StoredPassword.size(), 1);
    QVERIFY(settings.StoredPassword.at(0).isDigit());
    QCOMPARE(settings.background.kind, int(Background::NoPicture));  // motif 0
    QCOMPARE(settings.background.file, QString());
}

void TestSettings::valuesAreRead()
{
    // A comma in a path is part of it, as any other character.
    SettingsFile file("[DataBase]\nDataBasePath=/dati/negozio/Vestalia_2.mdb\n"
                      "[Aspetto]\nMotivo Finestre=4\nPercorso Motivo=/immagini/fondo, blu.png\n"
                      "[Sicurezza]\nPassword=Segreta 7\nChiusuraApplicazione=True\nLivello=0\n");
    // Motif 4 is the one that takes the picture path from "Percorso Motivo", and "True" turns the
    // closing option on.
    const DossaroSettings settings = file.settings();

    QCOMPARE(settings.ArchivePath, QStringLiteral("/dati/negozio/Vestalia_2.mdb"));
    QCOMPARE(settings.background.kind, int(Background::PictureFile));
    QCOMPARE(settings.background.file, QStringLiteral("/immagini/fondo, blu.png"));
    QCOMPARE(settings.StoredPassword, QStringLiteral("Segreta 7"));
    QCOMPARE(settings.CloseOnWrongPassword, true);
    QCOMPARE(settings.AccessLevel, 0);
}

// The password as the Windows profile reader gives it: the whole rest of the line after "=",
// blanks around it trimmed and one pair of quotes around it dropped; names in any case.
void TestSettings::valuesAreReadAsTheProfileReaderReadsThem_data()
{
    // Each row is the raw file content and the StoredPassword expected from it.
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("password");

    // The password used when no Password key is found inside [Sicurezza]; the last four rows
    // expect it.
    const QString byDefault = QString::fromLatin1(defaultPassword);
    QTest::newRow("; inside") << QByteArray("[Sicurezza]\nPassword=ab;cd\n") << QStringLiteral("ab;cd");
    QTest::newRow("; and blank inside") << QByteArray("[Sicurezza]\nPassword=ab ;cd\n") << QStringLiteral("ab ;cd");
    QTest::newRow("# inside") << QByteArray("[Sicurezza]\nPassword=#ab\n") << QStringLiteral("#ab");
    QTest::newRow("trailing blank") << QByteArray("[Sicurezza]\nPassword=ab \n") << QStringLiteral("ab");
    // Blanks and tabs around the name and the value are both trimmed, and so is the CR of a CRLF
    // line end.
    QTest::newRow("blanks and tabs around") << QByteArray("[Sicurezza]\n  Password \t=  ab cd\t \r\n")
                                            << QStringLiteral("ab cd");
    QTest::newRow("= inside") << QByteArray("[Sicurezza]\nPassword=a=b\n") << QStringLiteral("a=b");
    QTest::newRow("comma inside") << QByteArray("[Sicurezza]\nPassword=a, b\n") << QStringLiteral("a, b");
    QTest::newRow("backslash inside") << QByteArray("[Sicurezza]\nPassword=a\\tb\n") << QStringLiteral("a\\tb");
    // Trimming comes before the quotes are dropped, so the blanks inside the quotes stay: '" ab;cd
    // "' gives ' ab;cd '.
    QTest::newRow("double quotes") << QByteArray("[Sicurezza]\nPassword=\" ab;cd \"\n") << QStringLiteral(" ab;cd ");
    QTest::newRow("single quotes") << QByteArray("[Sicurezza]\nPassword='ab'\n") << QStringLiteral("ab");
    // Only the first and last characters are dropped, and only when they are the same quote:
    // '"a"b"' gives 'a"b'.
    QTest::newRow("quotes inside kept") << QByteArray("[Sicurezza]\nPassword=\"a\"b\"\n") << QStringLiteral("a\"b");
    QTest::newRow("unlike quotes kept") << QByteArray("[Sicurezza]\nPassword=\"ab'\n") << QStringLiteral("\"ab'");
    // A single quote character is both first and last but is not a pair, so it is kept.
    QTest::newRow("one quote kept") << QByteArray("[Sicurezza]\nPassword=\"\n") << QStringLiteral("\"");
    QTest::newRow("empty quotes") << QByteArray("[Sicurezza]\nPassword=\"\"\n") << QString();
    QTest::newRow("empty value") << QByteArray("[Sicurezza]\nPassword=\n") << QString();
    QTest::newRow("no last line end") << QByteArray("[Sicurezza]\nPassword=ab") << QStringLiteral("ab");
    // The same é arrives as two UTF-8 bytes here and as one code page 1252 byte in the next row;
    // both must read as "perché".
    QTest::newRow("UTF-8") << QByteArray("[Sicurezza]\nPassword=perch\xC3\xA9\n") << QStringLiteral("perché");
    QTest::newRow("code page 1252") << QByteArray("[Sicurezza]\nPassword=perch\xE9\n") << QStringLiteral("perché");
    QTest::newRow("names in other case") << QByteArray("[SICUREZZA]\npassWORD=ab\n") << QStringLiteral("ab");
    // When a key appears twice, the first one wins.
    QTest::newRow("first of two") << QByteArray("[Sicurezza]\nPassword=a\nPassword=b\n") << QStringLiteral("a");
    QTest::newRow("missing key") << QByteArray("[Sicurezza]\nLivello=1\n") << byDefault;
    QTest::newRow("key commented out") << QByteArray("[Sicurezza]\n;Password=ab\n") << byDefault;
    QTest::newRow("missing section") << QByteArray("[DataBase]\nPassword=ab\n") << byDefault;
    // A key above the first section header belongs to no section, so the default stays.
    QTest::newRow("before any section") << QByteArray("Password=ab\n[Sicurezza]\n") << byDefault;
}

void TestSettings::valuesAreReadAsTheProfileReaderReadsThem()
{
    QFETCH(QByteArray, contents);
    SettingsFile file(contents);
    QTEST(file.settings().StoredPassword, "password");
}

void TestSettings::aMotifThatDoesNotConvertKeepsItsDefault()
{
    // "blu" is not a number, so the motif keeps its default, 0, which gives no picture.
    SettingsFile file("[Aspetto]\nMotivo Finestre=blu\n");
    QCOMPARE(file.settings().background.kind, int(Background::NoPicture));
}

// A level or a closing option that is there but does not convert, as the runtime converts
// text, must not fall back on the default, which asks for no password: Dossaro stops and says
// where the value is. The whole rest of the line is the value, so a comment after it is part
// of it.
void TestSettings::securityValuesThatDoNotConvertStopDossaro_data()
{
    QTest::addColumn<QByteArray>("contents");
    // key is the name the error must quote.
    QTest::addColumn<QString>("key");  // empty: read, level 0, closing option on

    const QString level = QStringLiteral("Livello");
    const QString closing = QStringLiteral("ChiusuraApplicazione");
    // The value is "0 ; chiedi sempre" as a whole, which is not an integer, so the read stops.
    QTest::newRow("comment after the level") << QByteArray("Livello=0 ; chiedi sempre\nChiusuraApplicazione=1\n") << level;
    // 99999 falls outside the range the reading accepts for an integer level.
    QTest::newRow("level beyond an integer") << QByteArray("Livello=99999\nChiusuraApplicazione=1\n") << level;
    QTest::newRow("empty level") << QByteArray("Livello=\nChiusuraApplicazione=1\n") << level;
    QTest::newRow("level in words") << QByteArray("Livello=zero\nChiusuraApplicazione=1\n") << level;
    QTest::newRow("closing option in words") << QByteArray("Livello=0\nChiusuraApplicazione=forse\n") << closing;
    QTest::newRow("empty closing option") << QByteArray("Livello=0\nChiusuraApplicazione=\n") << closing;
    // Quotes and outer blanks are removed before conversion: '" 0 "' reads as level 0, and "Vero"
    // is accepted as on.
    QTest::newRow("quoted and blanks around") << QByteArray("Livello = \" 0 \"\nChiusuraApplicazione= Vero \n") << QString();
    // Following the runtime's conversions, "0,4" is taken as level 0 and -1 as on.
    QTest::newRow("runtime's conversions") << QByteArray("Livello=0,4\nChiusuraApplicazione=-1\n") << QString();
    // Lower-case "true" converts just as "True" does.
    QTest::newRow("True") << QByteArray("Livello=0\nChiusuraApplicazione=true\n") << QString();
}

void TestSettings::securityValuesThatDoNotConvertStopDossaro()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, key);
    // The section header is added here, so each row lists only the two keys.
    SettingsFile file("[Sicurezza]\n" + contents);
    const SettingsReading reading = file.read();
    if (key.isEmpty()) {
        QVERIFY2(reading.isRead(), qPrintable(reading.error));
        QCOMPARE(reading.settings.AccessLevel, 0);
        QCOMPARE(reading.settings.CloseOnWrongPassword, true);
        return;
    }
    QVERIFY(!reading.isRead());
    // The error names the file, the section and the quoted key, so a user can find the bad value.
    QVERIFY2(reading.error.contains(file.path()), qPrintable(reading.error));
    QVERIFY2(reading.error.contains(QLatin1String("[Sicurezza]")), qPrintable(reading.error));
    QVERIFY2(reading.error.contains(u'"' + key + u'"'), qPrintable(reading.error));
}

// A file saved as "Unicode" by a Windows editor: UTF-16 with its byte-order mark, either
// order, read as the Windows reader reads it.
void TestSettings::unicodeFilesAreReadAsWindowsReadsThem_data()
{
    // The encoding is stored as an int; it is cast back to QStringConverter::Encoding when the
    // encoder is built.
    QTest::addColumn<int>("encoding");
    QTest::newRow("UTF-16 little-endian") << int(QStringConverter::Utf16LE);
    QTest::newRow("UTF-16 big-endian") << int(QStringConverter::Utf16BE);
    QTest::newRow("UTF-8 with its mark") << int(QStringConverter::Utf8);
}

void TestSettings::unicodeFilesAreReadAsWindowsReadsThem()
{
    QFETCH(int, encoding);
    // WriteBom puts the byte-order mark first, and the reader must pick the encoding from it;
    // there is no other hint.
    QStringEncoder encoder(QStringConverter::Encoding(encoding), QStringConverter::Flag::WriteBom);
    // The ';' must stay part of the password in every encoding, with CRLF line ends as a Windows
    // editor writes them.
    const QByteArray contents = encoder.encode(QStringLiteral("[Sicurezza]\r\nPassword=perché;7\r\nLivello=1\r\n"));
    SettingsFile file(contents);
    const SettingsReading reading = file.read();
    QVERIFY2(reading.isRead(), qPrintable(reading.error));
    QCOMPARE(reading.settings.StoredPassword, QStringLiteral("perché;7"));
    QCOMPARE(reading.settings.AccessLevel, 1);
}

void TestSettings::motifChoosesTheBackground_data()
{
    QTest::addColumn<QByteArray>("motif");
    // kind is the background kind that ApplyBackground takes, not the motif number.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("file");

    const QString picture = QStringLiteral("/immagini/fondo.png");
    // The mapping shown here is 0→100 (none), 1→3 (band), 4→50 (file); every other value,
    // including 2, out-of-range numbers and 1.5 rounded to 2, gives 0 (paper).
    QTest::newRow("0 none") << QByteArray("0") << 100 << QString();
    QTest::newRow("1 band") << QByteArray("1") << 3 << QString();
    QTest::newRow("2 paper") << QByteArray("2") << 0 << QString();
    QTest::newRow("3 as 2") << QByteArray("3") << 0 << QString();
    // Only kind 50 keeps the "Percorso Motivo" path; every other row expects an empty file
    // although the store always sets one.
    QTest::newRow("4 file") << QByteArray("4") << 50 << picture;
    QTest::newRow("5 as 2") << QByteArray("5") << 0 << QString();
    QTest::newRow("-1 as 2") << QByteArray("-1") << 0 << QString();
    QTest::newRow("1.5 rounds to 2") << QByteArray("1.5") << 0 << QString();
}

void TestSettings::motifChoosesTheBackground()
{
    QFETCH(QByteArray, motif);
    SettingsFile file("[Aspetto]\nMotivo Finestre=" + motif + "\nPercorso Motivo=/immagini/fondo.png\n");
    const DossaroSettings settings = file.settings();
    QTEST(settings.background.kind, "kind");
    QTEST(settings.background.file, "file");
}

// A settings file that is there but cannot be read stops Dossaro with the file and the reason,
// instead of starting with the defaults, which ask for no password. Only a missing file takes
// the defaults. A pipe does not hold the program.
void TestSettings::aFileThatCannotBeReadStopsDossaro_data()
{
    QTest::addColumn<QString>("kind");
    // Every kind except largest and missing must fail, and for those an empty reason matches any
    // error text.
    QTest::addColumn<QString>("reason");  // empty: read

    QTest::newRow("largest read") << "largest" << QString();
    QTest::newRow("missing") << "missing" << QString();
    QTest::newRow("one byte too large") << "too large" << QStringLiteral("è troppo grande (oltre 64 KB)");
    QTest::newRow("no read permission") << "unreadable" << QStringLiteral("accesso negato");
    QTest::newRow("link to itself") << "loop" << QString();
    QTest::newRow("folder") << "folder" << QStringLiteral("è una cartella");
    QTest::newRow("pipe") << "pipe" << QStringLiteral("non è un file su disco");
}

void TestSettings::aFileThatCannotBeReadStopsDossaro()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Dossaro.ini"));
    // The trailing ';' turns the 'x' filler into a comment line, so the password and level above
    // still read.
    QByteArray contents("[Sicurezza]\nPassword=ab;cd\nLivello=0\n;");
    // The padding brings the content to exactly ProfileFile::maxSize, or one byte more for "too
    // large": a 40-byte header, for example, gets maxSize-40 bytes of 'x'.
    contents.append(ProfileFile::maxSize - contents.size() + (kind == QLatin1String("too large") ? 1 : 0), 'x');
    // Only these kinds write the file. "missing" leaves the path empty, and the other kinds put a
    // link, folder or pipe there instead.
    if (kind == QLatin1String("largest") || kind == QLatin1String("too large") || kind == QLatin1String("unreadable")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(contents), contents.size());
    }
    if (kind == QLatin1String("unreadable")) {
        // QTemporaryDir creates its folder as owner-only. Opening the folder for search to group
        // and others lets the unprivileged reader reach the file, so the read is refused by the
        // file's own permission.
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                      | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther
                                                      | QFile::ExeOther));
        // Write-only for the owner, so reading the file is denied.
        QVERIFY(QFile::setPermissions(path, QFile::WriteOwner));
    } else if (kind == QLatin1String("loop")) {
        // A symbolic link pointing to itself cannot be resolved to a file.
        QVERIFY(QFile::link(path, path));
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Dossaro.ini")));
    } else if (kind == QLatin1String("pipe")) {
        // Opening a FIFO for reading blocks until a writer appears, so the reading has to refuse
        // it without waiting, as the pipe row's reason shows.
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }

    // The lambda captures by reference so it can run inside runWithoutPrivileges. A failing
    // QVERIFY in it returns only from the lambda, but the failure is still recorded.
    const auto readAndCheck = [&] {
        const SettingsReading reading = LoadSettings(path);

        if (kind == QLatin1String("largest")) {
            QVERIFY2(reading.isRead(), qPrintable(reading.error));
            QCOMPARE(reading.settings.StoredPassword, QStringLiteral("ab;cd"));
            QCOMPARE(reading.settings.AccessLevel, 0);
        } else if (kind == QLatin1String("missing")) {
            QVERIFY2(reading.isRead(), qPrintable(reading.error));
            QCOMPARE(reading.settings.StoredPassword, QString::fromLatin1(defaultPassword));
            QCOMPARE(reading.settings.AccessLevel, 2);
        } else {
            QVERIFY(!reading.isRead());
            // Every refusal starts with the same sentence naming the path; the reason follows the
            // colon.
            QVERIFY2(reading.error.startsWith(QStringLiteral("Impossibile leggere il file %1: ").arg(path)),
                     qPrintable(reading.error));
            QVERIFY2(reading.error.contains(reason), qPrintable(reading.error));
        }
    };
    // As an ordinary user: the administrator reads a file whatever its permissions.
    if (kind == QLatin1String("unreadable"))
        TestSupport::runWithoutPrivileges(readAndCheck);
    else
        readAndCheck();
}

// The file is where the program's INI store of the user always was.
void TestSettings::userStoreIsTheProgramsOwn()
{
    // With test mode on, the store's path lies under a location containing "qttest".
    const QString path = settingsFilePath();
    QVERIFY2(path.contains(QStringLiteral("qttest")), qPrintable(path));  // never a user's own
    // It must be the path QSettings uses for a user-scope INI store named "Dossaro".
    QCOMPARE(path, QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Dossaro")).fileName());
    // The test location may not exist yet.
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Sicurezza]\nLivello=1\n");
    }
    // LoadSettings() with no argument reads that path. The file is removed afterwards, so the next
    // run starts with no store.
    QCOMPARE(LoadSettings().settings.AccessLevel, 1);
    QFile::remove(path);
}

void TestSettings::backgroundPicture_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");  // empty: no picture

    // The files are made while the data is built. m_pictures outlives every row, so
    // backgroundPicture can open them.
    const QString picture = m_pictures.filePath(QStringLiteral("fondo.png"));
    QImage(40, 30, QImage::Format_RGB32).save(picture);
    const QString notAPicture = m_pictures.filePath(QStringLiteral("fondo.txt"));
    QFile text(notAPicture);
    if (text.open(QIODevice::WriteOnly))
        text.write("nessuna immagine");

    // Kind 0 and kind 3 show built-in pictures of these sizes; kind 50 shows the file at its own
    // 40×30 size.
    QTest::newRow("0 paper") << 0 << QString() << QSize(227, 142);
    QTest::newRow("3 band") << 3 << QString() << QSize(800, 36);
    QTest::newRow("50 file") << 50 << picture << QSize(40, 30);
    // With kind 50, a missing file, a file that is not a picture, or no path at all clears the
    // picture rather than keeping the old one.
    QTest::newRow("50 missing file") << 50 << m_pictures.filePath(QStringLiteral("manca.png")) << QSize();
    QTest::newRow("50 not a picture") << 50 << notAPicture << QSize();
    QTest::newRow("50 no file") << 50 << QString() << QSize();
    QTest::newRow("100 none") << 100 << QString() << QSize();
}

void TestSettings::backgroundPicture()
{
    QFETCH(int, kind);
    QFETCH(QString, file);
    QFETCH(QSize, size);
    QLabel control;
    // The 5×5 starting pixmap lets a cleared picture (null) be told apart from one left untouched.
    control.setPixmap(QPixmap(5, 5));
    ApplyBackground(&control, kind, file);
    if (size.isEmpty())
        QVERIFY(control.pixmap().isNull());
    else
        QCOMPARE(control.pixmap().size(), size);
}

void TestSettings::otherKindsKeepThePicture()
{
    // Kinds other than 0, 3, 50 and 100, including the raw motif numbers 1, 2 and 4 and negative
    // values, leave the existing picture in place.
    for (int kind : {1, 2, 4, 99, -1}) {
        QLabel control;
        control.setPixmap(QPixmap(5, 5));
        ApplyBackground(&control, kind, QString());
        QCOMPARE(control.pixmap().size(), QSize(5, 5));
    }
    // Built-in picture 1 is 283×14.
    QCOMPARE(ProgramPictures::bitmap(1).size(), QSize(283, 14));
}

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
