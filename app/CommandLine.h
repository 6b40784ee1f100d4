#pragma once

namespace ladovir {

// Whether the arguments ask for an answer on the command line rather than for the window:
// anything beyond Qt's own options for windows (-platform, -style, ...) does.
bool WantsCommandLine(int argc, char **argv);

// Answers on standard output without a window or a display, or says on standard error what is
// wrong with the arguments. Returns the exit code: 0, 1 when the calendar file or the page
// cannot be written, 2 for arguments that cannot be used.
int RunCommandLine(int argc, char **argv);

} // namespace ladovir
