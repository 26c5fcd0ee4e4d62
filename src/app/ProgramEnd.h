#pragma once

// Ends the process at once: no destructor runs, so nothing that a handler still
// on the stack would do happens, and a converter it started goes on by itself.
[[noreturn]] void endProgramNow();
