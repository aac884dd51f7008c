#pragma once

#include "archive_manager/background.h"

#include <QString>

class ProfileFile;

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

// Reads the store; a missing value, or one that does not convert to its type, takes its
// default.
DossaroSettings LoadSettings(const ProfileFile &store);
DossaroSettings LoadSettings();
