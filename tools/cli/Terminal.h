#pragma once

namespace tunerhub {

// Whether standard input or standard output is a terminal a person reads and types at, rather
// than a file, a pipe or a script.
bool stdinIsTerminal();
bool stdoutIsTerminal();

} // namespace tunerhub
