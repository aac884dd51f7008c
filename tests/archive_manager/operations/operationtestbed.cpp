/*
 * Gives archive-manager tests a program folder, the archive manager's module and faked user
 * answers. The constructor points App at a temporary folder and selects the module. The destructor
 * hands back the forms designer's module and an empty path. Because these settings are
 * process-wide, two beds alive at once would share whichever was set last.
 */
#include "operationtestbed.h"

#include "archive_manager/dossaromodule.h"
#include "common/app.h"
#include "common/programmodule.h"

#include <QDir>
#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

using namespace Dossaro;

OperationTestBed::OperationTestBed()
{
    App::setPath(m_folder.path());
    App::setTitle(QStringLiteral("Dossaro"));
    Common::setModule(dossaroModule());
}

OperationTestBed::~OperationTestBed()
{
    Common::setModule(Common::formsDesignerModule());
    App::setPath(QString());
}

QStringList OperationTestBed::files() const
{
    // Hidden files are included, so any sidecar whose name starts with a dot is listed too.
    return QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

QStringList OperationTestBed::messages() const
{
    QStringList shown;
    for (const FakeMessageBox::Call &call : ui.messageBox.calls)
        shown.append(call.title + QLatin1String(": ") + call.text);
    return shown;
}

void OperationTestBed::choose(const QStringList &paths)
{
    for (const QString &path : paths)
        ui.fileChooser.answers.enqueue(path);
}

void OperationTestBed::runUntilStep(DbFile::Step step, const std::function<void()> &body)
{
    // The abrupt end happens in a child process, so the test process itself goes on.
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // Every other step returns true and proceeds; at the chosen step _exit ends the child with
        // no destructors or exit handlers, as a kill would.
        DbFile::setStepHook([step](DbFile::Step done) {
            if (done == step)
                ::_exit(0);
            return true;
        });
        body();
        ::_exit(1);  // the step was never reached
    }
    // A failed QVERIFY or QCOMPARE returns only from this helper; the child must have exited
    // normally with status 0, which only the hook gives.
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
}
