#pragma once

#include "archive_manager/background.h"

#include <QString>

#include <memory>

class QSettings;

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

// The program's settings store: INI format, user scope, named after the program ("Dossaro").
std::unique_ptr<QSettings> openSettingsStore();

// Reads the store; a missing value, or one that does not convert to its type, takes its
// default.
DossaroSettings LoadSettings(QSettings &store);
DossaroSettings LoadSettings();
