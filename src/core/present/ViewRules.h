#pragma once

#include "core/state/ConnectionState.h"
#include "core/state/Lamp.h"
#include "core/state/PageState.h"
#include "core/state/Translatable.h"

#include <string>

namespace tunerhub {

// The main window's busy rule: the user may switch pages and send only while the HID adaptor is
// open, adaptor and controller answer, no transfer runs and no curve editor is open. With a set-up
// document open, the pages are free without a controller too.
bool isBusy(const ConnectionState& connection, const PageState& pages, bool documentOpen = false);

// Whether a transfer with a device runs now. The start-up state's busy mark, which stays while no
// controller answers, holds nothing up by itself.
bool transferRunning(const ConnectionState& connection);

// What the pages (or the V1 screen) edit: the connected controller's kind, or without one the
// kind of the document open (`documentKind`); None shows the start screen.
DeviceKind editedKind(const ConnectionState& connection, DeviceKind documentKind);

// The V1 screen's own rule: like isBusy(), but it lets a command through when no link is open.
bool v1IsBusy(const ConnectionState& connection, const PageState& pages);

// Whether a connection lamp shows "on" (blue) or "off" (orange).
bool lampOn(const ConnectionState& connection, Lamp lamp);

// The two background files for the current device state.
struct SkinChoice {
    std::string pageBackgroundFile;
    std::string homeBackgroundFile;
};
// `lastHomeBackgroundFile` is kept while no link is open, so that after a disconnection the home
// background still shows the last device picture.
// Without a controller, the pages of a document open are drawn on its kind's background.
SkinChoice chooseSkinFiles(const ConnectionState& connection, const std::string& lastHomeBackgroundFile,
                           DeviceKind documentKind = DeviceKind::None);

// The words on the start screen's pill over `background`, as far as the connection knows: whether
// the adaptor is there and what is missing. Null where the background carries words of its own.
const char* homeHint(const ConnectionState& connection, const std::string& background);

} // namespace tunerhub
