#pragma once

#include <atomic>
#include <functional>
#include <optional>

// Runs look in a child process and waits at most waitMs for the number it ends with: a display
// server that never answers, or a damaged library that ends whoever reads it, cannot hold up or
// end the program, and whatever the look does to the process (a connection taken, a library's
// state, what a library prints) stays in the child. nullopt when it did not end in time (it is
// then killed) or ended by a signal. The child holds none of the parent's files beyond the
// standard ones (a display connection stays the parent's) and never outlives the thread that
// started it; once stop is set, it is killed at once (the program is ending).
std::optional<int> LookInChild(const std::function<int()>& look, int waitMs,
                               const std::atomic<bool>* stop = nullptr);

// The same in two steps: the child started (where no other thread is likely to hold a lock the
// look needs: a child has only the thread that forked), and waited for later, on any thread.
// The child is killed when the thread that started it ends: start it on one that lasts.
// StartLookInChild gives -1 where no child could be made; waiting for it then gives nullopt.
int StartLookInChild(const std::function<int()>& look);
std::optional<int> WaitForLook(int child, int waitMs, const std::atomic<bool>* stop = nullptr);
