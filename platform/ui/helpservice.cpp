#include "platform/ui/helpservice.h"

#include "platform/ui/messagebox.h"
#include "platform/ui/uiservices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>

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

    if (!m_browser) {
        m_browser = new QTextBrowser;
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
