#pragma once

#include <QString>
#include <QUrl>

// Hands a file or a web address to the program the desktop associates with it.
class ShellService
{
public:
    virtual ~ShellService() = default;
    // Whether the desktop accepted the target; the programs do not look at it.
    virtual bool open(const QString &target) = 0;
};

// QDesktopServices::openUrl: web addresses as they are, anything else as a local file.
// No command line is ever built from the target.
class QtShellService : public ShellService
{
public:
    bool open(const QString &target) override;
};

// The address handed to the desktop: a target with a scheme ("http:", "mailto:") as it is,
// anything else as a local file.
QUrl shellOpenUrl(const QString &target);
