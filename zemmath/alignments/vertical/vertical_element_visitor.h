#pragma once

#include <zemmath/foundation/export.h>

namespace zem_math {

class CAlntVeArc;
class CAlntVeLsWithArc;
class CVerticalElement;
class CVerticalLSElement;

/// Dispatch on the class of a vertical element: the element's `Accept` calls the one operation
/// for its own class and passes the answer back. The parts inside a two-part element are not
/// visited.
class ZEMMATH_API CVertAlntElemVisitor {
public:
    virtual ~CVertAlntElemVisitor();

    virtual bool visitLsWithArc(const CAlntVeLsWithArc& element) = 0;
    virtual bool visitVeArc(const CAlntVeArc& element) = 0;
    virtual bool visitLSElement(const CVerticalLSElement& element) = 0;
    virtual bool visitVerticalElement(const CVerticalElement& element) = 0;

protected:
    CVertAlntElemVisitor() = default;
    CVertAlntElemVisitor(const CVertAlntElemVisitor&) = default;
    CVertAlntElemVisitor& operator=(const CVertAlntElemVisitor&) = default;
};

} // namespace zem_math
