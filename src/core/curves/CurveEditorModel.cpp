/*
 * Implements one curve editor's logic in curve units, apart from any window. Three layers of data
 * meet here: `m_data`, the stored curve with its sampled table; `m_points` with `m_pointCount`,
 * the editing copy that mouse and keyboard change; and two optional memories, a shape set aside by
 * Linear and a stored form a reset or default wrote before sampling. Loading copies stored to
 * editing, OK stores editing back and samples, and CANCEL rebuilds editing from the stored points.
 * Each operation reports what the widget must redo through the change listener, and the open and
 * close handshake with the page lives in `PageState`.
 */
#include "core/curves/CurveEditorModel.h"

#include "core/state/Translatable.h"

#include "core/layout/CurveEditorLayouts.h"
#include "core/pending/SetUpDifference.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>

namespace tunerhub {

namespace {

constexpr int kCurveMin = 0;
constexpr int kCurveMax = 100;
// Squared, so a press at (51, 50) picks a point at (50, 51), being 1 + 1 = 2 away, while a press
// at (52, 50) is 4 away from (50, 50) and inserts instead.
constexpr std::int64_t kPickDistance = 2;        // squared curve units
// With the curve full, that press at (52, 50) picks the point at (50, 50) instead of being
// refused.
constexpr std::int64_t kCrowdedPickDistance = 4; // once no more points can be inserted
constexpr int kDeleteReach = 4;                  // curve units, in both directions
// The end point (100, 100) is looked for only among the first 40 entries.
constexpr std::size_t kTerminatorSearch = 40;
// A list with no end point among those 40 loads all 41 entries; at that count `moveSelectedTo`
// moves nothing and a press inserts nothing.
constexpr std::uint32_t kCountWithoutTerminator = 41;

// Finds this kind's editor-state field in `PageState`; being a template, one body serves the const
// `state()` and the mutable `editorState()`.
template <typename Pages> auto& stateOf(Pages& pages, CurveKind kind) {
    switch (kind) {
    case CurveKind::Throttle:
        return pages.throttleCurveEditorState;
    case CurveKind::Brake:
        return pages.brakeCurveEditorState;
    case CurveKind::Boost:
        break;
    }
    return pages.boostCurveEditorState;
}

// Both differences are widened to 64 bits before subtracting and squaring.
std::int64_t squaredDistance(const CurvePoint& point, int x, int y) {
    const std::int64_t dx = std::int64_t{point.x} - x;
    const std::int64_t dy = std::int64_t{point.y} - y;
    return dx * dx + dy * dy;
}

} // namespace

// Keeps references to the record and the page state; in `AppState` both are declared before the
// curve models, so they exist when these are built.
CurveEditorModel::CurveEditorModel(CurveKind kind, const EscSettings& settings, PageState& pages)
    : m_kind(kind), m_settings(settings), m_pages(pages) {}

void CurveEditorModel::setChangeListener(std::function<void(Change)> listener) {
    m_listener = std::move(listener);
}

// Builds the stored straight line by hand: all zeros except entry 1 at (100, 100), so `loadCurve`
// finds the end point at index 1 and keeps two points.
void CurveEditorModel::initialise() {
    m_data = CurveData{};
    m_data.pointX[1] = kCurveMax;
    m_data.pointY[1] = kCurveMax;
    m_dragging = false;
    loadCurve();
    // `loadCurve` samples only a stored form that a reset or default marked, and none is marked
    // here, so the table is filled explicitly.
    sampleCurve(m_data.pointX, m_data.pointY, m_pointCount, m_data.table);
    m_selectedPoint = 0;
    editorState() = CurveEditorState::Closed;
}

void CurveEditorModel::loadCurve() {
    m_setAside.reset();
    // Presumed to have no end point until one is found below.
    m_pointCount = kCountWithoutTerminator;
    for (std::size_t j = 0; j < kTerminatorSearch; ++j) {
        // The first entry at (100, 100) ends the list, and its index plus one is the count: an end
        // point at index 3 gives four points.
        if (m_data.pointX[j] == kCurveMax && m_data.pointY[j] == kCurveMax) {
            m_pointCount = static_cast<std::uint32_t>(j + 1);
            break;
        }
    }
    // A count of 1 means entry 0 is already (100, 100), which holds no curve.
    if (m_pointCount >= 2) {
        // As the controller or the file holds it, the straight line included: a curve that is
        // loaded and sent again comes back unchanged.
        for (std::uint32_t i = 0; i < m_pointCount; ++i)
            m_points[i] = {m_data.pointX[i], m_data.pointY[i]};
    } else {
        // The end point first is no curve at all: the straight line.
        resetCurve();
    }
    // The count that CANCEL rebuilds from.
    m_savedPointCount = m_pointCount;
    // A table the controller or a file delivered stays as it is: sent back, it is what the
    // controller held. Only points this editor wrote without sampling (a reset, a default) get
    // their table now, while nothing else has replaced them.
    if (m_unsampled && *m_unsampled == m_data)
        sampleCurve(m_data.pointX, m_data.pointY, m_pointCount, m_data.table);
    // The mark is used up either way, so a later load never resamples.
    m_unsampled.reset();
}

// Only the first two stored entries are rewritten; later entries and the table keep what they held
// until something samples them.
void CurveEditorModel::resetCurve() {
    m_setAside.reset();
    m_points[0] = {kCurveMin, kCurveMin};
    m_points[1] = {kCurveMax, kCurveMax};
    m_pointCount = 2;
    writePoints(m_pointCount);
    // Marks this stored form as written without a table; the next `loadCurve` samples it only if
    // nothing has changed `m_data` first.
    m_unsampled = m_data;
    refreshCurveDisplay();
    // CANCEL now rebuilds the two-point line.
    m_savedPointCount = m_pointCount;
    notify(Change::ReadoutsRefreshed);
    notify(Change::RepaintRequested);
}

// A boost limit below 100 adds a knee at that x: a limit of 50 gives (0, 0), (50, 100), (100,
// 100). A limit of 100 or more, and every other kind, gives the straight line.
std::vector<CurvePoint> CurveEditorModel::defaultPoints() const {
    if (m_kind == CurveKind::Boost && boostTimingLimit() < kCurveMax)
        // Full boost is reached at the timing limit and held to the end speed.
        return {{kCurveMin, kCurveMin},
                {static_cast<std::int32_t>(boostTimingLimit()), kCurveMax},
                {kCurveMax, kCurveMax}};
    return {{kCurveMin, kCurveMin}, {kCurveMax, kCurveMax}};
}

// Like `resetCurve` but with the editor's default and without a repaint request; only the entries
// the default fills are rewritten, and the set-aside shape is not cleared here.
void CurveEditorModel::applyDefaultCurve() {
    const std::vector<CurvePoint> points = defaultPoints();
    std::copy(points.begin(), points.end(), m_points.begin());
    m_pointCount = static_cast<std::uint32_t>(points.size());
    writePoints(m_pointCount);
    m_unsampled = m_data;
    refreshCurveDisplay();
    m_savedPointCount = m_pointCount;
    notify(Change::ReadoutsRefreshed);
}

void CurveEditorModel::followBoostTiming() {
    m_setAside.reset();
    // Decided by the stored curve, not the editing copy: a stored straight line stays, anything
    // with inner points becomes the new default.
    if (storedHasInnerPoints())
        applyDefaultCurve();
}

// An end point at index 0 or 1 leaves nothing between the ends; one at index 2 or later means at
// least one inner point.
bool CurveEditorModel::storedHasInnerPoints() const {
    for (std::size_t j = 0; j < kTerminatorSearch; ++j)
        if (m_data.pointX[j] == kCurveMax && m_data.pointY[j] == kCurveMax)
            return j >= 2;
    return true; // no end point among the first 40: a list of 41 points
}

void CurveEditorModel::chooseLinear() {
    if (!storedHasInnerPoints())
        return; // nothing shaped: the curve stays as it is held
    // The editing copy is refreshed from storage first, so the shape set aside is the stored one
    // and not an unfinished edit.
    loadCurve();
    // The points are copied before `resetCurve` overwrites them; `over` is filled once the line is
    // stored.
    SetAside aside{m_points, m_pointCount, {}};
    resetCurve();
    // Sampled at once, unlike a plain reset, so the straight line's table is final now.
    sampleCurve(m_data.pointX, m_data.pointY, m_pointCount, m_data.table);
    // Cleared so the next `loadCurve` does not sample again.
    m_unsampled.reset();
    // Ties the shape to this exact stored curve: `hasShapeSetAside` compares against it, so any
    // later change to `m_data` drops the shape.
    aside.over = m_data;
    // Set last, because `resetCurve` cleared `m_setAside`.
    m_setAside = aside;
}

bool CurveEditorModel::hasShapeSetAside() const {
    return m_setAside.has_value() && m_setAside->over == m_data;
}

void CurveEditorModel::beginEditing() {
    // Saved before `loadCurve`, which forgets the set-aside shape.
    std::optional<SetAside> aside = m_setAside;
    // Checked before loading too, since `loadCurve` may sample the table and so change `m_data`.
    const bool shapeKept = hasShapeSetAside();
    loadCurve();
    if (shapeKept) {
        setEditingCopy({aside->points.data(), aside->count});
        m_setAside = aside; // a CANCEL goes back to Linear, where the shape is still wanted
    } else if (m_pointCount < 3) {
        const std::vector<CurvePoint> points = defaultPoints();
        setEditingCopy(points);
    }
    m_dragging = false;
    m_refusal = Refusal::None;
    m_cancelled = false;
    selectStartingPoint();
}

void CurveEditorModel::resetEditing() {
    m_dragging = false;
    m_refusal = Refusal::None;
    const std::vector<CurvePoint> points = defaultPoints();
    setEditingCopy(points);
    // The default may have fewer points than before, so the selection is pulled back onto the last
    // one: selection 5 with a three-point default becomes 2.
    m_selectedPoint = std::min(m_selectedPoint, m_pointCount - 1);
    notifyEdited();
}

// Only the editing copy changes; nothing is stored and no table is sampled.
void CurveEditorModel::setEditingCopy(std::span<const CurvePoint> points) {
    std::copy(points.begin(), points.end(), m_points.begin());
    m_pointCount = static_cast<std::uint32_t>(points.size());
    refreshCurveDisplay();
}

void CurveEditorModel::storeCurve() {
    m_setAside.reset();
    // Zeroing first clears entries a longer earlier curve left behind, so no stale (100, 100)
    // remains past the new end point for `loadCurve` to find.
    m_data.pointX.fill(0);
    m_data.pointY.fill(0);
    writePoints(m_pointCount);
    refreshCurveDisplay();
    m_savedPointCount = m_pointCount;
    // The page's open-editor marker goes to 0 on every store, OK or not.
    m_pages.curveEditorOpen = 0;
    // Sampled from the points just stored, so after a store the table matches them.
    sampleCurve(m_data.pointX, m_data.pointY, m_pointCount, m_data.table);
    m_unsampled.reset();
}

void CurveEditorModel::leftPress(int x, int y) {
    // Remembered so the readouts refresh only when the refusal actually changes.
    const Refusal refusedBefore = m_refusal;
    m_refusal = Refusal::None;
    if (!pressAccepted(x, y)) {
        m_dragging = false;
        // A press off the graph is refused silently; one on the graph of a timing-limited editor
        // says why.
        if (x >= kCurveMin && x <= kCurveMax && y >= kCurveMin && y <= kCurveMax &&
            curveEditorLayout(m_kind).limitedByBoostTiming)
            // On the graph but right of the timing: the racer learns why nothing was added.
            m_refusal = boostTimingLimit() == 0 ? Refusal::NoBoostTiming : Refusal::BeyondBoostTiming;
        if (m_refusal != refusedBefore)
            notify(Change::ReadoutsRefreshed);
        return;
    }
    // Finds `i`, the first inner index whose x is not left of the press, capped at the last point:
    // points at x 0, 30, 70, 100 and a press at x 50 give i = 2.
    const std::uint32_t last = m_pointCount - 1;
    std::uint32_t i = 1;
    while (i < last && m_points[i].x < x)
        ++i;

    // Compares the neighbours i - 1, i and i + 1; with `i` on the last point, `after` is the
    // largest value so it never wins.
    const std::int64_t before = squaredDistance(m_points[i - 1], x, y);
    const std::int64_t here = squaredDistance(m_points[i], x, y);
    const std::int64_t after =
        i < last ? squaredDistance(m_points[i + 1], x, y) : std::numeric_limits<std::int64_t>::max();
    std::uint32_t picked = i;
    std::int64_t best = here;
    // The nearest of the three wins; `i` wins every tie, and i + 1 wins a tie with i - 1.
    if (here > after) {
        picked = after > before ? i - 1 : i + 1;
        best = after > before ? before : after;
    } else if (here > before) {
        picked = i - 1;
        best = before;
    }
    // The nearest point is selected even when the press goes on to insert, which then selects the
    // new point.
    m_selectedPoint = picked;

    // A full curve widens the pick radius: a press there can no longer mean "insert".
    const std::int64_t reach = m_pointCount >= kMaxPoints ? kCrowdedPickDistance : kPickDistance;
    // Within reach an inner point jumps to the press and starts a drag; an end point is only
    // selected.
    if (best <= reach) {
        if (isInterior(picked)) {
            m_points[picked] = {x, y};
            refreshCurveDisplay();
            m_dragging = true;
        } else {
            m_dragging = false;
        }
    } else if (m_pointCount < kMaxPoints) {
        // Shifts entries i through count - 1 up by one to open slot `i`.
        std::copy_backward(m_points.begin() + i, m_points.begin() + m_pointCount,
                           m_points.begin() + m_pointCount + 1);
        m_points[i] = {x, y};
        ++m_pointCount;
        m_selectedPoint = i;
        refreshCurveDisplay();
        m_dragging = true;
    } else {
        m_dragging = false;
        m_refusal = Refusal::CurveFull;
    }
    notify(Change::ReadoutsRefreshed);
    notify(Change::RepaintRequested);
}

void CurveEditorModel::mouseMove(int x, int y, bool leftButtonHeld) {
    if (!m_dragging)
        return;
    // With the button up nothing moves, but a layout that follows every drag move still refreshes
    // and repaints.
    const bool moves = leftButtonHeld && moveSelectedTo(x, y);
    if (moves || curveEditorLayout(m_kind).followsEveryDragMove) {
        notify(Change::ReadoutsRefreshed);
        notify(Change::RepaintRequested);
    }
}

bool CurveEditorModel::moveSelectedTo(int x, int y) {
    // Only an interior point ever moves: a deletion during a drag may have left the selection on
    // an end point.
    if (!dragAccepted(x, y) || m_pointCount > kMaxPoints || !isInterior(m_selectedPoint))
        return false;
    // The swaps stop at the end points, so the list stays ordered and the end points stay put.
    while (m_selectedPoint > 1 && m_points[m_selectedPoint - 1].x > x) {
        std::swap(m_points[m_selectedPoint], m_points[m_selectedPoint - 1]);
        --m_selectedPoint;
    }
    while (m_selectedPoint + 2 < m_pointCount && m_points[m_selectedPoint + 1].x < x) {
        std::swap(m_points[m_selectedPoint], m_points[m_selectedPoint + 1]);
        ++m_selectedPoint;
    }
    // Written after the swaps, at the point's new index.
    m_points[m_selectedPoint] = {x, y};
    refreshCurveDisplay();
    return true;
}

void CurveEditorModel::leftRelease() {
    m_dragging = false;
    // The drag ends in every case; each layout chooses what a release redraws.
    switch (curveEditorLayout(m_kind).release) {
    case ReleaseBehaviour::RepaintGraph:
        notify(Change::RepaintRequested);
        break;
    case ReleaseBehaviour::EndDragOnly:
        break;
    case ReleaseBehaviour::RefreshReadouts:
        notify(Change::ReadoutsRefreshed);
        break;
    }
}

void CurveEditorModel::rightPress(int x, int y) {
    if (!pressAccepted(x, y))
        return;
    // Deletes the first inner point, in index order, within 4 units of the press on both axes, a
    // square rather than a circle; end points never go.
    for (std::uint32_t i = 1; isInterior(i); ++i) {
        if (std::abs(m_points[i].x - x) <= kDeleteReach && std::abs(m_points[i].y - y) <= kDeleteReach) {
            removePoint(i);
            break;
        }
    }
    // The refusal clears and the readouts refresh even when nothing was deleted.
    notifyEdited();
}

bool CurveEditorModel::selectPoint(std::uint32_t index) {
    // Selecting the point already selected counts as no change and notifies nothing.
    if (index >= m_pointCount || index == m_selectedPoint)
        return false;
    m_selectedPoint = index;
    notify(Change::ReadoutsRefreshed);
    notify(Change::RepaintRequested);
    return true;
}

void CurveEditorModel::selectStartingPoint() {
    // Three or more points select the first inner point; two points select index 1, the end point.
    m_selectedPoint = m_pointCount > 2 ? 1 : m_pointCount - 1;
    notify(Change::ReadoutsRefreshed);
    notify(Change::RepaintRequested);
}

bool CurveEditorModel::moveSelectedBy(int dx, int dy) {
    // An end point passes this check, but `moveSelectedTo` then refuses to move it.
    if (m_selectedPoint >= m_pointCount)
        return false;
    const CurvePoint& from = m_points[m_selectedPoint];
    std::int64_t right = kCurveMax;
    // The right edge is 100, or the timing limit where the layout says so.
    if (curveEditorLayout(m_kind).limitedByBoostTiming)
        right = std::min<std::int64_t>(right, boostTimingLimit());
    std::int64_t x = std::clamp<std::int64_t>(std::int64_t{from.x} + dx, kCurveMin, right);
    // Boost steps go by whole degrees: the position rounds to its nearest degree, steps dx
    // degrees, never below 0, maps back to a position and is held at the right edge.
    if (m_kind == CurveKind::Boost && dx != 0) {
        // Across the boost curve a step is a whole degree, from the one nearest the point.
        const std::int64_t degrees = std::llround(boostDegreesAt(from.x)) + dx;
        x = std::min<std::int64_t>(
            boostPositionOf(static_cast<std::uint32_t>(std::max<std::int64_t>(degrees, 0))), right);
    }
    const std::int64_t y = std::clamp<std::int64_t>(std::int64_t{from.y} + dy, kCurveMin, kCurveMax);
    // A step the clamps swallow entirely, as at an edge, reports no change.
    if (CurvePoint{static_cast<int>(x), static_cast<int>(y)} == from)
        return false;
    if (!moveSelectedTo(static_cast<int>(x), static_cast<int>(y)))
        return false;
    notify(Change::ReadoutsRefreshed);
    notify(Change::RepaintRequested);
    return true;
}

bool CurveEditorModel::insertAfterSelected() {
    if (m_pointCount >= kMaxPoints || m_pointCount < 2 || m_selectedPoint >= m_pointCount)
        return false;
    // With the last point selected, `from` drops to the one before: selection 3 of four points
    // inserts between points 2 and 3.
    const std::uint32_t from = std::min(m_selectedPoint, m_pointCount - 2);
    const CurvePoint& a = m_points[from];
    const CurvePoint& b = m_points[from + 1];
    // Integer halves round toward zero: between x 30 and 45 the middle is 37.
    CurvePoint middle{(a.x + b.x) / 2, (a.y + b.y) / 2};
    // The boost curve instead snaps the exact midpoint to the nearest boost position.
    if (m_kind == CurveKind::Boost)
        middle.x = static_cast<std::int32_t>(nearestBoostPosition((a.x + b.x) / 2.0));
    // Refused wherever a drag could not go either, such as beyond the timing limit.
    if (!dragAccepted(middle.x, middle.y))
        return false;
    const std::uint32_t at = from + 1;
    std::copy_backward(m_points.begin() + at, m_points.begin() + m_pointCount,
                       m_points.begin() + m_pointCount + 1);
    m_points[at] = middle;
    ++m_pointCount;
    m_selectedPoint = at;
    notifyEdited();
    return true;
}

bool CurveEditorModel::deleteSelected() {
    if (!isInterior(m_selectedPoint))
        return false;
    removePoint(m_selectedPoint);
    notifyEdited();
    return true;
}

void CurveEditorModel::removePoint(std::uint32_t index) {
    // Shifts later points down one, so the selection lands on the deleted point's right neighbour,
    // now at `index`.
    std::copy(m_points.begin() + index + 1, m_points.begin() + m_pointCount, m_points.begin() + index);
    --m_pointCount;
    m_selectedPoint = index;
}

void CurveEditorModel::notifyEdited() {
    // Clears the refusal, so a notice from an earlier press goes once the curve changes.
    m_refusal = Refusal::None;
    refreshCurveDisplay();
    notify(Change::ReadoutsRefreshed);
    notify(Change::RepaintRequested);
}

void CurveEditorModel::ok() {
    m_refusal = Refusal::None;
    m_cancelled = false;
    editorState() = CurveEditorState::JustClosed;
    // `storeCurve` also clears `curveEditorOpen` and any set-aside shape.
    storeCurve();
    notify(Change::ReadoutsRefreshed);
}

void CurveEditorModel::cancel() {
    m_refusal = Refusal::None;
    m_cancelled = true;
    m_dragging = false;
    editorState() = CurveEditorState::JustClosed;
    // Rebuilds the editing copy from the stored entries, up to the count last loaded or stored;
    // `m_data` itself is left as it is.
    for (std::uint32_t i = 0; i < m_savedPointCount; ++i)
        m_points[i] = {m_data.pointX[i], m_data.pointY[i]};
    m_pointCount = m_savedPointCount;
    refreshCurveDisplay();
    m_pages.curveEditorOpen = 0;
    notify(Change::ReadoutsRefreshed);
}

std::uint32_t CurveEditorModel::boostTimingLimit() const {
    return tunerhub::boostTimingLimit(m_settings.boostTiming);
}

std::string CurveEditorModel::boostPointText(const CurvePoint& point, const char* separator) const {
    char text[64];
    // A whole degree reads as BOOST TIMING does; a position between two, from a file or a
    // controller, to a tenth.
    if (const std::optional<std::uint32_t> degrees = boostWholeDegreesAt(point.x))
        std::snprintf(text, sizeof text, "%u\u00B0%s%lldrpm", static_cast<unsigned>(*degrees), separator,
                      static_cast<long long>(boostRpmAt(point.y, m_settings)));
    else
        std::snprintf(text, sizeof text, "%.1f\u00B0%s%lldrpm", boostDegreesAt(point.x), separator,
                      static_cast<long long>(boostRpmAt(point.y, m_settings)));
    return text;
}

CurveData CurveEditorModel::editedCurve() const {
    // A separate curve with its own sampled table; the stored curve is not touched, and entries
    // past the count stay as a new `CurveData` holds them.
    CurveData curve;
    for (std::uint32_t i = 0; i < m_pointCount; ++i) {
        curve.pointX[i] = static_cast<std::uint8_t>(m_points[i].x);
        curve.pointY[i] = static_cast<std::uint8_t>(m_points[i].y);
    }
    sampleCurve(curve.pointX, curve.pointY, m_pointCount, curve.table);
    return curve;
}

bool CurveEditorModel::editingDiffersFrom(const CurveData& held) const {
    // Both sides go through `curvePointsText`, so only what that text carries decides the answer.
    return curvePointsText(editedCurve()) != curvePointsText(held);
}

bool CurveEditorModel::falls() const {
    // The boost curve's axes are timing and speed; only the stick curves can give less for more.
    if (m_kind == CurveKind::Boost)
        return false;
    // Any single drop counts; a flat stretch does not.
    for (std::uint32_t i = 1; i < m_pointCount; ++i)
        if (m_points[i].y < m_points[i - 1].y)
            return true;
    return false;
}

Message CurveEditorModel::noticeMessage() const {
    // A refusal takes precedence over the falling-curve notice.
    switch (m_refusal) {
    case Refusal::BeyondBoostTiming:
        return TUNERHUB_MESSAGE("CurveEditor", "Nothing added: no point may lie right of BOOST TIMING, %1.")
            .arg(std::to_string(std::min<std::uint32_t>(m_settings.boostTiming, 64)) + "\u00B0");
    case Refusal::NoBoostTiming:
        return TUNERHUB_MESSAGE("CurveEditor",
                                "Nothing added: BOOST TIMING is 0\u00B0, so there is no boost to shape.");
    case Refusal::CurveFull:
        return TUNERHUB_MESSAGE("CurveEditor", "Nothing added: a curve holds at most 40 points.");
    case Refusal::None:
        break;
    }
    if (!falls())
        return {};
    if (m_kind == CurveKind::Brake)
        return TUNERHUB_MESSAGE("CurveEditor", "The curve falls: there, more brake gives less braking.");
    return TUNERHUB_MESSAGE("CurveEditor", "The curve falls: there, more throttle gives less power.");
}

std::string CurveEditorModel::notice() const {
    return english(noticeMessage());
}

std::string CurveEditorModel::pointReadout() const {
    const CurvePoint& point = m_points[m_selectedPoint];
    if (m_kind == CurveKind::Boost)
        return boostPointText(point, ",");
    char text[32];
    // At least two digits: 5 reads "05", 100 reads "100".
    std::snprintf(text, sizeof text, "x:%.2d,y:%.2d", static_cast<int>(point.x), static_cast<int>(point.y));
    return text;
}

Message CurveEditorModel::countReadoutMessage() const {
    char count[16];
    // Padded to two digits: seven points read "total: 07".
    std::snprintf(count, sizeof count, "%.2d", static_cast<int>(m_pointCount));
    return TUNERHUB_MESSAGE("CurveEditor", "total: %1").arg(std::string(count));
}

std::string CurveEditorModel::countReadout() const {
    return english(countReadoutMessage());
}

Message CurveEditorModel::pointsMessage() const {
    std::string points;
    for (std::uint32_t i = 0; i < m_pointCount; ++i)
        points += (i == 0 ? "(" : ", (") +
                  (m_kind == CurveKind::Boost
                       ? boostPointText(m_points[i], ", ")
                       : std::to_string(m_points[i].x) + ", " + std::to_string(m_points[i].y)) +
                  ")";
    // Points are numbered from 1 for the reader, so index 0 reads as point 1; an out-of-range
    // selection leaves out the selection sentence.
    if (m_selectedPoint < m_pointCount)
        return TUNERHUB_MESSAGE("CurveEditor", "%1 points: %2. Point %3 is selected.")
            .arg(m_pointCount)
            .arg(points)
            .arg(m_selectedPoint + 1);
    return TUNERHUB_MESSAGE("CurveEditor", "%1 points: %2").arg(m_pointCount).arg(points);
}

std::string CurveEditorModel::describePoints() const {
    return english(pointsMessage());
}

CurveEditorState CurveEditorModel::state() const {
    return stateOf(m_pages, m_kind);
}

CurveEditorState& CurveEditorModel::editorState() {
    return stateOf(m_pages, m_kind);
}

void CurveEditorModel::notify(Change change) {
    // Without a listener, every change is dropped.
    if (m_listener)
        m_listener(change);
}

void CurveEditorModel::refreshCurveDisplay() {
    notify(Change::DisplayRefreshed);
}

bool CurveEditorModel::pressAccepted(int x, int y) const {
    // Anywhere a point may go, the 0 and 100 lines included; a press on an end point picks it.
    if (y < kCurveMin || y > kCurveMax || x < kCurveMin || x > kCurveMax)
        return false;
    if (curveEditorLayout(m_kind).limitedByBoostTiming)
        // Without boost timing there is no boost to shape.
        return boostTimingLimit() > 0 && std::int64_t{x} <= std::int64_t{boostTimingLimit()};
    return true;
}

// The same bounds as a press, except that a timing limit of 0 still lets x 0 through.
bool CurveEditorModel::dragAccepted(int x, int y) const {
    if (y < kCurveMin || y > kCurveMax || x < kCurveMin)
        return false;
    if (curveEditorLayout(m_kind).limitedByBoostTiming)
        return std::int64_t{x} <= std::int64_t{boostTimingLimit()};
    return x <= kCurveMax;
}

// Never true for index 0 or the last index, and on a curve of two or fewer points, true for none.
bool CurveEditorModel::isInterior(std::uint32_t index) const {
    return index >= 1 && index + 1 < m_pointCount;
}

// Entries past `count` and the table keep what they held.
void CurveEditorModel::writePoints(std::uint32_t count) {
    // The stored form keeps the low byte of each coordinate.
    for (std::uint32_t i = 0; i < count; ++i) {
        m_data.pointX[i] = static_cast<std::uint8_t>(m_points[i].x);
        m_data.pointY[i] = static_cast<std::uint8_t>(m_points[i].y);
    }
}

} // namespace tunerhub
