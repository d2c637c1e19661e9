#pragma once

#include <zemmath/foundation/class_allocation.h>
#include <zemmath/foundation/export.h>
#include <zemmath/stationing/iterator/type_of_chainage.h>

namespace zem_math {

/// The window of a key-station search: it keeps the candidate nearest to the current position in
/// the direction of travel, with the kinds of every candidate that meets it.
///
/// `a` is the bound at the current position and `b` the far bound; once a candidate has been
/// accepted, `b` is the best candidate so far, so a later one must be at least as near (within
/// 0.0005 m) to be accepted. Values are alongs in metres. A candidate within 0.0005 m of the best
/// joins it: the best keeps its value and gathers the kinds.
class ZEMMATH_API CFlaggedChainage {
public:
    ZEMMATH_CLASS_ALLOCATION;

    /// Half a millimetre: candidates nearer than this are one stop.
    static constexpr double kMergeTolerance = 0.0005;

    CFlaggedChainage(double nearBound, double farBound) : a(nearBound), b(farBound) {}
    CFlaggedChainage(const CFlaggedChainage&) = default;
    CFlaggedChainage& operator=(const CFlaggedChainage&) = default;
    virtual ~CFlaggedChainage();

    /// Whether `x` lies in the window between `nearBound` and `farBound`.
    [[nodiscard]] virtual bool IsInWindow(double x, double nearBound, double farBound) const = 0;

    /// Offers `x` with `kind`. False when it lies outside the window. A candidate more than
    /// 0.0005 m from the best so far becomes the new best and starts an empty set of kinds;
    /// then `kind` is added unless it is 11 (`kChainageNoKind`).
    bool IsCandidate(double x, std::uint8_t kind);
    /// Adds a kind to the best candidate without a window test.
    CTypeOfChainage AddType(std::uint8_t kind) {
        kinds.AddType(kind);
        return kinds;
    }
    /// Moves both bounds by `d` metres (`-=`: by -d).
    CFlaggedChainage& operator+=(double d);
    CFlaggedChainage& operator-=(double d);

    /// The bound at the current position.
    [[nodiscard]] double getNear() const { return a; }
    /// The best candidate, or the far bound while none has been accepted.
    [[nodiscard]] double getBest() const { return b; }
    /// The kinds gathered at the best candidate; empty while none has been accepted.
    [[nodiscard]] const CTypeOfChainage& getKinds() const { return kinds; }

private:
    double a;
    double b;
    CTypeOfChainage kinds;
};

/// The window of a forward search: a + 0.0005 < x <= b + 0.0005.
class ZEMMATH_API CFlaggedChainageForward : public CFlaggedChainage {
public:
    using CFlaggedChainage::CFlaggedChainage;
    ~CFlaggedChainageForward() override;
    [[nodiscard]] bool IsInWindow(double x, double nearBound, double farBound) const override;
};

/// The window of a backward search: b - 0.0005 <= x < a - 0.0005.
class ZEMMATH_API CFlaggedChainageBackward : public CFlaggedChainage {
public:
    using CFlaggedChainage::CFlaggedChainage;
    ~CFlaggedChainageBackward() override;
    [[nodiscard]] bool IsInWindow(double x, double nearBound, double farBound) const override;
};

} // namespace zem_math
