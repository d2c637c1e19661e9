#pragma once

#include <zemmath/foundation/typed_object.h>
#include <zemutils/string.h>

#include <cstdint>

namespace zem_math {

class CCrossSectTemplLink;

/// A surface function: the named, typed set of a road's template links, ordered by chainage and,
/// at one chainage, by packed flags (left before right; no flag, flag 3, flag 2).
///
/// Everything here but the pure operations works on any implementation through the count and the
/// element by index. Equality compares names and kinds only, not the links.
class ZEMMATH_API CXsSf : public virtual CTypedObject {
public:
    ZEMMATH_TYPED_OBJECT(CXsSf);

    CXsSf() = default;
    CXsSf(const CXsSf&) {}
    ~CXsSf() override;

    /// The host's name and kind of the surface function.
    ///@{
    [[nodiscard]] virtual zem_utils::String getName() const = 0;
    [[nodiscard]] virtual int getKind() const = 0;
    ///@}
    [[nodiscard]] virtual std::uint32_t getNumberOfElements() const = 0;
    /// Link `index`, which must be below the count.
    [[nodiscard]] virtual const CCrossSectTemplLink* getElement(std::uint32_t index) const = 0;
    /// The first and the last link; null without links.
    ///@{
    [[nodiscard]] virtual const CCrossSectTemplLink* getFirst() const;
    [[nodiscard]] virtual const CCrossSectTemplLink* getLast() const;
    ///@}
    /// The chainage of the first link; 0 without links.
    [[nodiscard]] virtual double getStartChainage() const;
    /// Link `index`, or null when it is not below the count.
    [[nodiscard]] virtual const CCrossSectTemplLink* getElementAt(std::uint32_t index) const;
    /// The index of the first link, of either side, within 1e-12 of `chainage`; -1 when none.
    [[nodiscard]] virtual int findIndex(double chainage) const;
    /// The links of side `side` (0 left, any other value right) around `chainage`: the last at or
    /// below it and the first at or above it; where links of the side lie at the chainage (within
    /// 1e-12), the first and the last of those. Before the side's first link `before` is null,
    /// beyond its last `after` is null. `span` is the chainage from before to after (-1 without
    /// both), `distance` from before (or after) to `chainage`. False, outputs untouched, for a set
    /// without links of that side.
    virtual bool FindLinksAtChainage(double chainage, std::uint8_t side,
                                     const CCrossSectTemplLink*& before,
                                     const CCrossSectTemplLink*& after, double& span,
                                     double& distance) const;
    /// The same by index: both -1 first, and -1 for a missing one. `span` and `distance`, as
    /// distances along the function, are written only when both indices are valid and differ.
    virtual bool FindLinksAtChainage(double chainage, std::uint8_t side, int& before, int& after,
                                     double& span, double& distance) const;
    /// The start chainage plus `distance`, and back: metres from the first link.
    ///@{
    [[nodiscard]] virtual double distanceToChainage(double distance) const;
    [[nodiscard]] virtual double chainageToDistance(double chainage) const;
    ///@}
    /// Equal names and kinds; the links are not compared.
    [[nodiscard]] virtual bool operator==(const CXsSf& other) const;
    /// By name.
    [[nodiscard]] virtual bool operator<(const CXsSf& other) const;

    [[nodiscard]] std::uint32_t getNumberOfLinks() const { return getNumberOfElements(); }
    /// The chainage of the last link; 0 without links.
    [[nodiscard]] double getEndChainage() const;
    /// Whether the last link has flag 2 set; false without links.
    [[nodiscard]] bool isLastLinkFlag2() const;

private:
    /// The indices that `FindLinksAtChainage` reports, -1 for none; false without a link of `side`.
    bool findBracketingLinks(double chainage, bool rightSide, int& before, int& after) const;
};

/// The host's set of surface functions; the library reads the count and the elements.
class ZEMMATH_API CXsSfSet : public virtual CTypedObject {
public:
    ZEMMATH_TYPED_OBJECT(CXsSfSet);

    CXsSfSet() = default;
    CXsSfSet(const CXsSfSet&) {}
    ~CXsSfSet() override;

    [[nodiscard]] virtual std::uint32_t getNumberOfElements() const = 0;
    [[nodiscard]] virtual const CXsSf* getElement(std::uint32_t index) const = 0;
    /// The host's own; the library never calls them, and declares them to keep the interface's
    /// layout.
    virtual void hostOperation1() = 0;
    virtual void hostOperation2() = 0;
    virtual void hostOperation3() = 0;
    [[nodiscard]] virtual const CXsSf* getFirst() const;
    [[nodiscard]] virtual const CXsSf* getLast() const;
    /// A new heap copy, which the caller owns and frees by `delete`.
    [[nodiscard]] virtual CXsSfSet* clone() const = 0;
};

} // namespace zem_math
