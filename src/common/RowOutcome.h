#pragma once

// How a row's book last stood in a run. The list keeps it between sessions: a
// book that was waiting or being converted when the program ended is waiting again.
enum class RowOutcome { None, Waiting, Done, Failed, Skipped, Stopped };
