#pragma once

#include <zemmath/alignments/elements/element_start_chainage.h>
#include <zemmath/alignments/elements/vertical_element_base.h>
#include <zemmath/foundation/export.h>

namespace zem_math {

class CVertAlntElemVisitor;

/// The implementation base of the vertical elements that a vertical alignment holds, clones and
/// places: `CVerticalElement`, `CVerticalLSElement`, `CAlntVeArc` and `CAlntVeLsWithArc`.
///
/// A container places each element after its predecessor with `placeAfter`; the elements built
/// from PVIs also read the PVI of their successor there. Copies, assignments and clones never
/// carry the element's name.
class ZEMMATH_API CAlntVe : public CVertAlntElemBase, public CAlntElemImpl {
public:
    ZEMMATH_TYPED_OBJECT(CAlntVe);

    ~CAlntVe() override;

    /// `getLength`, false when the element is not valid.
    bool getHLengthInM(double& length) const override;
    /// The start chainage kept by the `CAlntElemImpl` part; always true. Several elements keep
    /// their start elsewhere and answer from there.
    bool getStartChainage(double& chainage) const override;
    /// False when the element is not valid.
    bool getEndChainage(double& chainage) const override;
    /// 0.0 when the element is not valid.
    [[nodiscard]] double getEndChainageValue() const override;

    /// Whether the element's geometry is usable; here, whether a start chainage is set.
    [[nodiscard]] virtual bool isValid() const;
    /// A heap copy owned by the caller, without the name; null when memory runs out.
    [[nodiscard]] virtual CAlntVe* clone() const = 0;
    /// Calls the visitor's operation for the element's class and returns its answer.
    ///@{
    virtual bool Accept(CVertAlntElemVisitor& visitor) = 0;
    virtual bool Accept(CVertAlntElemVisitor& visitor) const = 0;
    ///@}
    /// Moves the element's start point (metres).
    virtual bool setStart(double height, double chainage) = 0;
    /// Places the element after `previous`; either neighbour may be null. Here `next` is not
    /// read: the element starts at the end of `previous`, and a first element stays where it is.
    /// After a `previous` that is not valid (`getHLengthInM` false) the element gets a NaN start
    /// height at the end chainage of `previous`, so that it is not valid either, and the result is
    /// false: a profile answers nothing after an element it cannot place.
    virtual bool placeAfter(const CVertAlntElemBase* previous, const CVertAlntElemBase* next);
    /// Same class and same geometry; see each class for what is compared.
    [[nodiscard]] virtual bool isEqual(const CVertAlntElemBase* element) const = 0;

protected:
    CAlntVe() = default;
    CAlntVe(const CAlntVe& other);
    /// Copies only the start chainage of the `CAlntElemImpl` part.
    CAlntVe& operator=(const CAlntVe& other);
};

} // namespace zem_math
