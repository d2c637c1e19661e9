#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/typed_object.h>
#include <zemmath/foundation/values/optional.h>

#include <cstdint>

namespace zem_math {

/// Anything with a start chainage and a length: a horizontal, vertical or combined alignment.
///
/// Chainages, distances and lengths are metres; a distance counts from the start chainage.
class ZEMMATH_API CAlntBase : public virtual CTypedObject {
public:
    ZEMMATH_TYPED_OBJECT(CAlntBase);

    ~CAlntBase() override;

    /// The chainage of the start; NaN when unset, which does not make the queries below fail.
    [[nodiscard]] virtual double getStartChainage() const = 0;
    /// Start chainage plus length; false when the length is undefined.
    virtual bool getEndChainage(double& chainage) const;
    /// The horizontal length; false when it is undefined.
    virtual bool getHLengthInM(double& length) const = 0;
    /// Start chainage plus `distance`.
    [[nodiscard]] virtual double distanceToChainage(double distance) const;
    /// `chainage` less the start chainage.
    [[nodiscard]] virtual double chainageToDistance(double chainage) const;
    /// A value the host may attach; unset here.
    [[nodiscard]] virtual TOptional<std::uint32_t> getUserData() const;

protected:
    CAlntBase() = default;
    CAlntBase(const CAlntBase&) = default;
    CAlntBase& operator=(const CAlntBase&) = default;
};

} // namespace zem_math
