#include "archive_manager/settings.h"

#include "common/app.h"
#include "platform/text/profilefile.h"
#include "platform/text/runtimenumber.h"

#include <QDir>
#include <QStandardPaths>

namespace {

QString readText(const ProfileFile &store, const QString &section, const QString &key,
                 const QString &defaultValue)
{
    return store.value(section, key).value_or(defaultValue);
}

int readInteger(const ProfileFile &store, const QString &section, const QString &key, int defaultValue)
{
    const QString text = readText(store, section, key, QString());
    return RuntimeNumber::toInteger(text).value_or(defaultValue);
}

// The runtime reads "True" and "False" (and their Italian names) or any number, 0 being False.
bool readBoolean(const ProfileFile &store, const QString &section, const QString &key, bool defaultValue)
{
    const QString text = readText(store, section, key, QString()).trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0
        || text.compare(QLatin1String("vero"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0
        || text.compare(QLatin1String("falso"), Qt::CaseInsensitive) == 0)
        return false;
    if (const std::optional<double> number = RuntimeNumber::parse(text))
        return *number != 0;
    return defaultValue;
}

} // namespace

QString settingsFilePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Dossaro.ini"));
}

DossaroSettings LoadSettings(const ProfileFile &store)
{
    const QString database = QStringLiteral("DataBase");
    const QString look = QStringLiteral("Aspetto");
    const QString security = QStringLiteral("Sicurezza");

    DossaroSettings settings;
    settings.ArchivePath = readText(store, database, QStringLiteral("DataBasePath"),
                                    QDir(App::path()).filePath(QStringLiteral("Vestalia_2.mdb")));
    const int motif = readInteger(store, look, QStringLiteral("Motivo Finestre"), 0);
    const QString motifFile = readText(store, look, QStringLiteral("Percorso Motivo"), QString());
    settings.StoredPassword = readText(store, security, QStringLiteral("Password"),
                                       QString::fromLatin1(defaultPassword));
    settings.CloseOnWrongPassword =
        readBoolean(store, security, QStringLiteral("ChiusuraApplicazione"), false);
    settings.AccessLevel = readInteger(store, security, QStringLiteral("Livello"), 2);
    settings.background = backgroundForMotif(motif, motifFile);
    return settings;
}

DossaroSettings LoadSettings()
{
    return LoadSettings(ProfileFile::read(settingsFilePath()));
}
