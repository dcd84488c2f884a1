#pragma once

#include "curves/CurveData.h"
#include "protocol/PageState.h"
#include "settings/EscSettings.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace tunerhub {

enum class CurveKind { Throttle, Brake, Boost };

struct CurvePoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const CurvePoint&) const = default;
};

// One curve editor without its window: the stored curve, the editing copy and the mouse rules in
// curve units (0..100 on both axes). The widget maps pixels to curve units and paints.
class CurveEditorModel {
public:
    static constexpr std::uint32_t kMaxPoints = 40;

    // The boost editor reads `boostTiming` from the record; OK, CANCEL and `storeCurve` clear
    // `curveEditorOpen` and OK/CANCEL move the editor's state in `pages`.
    CurveEditorModel(CurveKind kind, const EscSettings& settings, PageState& pages);

    // What the widget must do after an operation.
    enum class Change { DisplayRefreshed, ReadoutsRefreshed, RepaintRequested };
    void setChangeListener(std::function<void(Change)> listener);

    // Creation: everything zero, the straight line stored, `loadCurve`, `selectedPoint` 0.
    void initialise();

    CurveKind kind() const { return m_kind; }
    CurveData& data() { return m_data; }
    const CurveData& data() const { return m_data; }

    void loadCurve();
    void resetCurve();
    void storeCurve();

    // Mouse rules, positions already mapped to curve units.
    void leftPress(int x, int y);
    void mouseMove(int x, int y, bool leftButtonHeld);
    void leftRelease();
    void rightPress(int x, int y);

    // The buttons. Both close the editor: its state becomes JustClosed, `curveEditorOpen` 0.
    void ok();
    void cancel();

    // Boost editor only.
    std::uint32_t boostTimingLimit() const;
    void applyDefaultCurve(); // the default curve for the current timing, without a repaint

    std::uint32_t pointCount() const { return m_pointCount; }
    std::uint32_t savedPointCount() const { return m_savedPointCount; }
    std::uint32_t selectedPoint() const { return m_selectedPoint; }
    bool dragging() const { return m_dragging; }
    std::span<const CurvePoint> points() const { return {m_points.data(), m_pointCount}; }

    std::string pointReadout() const; // "x:%0.2d,y:%0.2d" of the selected point
    std::string countReadout() const; // "total: %0.2d"

private:
    CurveEditorState& editorState();
    void notify(Change change);

    CurveKind m_kind;
    const EscSettings& m_settings;
    PageState& m_pages;
    std::function<void(Change)> m_listener;

    CurveData m_data;
    std::array<CurvePoint, 100> m_points{};
    std::uint32_t m_pointCount = 2;
    std::uint32_t m_savedPointCount = 2;
    std::uint32_t m_selectedPoint = 0;
    bool m_dragging = false;
};

// Samples the polyline through n points into table[0..39] at x = 2, 5, 7, 10, ..., 97, 100.
void sampleCurve(std::span<const std::uint8_t> pointX, std::span<const std::uint8_t> pointY, std::uint32_t n,
                 std::array<std::uint8_t, 50>& table);

// Recomputes the boost editor's five rpm labels (bottom to top) and keeps the end speed at least
// 1000 rpm above the start speed by raising `boostEndRpm`.
std::array<std::string, 5> updateBoostAxisLabels(EscSettings& settings);

} // namespace tunerhub
