#pragma once

#include <functional>

namespace TestSupport {

// Runs body where file permissions hold: here for an ordinary user; for root, who passes every
// permission, in a child process that runs as nobody. The test fails when body fails.
void runWithoutPrivileges(const std::function<void()> &body);

} // namespace TestSupport
