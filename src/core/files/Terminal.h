#pragma once

#include <cstdio>

namespace tunerhub {

// Whether a stream is a terminal a person types at or reads: a console on Windows, a tty
// elsewhere. A file, a pipe or the null device is none.
bool isTerminal(std::FILE* stream);

} // namespace tunerhub
