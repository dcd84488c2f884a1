#pragma once

#include "core/model/EscSettings.h"
#include "core/state/CurveId.h"
#include "core/state/Message.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tunerhub {

// The settings pages, in the order the main window creates them.
enum class SettingsPage { General, Throttle, Brake, Boost, Turbo, Data };

inline constexpr std::size_t kParameterCount = 27; // No. 1 to 27: sent to the controller
inline constexpr std::size_t kFieldCount = 31;     // No. 1 to 31: the parameters plus the run log

// When a choice in a field's option list reaches the record.
enum class ChoiceEffect {
    CollectsPage,   // the page collects all its lists at once, so the record takes the choice now
    WaitsForCollect // only the value box changes; the record takes it at the page's next collect
};

// One field of the record: where it lives, how it is named, its options, its help text and how it
// travels. The option list is the single source of the default (the entry marked "(*)") and of
// the clamping range; the run-log fields have no option list. Which page shows a field, and
// where, is the page layouts' business.
struct FieldDescriptor {
    const char* name;                  // the field's name, e.g. "runningMode"
    std::uint32_t EscSettings::*field; // the field in the record
    const char* label;                 // the page's caption for it
    std::vector<std::string> options;  // option texts in list order; empty for the run log
    const char* helpText;              // UTF-8; "\r\n" breaks a line in the help box
    ChoiceEffect choice = ChoiceEffect::CollectsPage;
    std::optional<CurveId> customOpens{}; // the curve editor that the "Custom" option opens
    std::uint8_t wireTag = 0;             // the controller's tag in the settings frame; 0: never sent
    std::uint8_t fileWidth = 1;           // bytes in a .DATA file, least significant first
    std::vector<Message> shownOptions{};  // each option as the window shows it, in `options` order

    std::size_t optionCount() const { return options.size(); }
    // Position of the entry whose text carries the "(*)" marker; 0 when none does.
    std::uint32_t defaultIndex() const;
};

// All 31 fields in parameter order: the layout of the settings block, the settings frame and the
// .DATA image. Codecs and files walk this table.
std::span<const FieldDescriptor> parameterOrder();

// The descriptor of one field, found by its member pointer.
const FieldDescriptor& describe(std::uint32_t EscSettings::*field);

// The General page's `profile` field: the preset names, in profile order, as its options.
// It is not in parameter order: it never reaches the controller or a file.
const FieldDescriptor& profileDescriptor();

// The curve-type field whose "Custom" option opens the curve's editor.
std::uint32_t EscSettings::*curveTypeField(CurveId curve);

// Marker that flags the default entry of an option list.
inline constexpr const char* kDefaultMarker = "(*)";

} // namespace tunerhub
