#pragma once

#include <zemmath/alignments/interfaces/alignment_base.h>
#include <zemmath/foundation/export.h>
#include <zemmath/foundation/plane/min_max_box.h>

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace zem_math {

class CAlntHe;
class CGenericSegmentVisitor;
class CHorzAlntElemBase;
class CPlaneAngle;
struct TAlntLockPair;

namespace detail {
class ProjectionIndex;
} // namespace detail

/// A horizontal alignment: a sequence of horizontal elements in chainage order, with a start
/// point. Every query is built here on the pure operations (element count, element by index,
/// start chainage and point, length, closed flag), so that every implementation answers alike.
///
/// Points are (north, east) in metres; chainages, offsets and lengths are metres; directions are
/// returned in **degrees** from North towards East. Offsets are positive to the right of the
/// direction of increasing chainage; below 1e-5 m they count as none. Within 0.001 m beyond the
/// ends a chainage still belongs to the first or last element.
///
/// The element search remembers the element it found last and tries it and its successor first,
/// then bisects the start chainages (from one array that the containers keep, else read from the
/// elements): a few reads in order, a logarithm of the element count otherwise. Since it
/// remembers, even queries change the object: one alignment belongs to one thread at a time,
/// except that several threads may call `FindChainageOffset` on it at once, since it holds the
/// alignment's own recursive mutex throughout (`findChainageOffsetOfPoint` holds it only for that
/// call: its extension steps fill the alignment's length cache unlocked). `setMeanDirectionAtJoins`
/// holds a second mutex while it stores the flag.
///
/// The projection of a placed chain (the containers' alignments) keeps an index of its elements:
/// bounding circles over runs of them, a grid of 100 m cells that lists the elements near each
/// cell, and each arc's centre and radial directions (about 120 bytes an element on a road),
/// which the first projection after an edit builds under the mutex, in time linear in the element
/// count; after that a projection projects only the few elements that can hold the nearest foot,
/// and gives, bit for bit, what projecting every element gives. That first projection allocates
/// the index; no other query allocates.
///
/// Elements shorter than 1e-4 m (a repeated plan point) give no direction: where a longer
/// element exists, the direction queries, the points at an offset and the projection look past
/// them to the nearest longer element.
///
/// Surprises:
/// - Directions come unnormalised inside an element, in [0, 360] at a bisected join and in
///   [-180, 180] outside the alignment: compare them modulo 360.
/// - With the mean direction at joins (the default) a chainage exactly on a join of two elements
///   gets the bisecting direction, so a point offset there lies |offset| along the bisector, not at
///   the mitre of the two offset lines.
/// - A host that changes an element in place re-places the alignment (`recalculate` of the
///   containers) before it queries: the projection relies on the chain being placed, and the
///   element search on the start chainages that the placement kept.
class ZEMMATH_API CHorzAlntBase : public CAlntBase {
public:
    ZEMMATH_TYPED_OBJECT(CHorzAlntBase);

    /// The index value that stands for no element.
    static constexpr std::uint32_t kNoElement = 0xFFFFFFFFU;

    ~CHorzAlntBase() override;

    [[nodiscard]] virtual std::uint32_t getNumberOfElements() const = 0;
    /// Element `index` in chainage order; null when there is no such element. It stays owned by
    /// the alignment.
    [[nodiscard]] virtual CHorzAlntElemBase* getElement(std::uint32_t index) const = 0;
    /// The start point, metres.
    ///@{
    [[nodiscard]] virtual double getStartNorth() const = 0;
    [[nodiscard]] virtual double getStartEast() const = 0;
    ///@}
    /// The last element's end point; the start point, and true, for an empty alignment.
    virtual bool getEndPoint(double& north, double& east) const;
    /// The box of every element's curve; empty for an empty alignment.
    [[nodiscard]] virtual C2DMinMaxBox getBoundingBox() const;
    /// The point at `chainage`; false outside the alignment. `indexHint` may be null: a caller
    /// without a hint passes `nullptr`, and the search starts from the element found last. A hint,
    /// when given, is the index to start from (any value; `kNoElement` or one out of range starts
    /// a full search) and receives the index found.
    virtual bool getPointAtChainage(double chainage, double& north, double& east,
                                    std::uint32_t* indexHint) const;
    /// The direction in degrees, bisected at a join when `setMeanDirectionAtJoins` says so.
    virtual bool getAzimuthAtChainage(double chainage, double& degrees) const;
    /// The direction in degrees at `chainage`; exactly on a join of two elements of different
    /// directions the bisecting direction in [0, 360] when `meanAtJoins` is set. False outside the
    /// alignment.
    virtual bool getAzimuthDegAtChainageEx(double chainage, bool meanAtJoins,
                                           double& degrees) const;
    /// `FindChainageOffset`, extended along the start tangent of the first element and the end
    /// tangent of the last one (`extended` set): of a projection and an extension the one of
    /// smaller |offset| wins. A closed loop (`isClosedLoop`) answers with its projection alone.
    /// Where the alignment comes back to its start (ends less than 0.5 m apart, directions within
    /// 11.25 degrees taken as lines):
    /// - for a point beyond both ends, of the two extensions the one with the shorter run along
    ///   its tangent wins, even where the other lies nearer; but a projection onto the elements
    ///   that lies nearer than both extensions stays, since the nearest element is the sound
    ///   answer there;
    /// - for a point beyond only one end, a projection onto the elements (from the start on)
    ///   stays whenever there is one, however near the extension.
    /// The at-join flag comes from `FindChainageOffset` alone and is written only when that found
    /// a projection. `elementIndex` and `atJoin` may be null. Outputs are written only on success
    /// and are then finite; false when nothing applies, for a coordinate that is not finite and
    /// where the answer is not finite.
    virtual bool findChainageOffsetOfPoint(double north, double east, double& chainage,
                                           double& offset, bool& extended,
                                           std::uint32_t* elementIndex, bool* atJoin) const;
    /// The chainage and signed offset of the point's foot on the nearest element, or, for a point
    /// in the wedge outside a bend, the join itself (`atJoin`) at the distance from the bend
    /// point, negative for a right-hand bend. Elements shorter than 1e-4 m are passed over. Among
    /// offsets within 0.001 m of each other the later element wins. A closed alignment also
    /// examines the join of its last and first element. `elementIndex` (the element that holds the
    /// foot, or that begins at the join) and `atJoin` may be null when the caller does not want
    /// them. Outputs are written only on success, and are then finite; false for an empty
    /// alignment, for a point beside no element and no join, for a coordinate that is not finite,
    /// and where the answer is not finite (a start chainage that is NaN, a point so far away that
    /// its distance overflows). An element of infinite length is passed over. Holds the
    /// alignment's recursive projection mutex throughout.
    /// @param north, east the point, NORTH FIRST (metres)
    /// @param[out] chainage the chainage of its foot (metres)
    /// @param[out] offset its signed distance, positive to the right (metres)
    virtual bool FindChainageOffset(double north, double east, double& chainage, double& offset,
                                    std::uint32_t* elementIndex, bool* atJoin) const;
    /// The chainage and offset of the point relative to the tangent line at `chainage`: the
    /// chainage plus the distance along the tangent, and the signed distance across it. Both
    /// outputs are 0 and the result false when no tangent can be formed, for an input that is not
    /// finite and where the answer overflows.
    virtual bool FindChainageByTangent(double chainage, double north, double east,
                                       double& outChainage, double& outOffset) const;
    /// The point on the alignment or on the extension of its end tangents.
    ///@{
    virtual bool getPointAtChainageOrExtension(double chainage, double& north, double& east,
                                               bool* extended) const;
    virtual bool getPointAtChainageOrExtension(double chainage, double& north, double& east) const;
    ///@}
    /// The point `offset` metres beside the alignment at `chainage` (positive to the right),
    /// continuing along the first element's start tangent before the start and the last element's
    /// end tangent beyond the end, which sets `extended`. False, outputs untouched, when the point
    /// is not finite, as for a chainage or offset that is NaN or infinite.
    /// @param chainage the chainage (metres)
    /// @param offset the offset, positive to the right (metres)
    /// @param[out] north, east the point, NORTH FIRST (metres)
    /// @param[out] extended set when the point lies on an end tangent; may be null
    virtual bool getPointAtChainageOffset(double chainage, double offset, double& north,
                                          double& east, bool* extended) const;
    /// The direction in degrees; outside the alignment the first element's start or the last
    /// element's end direction, in [-180, 180].
    /// @param chainage the chainage (metres)
    /// @param[out] degrees the direction (degrees from North towards East)
    virtual bool getAzimuthDegAtChainage(double chainage, double& degrees) const;
    /// 1/R in 1/m, positive for a right-hand turn; false outside the alignment.
    virtual bool getCurvatureAtChainage(double chainage, double& curvature) const;
    /// The element that holds `chainage` and the distance into it; null when there is none. The
    /// first element reaches 0.001 m before its start and the last 0.001 m beyond its end. A hint,
    /// when given, is the index to start from (`kNoElement` for none) and receives the index found.
    virtual CHorzAlntElemBase* findElementAt(double chainage, double* distance,
                                             std::uint32_t* indexHint) const;
    /// Whether the alignment is declared closed.
    [[nodiscard]] virtual bool isClosed() const = 0;
    /// The host's word of flag bits.
    [[nodiscard]] virtual std::uint32_t getFlags() const = 0;

    /// Element 0 and the last element; null for an empty alignment.
    ///@{
    [[nodiscard]] CHorzAlntElemBase* getFirstElement() const;
    [[nodiscard]] CHorzAlntElemBase* getLastElement() const;
    ///@}
    /// The elements as the library's own horizontal elements; null for any other element.
    ///@{
    [[nodiscard]] CAlntHe* getHorzElement(std::uint32_t index) const;
    [[nodiscard]] CAlntHe* getFirstHorzElement() const;
    [[nodiscard]] CAlntHe* getLastHorzElement() const;
    CAlntHe* findHorzElementAt(double chainage, double* distance, std::uint32_t* indexHint) const;
    ///@}
    [[nodiscard]] CHorzAlntElemBase* getElementAt(std::uint32_t index) const;
    [[nodiscard]] std::uint32_t getElementCount() const;
    /// Declared closed, or the last element ends within 0.001 m of the first one's start; false
    /// for an empty alignment.
    [[nodiscard]] bool isClosedLoop() const;
    /// Passes the visitor to every element's curve in index order; true when every element
    /// visited its curve (so for an empty alignment).
    bool AcceptCurveVisitor(CGenericSegmentVisitor& visitor) const;
    /// A set of indices that the host keeps here; the library never reads it.
    [[nodiscard]] std::set<std::uint32_t>& getIndexSet() { return indexSet; }
    /// Chooses whether directions are bisected at joins (true at construction).
    void setMeanDirectionAtJoins(bool mean);
    [[nodiscard]] bool getMeanDirectionAtJoins() const { return meanDirectionAtJoins; }

protected:
    /// Allocates the alignment's lock.
    CHorzAlntBase();
    /// A fresh interface part with its own lock: nothing of `other` is copied.
    CHorzAlntBase(const CHorzAlntBase& other);
    CHorzAlntBase& operator=(const CHorzAlntBase&) { return *this; }

    /// Tells the projection that the elements form a placed chain without gaps, each starting
    /// where the one before ends, at the chainage where it ends. Only then may it prune by
    /// distance bounds; otherwise (the default, and so for every host implementation) it walks
    /// every element. Containers clear it while frozen and set it once placed. Either way it drops
    /// the projection's index of the elements.
    void setPlacedChain(bool placed) const;
    [[nodiscard]] bool isPlacedChain() const { return placedChain; }
    /// Drops the projection's index of the elements, which the next projection of a placed chain
    /// builds afresh; every edit of the elements or of the start calls it.
    void dropProjectionIndex() const;
    /// Keeps the start chainage of every element, and the end chainage of the last one, in one
    /// array that the element search reads in place of the elements: read afresh from element
    /// `from` on (from 0 when the array was dropped). Containers call it after every edit that
    /// places elements, and `dropStartChainages` after one that does not. A start that cannot be
    /// read, or chainages that decrease or are NaN, drop the array, and the search reads the
    /// elements again.
    void storeStartChainages(std::uint32_t from);
    void dropStartChainages() { startChainages.clear(); }

private:
    class Projection;
    friend class Projection;

    /// The index of a placed chain, built under the projection lock when there is none; null when
    /// it cannot be built.
    [[nodiscard]] const detail::ProjectionIndex* placedIndex() const;

    /// The nearest element longer than 1e-4 m from `index` on in the direction `step` (+1 or -1),
    /// or `kNoElement`; `failed` is set when a length cannot be read.
    std::uint32_t nearestLongElement(std::uint32_t index, int step, bool& failed) const;
    /// The first and last element longer than 1e-4 m, or the first and last element when none is.
    ///@{
    [[nodiscard]] const CHorzAlntElemBase* firstLongElement() const;
    [[nodiscard]] const CHorzAlntElemBase* lastLongElement() const;
    ///@}
    /// The indices of the first and last element longer than 1e-4 m; left as they are where
    /// there is no element, `kNoElement` where there is no longer one.
    void findLongEnds(std::uint32_t& first, std::uint32_t& last) const;
    /// The bisector of `before`'s end and `after`'s start direction, in [0, 360].
    static bool bisect(const CHorzAlntElemBase& before, const CHorzAlntElemBase& after,
                       double& degrees);

    mutable std::uint32_t cachedElementIndex = kNoElement;
    bool meanDirectionAtJoins = true;
    std::unique_ptr<TAlntLockPair> lock;
    std::set<std::uint32_t> indexSet;
    mutable bool placedChain = false;
    /// Built by the first projection of a placed chain, under the projection lock.
    mutable std::unique_ptr<detail::ProjectionIndex> projectionIndex;
    /// Empty, or one start chainage for each element and the end chainage of the last one.
    std::vector<double> startChainages;
};

} // namespace zem_math
