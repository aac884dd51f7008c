/*
 * Shows Qt's non-native file dialog for a FileChooserRequest and keeps reopening it until the
 * chosen path passes the program's own checks. qtFileFilter converts the request's '|'-separated
 * filter into QFileDialog's form, and a proxy model rewrites the list's size and date columns in
 * the default QLocale. After each accepted dialog the path gets the default extension when it has
 * no suffix. It is then refused with a message when it is a folder or its folder is missing, when
 * an Open target must exist and does not, or when the user declines to replace an existing Save
 * target.
 */
#include "platform/ui/filechooser.h"

#include "platform/ui/messagebox.h"
#include "platform/ui/uiservices.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

namespace {

// Qt writes the list's sizes and dates in the desktop's language; ours are the program's.
class ProgramLocaleFileList : public QIdentityProxyModel
{
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // Only the display text of column 1 (size) and column 3 (date) is replaced; every other role
    // and column passes through. Folders show no size.
    QVariant data(const QModelIndex &index, int role) const override
    {
        const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
        if (role != Qt::DisplayRole || !files || (index.column() != 1 && index.column() != 3))
            return QIdentityProxyModel::data(index, role);
        const QFileInfo info = files->fileInfo(mapToSource(index));
        if (index.column() == 3)
            return QLocale().toString(info.lastModified(), QLocale::ShortFormat);
        return info.isDir() ? QString() : QLocale().formattedDataSize(info.size());
    }
};

} // namespace

QString qtFileFilter(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    // Parts are taken in pairs, and a trailing part without a pattern is dropped. E.g.
    // "Testo|*.txt;*.log" gives "Testo (*.txt *.log)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString description = parts.at(i).trimmed();
        const QString patterns = parts.at(i + 1).trimmed().replace(QLatin1Char(';'), QLatin1Char(' '));
        // Qt reads the patterns from the parentheses; most descriptions already hold them.
        entries << (description.contains(QLatin1Char('(') + patterns + QLatin1Char(')'))
                        ? description
                        : description + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    // Entries are joined by ";;", the separator QFileDialog expects between filters.
    return entries.join(QStringLiteral(";;"));
}

std::optional<QString> QtFileChooserService::choose(const FileChooserRequest &request)
{
    const bool save = request.mode == FileChooserRequest::Mode::Save;
    QFileDialog dialog(QApplication::activeWindow(), request.title);
    // Qt's own dialog everywhere, so that the checks below and their Italian messages are ours.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Overwrite confirmation is left to the Save check in the loop, which uses the program's
    // message box.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // AnyFile accepts a typed name that does not exist yet in both modes; existence is checked in
    // the loop, and only when fileMustExist asks for it.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(qtFileFilter(request.filter));
    // The proxy is parented to the dialog, so it is deleted with it.
    dialog.setProxyModel(new ProgramLocaleFileList(&dialog));
    if (!request.initialFolder.isEmpty())
        dialog.setDirectory(request.initialFolder);
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);

    // A refused path shows a message and reopens the same dialog object. Only a cancel, an empty
    // selection or an accepted path leaves the loop.
    for (;;) {
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        // Qt names the dialog when the request does not ("Apri", "Salva come").
        const QString title = dialog.windowTitle();
        QString path = dialog.selectedFiles().value(0);
        if (path.isEmpty())
            return std::nullopt;
        // E.g. "bozza" with defaultExtension "mxt" becomes "bozza.mxt", while "bozza.txt" is left
        // as it is.
        if (QFileInfo(path).suffix().isEmpty() && !request.defaultExtension.isEmpty())
            path += QLatin1Char('.') + request.defaultExtension;

        const QFileInfo info(path);
        MessageBoxService &messages = UiServices::messageBox();
        // A folder, or a name whose parent folder does not exist, is refused in both modes.
        if (info.isDir() || !info.dir().exists()) {
            messages.show(QStringLiteral("Percorso non valido:\n%1").arg(QDir::toNativeSeparators(path)),
                          MessageStyle::Exclamation, title);
            continue;
        }
        if (!save && request.fileMustExist && !info.exists()) {
            messages.show(QStringLiteral("File non trovato:\n%1\nVerificare il nome del file.")
                              .arg(QDir::toNativeSeparators(path)),
                          MessageStyle::Exclamation, title);
            continue;
        }
        // Only an explicit Yes accepts an existing file; No or Esc reopens the dialog.
        if (save && info.exists()
            && messages.show(QStringLiteral("Il file %1 esiste già.\nSostituirlo?").arg(info.fileName()),
                             MessageStyle::Exclamation + MessageStyle::YesNo, title)
                   != MessageAnswer::Yes) {
            continue;
        }
        // absoluteFilePath makes the returned path absolute.
        return info.absoluteFilePath();
    }
}
