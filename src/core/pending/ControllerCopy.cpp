/*
 * Lists the fields where the edited settings differ from the controller's copy, and words a count
 * of such changes for the user.
 */
#include "core/pending/ControllerCopy.h"

#include "core/state/Translatable.h"

namespace tunerhub {

std::vector<FieldDifference> unsentChanges(const ControllerCopy& controller, const ControllerSetUp& edit,
                                           const V1Settings& editV1) {
    // A set-up held by the copy is compared before V1 settings; if the copy holds neither, there
    // are no unsent changes.
    if (controller.setUp())
        return setUpDifferences(*controller.setUp(), edit);
    if (controller.v1())
        return v1SettingsDifferences(*controller.v1(), editV1);
    return {};
}

Message unsentChangesText(std::size_t count) {
    // Only a count of exactly one gets the singular text; zero and every other count use the
    // plural template.
    if (count == 1)
        return TUNERHUB_MESSAGE("Messages", "1 change has not been sent to the controller.");
    return TUNERHUB_MESSAGE("Messages", "%1 changes have not been sent to the controller.")
        .arg(std::to_string(count));
}

} // namespace tunerhub
