#pragma once

#include "core/model/BoostAxis.h"
#include "core/model/CurveData.h"
#include "core/model/CurveKind.h"
#include "core/model/CurveSampling.h"
#include "core/model/EscSettings.h"
#include "core/state/PageState.h"

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace tunerhub {

struct CurvePoint {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const CurvePoint&) const = default;
};

// One curve editor without its window: the stored curve, the editing copy and the mouse rules in
// curve units (0..100 on both axes). The widget maps pixels to curve units (`CurveGeometry`) and
// paints.
class CurveEditorModel {
public:
    static constexpr std::uint32_t kMaxPoints = 40;

    // The boost editor reads `boostTiming` from the record; OK, CANCEL and `storeCurve` clear
    // `curveEditorOpen` and OK/CANCEL move the editor's state in `pages`.
    CurveEditorModel(CurveKind kind, const EscSettings& settings, PageState& pages);

    // What the widget must do after an operation.
    enum class Change {
        DisplayRefreshed,  // recompute the screen position of every point
        ReadoutsRefreshed, // redraw the point and count readouts
        RepaintRequested,  // repaint the editor
    };
    void setChangeListener(std::function<void(Change)> listener);

    // Creation: everything zero, the straight line stored, `loadCurve`, `selectedPoint` 0. Until it
    // runs the stored curve is all zero, as the record is before the editors exist.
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

    // Keyboard editing, under the mouse rules' ordering and limits. Each returns whether the curve
    // or the selection changed.
    bool selectPoint(std::uint32_t index);
    // An editor opens with a point selected, so the keyboard works at once: the first inner point,
    // or the end point of a curve without one.
    void selectStartingPoint();
    // Moves the selected interior point by whole units; a step past the graph's edge (or the boost
    // timing limit) stops there.
    bool moveSelectedBy(int dx, int dy);
    // A new point halfway between the selected point and the next one (the previous one when the
    // last point is selected), selected.
    bool insertAfterSelected();
    bool deleteSelected();

    // The buttons. Both close the editor: its state becomes JustClosed, `curveEditorOpen` 0.
    void ok();
    void cancel();

    // Boost editor only.
    std::uint32_t boostTimingLimit() const;
    // The default curve for the current timing without a repaint (the others: the straight line).
    void applyDefaultCurve();

    std::uint32_t pointCount() const { return m_pointCount; }
    std::uint32_t savedPointCount() const { return m_savedPointCount; }
    std::uint32_t selectedPoint() const { return m_selectedPoint; }
    bool dragging() const { return m_dragging; }
    std::span<const CurvePoint> points() const { return {m_points.data(), m_pointCount}; }

    // The selected point in the axes' units: "x:%0.2d,y:%0.2d" in percent, and for the boost curve
    // degrees and rpm ("32.0°,20000rpm").
    std::string pointReadout() const;
    std::string countReadout() const; // "total: %0.2d"
    // The curve as text for screen readers, in the axes' units: every point and which one is
    // selected.
    std::string describePoints() const;

    // Where the editor stands in its handshake with its page.
    CurveEditorState state() const;

private:
    CurveEditorState& editorState();
    void notify(Change change);
    std::string boostPointText(const CurvePoint& point, const char* separator) const;
    void refreshCurveDisplay();
    bool pressAccepted(int x, int y) const;
    bool dragAccepted(int x, int y) const;
    bool isInterior(std::uint32_t index) const;
    bool moveSelectedTo(int x, int y);
    void removePoint(std::uint32_t index);
    void notifyEdited();
    void writePoints(std::uint32_t count);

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

} // namespace tunerhub
