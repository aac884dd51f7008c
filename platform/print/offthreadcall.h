#pragma once

#include <functional>

// Runs `work`, a call that may block (into the print system), on a thread of its own while the
// calling thread runs a local event loop that takes no user input: the windows keep repainting
// and no command starts meanwhile. Returns once `work` is done. `work` must touch no widget.
void callOffThread(const std::function<void()> &work);
