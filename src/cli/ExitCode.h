#pragma once

// What quorvane-convert tells the shell.
namespace ExitCode {

inline constexpr int AllConverted = 0; // or skipped on request
inline constexpr int SomeFailed = 1;
inline constexpr int BadUsage = 2; // also: nothing to do
// Ended by a signal: 128 + its number, as shells report it (130 after Ctrl-C).
inline constexpr int SignalBase = 128;

} // namespace ExitCode
