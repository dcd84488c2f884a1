#pragma once

#include <string>

namespace tunerhub {

// What a racer writes about a set-up: the car it is for and free notes. Only the readable copy
// carries them; the .DATA file has no room for them.
struct SetUpNotes {
    std::string car;
    std::string notes;

    bool empty() const { return car.empty() && notes.empty(); }
    bool operator==(const SetUpNotes&) const = default;
};

} // namespace tunerhub
