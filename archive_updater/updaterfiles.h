#pragma once

#include "platform/db/archivelock.h"
#include "platform/db/dbfile.h"

#include <QString>

namespace Kelvo07 {

// What the updater tells the user when a file step cannot be done.
struct UpdaterMessage
{
    QString title;
    QString text;
};

// The files of one conversion, beside the chosen archive: the work copy made from the template,
// into which the old rows are converted, and the name under which a copy of the old archive is
// kept. The archive's own file is never replaced: the converted content is written into it
// through its own SQLite connection, in one transaction, so that a shop program that keeps it
// open, or a link that names it, sees the new archive and no commit is lost. The work copy has
// a name of its own run and is held while in use; one that no run holds is a leftover.
class UpdaterFiles
{
public:
    explicit UpdaterFiles(const QString &archive);
    ~UpdaterFiles();
    UpdaterFiles(const UpdaterFiles &) = delete;
    UpdaterFiles &operator=(const UpdaterFiles &) = delete;

    // The empty archive of the new format delivered beside the program: "KELVO07.EMP".
    static QString templatePath();

    QString archive() const { return m_archive; }
    QString workCopy() const { return m_workCopy.path(); }  // "KELVO07-....MDB" beside the archive
    QString keptArchive() const;                             // "KELVO07.UPD" beside the archive

    // Copies the template to a new work copy, created with the archive's permissions. Refuses
    // when the kept archive's name is taken, or the template is missing.
    bool makeWorkCopy(UpdaterMessage *message);

    // After the confirmation: holds the archive (see ArchiveLock) and takes its write lock,
    // which it keeps until putInPlace() or the end, so that no commit falls between the
    // conversion's reading of the archive and the writing of the new content.
    bool holdArchive(UpdaterMessage *message);
    // The archive's real file, for the conversion to read while it is held.
    QString heldArchive() const { return m_lock.path(); }

    // Keeps a copy of the old archive under the kept name (never replacing a file there), then
    // puts the work copy's content into the archive's own file in one transaction and compacts
    // it.
    bool putInPlace(UpdaterMessage *message);

private:
    QString m_archive;
    QString m_folder;
    DbFile::HeldFile m_workCopy;
    ArchiveLock m_lock;
    std::unique_ptr<DbTransaction> m_writing;
};

} // namespace Kelvo07
