#pragma once

#include "platform/db/dberror.h"

#include <QString>
#include <QStringList>

#include <functional>

// File steps for database files, which must never overwrite or expose one another.
namespace DbFile {

// Renames from to to, failing if to exists (58) and across file systems (74) rather than
// replacing a file or silently copying; the new name is flushed to disk.
bool renameWithoutReplacing(const QString &from, const QString &to, DbError *error = nullptr);

// Removes a file of ours left by an interrupted run, with its journal files; a name that
// is free already is fine.
bool removeLeftover(const QString &path, DbError *error = nullptr);

// Gives a finished work file exactly the permissions of model, before it takes model's place.
bool finishWorkFile(const QString &path, const QString &model, DbError *error = nullptr);

// Starts writing to disk what has been written to the file so far, without waiting, so that
// the flush before its installation finds little left to do.
void startWriteback(const QString &path);

// A file of ours held open under a lock of its own for as long as this object holds it: an
// open-file-description lock on a byte that SQLite never locks, which other processes and
// other machines on a network folder see, and which no close of another descriptor drops. A
// work file so held is in use; only one that no one holds is a leftover.
class HeldFile
{
public:
    HeldFile() = default;
    ~HeldFile() { close(); }
    HeldFile(const HeldFile &) = delete;
    HeldFile &operator=(const HeldFile &) = delete;

    // Creates a new file at path, held from before its name appears, with the permissions of
    // model from its first byte, writable by its owner, who writes it. An existing name is
    // refused (58); a folder that cannot be written is named in the error.
    bool create(const QString &path, const QString &model, DbError *error = nullptr);
    // Holds the file at path, creating it with model's permissions when missing; false with
    // 3356 when another holds it. The name is checked to still be the held file.
    bool hold(const QString &path, const QString &model, DbError *error = nullptr);
    // Flushes the file to disk through the held descriptor.
    bool sync(DbError *error = nullptr);
    // Whether path names the very file held (same device and inode), not another put there.
    bool isAt(const QString &path) const;
    // Removes the name, if it still names the held file, while the file is still held.
    void removeName();
    void close();
    bool isHeld() const { return m_file >= 0; }
    QString path() const { return m_path; }

private:
    int m_file = -1;
    QString m_path;
};

// Puts the held work file under target, which it never replaces (58 when target exists): the
// file is flushed through its descriptor and renamed only while its name still names it; the
// folder is flushed then.
bool installHeldFile(HeldFile &work, const QString &target, DbError *error = nullptr);

// A name for a work file that no other run takes: prefix, a part unique to this run, suffix,
// in folder.
QString uniqueWorkName(const QString &folder, const QString &prefix, const QString &suffix);

// Removes the work files in folder whose names match the filters (as QDir matches them) that no
// run holds: those an interrupted run left, with their journal files. A held one is another
// run's, and stays.
void removeLeftovers(const QString &folder, const QStringList &nameFilters);

// Two paths that name the same file (hard links included).
bool sameFile(const QString &a, const QString &b);

// The error for a failed system call on path: missing, not writable, disk full, busy, ...,
// with an Italian reason. inFolder: the failure concerns a name in path's folder (creating,
// renaming, removing), so a refused permission names the folder.
DbError errorFor(int errorNumber, const QString &path, bool inFolder);

// The steps of installHeldFile and of an operation on a held archive, for tests that stop or
// fail an operation between two of them, or run another program's work there.
enum class Step {
    WorkFileSynced, NewInPlace, FolderSynced,
    ArchiveHeld,     // the operation lock and the archive's connection taken
    ArchiveRead,     // what the operation will overwrite read, inside its write transaction
    ContentWritten,  // the new content committed into the archive
    Compacted,       // the archive compacted in place
    OriginalKept,    // a damaged archive's copy kept under its own name
    Salvaged,        // the rows that could be read written into a fresh work file
    RebuiltChecked,  // the rebuilt archive checked, the archive's write lock not yet asked for
    WriteLocked,     // the archive's write lock taken for the rebuilt archive, no page written
};
// Called after each step; returning false fails the operation there as an I/O error would.
using StepHook = std::function<bool(Step)>;
void setStepHook(StepHook hook);
// For the steps' owners: runs the hook, or fails with an I/O error on path.
bool passStep(Step step, const QString &path, DbError *error);

} // namespace DbFile
