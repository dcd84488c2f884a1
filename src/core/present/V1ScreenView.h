#pragma once

#include "core/model/V1Settings.h"

#include "core/state/Message.h"

#include <string>

namespace tunerhub {

// What the V1 screen's model needs of the widget that shows it.
class V1ScreenView {
public:
    virtual ~V1ScreenView() = default;

    // The lists show these indexes.
    virtual void showValues(const V1Settings& values) = 0;
    virtual void setBecShown(bool shown) = 0;
    // The status box is hidden, given the text, shown again and repainted.
    virtual void showStatus(const Message& text) = 0;
};

} // namespace tunerhub
