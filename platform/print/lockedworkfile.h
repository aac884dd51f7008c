#pragma once

#include <QString>

#include <sys/types.h>

// A work file of this program's own, named `prefix`, eight hex digits and `suffix` in a folder.
// It is made new, locked while in use and removed once done with; a file of the same pattern
// that no running program holds locked was left by a run that was killed, and is removed by
// the next one.
class LockedWorkFile
{
public:
    LockedWorkFile(const QString &folder, const QString &prefix, const QString &suffix);
    ~LockedWorkFile();
    LockedWorkFile(const LockedWorkFile &) = delete;
    LockedWorkFile &operator=(const LockedWorkFile &) = delete;

    // Removes the leftovers, then makes and locks a new empty file with `mode` (less the umask).
    bool create(mode_t mode = 0600);
    // The open descriptor, which holds the lock; -1 before create() and after remove().
    int handle() const { return m_handle; }
    QString path() const { return m_path; }
    // Gives the file `target`'s name in one step, replacing what was there; it is no work file
    // any longer. False, and still a work file, when it cannot.
    bool renameTo(const QString &target);
    void remove();

private:
    void removeLeftovers() const;

    QString m_folder;
    QString m_prefix;
    QString m_suffix;
    QString m_path;
    int m_handle = -1;
};
