/*
 * Reads the program's settings file into DossaroSettings. LoadSettings reads the INI store once,
 * then asks SettingsFileReader for each key, and the reader supplies defaults for missing keys.
 * Values that do not convert are handled in two ways: the window motif quietly falls back to its
 * default, while a bad security value is recorded as the one error that stops the start. The
 * settings are returned together with that error text.
 */
#include "archive_manager/settings.h"

#include "common/app.h"
#include "platform/text/profilefile.h"
#include "platform/text/runtimenumber.h"

#include <QDir>
#include <QStandardPaths>

namespace Dossaro {

namespace {

// Reads the values of one settings file. A security value that is there but does not convert
// is not replaced by its default, which may ask for no password: the first one found becomes
// the reason Dossaro cannot start.
class SettingsFileReader
{
public:
    SettingsFileReader(const ProfileFile &store, const QString &path) : m_store(store), m_path(path) {}

    QString text(const QString &section, const QString &key, const QString &defaultValue) const
    {
        // Only a missing key takes the default; a key that is present but empty gives an empty
        // text.
        return m_store.value(section, key).value_or(defaultValue);
    }

    // A motif that does not convert only costs the background: it keeps its default.
    int integerOrDefault(const QString &section, const QString &key, int defaultValue) const
    {
        const std::optional<QString> value = m_store.value(section, key);
        // No error is ever recorded here; a value that does not convert gives defaultValue.
        return value ? RuntimeNumber::toInteger(*value).value_or(defaultValue) : defaultValue;
    }

    int integer(const QString &section, const QString &key, int defaultValue)
    {
        const std::optional<QString> value = m_store.value(section, key);
        if (!value)
            return defaultValue;
        // The conversion yields a 16-bit integer, so "40000" or "abc" fails and is refused, and
        // the default is only the value returned beside the error.
        if (const std::optional<std::int16_t> number = RuntimeNumber::toInteger(*value))
            return *number;
        refuse(section, key, *value, QStringLiteral("un numero intero da -32768 a 32767"));
        return defaultValue;
    }

    // The runtime reads "True" and "False" (and their Italian names) or any number, 0 being
    // False.
    bool boolean(const QString &section, const QString &key, bool defaultValue)
    {
        const std::optional<QString> value = m_store.value(section, key);
        if (!value)
            return defaultValue;
        // Surrounding spaces are trimmed and case is ignored, so " VERO " is true. Any number
        // counts, so "0.5" is true and "0" is false; "abc" is refused.
        const QString text = value->trimmed();
        for (const char *name : {"true", "vero"}) {
            if (text.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                return true;
        }
        for (const char *name : {"false", "falso"}) {
            if (text.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                return false;
        }
        if (const std::optional<double> number = RuntimeNumber::parse(text))
            return *number != 0;
        refuse(section, key, *value, QStringLiteral("True, False o un numero"));
        return defaultValue;
    }

    const QString &error() const { return m_error; }

private:
    void refuse(const QString &section, const QString &key, const QString &value, const QString &expected)
    {
        // Only the first refused value is kept, so the keys' reading order decides which one the
        // message names.
        if (!m_error.isEmpty())
            return;
        m_error = QStringLiteral("Nel file delle impostazioni %1, sezione [%2], il valore della chiave \"%3\" "
                                 "non è valido: \"%4\". Deve essere %5.\r\n\r\n"
                                 "Dossaro non può essere avviato finché il valore non è corretto.")
                      .arg(QDir::toNativeSeparators(m_path), section, key, value, expected);
    }

    const ProfileFile &m_store;
    QString m_path;
    QString m_error;
};

} // namespace

QString settingsFilePath()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("Dossaro.ini"));
}

SettingsReading LoadSettings(const QString &path)
{
    QString unreadable;
    const std::optional<ProfileFile> store = ProfileFile::read(path, &unreadable);
    if (!store)
        return {{}, unreadable + QStringLiteral("\r\n\r\nDossaro non può essere avviato senza le sue impostazioni.")};

    const QString database = QStringLiteral("DataBase");
    const QString look = QStringLiteral("Aspetto");
    const QString security = QStringLiteral("Sicurezza");

    SettingsFileReader reader(*store, path);
    DossaroSettings settings;
    // With no configured path, the archive is looked for in the program's own folder.
    settings.ArchivePath = reader.text(database, QStringLiteral("DataBasePath"),
                                       QDir(App::path()).filePath(QStringLiteral("Vestalia_2.mdb")));
    // The motif number and file are read before the security keys but are used only after them, to
    // build the background.
    const int motif = reader.integerOrDefault(look, QStringLiteral("Motivo Finestre"), 0);
    const QString motifFile = reader.text(look, QStringLiteral("Percorso Motivo"), QString());
    settings.StoredPassword = reader.text(security, QStringLiteral("Password"), QString::fromLatin1(defaultPassword));
    // ChiusuraApplicazione is read before Livello, so when both are bad the error names
    // ChiusuraApplicazione.
    settings.CloseOnWrongPassword = reader.boolean(security, QStringLiteral("ChiusuraApplicazione"), false);
    settings.AccessLevel = reader.integer(security, QStringLiteral("Livello"), 2);
    settings.background = backgroundForMotif(motif, motifFile);
    // The settings are returned even when a value was refused; callers tell the two cases apart by
    // the error.
    return {settings, reader.error()};
}

SettingsReading LoadSettings()
{
    return LoadSettings(settingsFilePath());
}

} // namespace Dossaro
