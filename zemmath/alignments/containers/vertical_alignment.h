#pragma once

#include <zemmath/alignments/containers/alignment_base_impl.h>
#include <zemmath/alignments/interfaces/vertical_alignment_base.h>
#include <zemmath/alignments/vertical/vertical_element_impl.h>
#include <zemmath/foundation/export.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace zem_math {

/// The vertical alignment (profile): an ordered list of vertical elements with a start height.
///
/// The profile owns its elements: it clones every element it is given, places the clone after its
/// predecessor (with its successor known, for elements built from PVIs) and frees its clones. A
/// profile of PVI elements starts with an element that holds the start point as its PVI; the
/// start chainage and height are then read from that element. Heights, chainages and lengths are
/// metres.
///
/// A profile never answers a height or grade from a curve it has dropped or cut short. Edits
/// answer false, changing nothing, for an index out of range or a clone that cannot be made; and,
/// with a GUARD line, for an element whose PVI (chainage, height, curve length, radius) is not
/// finite, and for an append, insert or replace after which an element of the profile would not
/// be valid: a PVI curve that overlaps its neighbour's by more than `kCurveJoinTolerance`, a
/// curve that starts before the start of the profile, or grades and heights that overflow.
///
/// What no edit refuses can still leave an element that is not valid: a removal that brings two
/// curves together, a start moved onto the first curve, the edits of a frozen profile. Every
/// element placed after one that is not valid is not valid either, and the profile's queries
/// fail there, from that element to the end; the heights before it stand. A frozen profile does
/// not place what it is given until `recalculate`, and answers from the unplaced elements until
/// then (a copy, which is not frozen, does the same).
///
/// Surprises:
/// - `setStartHeight` and `setStartChainage` rewrite the first PVI from the new value and the
///   start value the profile answers for the other (its first PVI when it has one) and move no
///   other PVI; a profile of grades moves whole.
/// - The first PVI is the start point and the last the end point: a curve length given at either
///   builds no curve (it has no grade on one side), so the last curve of a profile that is still
///   being entered appears only with the PVI after it.
/// - Copies and appended elements lose their names.
/// A crest curve of 160 m over a PVI at chainage 260 m between grades of +2.4 % and -1.6 %: the
/// height on the tangent, at the PVI (0.8 m below it: the grade change times the length over 8)
/// and beyond the last PVI, which it refuses:
/// \code
/// #include <zemmath/alignments/vertical/two_part_vertical_element.h>
/// #include <zemmath/alignments/vertical/vertical_element_data.h>
/// CAlntV profile;
/// const CVerticalElementData pvis[] = {// chainage, height, curve length (metres)
///                                      {0.0, 250.4, 0.0},
///                                      {260.0, 256.64, 160.0},
///                                      {515.0, 252.56, 0.0}};
/// for (const CVerticalElementData& data : pvis) {
///     CVerticalLSElement pvi;
///     pvi.setData(data, false);
///     if (!profile.appendElement(pvi)) {
///         return;
///     }
/// }
/// for (double chainage : {100.0, 260.0, 600.0}) {
///     double height = 0.0;
///     if (profile.getHeightAtChainage(chainage, height)) {
///         std::printf("%.1f: %.3f\n", chainage, height);
///     } else {
///         std::printf("%.1f: refused\n", chainage);
///     }
/// }
/// \endcode
/// prints
/// \verbatim
/// 100.0: 252.800
/// 260.0: 255.840
/// 600.0: refused
/// \endverbatim
class ZEMMATH_API CAlntV : public CVertAlntBase, public CAlntBaseImpl {
public:
    ZEMMATH_TYPED_OBJECT(CAlntV);

    /// Codes of `checkNeighbourOverlap`.
    ///@{
    static constexpr int kFits = 0;
    static constexpr int kOverlapsPrevious = 1;
    static constexpr int kNoElementData = 2;
    static constexpr int kOverlapsNext = 3;
    ///@}

    CAlntV() = default;
    /// Clones the elements of `other` without placing them again; the copy is not frozen.
    CAlntV(const CAlntV& other);
    ~CAlntV() override;
    /// The same as the copy; assigning a profile to itself changes nothing.
    CAlntV& operator=(const CAlntV& other);

    /// From the first PVI element when there is one, else the stored start chainage.
    [[nodiscard]] double getStartChainage() const override;
    bool getHLengthInM(double& length) const override;
    [[nodiscard]] std::uint32_t getNumberOfElements() const override;
    /// Null when `index` is not below the count.
    [[nodiscard]] CVertAlntElemBase* getElement(std::uint32_t index) const override;
    /// From the first PVI element when there is one, else the stored start height.
    [[nodiscard]] double getStartHeight() const override;

    /// Places the whole profile again, and unfreezes it; a start set while frozen takes effect.
    void recalculate() override;
    /// Moves the start to `chainage`, keeping the start height that `getStartHeight` answers (or
    /// the one set while frozen), and places the whole profile again, start included.
    void setStartChainage(double chainage) override;
    /// The sum of the element lengths; always true.
    bool computeLength(double& length) const override;

    /// Only the height is used here: `setStartHeight`.
    virtual void setStartPoint(double north, double east, double height);
    /// Moves the start to `height`, keeping the start chainage that `getStartChainage` answers (or
    /// the one set while frozen), and places the whole profile again, start included.
    virtual void setStartHeight(double height);

    /// Appends a clone of `element` and places it and its predecessor; refused as the class says.
    bool appendElement(const CAlntVe& element);
    /// Inserts a clone before element `index` (at most the count); refused as the class says.
    bool insertElement(std::uint32_t index, const CAlntVe& element);
    /// Replaces element `index` by a clone, freeing the old one; refused as the class says.
    bool replaceElement(std::uint32_t index, const CAlntVe& element);
    /// Frees element `index`; the rest are placed again. Never refused: see the class for a
    /// removal that leaves curves overlapping.
    bool removeElement(std::uint32_t index);
    /// Frees every element, placing nothing.
    void removeAllElements();
    /// The element's clone, owned by the caller.
    [[nodiscard]] static CAlntVe* CloneElement(const CAlntVe& element);
    [[nodiscard]] bool isEmpty() const { return elements.empty(); }
    /// The elements in chainage order, owned by the profile.
    [[nodiscard]] const std::vector<std::unique_ptr<CAlntVe>>& getElements() const {
        return elements;
    }
    /// Whether `element` fits between element `previous` and element `next` (either may be
    /// negative or beyond the count: none): one of the codes above. Only elements given in PVI form
    /// can overlap.
    [[nodiscard]] int checkNeighbourOverlap(int previous, int next, const CAlntVe& element) const;

    /// The shared fields, the start height and every element (`isEqual`) alike.
    [[nodiscard]] bool geometryEquals(const CAlntV& other) const;

private:
    /// The index that stands for the whole profile with its start.
    static constexpr std::uint32_t kWholeProfile = 0xFFFFFFFFU;

    /// Places the elements from `index` on (see the source for what each index means).
    void updateGeometryFrom(std::uint32_t index);
    /// Gives the first element the profile's start point.
    void startFirstElement();
    /// Stores the start and places the whole profile from it.
    void moveStart(double chainage, double height);
    /// Whether every element is valid after placing and the profile's length is finite (true
    /// while frozen): the last element is valid, since an element placed after one that is not
    /// valid is not valid either.
    [[nodiscard]] bool isPlacedWhole() const;
    /// Places the elements again from the predecessor of `index`, after an edit was taken back.
    void placeAgainFrom(std::uint32_t index);
    /// Forgets the running sum of lengths from element `index` on.
    void dropLengthsFrom(std::uint32_t index) const;
    void copyElementsFrom(const CAlntV& other);

    std::vector<std::unique_ptr<CAlntVe>> elements;
    double startHeight = 0.0;
    /// A start was set while frozen: `recalculate` gives it to the first element.
    bool startPending = false;
    /// The ordered sum of the lengths of the first `summedCount` elements, which no append moves.
    mutable double summedLength = 0.0;
    mutable std::uint32_t summedCount = 0;
};

} // namespace zem_math
