#pragma once

#include <zemmath/stationing/walkers/element_walker.h>

namespace zem_math {

/// A walk over the elements of a horizontal alignment that reaches them through the alignment's
/// own element list (`getElementCount`, `getHorzElement`) rather than its sequence interface, so
/// that an element which is not one of the library's horizontal elements counts as missing.
/// Otherwise it walks as `CHorzElemWalker` does: chainages in metres, a step that reaches an
/// element's end within 0.001 m stops there and goes on at the next element's start.
class ZEMMATH_API CHorzAlntElemWalker : public CAlntElemWalker {
public:
    explicit CHorzAlntElemWalker(const CHorzAlntBase* walked);
    std::int32_t getNumberOfElements() const override;
    CAlntElBase* getElementAt(std::int32_t index) const override;
    [[nodiscard]] CHorzAlntElemBase* getHorzElement() const;

protected:
    bool isElementValid(const CAlntElBase& candidate) const override;
    double getStepLength(double tolerance) const override;

private:
    const CHorzAlntBase* horizontal;
};

} // namespace zem_math
