#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/typed_object.h>
#include <zemmath/foundation/values/optional.h>
#include <zemutils/string.h>

namespace zem_math {

/// What every element of an alignment has, horizontal or vertical: a horizontal length, a start
/// and an end chainage, an optional name, and the conversions between a chainage and a distance
/// along the element.
///
/// Chainages, distances and lengths are metres. The distance of a chainage is the chainage minus
/// the element's start chainage: negative before the element, above its length beyond it.
/// Operations answer true on success; on failure their outputs are unspecified unless said.
///
/// A copy made by the copy constructor shares the name; the assignment of a concrete element never
/// copies it, and the copies that containers make have no name.
class ZEMMATH_API CAlntElBase : public virtual CTypedObject {
public:
    ZEMMATH_TYPED_OBJECT(CAlntElBase);

    using Name = TOptional<zem_utils::String>;

    ~CAlntElBase() override;

    /// The horizontal length in metres; false when it is undefined.
    virtual bool getHLengthInM(double& length) const = 0;
    /// The start chainage in metres; false when the element has none.
    virtual bool getStartChainage(double& chainage) const = 0;
    /// Start chainage plus horizontal length; false when either fails.
    virtual bool getEndChainage(double& chainage) const;

    /// A copy of the name; unset when the element has none.
    [[nodiscard]] virtual Name getName() const;
    /// Replaces the name; an unset argument clears it. Always true.
    virtual bool setName(const Name& newName);

    /// Start chainage plus `distance`; false, `chainage` untouched, when the start is unavailable.
    virtual bool distanceToChainage(double distance, double& chainage) const;
    /// `chainage` minus the start chainage; false, `distance` untouched, when that is unavailable.
    virtual bool chainageToDistance(double chainage, double& distance) const;

protected:
    CAlntElBase() = default;
    /// Shares the name of `other`.
    CAlntElBase(const CAlntElBase& other);
    /// Keeps this element's name.
    CAlntElBase& operator=(const CAlntElBase&) { return *this; }

private:
    Name name;
};

} // namespace zem_math
