#pragma once

#include <zemmath/foundation/typed_object.h>
#include <zemmath/foundation/values/optional.h>
#include <zemmath/stationing/host/form_control.h>
#include <zemutils/string.h>

#include <cstdint>

namespace zem_math {

/// A numbered point of the host to which a chainage refers: a number and two optional values.
///
/// Its `<` is a test for "does not come after": a point is less than itself. Never hand it to a
/// sort or a set.
class ZEMMATH_API ChainagePoint : public virtual CTypedObject {
public:
    ZEMMATH_TYPED_OBJECT(ChainagePoint);

    ChainagePoint() = default;
    ChainagePoint(const ChainagePoint&) = default;
    ~ChainagePoint() override;

    [[nodiscard]] virtual std::int32_t getNumber() const = 0;
    [[nodiscard]] virtual const TOptional<std::int32_t>& getSubNumber() const = 0;
    [[nodiscard]] virtual const TOptional<double>& getValue() const = 0;

    /// By number, then by sub-number (an unset one first), then by value: true when this value is
    /// smaller or equal, or unset; false when it is larger, or set against an unset one.
    [[nodiscard]] bool operator<(const ChainagePoint& other) const;
    /// Equal numbers, and equal optional sub-numbers and values (both unset counts as equal).
    [[nodiscard]] bool operator==(const ChainagePoint& other) const;
};

/// A chainage of the host: a value in metres, an optional flag, an optional chainage point and a
/// list of items whose meaning is the host's.
///
/// Its `<` is a test for "does not come after": a chainage is less than itself. Never hand it to a
/// sort or a set.
class ZEMMATH_API Chainage : public virtual CTypedObject {
public:
    ZEMMATH_TYPED_OBJECT(Chainage);

    Chainage() = default;
    Chainage(const Chainage&) = default;
    ~Chainage() override;

    /// The host's own; the library never calls it, and declares it to keep the interface's layout.
    virtual void hostOperation1() = 0;
    /// The chainage in metres.
    [[nodiscard]] virtual double getChainage() const = 0;
    [[nodiscard]] virtual const TOptional<std::uint8_t>& getFlag() const = 0;
    /// The chainage point, or null.
    [[nodiscard]] virtual ChainagePoint* getChainagePoint() const = 0;
    /// The host's own; the library never calls it, and declares it to keep the interface's layout.
    virtual void hostOperation2() = 0;
    [[nodiscard]] virtual std::uint32_t getNumberOfElements() const = 0;
    /// Item `index`; the host answers a valid item for every index below the count.
    [[nodiscard]] virtual CTypedObject* getElement(std::uint32_t index) const = 0;
    /// Item 0, or null when there are none.
    [[nodiscard]] virtual CTypedObject* getFirst() const;
    /// The last item, or null when there are none.
    [[nodiscard]] virtual CTypedObject* getLast() const;

    /// By chainage (exactly), then by flag (an unset one first), then by chainage point: true
    /// when this one has none, false when only this one has one, else whether this point is less
    /// than or equal to the other.
    [[nodiscard]] bool operator<(const Chainage& other) const;
    /// Exactly equal chainages, equal optional flags, and both without a point or with equal
    /// points. The items take no part.
    [[nodiscard]] bool operator==(const Chainage& other) const;
};

/// A group of chainages with its form controls, as the host keeps it. A road holds copies, made
/// by `clone`, and compares them by `isEqual`.
class ZEMMATH_API ChainageGroup : public virtual CTypedObject {
public:
    ZEMMATH_TYPED_OBJECT(ChainageGroup);

    ChainageGroup() = default;
    ChainageGroup(const ChainageGroup&) = default;
    ~ChainageGroup() override;

    [[nodiscard]] virtual std::int32_t getKind() const = 0;
    [[nodiscard]] virtual const TOptional<zem_utils::String>& getName() const = 0;
    [[nodiscard]] virtual std::uint32_t getNumberOfElements() const = 0;
    /// Chainage `index`; the host answers a valid chainage for every index below the count.
    [[nodiscard]] virtual Chainage* getElement(std::uint32_t index) const = 0;
    /// Chainage 0, or null when there are none.
    [[nodiscard]] virtual Chainage* getFirst() const;
    /// The last chainage, or null when there are none.
    [[nodiscard]] virtual Chainage* getLast() const;
    /// A new heap copy, which the caller owns and frees by `delete`.
    [[nodiscard]] virtual ChainageGroup* clone() const = 0;
    /// The group's form controls; never null.
    [[nodiscard]] virtual FormControlSet* getFormControlSet() const = 0;

    /// Equal optional names, kinds and counts, equal chainages pair by pair, and equal form-control
    /// sets.
    [[nodiscard]] static bool isEqual(const ChainageGroup& a, const ChainageGroup& b);
};

/// The host's list of cross-section templates by chainage; the items are the host's.
class ZEMMATH_API CChainageCrossSectionTemplSet : public virtual CTypedObject {
public:
    ZEMMATH_TYPED_OBJECT(CChainageCrossSectionTemplSet);

    CChainageCrossSectionTemplSet() = default;
    CChainageCrossSectionTemplSet(const CChainageCrossSectionTemplSet&) = default;
    ~CChainageCrossSectionTemplSet() override;

    [[nodiscard]] virtual std::uint32_t getNumberOfElements() const = 0;
    /// Item `index`; the host answers a valid item for every index below the count.
    [[nodiscard]] virtual CTypedObject* getElement(std::uint32_t index) const = 0;
    /// The host's own; the library never calls them, and declares them to keep the interface's
    /// layout.
    virtual void hostOperation1() = 0;
    virtual void hostOperation2() = 0;
    /// Item 0, or null when there are none.
    [[nodiscard]] virtual CTypedObject* getFirst() const;
    /// The last item, or null when there are none.
    [[nodiscard]] virtual CTypedObject* getLast() const;
    /// The host's own; the library never calls it, and declares it to keep the interface's layout.
    virtual void hostOperation3() = 0;
};

} // namespace zem_math
