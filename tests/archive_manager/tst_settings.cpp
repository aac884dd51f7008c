#include "archive_manager/background.h"
#include "archive_manager/programpictures.h"
#include "archive_manager/settings.h"
#include "common/app.h"

#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// The store as a user would have written it by hand.
class SettingsFile
{
public:
    explicit SettingsFile(const QByteArray &contents)
    {
        QFile file(m_dir.filePath(QStringLiteral("Dossaro.ini")));
        if (file.open(QIODevice::WriteOnly))
            file.write(contents);
    }
    QSettings store() const
    {
        return QSettings(m_dir.filePath(QStringLiteral("Dossaro.ini")), QSettings::IniFormat);
    }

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
    void valuesThatDoNotConvertKeepTheirDefault();
    void motifChoosesTheBackground_data();
    void motifChoosesTheBackground();
    void nothingIsWritten();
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
    QSettings store = file.store();
    const DossaroSettings settings = LoadSettings(store);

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
    // A comma in a path is no list separator for us (the INI reader drops blanks around it).
    SettingsFile file("[DataBase]\nDataBasePath=/dati/negozio/Vestalia_2.mdb\n"
                      "[Aspetto]\nMotivo Finestre=4\nPercorso Motivo=/immagini/fondo,blu.png\n"
                      "[Sicurezza]\nPassword=Segreta 7\nChiusuraApplicazione=True\nLivello=0\n");
    QSettings store = file.store();
    const DossaroSettings settings = LoadSettings(store);

    QCOMPARE(settings.ArchivePath, QStringLiteral("/dati/negozio/Vestalia_2.mdb"));
    QCOMPARE(settings.background.kind, int(Background::PictureFile));
    QCOMPARE(settings.background.file, QStringLiteral("/immagini/fondo,blu.png"));
    QCOMPARE(settings.StoredPassword, QStringLiteral("Segreta 7"));
    QCOMPARE(settings.CloseOnWrongPassword, true);
    QCOMPARE(settings.AccessLevel, 0);
}

void TestSettings::valuesThatDoNotConvertKeepTheirDefault()
{
    SettingsFile file("[Aspetto]\nMotivo Finestre=blu\n"
                      "[Sicurezza]\nChiusuraApplicazione=forse\nLivello=99999\n");
    QSettings store = file.store();
    const DossaroSettings settings = LoadSettings(store);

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
    QSettings store = file.store();
    const DossaroSettings settings = LoadSettings(store);
    QTEST(settings.background.kind, "kind");
    QTEST(settings.background.file, "file");
}

void TestSettings::nothingIsWritten()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Dossaro.ini"));
    {
        QSettings store(path, QSettings::IniFormat);
        LoadSettings(store);
    }
    QVERIFY(!QFile::exists(path));
}

void TestSettings::userStoreIsTheProgramsOwn()
{
    const QString path = openSettingsStore()->fileName();
    QVERIFY2(path.contains(QStringLiteral("qttest")), qPrintable(path));  // never a user's own
    QCOMPARE(QFileInfo(path).fileName(), QStringLiteral("Dossaro.ini"));
    {
        QSettings store(path, QSettings::IniFormat);
        store.setValue(QStringLiteral("Sicurezza/Livello"), 1);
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
