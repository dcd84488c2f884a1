#pragma once

#include "core/model/BoostAxis.h"
#include "core/model/CurveData.h"
#include "core/model/CurveKind.h"
#include "core/model/CurveSampling.h"
#include "core/model/EscSettings.h"
#include "core/state/Message.h"
#include "core/state/PageState.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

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

    // The stored curve into the editing copy, as it is stored: two points are the straight line and
    // stay so. Only a list that holds no curve (its first entry the end point) becomes the straight
    // line, stored too. The table stays as delivered; points a reset or a default wrote get theirs.
    // Forgets a shape set aside by `chooseLinear`.
    void loadCurve();
    // The straight line, stored and edited, as a new controller holds it (DEFAULT, Reset Default, a
    // curve block that failed its check). The table and the entries behind the two points stay.
    void resetCurve();
    void storeCurve();

    // The page opened the editor: the stored curve, or the shape set aside when Linear was chosen,
    // or, on a curve without inner points, the editor's default. Nothing is stored before OK. A
    // point is selected, so the keyboard works at once.
    void beginEditing();
    // RESET: the editor's default in the editing copy; OK stores it, CANCEL forgets it.
    void resetEditing();
    // The editor's default curve: the straight line; the boost curve below 64 degrees reaches full
    // boost at the BOOST TIMING and holds it: (0, 0), (limit, 100), (100, 100).
    std::vector<CurvePoint> defaultPoints() const;

    // The curve's option went from Custom to Linear: a shaped curve is set aside and the stored
    // curve becomes the straight line (table included). Custom chosen again brings the shape back,
    // until Linear is sent, or the curve is loaded, stored, reset or replaced.
    void chooseLinear();
    bool hasShapeSetAside() const;
    // The controller now holds the straight line the racer chose: the shape set aside is gone.
    void forgetShapeSetAside() { m_setAside.reset(); }
    // BOOST TIMING changed: a shaped boost curve becomes the default for the new timing (its points
    // may lie beyond the new limit), without a repaint. The straight line stays as it is.
    void followBoostTiming();

    // Mouse rules, positions already mapped to curve units. A press is taken anywhere from 0 to 100
    // (the boost curve: up to its timing limit); a press that adds nothing says why (`notice`).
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
    // Moves the selected interior point by whole units (the boost curve: whole degrees across); a
    // step past the graph's edge (or the boost timing limit) stops there.
    bool moveSelectedBy(int dx, int dy);
    // A new point halfway between the selected point and the next one (the previous one when the
    // last point is selected), selected.
    bool insertAfterSelected();
    bool deleteSelected();

    // The buttons. Both close the editor: its state becomes JustClosed, `curveEditorOpen` 0.
    void ok();
    void cancel();
    // Whether the editor last closed by CANCEL (its page then takes back the option it had).
    bool cancelled() const { return m_cancelled; }

    // Boost editor only.
    std::uint32_t boostTimingLimit() const;

    // The editing copy in its stored form, as OK would store it.
    CurveData editedCurve() const;
    // Whether the editing copy is another curve than `held` (a controller's): compared by points,
    // as every list of changes compares curves.
    bool editingDiffersFrom(const CurveData& held) const;
    // The throttle or brake curve gives less somewhere as the stick gives more: allowed, and said.
    bool falls() const;
    // What the editor says under its readouts: why the last press added nothing, or that the
    // curve falls; empty when there is nothing to say.
    Message noticeMessage() const;
    std::string notice() const; // in English

    std::uint32_t pointCount() const { return m_pointCount; }
    std::uint32_t savedPointCount() const { return m_savedPointCount; }
    std::uint32_t selectedPoint() const { return m_selectedPoint; }
    bool dragging() const { return m_dragging; }
    std::span<const CurvePoint> points() const { return {m_points.data(), m_pointCount}; }

    // The selected point in the axes' units: "x:%0.2d,y:%0.2d" in percent, and for the boost curve
    // degrees and rpm ("32°,20000rpm"; "8.3°" for a position between two whole degrees).
    std::string pointReadout() const;
    Message countReadoutMessage() const;
    std::string countReadout() const; // "total: %0.2d"
    // The curve as text for screen readers, in the axes' units: every point and which one is
    // selected.
    Message pointsMessage() const;
    std::string describePoints() const; // in English

    // Where the editor stands in its handshake with its page.
    CurveEditorState state() const;

private:
    enum class Refusal { None, BeyondBoostTiming, NoBoostTiming, CurveFull };
    struct SetAside {
        std::array<CurvePoint, 100> points;
        std::uint32_t count;
        CurveData over; // the stored curve it was set aside over; another one there ends it
    };

    CurveEditorState& editorState();
    void applyDefaultCurve();
    void setEditingCopy(std::span<const CurvePoint> points);
    bool storedHasInnerPoints() const;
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
    Refusal m_refusal = Refusal::None;
    bool m_cancelled = false;
    std::optional<SetAside> m_setAside;
    // The stored curve as a reset or a default left it, its table not yet sampled.
    std::optional<CurveData> m_unsampled;
};

} // namespace tunerhub
