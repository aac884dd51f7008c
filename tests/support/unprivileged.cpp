/*
 * Runs body directly for a user who is not root; for root, it runs body in a forked child dropped
 * to an unprivileged user, and the parent checks the child's exit status.
 */
#include "tests/support/unprivileged.h"

#include <QTest>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace TestSupport {

void runWithoutPrivileges(const std::function<void()> &body)
{
    if (::geteuid() != 0)
        return body();
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        const uid_t nobody = 65534;
        // Groups go first, because once setuid succeeds the process may no longer change them.
        if (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0)
            ::_exit(2);
        body();
        ::_exit(QTest::currentTestFailed() ? 1 : 0);
    }
    int status = 0;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);
}

} // namespace TestSupport
