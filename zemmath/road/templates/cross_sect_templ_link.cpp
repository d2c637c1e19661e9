/*
 * Orders template links and turns the templates of one or two links into calls on a point
 * receiver. The two-link producePoints fixes the side and flag 2 of the link it is called on in a
 * SideOutput; a Transition then walks both point chains outward in step and pairs points by
 * feature name. A point without a partner goes out with the last paired point of the other chain.
 */
#include <zemmath/foundation/scalar/tolerance.h>
#include <zemmath/road/templates/cross_sect_templ_link.h>
#include <zemmath/road/templates/cross_sect_templ_point.h>
#include <zemmath/road/templates/cross_sect_template.h>
#include <zemmath/road/templates/templ_point_receiver.h>

namespace zem_math {
namespace {

// The numbers reach the receiver as a plain int. In each mode the first point comes from this
// link's template and the paired one from the next link's.
enum TransitionMode : int {
    kPaired = 0,
    kOnlyInNext = 1,
    kOnlyInThis = 2
};

/// Hands pairs to the receiver of one side.
class SideOutput {
public:
    SideOutput(const CCrossSectTemplLink& link, CCrossSectTemplPointReceiver& receiver)
        : right(link.getSide() != 0), flag(link.getFlag2()), target(receiver) {}

    void operator()(int mode, const CCrossSectTemplPoint& point,
                    const CCrossSectTemplPoint* paired) const {
        if (right) {
            target.receiveRightPoint(mode, point, paired, flag);
        } else {
            target.receiveLeftPoint(mode, point, paired, flag);
        }
    }

private:
    bool right;
    bool flag;
    CCrossSectTemplPointReceiver& target;
};

/// Walks the transition from template A to template B.
class Transition {
public:
    Transition(const CCrossSectTemplate& from, const CCrossSectTemplate& to, const SideOutput& out)
        : a(from.getFirstPoint()), b(to.getFirstPoint()), output(out) {}

    void run() {
        while (a != nullptr && b != nullptr) {
            if (a->getFeatureName().compare(b->getFeatureName()) != 0) {
                skipUnmatched();
            }
            output(kPaired, *a, b);
            previousA = a;
            previousB = b;
            a = a->getNextPoint(true);
            b = b->getNextPoint(true);
        }
        // At most one chain has points left here, and they all go out with the last paired point
        // of the other. If either template has no points, nothing was paired and nothing goes out.
        if (a != nullptr && previousB != nullptr) {
            for (; a != nullptr; a = a->getNextPoint(true)) {
                output(kOnlyInThis, *a, previousB);
            }
        }
        if (b != nullptr && previousA != nullptr) {
            for (; b != nullptr; b = b->getNextPoint(true)) {
                output(kOnlyInNext, *previousA, b);
            }
        }
    }

private:
    /// Where the names of a and b differ: hands out the points that only one template has up to
    /// the next point of the same name, or pairs a and b as they are.
    void skipUnmatched() {
        // An empty name would match any unnamed point, so only named points are searched for. The
        // name of a goes first: with A = X, Y and B = Y, X, the Y of B goes out with mode 1, X
        // pairs with X, and the Y of A follows with mode 2.
        if (a->hasFeatureName()) {
            if (const CCrossSectTemplPoint* match =
                    b->findFeaturePoint(a->getFeatureName(), true)) {
                // Before the first pair there is no previous point, so the current one is used.
                const CCrossSectTemplPoint& from = previousA != nullptr ? *previousA : *a;
                for (; b != match; b = b->getNextPoint(true)) {
                    output(kOnlyInNext, from, b);
                }
                // b now stands on the match and is not null, so run can dereference both points.
                return;
            }
        }
        // Reached where a has no name or the rest of b's chain lacks it. If this search fails too,
        // run pairs the two points despite their different names.
        if (b->hasFeatureName()) {
            if (const CCrossSectTemplPoint* match =
                    a->findFeaturePoint(b->getFeatureName(), true)) {
                const CCrossSectTemplPoint* into = previousB != nullptr ? previousB : b;
                for (; a != match; a = a->getNextPoint(true)) {
                    output(kOnlyInThis, *a, into);
                }
            }
        }
    }

    const CCrossSectTemplPoint* a;
    const CCrossSectTemplPoint* b;
    const CCrossSectTemplPoint* previousA = nullptr;
    const CCrossSectTemplPoint* previousB = nullptr;
    const SideOutput& output;
};

} // namespace

ZEMMATH_DEFINE_TYPED_OBJECT(CCrossSectTemplLink);

// NOLINTBEGIN(readability-redundant-declaration): the exported definitions a host binds to
constexpr int CCrossSectTemplLink::kRightSideFlag;
constexpr int CCrossSectTemplLink::kFlag3Bit;
constexpr int CCrossSectTemplLink::kFlag2Bit;
// NOLINTEND(readability-redundant-declaration)

CCrossSectTemplLink::~CCrossSectTemplLink() = default;

bool CCrossSectTemplLink::operator==(const CCrossSectTemplLink& other) const {
    return isZero(getChainage() - other.getChainage()) &&
           getPackedFlags() == other.getPackedFlags();
}

bool CCrossSectTemplLink::operator<(const CCrossSectTemplLink& other) const {
    if (getChainage() < other.getChainage()) {
        return true;
    }
    if (!isZero(getChainage() - other.getChainage())) {
        return false;
    }
    // At 100 m a link with flags 4 sorts before one with flags 1.
    return getPackedFlags() > other.getPackedFlags();
}

bool CCrossSectTemplLink::producePoints(const CCrossSectTemplLink& next,
                                        CCrossSectTemplPointReceiver& receiver) const {
    const CCrossSectTemplate* from = getTemplate();
    const CCrossSectTemplate* to = next.getTemplate();
    if (from == nullptr || to == nullptr) {
        return false;
    }
    const SideOutput output(*this, receiver);
    Transition(*from, *to, output).run();
    return true;
}

bool CCrossSectTemplLink::producePoints(CCrossSectTemplPointReceiver& receiver) const {
    const CCrossSectTemplate* templ = getTemplate();
    if (templ == nullptr) {
        return false;
    }
    const SideOutput output(*this, receiver);
    for (const CCrossSectTemplPoint* p = templ->getNextPoint(nullptr, true); p != nullptr;
         p = templ->getNextPoint(p, true)) {
        // A lone template also uses mode 0; the null paired point tells it from a transition.
        output(kPaired, *p, nullptr);
    }
    return true;
}

} // namespace zem_math
