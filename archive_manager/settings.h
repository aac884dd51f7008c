#pragma once

#include "archive_manager/background.h"

#include <QString>

namespace Dossaro {

// What Dossaro reads from the user's settings store at start; it never writes there.
struct DossaroSettings
{
    QString ArchivePath;              // "DataBase" / "DataBasePath"
    Background background;            // from "Aspetto" / "Motivo Finestre" and "Percorso Motivo"
    QString StoredPassword;           // "Sicurezza" / "Password"
    bool CloseOnWrongPassword = false;  // "Sicurezza" / "ChiusuraApplicazione"
    int AccessLevel = 2;              // "Sicurezza" / "Livello"
};

// The password when none is configured.
inline constexpr char defaultPassword[] = "0";

// The program's settings file: "Dossaro.ini" in the user's settings folder, where an INI
// store of the user named after the program lives.
QString settingsFilePath();

// The settings as read, or why Dossaro cannot start with them: an Italian text naming the file
// and the reason it cannot be read, or the section and key whose value does not convert.
struct SettingsReading
{
    DossaroSettings settings;
    QString error;  // empty when the settings were read

    bool isRead() const { return error.isEmpty(); }
};

// Reads the settings file at path. A missing file or key takes its default.
SettingsReading LoadSettings(const QString &path);
SettingsReading LoadSettings();

} // namespace Dossaro
