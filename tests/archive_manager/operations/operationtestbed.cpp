#include "operationtestbed.h"

#include "common/app.h"
#include "common/messagecatalogue.h"
#include "common/programmodule.h"

#include <QDir>

namespace {

// The messages the operations show, as the archive manager's catalogue holds them.
const MessageCatalogue &operationMessages()
{
    static const MessageCatalogue catalogue({
        {15, 52, "Confermi l'operazione?", "{0}", true},
        {32, 16, "Impossibile completare la procedura specificata in quanto si è verificato un errore!",
         "Procedura interrotta!", true},
        {41, 48, "File non trovato nella posizione specificata!", "{0}", true},
        {42, 16, "Impossibile sovrascrivere un file archivio esistente!", "Errore in Destinazione", true},
        {54, 64, "Operazione eseguita con successo!", "{0}", true},
    });
    return catalogue;
}

} // namespace

OperationTestBed::OperationTestBed()
{
    App::setPath(m_folder.path());
    App::setTitle(QStringLiteral("Dossaro"));
    ProgramModule module = Common::module();
    module.catalogue = &operationMessages();
    Common::setModule(module);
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
