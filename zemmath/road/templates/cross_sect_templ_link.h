#pragma once

#include <zemmath/foundation/typed_object.h>

#include <cstdint>

namespace zem_math {

class CCrossSectTemplate;
class CCrossSectTemplPointReceiver;

/// A template applied from a chainage on one side of a road.
///
/// Packed flags: 1 for the right side, plus 4 for flag 2 (no template applies beyond this link),
/// plus 2 for flag 3. Links compare by chainage within 1e-12 and, at one chainage, order the
/// greater packed flags first, which is the reverse of the order in which a surface function
/// stores them.
class ZEMMATH_API CCrossSectTemplLink : public virtual CTypedObject {
public:
    ZEMMATH_TYPED_OBJECT(CCrossSectTemplLink);

    static constexpr int kRightSideFlag = 1;
    static constexpr int kFlag3Bit = 2;
    static constexpr int kFlag2Bit = 4;

    CCrossSectTemplLink() = default;
    CCrossSectTemplLink(const CCrossSectTemplLink&) {}
    ~CCrossSectTemplLink() override;

    /// Metres.
    [[nodiscard]] virtual double getChainage() const = 0;
    /// 0 for the left side, any other value for the right.
    [[nodiscard]] virtual std::uint8_t getSide() const = 0;
    [[nodiscard]] virtual bool getFlag2() const = 0;
    [[nodiscard]] virtual bool getFlag3() const = 0;
    /// The applied template, or null.
    [[nodiscard]] virtual const CCrossSectTemplate* getTemplate() const = 0;
    [[nodiscard]] virtual int getPackedFlags() const = 0;
    /// Equal chainages (within 1e-12) and equal packed flags.
    [[nodiscard]] virtual bool operator==(const CCrossSectTemplLink& other) const;
    /// A smaller chainage (plain comparison) first; at equal chainages the greater packed flags.
    [[nodiscard]] virtual bool operator<(const CCrossSectTemplLink& other) const;
    /// Hands the points of the transition from this link's template to `next`'s to `receiver`,
    /// pairing points by name. False when either template is missing.
    virtual bool producePoints(const CCrossSectTemplLink& next,
                               CCrossSectTemplPointReceiver& receiver) const;
    /// Hands the points of this link's template alone to `receiver`; false without a template.
    virtual bool producePoints(CCrossSectTemplPointReceiver& receiver) const;
};

} // namespace zem_math
