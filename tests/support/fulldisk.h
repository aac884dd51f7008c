#pragma once

#include <QtGlobal>

#include <csignal>
#include <sys/resource.h>

// A full disk for this process, without a file system of its own (which needs privileges):
// while a FullDisk lives, no file can grow past `room` bytes. A write beyond fails as on a full
// disk, though with EFBIG ("file troppo grande") rather than ENOSPC; creating, renaming and
// removing files still work, as they mostly do on a full disk. Qt's buffered writes then fail
// only when the buffer is flushed, which is where a full disk makes them fail too.
class FullDisk
{
public:
    explicit FullDisk(rlim_t room = 0)
    {
        // The write must fail, not end the process.
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &m_saved);
        rlimit limited = m_saved;
        limited.rlim_cur = room;
        if (::setrlimit(RLIMIT_FSIZE, &limited) != 0)
            qFatal("cannot limit the size of files");
    }
    ~FullDisk()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_signal);
    }
    FullDisk(const FullDisk &) = delete;
    FullDisk &operator=(const FullDisk &) = delete;

private:
    rlimit m_saved{};
    void (*m_signal)(int) = SIG_DFL;
};
