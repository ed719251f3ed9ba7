#pragma once

#include <functional>
#include <thread>

namespace vx {

// Starts fn on a new thread. When the system cannot start one (it throws
// std::system_error, for instance when a process has used up its threads),
// returns false and leaves `thread` not joinable, instead of ending the
// program.
bool tryStartThread(std::thread &thread, std::function<void()> fn);

// For tests: only `allowed` more threads start, every later start fails as
// if the system had no thread left; a negative number lifts the limit.
void limitThreadStartsForTesting(int allowed);

} // namespace vx
