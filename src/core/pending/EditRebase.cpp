/*
 * Rebuilds the racer's edit on top of a fresh read of the controller: the read is the base, and
 * only fields where the edit departs from the last known copy carry the racer's value over. For a
 * current controller the fields that count as changed come from setUpDifferences, the same rule
 * the unsent marks use; for a first-generation one every field of v1Fields is compared directly.
 */
#include "core/pending/EditRebase.h"

#include "core/model/ParameterTable.h"
#include "core/model/V1OptionTable.h"
#include "core/pending/SetUpDifference.h"

namespace tunerhub {

ControllerSetUp rebaseEdit(const ControllerSetUp& edit, const ControllerSetUp& lastCopy,
                           const ControllerSetUp& read) {
    ControllerSetUp rebased = read;
    // The preset fields are not among the compared parameters, so without these two lines the
    // read's preset would replace the racer's choice.
    rebased.settings.profile = edit.settings.profile;
    rebased.settings.appliedProfile = edit.settings.appliedProfile;
    for (const FieldDifference& changed : setUpDifferences(lastCopy, edit)) {
        // Each difference from setUpDifferences carries either a field pointer or a curve id, so
        // exactly one of these two branches acts on it.
        if (changed.field != nullptr)
            rebased.settings.*(changed.field) = edit.settings.*(changed.field);
        if (changed.curve) {
            switch (*changed.curve) {
            case CurveId::Boost:
                rebased.curves.boost = edit.curves.boost;
                break;
            case CurveId::Brake:
                rebased.curves.brake = edit.curves.brake;
                break;
            case CurveId::Throttle:
                rebased.curves.throttle = edit.curves.throttle;
                break;
            }
        }
    }
    return rebased;
}

// Unlike v1SettingsDifferences, this compares every field with no subtype filter.
V1Settings rebaseV1Edit(const V1Settings& edit, const V1Settings& lastCopy, const V1Settings& read) {
    V1Settings rebased = read;
    for (const V1FieldDescriptor& descriptor : v1Fields())
        if (edit.*(descriptor.field) != lastCopy.*(descriptor.field))
            rebased.*(descriptor.field) = edit.*(descriptor.field);
    // Set after the loop, so the subtype is the read's even if the loop copied the edit's.
    rebased.v1Subtype = read.v1Subtype;
    return rebased;
}

} // namespace tunerhub
