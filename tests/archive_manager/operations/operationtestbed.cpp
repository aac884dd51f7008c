#include "operationtestbed.h"

#include "archive_manager/dossaromodule.h"
#include "common/app.h"
#include "common/programmodule.h"

#include <QDir>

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
