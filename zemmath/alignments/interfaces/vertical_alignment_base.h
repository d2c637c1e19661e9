#pragma once

#include <zemmath/alignments/interfaces/alignment_base.h>
#include <zemmath/foundation/export.h>

#include <cstdint>

namespace zem_math {

class CAlntVe;
class CVertAlntElemBase;

/// A vertical alignment (a profile): a sequence of vertical elements in chainage order. Every
/// query is built here on the element count, the element by index and the start height, so that
/// any implementation answers alike.
///
/// Heights and chainages are metres, grades percent. Within 0.001 m of an element's end a
/// chainage belongs to it, and the profile reaches 0.001 m before its first element and beyond its
/// last, along the end grades there.
///
/// The element search remembers the element it found last and tries it and its successor first,
/// then bisects the start chainages, so a query costs a few reads in order and a logarithm of the
/// element count otherwise. Since it remembers, even the queries change the object: one profile
/// belongs to one thread at a time. Where start chainages fall back (a profile that overlaps
/// itself) the element found may depend on the previous query.
///
/// Surprises:
/// - Outside the profile `getHeightAtChainageExtrapolated` continues the first or last grade; a
///   PVI profile starts with a grade of 0, so it extrapolates level before its start.
/// - `isHeightStep` here allows 1e-4 m, while an element's own `isHeightStep` allows 1e-12.
class ZEMMATH_API CVertAlntBase : public CAlntBase {
public:
    ZEMMATH_TYPED_OBJECT(CVertAlntBase);

    /// The index value that stands for no element.
    static constexpr std::uint32_t kNoElement = 0xFFFFFFFFU;

    ~CVertAlntBase() override;

    [[nodiscard]] virtual std::uint32_t getNumberOfElements() const = 0;
    /// Element `index`, or null when there is no such element. It stays owned by the profile; a
    /// host that changes it in place re-places the profile before asking it again.
    [[nodiscard]] virtual CVertAlntElemBase* getElement(std::uint32_t index) const = 0;
    [[nodiscard]] virtual std::uint32_t getElementCount() const;
    /// Metres.
    [[nodiscard]] virtual double getStartHeight() const = 0;
    /// The last element's end height; false for an empty profile, a last element that is not
    /// valid (`getHLengthInM` false) and a height that is not finite.
    virtual bool getEndHeight(double& height) const;
    /// True only within the profile, where an element answers.
    virtual bool getHeightAtChainage(double chainage, double& height) const;
    /// Outside the profile the first or last grade continues from its end, and `extrapolated` is
    /// set. False, `height` untouched, inside the profile where no element answers, and beyond an
    /// end element that is not valid.
    ///@{
    virtual bool getHeightAtChainageExtrapolated(double chainage, double& height,
                                                 bool& extrapolated) const;
    virtual bool getHeightAtChainageExtrapolated(double chainage, double& height) const;
    ///@}
    /// Outside the profile the start or end height, with `clamped` set; false as for the
    /// extrapolated form.
    virtual bool getHeightAtChainageClamped(double chainage, double& height, bool& clamped) const;
    /// The grade in percent; false outside the profile.
    virtual bool getGradeAtChainage(double chainage, double& grade) const;
    /// The element that holds `chainage`, with the distance into it when `distance` is given; null
    /// when there is none. A hint, when given, is the index to start from (`kNoElement` for none)
    /// and receives the index found.
    virtual CVertAlntElemBase* findElementAt(double chainage, double* distance,
                                             std::uint32_t* indexHint) const;

    /// The elements as the library's own vertical elements; null for any other element.
    ///@{
    [[nodiscard]] CAlntVe* getFirstVertElement() const;
    [[nodiscard]] CAlntVe* getLastVertElement() const;
    [[nodiscard]] CAlntVe* getVertElement(std::uint32_t index) const;
    CAlntVe* findVertElementAt(double chainage, double* distance, std::uint32_t* indexHint) const;
    ///@}

    /// Whether element `index` is a vertical jump: its length is within 1e-4 m of 0 and its end
    /// height differs from its start height by more than 1e-4 m.
    [[nodiscard]] bool isHeightStep(std::uint32_t index) const;
    /// True for an empty profile.
    [[nodiscard]] bool isAllHeightSteps() const;
    /// False for an empty profile.
    [[nodiscard]] bool hasHeightStep() const;

protected:
    CVertAlntBase() = default;
    /// The copy starts its element search afresh.
    CVertAlntBase(const CVertAlntBase& other);
    CVertAlntBase& operator=(const CVertAlntBase&) { return *this; }

private:
    mutable std::uint32_t cachedElementIndex = kNoElement;
};

} // namespace zem_math
