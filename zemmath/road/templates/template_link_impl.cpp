/*
 * Ties a template to a chainage and a side through shared ownership, and packs the side and the
 * two exclusive flags into one integer that CXsSfImpl uses with the chainage as its key.
 */
#include <zemmath/road/templates/template_link_impl.h>

#include <utility>

namespace zem_math {

ZEMMATH_DEFINE_TYPED_OBJECT(CCrossSectTemplLinkImpl, CCrossSectTemplLink);

CCrossSectTemplLinkImpl::CCrossSectTemplLinkImpl(double atChainage,
                                                 std::shared_ptr<const CCrossSectTemplate> applied,
                                                 std::uint8_t linkSide, bool endsRegion)
    : chainage(atChainage), side(linkSide), flag2(endsRegion ? 1 : 0), templ(std::move(applied)) {}

// The reference word is not carried over; the copy starts with 0.
CCrossSectTemplLinkImpl::CCrossSectTemplLinkImpl(const CCrossSectTemplLinkImpl& other)
    : CTypedObject(other), CCrossSectTemplLink(other), chainage(other.chainage), side(other.side),
      flag2(other.flag2), flag3(other.flag3), templ(other.templ) {}

CCrossSectTemplLinkImpl& CCrossSectTemplLinkImpl::operator=(const CCrossSectTemplLinkImpl& other) {
    if (this == &other) {
        return *this;
    }
    chainage = other.chainage;
    side = other.side;
    flag2 = other.flag2;
    flag3 = other.flag3;
    templ = other.templ;
    return *this;
}

CCrossSectTemplLinkImpl::~CCrossSectTemplLinkImpl() {
    referenceWord = 0;
}

// Any non-zero side counts as right, so sides 1 and 2 pack to the same value.
int CCrossSectTemplLinkImpl::getPackedFlags() const {
    return (side != 0 ? kRightSideFlag : 0) + (flag2 != 0 ? kFlag2Bit : 0) +
           (flag3 != 0 ? kFlag3Bit : 0);
}

void CCrossSectTemplLinkImpl::clearOwner() {
    referenceWord = 0;
}

void CCrossSectTemplLinkImpl::onAuxEvent() {}

// While flag 3 is set the call is ignored without notice. Switching from flag 3 to flag 2
// therefore takes setFlag3(false) first.
void CCrossSectTemplLinkImpl::setFlag2(bool value) {
    if (flag3 == 0) {
        flag2 = value ? 1 : 0;
    }
}

void CCrossSectTemplLinkImpl::setFlag3(bool value) {
    if (flag2 == 0) {
        flag3 = value ? 1 : 0;
    }
}

} // namespace zem_math
