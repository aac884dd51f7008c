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

// Refuses (3044) an archive that is itself under one of an operation's work names, which
// the operation would remove or replace as a leftover of its own.
bool refuseWorkName(const QString &archive, const QStringList &workFiles, DbError *error = nullptr);

// Creates an empty work file at path, removing a leftover of an interrupted run (with its
// journal files), with the permissions of model from its first byte, and writable by its
// owner, who writes it. A folder that cannot be written is named in the error.
bool createWorkFile(const QString &path, const QString &model, DbError *error = nullptr);

// Gives a finished work file exactly the permissions of model, before it takes model's place.
bool finishWorkFile(const QString &path, const QString &model, DbError *error = nullptr);

// How installFile treats a file already under the target name.
enum class Existing { Replace, Refuse };

// Puts the complete work file under target in one step: the work file is flushed, the file
// under target (if any) stays reachable under keepName by a hard link when keepName is given,
// then the work file is renamed over target and the folder flushed. At every instant target
// names either the old file or the new one. A failure before the rename removes the link.
bool installFile(const QString &work, const QString &target, const QString &keepName, Existing existing,
                 DbError *error = nullptr);

// Starts writing to disk what has been written to the file so far, without waiting, so that
// the flush before its installation finds little left to do.
void startWriteback(const QString &path);

// Two paths that name the same file (hard links included).
bool sameFile(const QString &a, const QString &b);

// The folder of path flushed to disk, so that new, renamed and removed names survive a power
// cut.
void syncFolder(const QString &path);

// The error for a failed system call on path: missing, not writable, disk full, busy, ...,
// with an Italian reason. inFolder: the failure concerns a name in path's folder (creating,
// renaming, removing), so a refused permission names the folder.
DbError errorFor(int errorNumber, const QString &path, bool inFolder);

// The steps of installFile and of an archive's replacement, for tests that stop or fail an
// operation between two of them.
enum class Step { WorkFileSynced, OldKept, NewInPlace, FolderSynced, SidecarsRemoved };
// Called after each step; returning false fails the operation there as an I/O error would.
using StepHook = std::function<bool(Step)>;
void setStepHook(StepHook hook);
// For the steps' owners: runs the hook, or fails with an I/O error on path.
bool passStep(Step step, const QString &path, DbError *error);

} // namespace DbFile
