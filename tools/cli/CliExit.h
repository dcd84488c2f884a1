#pragma once

namespace tunerhub {

// The command line's exit codes, as `--help` and the README list them. A firmware update cut off
// part-way has a code for each cause, so a script can tell them apart.
enum CliExit : int {
    Done = 0,
    Usage = 1,
    NoAdaptor = 2,       // no adaptor, or no access to it
    NoController = 3,    // the adaptor answers but no controller does
    Refused = 4,         // verify failed, the device refused, or an operation did not end in time
    BadFile = 5,         // a file that cannot be read or written (or no backup could be written)
    UpdateUnplugged = 6, // a firmware update cut off: the adaptor went away
    UpdateSilent = 7,    // a firmware update cut off: the device stopped answering
    UpdateRefused = 8,   // a firmware update cut off: the device refused the image
    DiffDiffers = 9,     // `diff --exit-code`: the two sides differ
    AdaptorInUse = 10,   // another program holds the adaptor; nothing was sent
};

} // namespace tunerhub
