#include "platform/ui/helpservice.h"

#include "platform/text/boundedfile.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/uiservices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>

namespace {

// A help page or its picture; far more than any of them needs.
constexpr qint64 HelpFileLimit = 16 * BoundedFile::MiB;

// Reads the pages and their pictures through the bounded reader, so that a link to a device or
// to a huge file shows nothing instead of stopping the program.
class HelpBrowser : public QTextBrowser
{
public:
    QVariant loadResource(int type, const QUrl &name) override
    {
        if (!name.isLocalFile())
            return QTextBrowser::loadResource(type, name);
        // Empty, not null: on a null answer the document reads the file itself.
        QByteArray bytes("");
        BoundedFile::read(name.toLocalFile(), HelpFileLimit, &bytes);
        return bytes;
    }
};

} // namespace

QString helpPagePath(const QString &helpFile, int command, int context)
{
    switch (command) {
    case HelpCommand::Context:
        return QDir(helpFile).filePath(QString::number(context) + QStringLiteral(".html"));
    case HelpCommand::Contents:
        return QDir(helpFile).filePath(QStringLiteral("index.html"));
    default:
        return QString();
    }
}

QtHelpService::~QtHelpService()
{
    // The default service outlives the application object; by then the window is gone.
    if (m_browser && QCoreApplication::instance())
        delete m_browser;
}

void QtHelpService::show(const QString &helpFile, int command, int context)
{
    const QString name = QFileInfo(helpFile).fileName();
    const QString title = QStringLiteral("Guida");
    if (!QFileInfo(helpFile).isDir()) {
        UiServices::messageBox().show(
            QStringLiteral("Impossibile trovare il file della guida \"%1\".").arg(name),
            MessageStyle::Exclamation, title);
        return;
    }
    const QString page = helpPagePath(helpFile, command, context);
    if (page.isEmpty() || !QFileInfo(page).isFile()) {
        const QString topic = command == HelpCommand::Contents
                                  ? QStringLiteral("Il sommario")
                                  : QStringLiteral("L'argomento %1").arg(context);
        UiServices::messageBox().show(
            QStringLiteral("%1 non è presente nella guida \"%2\".").arg(topic, name),
            MessageStyle::Exclamation, title);
        return;
    }

    QString unreadable;
    if (QByteArray bytes; !BoundedFile::read(page, HelpFileLimit, &bytes, &unreadable)) {
        UiServices::messageBox().show(unreadable, MessageStyle::Exclamation, title);
        return;
    }

    if (!m_browser) {
        m_browser = new HelpBrowser;
        m_browser->setAttribute(Qt::WA_DeleteOnClose);
        m_browser->setOpenExternalLinks(true);
        m_browser->resize(520, 420);
    }
    m_browser->setSource(QUrl::fromLocalFile(page));
    const QString documentTitle = m_browser->documentTitle();
    m_browser->setWindowTitle(documentTitle.isEmpty() ? title : title + QStringLiteral(" - ") + documentTitle);
    m_browser->show();
    m_browser->raise();
    m_browser->activateWindow();
}
