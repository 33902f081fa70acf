#pragma once

#include <atomic>
#include <functional>
#include <optional>

// Runs look in a child process and waits at most waitMs for the number it ends with: a display
// server that never answers, or a damaged library that ends whoever reads it, cannot hold up or
// end the program, and whatever the look does to the process (a connection taken, a library's
// state, what a library prints) stays in the child. nullopt when it did not end in time (it is
// then killed) or ended by a signal. The child holds none of the parent's files beyond the
// standard ones (a display connection stays the parent's) and never outlives it; once stop is
// set, it is killed at once (the program is ending).
std::optional<int> LookInChild(const std::function<int()>& look, int waitMs,
                               const std::atomic<bool>* stop = nullptr);
