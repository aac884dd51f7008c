/*
 * Starts the archive manager. The constructor wires the access gate from the settings, using the
 * password window and the application's quit when the environment supplies neither. start then
 * runs the gate, takes the one-instance lock and creates the main window, which shares this
 * object's gate.
 */
#include "archive_manager/dossaroprogram.h"

#include "archive_manager/dossaromodule.h"
#include "archive_manager/frmprincipale.h"
#include "archive_manager/frmrichiestapassword.h"
#include "common/routines.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace Dossaro {

namespace {

AccessGate::Prompt promptOr(AccessGate::Prompt prompt, const Background &background)
{
    if (prompt)
        return prompt;
    // The background is captured by value, so the prompt keeps it for every later gate check.
    return [background] { return frmRichiestaPassword::ask(background); };
}

AccessGate::Quit quitOr(AccessGate::Quit quit)
{
    if (quit)
        return quit;
    return [] { QCoreApplication::quit(); };
}

} // namespace

DossaroProgram::DossaroProgram(const DossaroSettings &settings, Environment environment)
    : m_settings(settings)
    , m_gate(settings.StoredPassword, settings.AccessLevel, settings.CloseOnWrongPassword,
             promptOr(std::move(environment.prompt), settings.background),
             quitOr(std::move(environment.quit)))
    , m_instanceLock(environment.lockFilePath.isEmpty() ? defaultLockFilePath()
                                                        : environment.lockFilePath)
{
}

DossaroProgram::~DossaroProgram() = default;

bool DossaroProgram::start()
{
    if (!m_gate.CheckAccessPassword())
        return false;
    // After the gate, so that a second start asks for the password first.
    // Held for the whole run, so never stale by age; a crashed run's lock is still taken over.
    m_instanceLock.setStaleLockTime(0);
    // A lock held by another live run fails here and shows message 26. A lock taken here stays
    // held until this object, and so the QLockFile, is destroyed.
    if (!m_instanceLock.tryLock()) {
        Common::ShowMessage(DossaroMessage::SecondInstance);
        return false;
    }
    m_window = std::make_unique<frmPrincipale>(m_settings, m_gate);
    return true;
}

QString DossaroProgram::defaultLockFilePath()
{
    // With no runtime folder, the system temp folder is used, so the lock file always has a
    // folder.
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return QDir(folder).filePath(QStringLiteral("Dossaro.lock"));
}

} // namespace Dossaro
