#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/scalar/constants.h>
#include <zemmath/foundation/typed_object.h>
#include <zemmath/foundation/values/optional.h>

namespace zem_math {

class StationEquations;

/// What the alignment containers share: the start chainage, the cached total length, the freeze
/// switch for bulk edits, the host's station equations, a start direction and a parameter.
///
/// The cached length is NaN while stale and is computed on demand. While the container is frozen
/// its edits do not place the elements; `recalculate` unfreezes it and places them all once. The
/// station equations are **borrowed**: the host keeps them alive and the container never frees
/// them. The start direction and the parameter are only stored, copied and compared.
class ZEMMATH_API CAlntBaseImpl : public virtual CTypedObject {
public:
    ZEMMATH_TYPED_OBJECT(CAlntBaseImpl);

    ~CAlntBaseImpl() override;

    /// The cached length, computed first when stale; false when it cannot be computed.
    virtual bool getHLengthInM(double& length) const;
    /// Metres.
    [[nodiscard]] virtual double getStartChainage() const;
    /// The stored start direction, in the host's unit; 0 until set.
    [[nodiscard]] virtual double getStartDirection() const;
    /// Unfreezes the container; the container then places all its elements.
    virtual void recalculate();
    /// The host's borrowed station equations; null for none.
    ///@{
    [[nodiscard]] virtual bool HasStationEquations() const;
    [[nodiscard]] virtual StationEquations* getStationEquations() const;
    virtual void setStationEquations(StationEquations* equations);
    ///@}
    /// Stores the start chainage; the container then places its elements again.
    virtual void setStartChainage(double chainage);
    /// Stores the start direction; the container may place its elements again.
    virtual void setStartDirection(double direction);
    /// The total length of the elements.
    virtual bool computeLength(double& length) const = 0;

    /// Freezes the container for a bulk edit; `recalculate` thaws it.
    void markFrozen() { frozen = true; }
    [[nodiscard]] bool isFrozen() const { return frozen; }
    /// Marks the cached length stale.
    void invalidateLength() const;
    /// The host's parameter, only stored, copied and compared; unset until set.
    ///@{
    void setParameter(const TOptional<double>& value) { parameter = value; }
    [[nodiscard]] const TOptional<double>& getParameter() const { return parameter; }
    ///@}

    /// Start chainages and start directions within 1e-12 (NaN equals nothing), and the same
    /// station equations object.
    ///@{
    [[nodiscard]] bool operator==(const CAlntBaseImpl& other) const;
    [[nodiscard]] bool operator!=(const CAlntBaseImpl& other) const { return !(*this == other); }
    ///@}
    /// Start chainages and directions within 1e-12, station equations both absent or equal by
    /// value, parameters both unset or within 1e-12. The cached length takes no part, so a copy
    /// stays equal once either has been asked its length.
    [[nodiscard]] bool geometryEquals(const CAlntBaseImpl& other) const;

protected:
    CAlntBaseImpl() = default;
    /// Copies every field; the copy is not frozen.
    CAlntBaseImpl(const CAlntBaseImpl& other);
    CAlntBaseImpl& operator=(const CAlntBaseImpl& other);

    /// Stores the start chainage without placing anything.
    void storeStartChainage(double chainage) { startChainage = chainage; }
    /// Stores the start direction without placing anything.
    void storeStartDirection(double direction) { startDirection = direction; }
    /// Unfreezes without placing anything.
    void unfreeze() { frozen = false; }

private:
    double startChainage = 0.0;
    mutable double cachedLength = kNaN;
    bool frozen = false;
    StationEquations* stationEquations = nullptr;
    double startDirection = 0.0;
    TOptional<double> parameter;
};

} // namespace zem_math
