#pragma once

#include <QString>

// What the updater tells the user when a file step cannot be done.
struct UpdaterMessage
{
    QString title;
    QString text;
};

// The files of one conversion, beside the chosen archive: the work copy made from the template,
// which becomes the new archive, and the name the old archive keeps afterwards. A file that was
// there before is never overwritten or removed; the work copy this object made goes away with
// it unless the conversion put it in place (or it holds data that cannot go anywhere else).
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

    // Copies the template to the work copy. Refuses when the work copy's or the kept archive's
    // name is already taken, or the template is missing.
    bool makeWorkCopy(UpdaterMessage *message);

    // Renames the old archive to the kept name, then the work copy, given the old archive's
    // permissions, to the archive's name. When
    // the second rename fails the old archive goes back under its name; the message says where
    // the files are.
    bool putInPlace(UpdaterMessage *message);

    // False only when the old archive could not be put back under its name.
    bool archiveInPlace() const { return m_archiveInPlace; }

private:
    QString m_archive;
    QString m_folder;
    bool m_ownsWorkCopy = false;
    bool m_archiveInPlace = true;
};
