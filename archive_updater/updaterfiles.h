#pragma once

#include "platform/db/archivelock.h"

#include <QString>

// What the updater tells the user when a file step cannot be done.
struct UpdaterMessage
{
    QString title;
    QString text;
};

// The files of one conversion, beside the chosen archive: the work copy made from the template,
// which becomes the new archive, and the name the old archive keeps afterwards. The old archive
// is held, settled, from the start to its replacement; its name holds the old archive or the
// new one at every instant. The work copy is the updater's own: a leftover of an interrupted
// run is replaced, and the copy this object made goes away with it unless it was put in place.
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
    QString workCopy() const;     // "KELVO07.MDB" beside the archive
    QString keptArchive() const;  // "KELVO07.UPD" beside the archive

    // Brings the old archive to a clean state (every committed change in the file itself) and
    // holds it against other writers until the end of the conversion. An archive under the
    // work copy's or the kept archive's name is refused.
    bool holdArchive(UpdaterMessage *message);

    // Copies the template to the work copy, created with the archive's permissions. Refuses
    // when the kept archive's name is taken by another file than the archive itself (which an
    // interrupted run leaves, and which goes), or the template is missing.
    bool makeWorkCopy(UpdaterMessage *message);

    // Keeps the old archive under the kept name by a hard link and renames the work copy over
    // the archive's name, in one step.
    bool putInPlace(UpdaterMessage *message);

private:
    QString m_archive;
    QString m_folder;
    ArchiveLock m_lock;
    bool m_ownsWorkCopy = false;
};
