#include "archive_manager/background.h"
#include "archive_manager/programpictures.h"
#include "archive_manager/settings.h"
#include "common/app.h"
#include "platform/text/profilefile.h"

#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

// The store as a user would have written it by hand.
class SettingsFile
{
public:
    explicit SettingsFile(const QByteArray &contents)
    {
        QFile file(path());
        if (file.open(QIODevice::WriteOnly))
            file.write(contents);
    }
    QString path() const { return m_dir.filePath(QStringLiteral("Dossaro.ini")); }
    ProfileFile store() const { return ProfileFile::read(path()); }

private:
    QTemporaryDir m_dir;
};

class TestSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        App::setPath(m_programFolder.path());
    }
    void cleanupTestCase() { App::setPath(QString()); }

    void emptyStoreGivesTheDefaults();
    void valuesAreRead();
    void valuesAreReadAsTheProfileReaderReadsThem_data();
    void valuesAreReadAsTheProfileReaderReadsThem();
    void valuesThatDoNotConvertKeepTheirDefault();
    void motifChoosesTheBackground_data();
    void motifChoosesTheBackground();
    void onlyARegularFileIsRead_data();
    void onlyARegularFileIsRead();
    void userStoreIsTheProgramsOwn();
    void backgroundPicture_data();
    void backgroundPicture();
    void otherKindsKeepThePicture();

private:
    QTemporaryDir m_programFolder;
    QTemporaryDir m_pictures;
};

void TestSettings::emptyStoreGivesTheDefaults()
{
    SettingsFile file("");
    const DossaroSettings settings = LoadSettings(file.store());

    QCOMPARE(settings.ArchivePath, m_programFolder.path() + QStringLiteral("/Vestalia_2.mdb"));
    QCOMPARE(settings.AccessLevel, 2);
    QCOMPARE(settings.CloseOnWrongPassword, false);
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
    const DossaroSettings settings = LoadSettings(file.store());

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
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("password");

    const QString byDefault = QString::fromLatin1(defaultPassword);
    QTest::newRow("; inside") << QByteArray("[Sicurezza]\nPassword=ab;cd\n") << QStringLiteral("ab;cd");
    QTest::newRow("; and blank inside") << QByteArray("[Sicurezza]\nPassword=ab ;cd\n") << QStringLiteral("ab ;cd");
    QTest::newRow("# inside") << QByteArray("[Sicurezza]\nPassword=#ab\n") << QStringLiteral("#ab");
    QTest::newRow("trailing blank") << QByteArray("[Sicurezza]\nPassword=ab \n") << QStringLiteral("ab");
    QTest::newRow("blanks and tabs around") << QByteArray("[Sicurezza]\n  Password \t=  ab cd\t \r\n")
                                            << QStringLiteral("ab cd");
    QTest::newRow("= inside") << QByteArray("[Sicurezza]\nPassword=a=b\n") << QStringLiteral("a=b");
    QTest::newRow("comma inside") << QByteArray("[Sicurezza]\nPassword=a, b\n") << QStringLiteral("a, b");
    QTest::newRow("backslash inside") << QByteArray("[Sicurezza]\nPassword=a\\tb\n") << QStringLiteral("a\\tb");
    QTest::newRow("double quotes") << QByteArray("[Sicurezza]\nPassword=\" ab;cd \"\n") << QStringLiteral(" ab;cd ");
    QTest::newRow("single quotes") << QByteArray("[Sicurezza]\nPassword='ab'\n") << QStringLiteral("ab");
    QTest::newRow("quotes inside kept") << QByteArray("[Sicurezza]\nPassword=\"a\"b\"\n") << QStringLiteral("a\"b");
    QTest::newRow("unlike quotes kept") << QByteArray("[Sicurezza]\nPassword=\"ab'\n") << QStringLiteral("\"ab'");
    QTest::newRow("one quote kept") << QByteArray("[Sicurezza]\nPassword=\"\n") << QStringLiteral("\"");
    QTest::newRow("empty quotes") << QByteArray("[Sicurezza]\nPassword=\"\"\n") << QString();
    QTest::newRow("empty value") << QByteArray("[Sicurezza]\nPassword=\n") << QString();
    QTest::newRow("no last line end") << QByteArray("[Sicurezza]\nPassword=ab") << QStringLiteral("ab");
    QTest::newRow("UTF-8") << QByteArray("[Sicurezza]\nPassword=perch\xC3\xA9\n") << QStringLiteral("perché");
    QTest::newRow("code page 1252") << QByteArray("[Sicurezza]\nPassword=perch\xE9\n") << QStringLiteral("perché");
    QTest::newRow("names in other case") << QByteArray("[SICUREZZA]\npassWORD=ab\n") << QStringLiteral("ab");
    QTest::newRow("first of two") << QByteArray("[Sicurezza]\nPassword=a\nPassword=b\n") << QStringLiteral("a");
    QTest::newRow("missing key") << QByteArray("[Sicurezza]\nLivello=1\n") << byDefault;
    QTest::newRow("key commented out") << QByteArray("[Sicurezza]\n;Password=ab\n") << byDefault;
    QTest::newRow("missing section") << QByteArray("[DataBase]\nPassword=ab\n") << byDefault;
    QTest::newRow("before any section") << QByteArray("Password=ab\n[Sicurezza]\n") << byDefault;
}

void TestSettings::valuesAreReadAsTheProfileReaderReadsThem()
{
    QFETCH(QByteArray, contents);
    SettingsFile file(contents);
    QTEST(LoadSettings(file.store()).StoredPassword, "password");
}

void TestSettings::valuesThatDoNotConvertKeepTheirDefault()
{
    SettingsFile file("[Aspetto]\nMotivo Finestre=blu\n"
                      "[Sicurezza]\nChiusuraApplicazione=forse\nLivello=99999\n");
    const DossaroSettings settings = LoadSettings(file.store());

    QCOMPARE(settings.background.kind, int(Background::NoPicture));
    QCOMPARE(settings.CloseOnWrongPassword, false);
    QCOMPARE(settings.AccessLevel, 2);  // out of the 16-bit range
}

void TestSettings::motifChoosesTheBackground_data()
{
    QTest::addColumn<QByteArray>("motif");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("file");

    const QString picture = QStringLiteral("/immagini/fondo.png");
    QTest::newRow("0 none") << QByteArray("0") << 100 << QString();
    QTest::newRow("1 band") << QByteArray("1") << 3 << QString();
    QTest::newRow("2 paper") << QByteArray("2") << 0 << QString();
    QTest::newRow("3 as 2") << QByteArray("3") << 0 << QString();
    QTest::newRow("4 file") << QByteArray("4") << 50 << picture;
    QTest::newRow("5 as 2") << QByteArray("5") << 0 << QString();
    QTest::newRow("-1 as 2") << QByteArray("-1") << 0 << QString();
    QTest::newRow("1.5 rounds to 2") << QByteArray("1.5") << 0 << QString();
}

void TestSettings::motifChoosesTheBackground()
{
    QFETCH(QByteArray, motif);
    SettingsFile file("[Aspetto]\nMotivo Finestre=" + motif + "\nPercorso Motivo=/immagini/fondo.png\n");
    const DossaroSettings settings = LoadSettings(file.store());
    QTEST(settings.background.kind, "kind");
    QTEST(settings.background.file, "file");
}

// Only a regular file of a settings file's size is read; anything else in its place reads as
// no file at all (every value its default), and a pipe does not hold the program.
void TestSettings::onlyARegularFileIsRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("password");

    QTest::newRow("largest read") << "largest" << QStringLiteral("ab;cd");
    QTest::newRow("one byte too large") << "too large" << QString::fromLatin1(defaultPassword);
    QTest::newRow("missing") << "missing" << QString::fromLatin1(defaultPassword);
    QTest::newRow("folder") << "folder" << QString::fromLatin1(defaultPassword);
    QTest::newRow("pipe") << "pipe" << QString::fromLatin1(defaultPassword);
}

void TestSettings::onlyARegularFileIsRead()
{
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Dossaro.ini"));
    QByteArray contents("[Sicurezza]\nPassword=ab;cd\n;");
    contents.append(ProfileFile::maxSize - contents.size() + (kind == QLatin1String("too large") ? 1 : 0), 'x');
    if (kind == QLatin1String("largest") || kind == QLatin1String("too large")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(contents), contents.size());
    } else if (kind == QLatin1String("folder")) {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("Dossaro.ini")));
    } else if (kind == QLatin1String("pipe")) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    }
    QTEST(LoadSettings(ProfileFile::read(path)).StoredPassword, "password");
}

// The file is where the program's INI store of the user always was.
void TestSettings::userStoreIsTheProgramsOwn()
{
    const QString path = settingsFilePath();
    QVERIFY2(path.contains(QStringLiteral("qttest")), qPrintable(path));  // never a user's own
    QCOMPARE(path, QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Dossaro")).fileName());
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Sicurezza]\nLivello=1\n");
    }
    QCOMPARE(LoadSettings().AccessLevel, 1);
    QFile::remove(path);
}

void TestSettings::backgroundPicture_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");  // empty: no picture

    const QString picture = m_pictures.filePath(QStringLiteral("fondo.png"));
    QImage(40, 30, QImage::Format_RGB32).save(picture);
    const QString notAPicture = m_pictures.filePath(QStringLiteral("fondo.txt"));
    QFile text(notAPicture);
    if (text.open(QIODevice::WriteOnly))
        text.write("nessuna immagine");

    QTest::newRow("0 paper") << 0 << QString() << QSize(227, 142);
    QTest::newRow("3 band") << 3 << QString() << QSize(800, 36);
    QTest::newRow("50 file") << 50 << picture << QSize(40, 30);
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
    control.setPixmap(QPixmap(5, 5));
    ApplyBackground(&control, kind, file);
    if (size.isEmpty())
        QVERIFY(control.pixmap().isNull());
    else
        QCOMPARE(control.pixmap().size(), size);
}

void TestSettings::otherKindsKeepThePicture()
{
    for (int kind : {1, 2, 4, 99, -1}) {
        QLabel control;
        control.setPixmap(QPixmap(5, 5));
        ApplyBackground(&control, kind, QString());
        QCOMPARE(control.pixmap().size(), QSize(5, 5));
    }
    QCOMPARE(ProgramPictures::bitmap(1).size(), QSize(283, 14));
}

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
