#pragma once

#include <QString>

// The program's own facts, as the old runtime's application object gave them: the title shown
// by its message boxes, the version numbers of the build and the folder it runs from.
namespace App {

// Set by each program at start ("Quillet 2", "Stikka", ...); until then the application name.
QString title();
void setTitle(const QString &title);

// From the build's project version.
int major();
int minor();
int revision();
QString versionText();  // "2.0.0"

// The folder holding the program, its help pages and its layout files. Tests point it at a
// folder of their own; an empty path goes back to the program's folder.
QString path();
void setPath(const QString &folder);

// A page of the maker's web site, e.g. webAddress("/Italy/tech.asp").
QString webAddress(const QString &page);

} // namespace App
