/*
 * Keeps a cross-section template as a doubly linked chain of points that hold absolute offsets and
 * heights; relative values are computed on demand from the point before. Points join through the
 * template or through an existing point, and both ways end in linkPointBefore, which sets the
 * owner and raises the count. A point's destructor reverses this through unlinkFromTemplate.
 * Widths with a grade or ratio become height differences before anything is stored. Redefining a
 * point, or inserting one before it, shifts that point and its followers and then reports to the
 * template through onChanged.
 */
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/road/templates/template_impl.h>

#include <cmath>

namespace zem_math {
namespace {

/// A grade in percent times this is the rise over one metre of width.
constexpr double kFractionPerPercent = 0.01;

/// The height change over `run` at a slope `ratio` (run per unit of height); 0 for level.
double heightForRatio(double run, double ratio) {
    // The tolerance test keeps a ratio that is nearly 0 from producing a huge height. A run of 6.0
    // at a ratio of -3.0 gives -2.0.
    return isZero(ratio) ? 0.0 : run / ratio;
}

// Converts between ratio and gradient in both directions, with 0 standing for 0 on either side.
// The comparison is exact, unlike the one in heightForRatio, so a tiny non-zero value still yields
// a very large reciprocal.
double reciprocalUnlessZero(double value) {
    return value == 0.0 ? 0.0 : 1.0 / value;
}

} // namespace

ZEMMATH_DEFINE_TYPED_OBJECT(CCrossSectTemplPointImpl, CCrossSectTemplPoint);
ZEMMATH_DEFINE_TYPED_OBJECT(CCrossSectTemplateImpl, CCrossSectTemplate);

CCrossSectTemplPointImpl::CCrossSectTemplPointImpl(const zem_utils::String& pointName,
                                                   double atOffset, double atHeight,
                                                   std::int32_t pointMode, double sequence,
                                                   std::uint32_t pointFlags,
                                                   const TOptional<std::int32_t>& pointKind)
    : offset(atOffset), height(atHeight), flags(pointFlags), name(pointName), mode(pointMode),
      sequenceValue(sequence), kind(pointKind) {}

// Owner, previous and next are left out of the list, so they keep their null defaults and the copy
// can be linked into another chain without disturbing the source's.
CCrossSectTemplPointImpl::CCrossSectTemplPointImpl(const CCrossSectTemplPointImpl& other)
    : CTypedObject(other), CCrossSectTemplPoint(other), offset(other.offset), height(other.height),
      flags(other.flags), name(other.name), mode(other.mode), sequenceValue(other.sequenceValue),
      kind(other.kind) {}

CCrossSectTemplPointImpl::~CCrossSectTemplPointImpl() {
    // A derived part is gone by now; this class's unlinking is what leaves the chain whole.
    CCrossSectTemplPointImpl::unlinkFromTemplate();
    kind.reset();
}

// The first point is measured from 0, so its relative and absolute values are equal.
double CCrossSectTemplPointImpl::getOffsetRelative() const {
    return previous != nullptr ? offset - previous->offset : offset;
}

double CCrossSectTemplPointImpl::getHeightRelative() const {
    return previous != nullptr ? height - previous->height : height;
}

const CCrossSectTemplPoint* CCrossSectTemplPointImpl::getNextPoint(bool forward) const {
    return forward ? next : previous;
}

bool CCrossSectTemplPointImpl::getAuxFlag() const {
    return false;
}

// Where a neighbour is absent, the owner's first or last pointer is moved instead, so both ends of
// the chain stay valid. The pointers are cleared at the end, which makes a second call do nothing:
// a point unlinked by hand and destroyed later is not counted off twice. Once unlinked, the point
// is out of reach of deleteAllPoints, so whoever unlinked it has to destroy it.
void CCrossSectTemplPointImpl::unlinkFromTemplate() {
    if (previous != nullptr) {
        previous->next = next;
    } else if (owner != nullptr) {
        owner->first = next;
    }
    if (next != nullptr) {
        next->previous = previous;
    } else if (owner != nullptr) {
        owner->last = previous;
    }
    if (owner != nullptr) {
        owner->onPointDeleted();
    }
    owner = nullptr;
    previous = next = nullptr;
}

void CCrossSectTemplPointImpl::notifyChanged() {
    if (owner != nullptr) {
        owner->onChanged();
    }
}

// A uniform shift leaves the differences between the followers as they were; only this point's own
// difference to its predecessor changes. No notification is sent from here, so redefine and
// insertPoint call notifyChanged afterwards.
void CCrossSectTemplPointImpl::adjustWithFollowing(double offsetChange, double heightChange) {
    for (CCrossSectTemplPointImpl* p = this; p != nullptr; p = p->next) {
        p->offset += offsetChange;
        p->height += heightChange;
    }
}

void CCrossSectTemplPointImpl::redefine(std::int32_t newMode, double offsetDifference,
                                        double heightDifference) {
    mode = newMode;
    // Both shifts are computed before any point moves. With offsets 3, 5 and 8, redefining the
    // second point to a difference of 3 gives a shift of 3 - 2 = 1, so the offsets become 3, 6 and
    // 9 and the last point keeps its difference of 3.
    adjustWithFollowing(offsetDifference - getOffsetRelative(),
                        heightDifference - getHeightRelative());
    notifyChanged();
}

void CCrossSectTemplPointImpl::setRelativeOffset(double offsetDifference, double heightDifference) {
    redefine(kByOffsetAndHeight, offsetDifference, heightDifference);
}

// Because the width's sign enters the height, a width of -3 at a grade of -2 gives +0.06, whereas
// insertPointByGrade gives -0.06 for the same values.
void CCrossSectTemplPointImpl::setRelativeGrade(double width, double grade) {
    redefine(kByWidthAndGrade, width, width * grade * kFractionPerPercent);
}

void CCrossSectTemplPointImpl::setRelativeRatio(double width, double ratio) {
    redefine(kByWidthAndRatio, width, heightForRatio(width, ratio));
}

CCrossSectTemplPointImpl*
CCrossSectTemplPointImpl::insertPoint(const zem_utils::String& newName, double offsetDifference,
                                      double heightDifference, std::int32_t newMode, int sequence) {
    if (owner == nullptr) {
        return nullptr;
    }
    // The base has to be read before linking, since linkPointBefore makes the new point this one's
    // predecessor.
    const double baseOffset = previous != nullptr ? previous->offset : 0.0;
    const double baseHeight = previous != nullptr ? previous->height : 0.0;
    auto* point = new CCrossSectTemplPointImpl(newName, baseOffset + offsetDifference,
                                               baseHeight + heightDifference, newMode,
                                               static_cast<double>(sequence), 0, {});
    if (point == nullptr) {
        return nullptr;
    }
    owner->linkPointBefore(point, this);
    // Shifting by the new point's own differences preserves this point's relative definition. With
    // the previous point at 3.0 and this one at 5.0, inserting at a difference of 1.0 puts the new
    // point at 4.0 and this one at 6.0, still 2.0 beyond its predecessor.
    adjustWithFollowing(offsetDifference, heightDifference);
    notifyChanged();
    return point;
}

CCrossSectTemplPointImpl*
CCrossSectTemplPointImpl::insertPointByOffset(const zem_utils::String& newName,
                                              double offsetDifference, double heightDifference) {
    return insertPoint(newName, offsetDifference, heightDifference, kByOffsetAndHeight, 0);
}

CCrossSectTemplPointImpl*
CCrossSectTemplPointImpl::insertPointByGrade(const zem_utils::String& newName, double width,
                                             double grade) {
    return insertPoint(newName, width, std::abs(width) * grade * kFractionPerPercent,
                       kByWidthAndGrade, 0);
}

CCrossSectTemplPointImpl*
CCrossSectTemplPointImpl::insertPointByRatio(const zem_utils::String& newName, double width,
                                             double ratio) {
    return insertPoint(newName, width, heightForRatio(std::abs(width), ratio), kByWidthAndRatio, 0);
}

CCrossSectTemplateImpl::CCrossSectTemplateImpl(const CCrossSectTemplateImpl& other)
    : CTypedObject(other), CCrossSectTemplate(other), flag(other.flag), cutRatio(other.cutRatio),
      fillRatio(other.fillRatio), kind(other.kind) {
    // The chain starts empty with a count of 0, and linkPointBefore raises the count for each
    // copied point, so the count itself is not copied.
    copyPointsFrom(other);
}

CCrossSectTemplateImpl::~CCrossSectTemplateImpl() {
    // A derived template is gone by now, so its hooks are not called.
    CCrossSectTemplateImpl::deleteAllPoints();
}

int CCrossSectTemplateImpl::getNumberOfPoints() const {
    // The hook runs before the member is read so that a derived template can bring the chain up to
    // date first; the other readers follow the same order.
    onBeforeRead();
    return count;
}

const CCrossSectTemplPoint* CCrossSectTemplateImpl::getPoint(int index) const {
    if (index < 0) {
        return nullptr;
    }
    onBeforeRead();
    const CCrossSectTemplPointImpl* p = first;
    // The walk is linear in the index and stops at the end of the chain, so an index at or beyond
    // the count returns null.
    for (int i = 0; i < index && p != nullptr; ++i) {
        p = p->next;
    }
    return p;
}

const CCrossSectTemplPoint* CCrossSectTemplateImpl::getFirstPoint() const {
    onBeforeRead();
    return first;
}

const CCrossSectTemplPoint* CCrossSectTemplateImpl::getLastPoint() const {
    onBeforeRead();
    return last;
}

double CCrossSectTemplateImpl::getCutGradient() const {
    return reciprocalUnlessZero(cutRatio);
}

double CCrossSectTemplateImpl::getFillGradient() const {
    return reciprocalUnlessZero(fillRatio);
}

bool CCrossSectTemplateImpl::queryStateA() const {
    return true;
}

bool CCrossSectTemplateImpl::onAssigned() {
    return false;
}

bool CCrossSectTemplateImpl::queryStateB() const {
    return false;
}

void CCrossSectTemplateImpl::deleteAllPoints() {
    // Each delete moves first on to the next point, because the point's destructor unlinks it and
    // lowers the count. The loop ends only because of that unlinking.
    while (first != nullptr) {
        delete first;
    }
}

void CCrossSectTemplateImpl::onBeforeRead() const {}

void CCrossSectTemplateImpl::onChanged() {}

void CCrossSectTemplateImpl::onAuxEvent() {}

void CCrossSectTemplateImpl::setCutGradient(double gradient) {
    cutRatio = reciprocalUnlessZero(gradient);
}

void CCrossSectTemplateImpl::setFillGradient(double gradient) {
    fillRatio = reciprocalUnlessZero(gradient);
}

// Passing null starts a walk and passing each result continues it, so onBeforeRead runs once at
// the start and not at every step. The walk has to stop at null, as passing that on would begin
// again at the first point.
CCrossSectTemplPointImpl*
CCrossSectTemplateImpl::getNextPoint(const CCrossSectTemplPointImpl* point) const {
    if (point != nullptr) {
        return point->next;
    }
    onBeforeRead();
    return first;
}

CCrossSectTemplPointImpl*
CCrossSectTemplateImpl::getPreviousPoint(const CCrossSectTemplPointImpl* point) const {
    if (point != nullptr) {
        return point->previous;
    }
    onBeforeRead();
    return last;
}

// The point must not be in a chain already, because its links are overwritten without being
// released, and a non-null `before` must belong to this template.
void CCrossSectTemplateImpl::linkPointBefore(CCrossSectTemplPointImpl* point,
                                             CCrossSectTemplPointImpl* before) {
    point->next = before;
    if (before == nullptr) {
        point->previous = last;
        if (last != nullptr) {
            last->next = point;
        }
        last = point;
    } else {
        point->previous = before->previous;
        if (before->previous != nullptr) {
            before->previous->next = point;
        }
        before->previous = point;
    }
    // Having no predecessor means the point is the new head, whether the chain was empty or
    // `before` was the first point.
    if (point->previous == nullptr) {
        first = point;
    }
    point->owner = this;
    onPointInserted();
}

bool CCrossSectTemplateImpl::addInOrder(CCrossSectTemplPointImpl* point, double value) {
    CCrossSectTemplPointImpl* before = first;
    // The strict comparison places a new point ahead of those with an equal value: adding 2 to a
    // chain of 1, 2, 3 puts it before the existing 2.
    while (before != nullptr && before->getSequenceValue() < value) {
        before = before->next;
    }
    linkPointBefore(point, before);
    return true;
}

CCrossSectTemplPointImpl* CCrossSectTemplateImpl::addPoint(const zem_utils::String& name,
                                                           double offsetDifference,
                                                           double heightDifference,
                                                           std::int32_t mode) {
    onBeforeRead();
    const double baseOffset = last != nullptr ? last->offset : 0.0;
    const double baseHeight = last != nullptr ? last->height : 0.0;
    // Points appended to an empty template thus get the sequence values 0, 1, 2 and so on, which
    // insertInOrder can later place points between, for example at 1.5.
    const double sequence = last != nullptr ? last->sequenceValue + 1.0 : 0.0;
    auto* point = new CCrossSectTemplPointImpl(
        name, baseOffset + offsetDifference, baseHeight + heightDifference, mode, sequence, 0, {});
    if (point != nullptr) {
        linkPointBefore(point, nullptr);
    }
    return point;
}

CCrossSectTemplPointImpl* CCrossSectTemplateImpl::addPointByOffset(const zem_utils::String& name,
                                                                   double offsetDifference,
                                                                   double heightDifference) {
    return addPoint(name, offsetDifference, heightDifference, kByOffsetAndHeight);
}

CCrossSectTemplPointImpl* CCrossSectTemplateImpl::addPointByGrade(const zem_utils::String& name,
                                                                  double width, double grade) {
    if (isZero(width)) {
        return nullptr;
    }
    // Taking the magnitude makes a negative grade fall outward on either side: widths of 3.5 and
    // -3.5 at a grade of -2 both give a height difference of -0.07.
    return addPoint(name, width, std::abs(width) * grade * kFractionPerPercent, kByWidthAndGrade);
}

CCrossSectTemplPointImpl* CCrossSectTemplateImpl::addPointByRatio(const zem_utils::String& name,
                                                                  double width, double ratio) {
    onBeforeRead();
    if (isZero(width)) {
        return nullptr;
    }
    return addPoint(name, width, heightForRatio(std::abs(width), ratio), kByWidthAndRatio);
}

// No other point moves, so the follower keeps its absolute position and its relative values change
// to be measured from the new point.
CCrossSectTemplPointImpl* CCrossSectTemplateImpl::insertInOrder(const zem_utils::String& name,
                                                                double offset, double height,
                                                                std::int32_t mode,
                                                                double sequenceValue) {
    onBeforeRead();
    auto* point = new CCrossSectTemplPointImpl(name, offset, height, mode, sequenceValue, 0, {});
    if (point != nullptr) {
        addInOrder(point, sequenceValue);
    }
    return point;
}

void CCrossSectTemplateImpl::copyPointsFrom(const CCrossSectTemplateImpl& other) {
    // Without this test the loop would keep meeting the copies it has just appended to the same
    // chain and would not end.
    if (&other == this) {
        return;
    }
    other.onBeforeRead();
    for (const CCrossSectTemplPointImpl* p = other.first; p != nullptr; p = p->next) {
        auto* copy = new CCrossSectTemplPointImpl(*p);
        if (copy != nullptr) {
            linkPointBefore(copy, nullptr);
        }
    }
}

bool CCrossSectTemplateImpl::assignFrom(const CCrossSectTemplateImpl& other) {
    if (&other == this) {
        return true;
    }
    cutRatio = other.cutRatio;
    fillRatio = other.fillRatio;
    copyPointsFrom(other);
    // Both hooks run after the ratios and points are in place, so an override sees the finished
    // state. The result of onAssigned is not used, and assigning a template to itself calls
    // neither hook.
    onAssigned();
    onChanged();
    return true;
}

} // namespace zem_math
