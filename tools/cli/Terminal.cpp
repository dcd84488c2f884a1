/*
 * Asks the POSIX isatty call whether each standard stream is a terminal.
 */
#include "Terminal.h"

#include <unistd.h>

namespace tunerhub {

bool stdinIsTerminal() {
    return isatty(STDIN_FILENO) != 0;
}

bool stdoutIsTerminal() {
    return isatty(STDOUT_FILENO) != 0;
}

} // namespace tunerhub
