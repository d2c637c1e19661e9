#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/typed_object.h>

#include <cmath>

namespace zem_math {

/// The start chainage that every concrete alignment element carries, in metres.
///
/// It is 0.0 after default construction; NaN means not set. A container writes it whenever it
/// places the element. Some elements keep their start in a field of their own and answer
/// `getStartChainage` from that instead; see the element's class.
class ZEMMATH_API CAlntElemImpl : public virtual CTypedObject {
public:
    ZEMMATH_TYPED_OBJECT(CAlntElemImpl);

    CAlntElemImpl() = default;
    CAlntElemImpl(const CAlntElemImpl& other);
    ~CAlntElemImpl() override;

    /// Copies the start chainage.
    ///@{
    void assignFrom(const CAlntElemImpl& other);
    CAlntElemImpl& operator=(const CAlntElemImpl& other);
    ///@}

    /// Whether the start chainage is not NaN.
    [[nodiscard]] virtual bool hasStartChainage() const;
    /// Writes the start chainage, also when it is NaN; always true.
    virtual bool getStartChainage(double& chainage) const;

    /// Metres; NaN marks the element as not placed.
    void setStartChainage(double chainage);

    /// Whether the two start chainages agree within 1e-12. A NaN start chainage equals nothing.
    [[nodiscard]] bool operator==(const CAlntElemImpl& other) const;
    [[nodiscard]] bool operator!=(const CAlntElemImpl& other) const { return !(*this == other); }

protected:
    /// Whether the start chainage is finite; inline, for the queries that check it each time.
    [[nodiscard]] bool hasFiniteStartChainage() const { return std::isfinite(startChainage); }
    /// Whether the start chainage, and the end chainage of an element `length` metres long, are
    /// finite.
    [[nodiscard]] bool endsAtFiniteChainage(double length) const {
        return std::isfinite(startChainage + length);
    }

private:
    double startChainage = 0.0;
};

} // namespace zem_math
