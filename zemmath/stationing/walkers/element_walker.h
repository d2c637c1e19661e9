#pragma once

#include <zemmath/foundation/class_allocation.h>
#include <zemmath/foundation/export.h>

#include <cstdint>

namespace zem_math {

class CAlntElBase;
class CHorzAndVertAlnt;
class CHorzAlntBase;
class CHorzAlntElemBase;
class CTypedObject;
class CVertAlntBase;
class CVertAlntElemBase;

/// The position of a walk along an alignment, element by element: the current element, the
/// current chainage and a window that measures how far the walk has come inside the element, so
/// that every element's start and end are visited exactly and a step that would run past the end
/// stops there. Chainages and distances are in metres.
///
/// A walker moves forward only. Once its element is null (past the end, or after a failed move)
/// every operation answers false. It never owns the alignment, which must outlive the walk.
class ZEMMATH_API CAlntElemWalker {
public:
    ZEMMATH_CLASS_ALLOCATION;

    virtual ~CAlntElemWalker();
    /// The number of elements of the walked alignment; 0 without one.
    [[nodiscard]] virtual std::int32_t getNumberOfElements() const = 0;
    /// Element `index` of the walked alignment, or null.
    [[nodiscard]] virtual CAlntElBase* getElementAt(std::int32_t index) const = 0;

    /// Whether the walker has an alignment and a current element that is valid.
    [[nodiscard]] bool isValid() const;
    /// Moves to the start of element `index`; false, changing nothing, for an index out of range,
    /// and false when that element is not valid or cannot give its start and length.
    bool moveTo(std::int32_t index);
    /// Whether the window has reached the element's end.
    [[nodiscard]] bool isExhausted() const;
    /// Whether the walk stands at the start or at the end of the element.
    [[nodiscard]] bool isAtBoundary() const;
    /// Moves `distance` on. A step that reaches the element's end within 0.001 m, or passes it,
    /// stops at the end and goes on to the next element's start; on the last element it stops at
    /// its end, and the step after that answers false.
    bool advance(double distance);
    /// Moves on by the element's own step for `tolerance` (a chord or height tolerance in metres).
    /// An element shorter than 0.001 m is passed over at once.
    bool advanceByTolerance(double tolerance);

    /// Whether the walk ended at the end of the last element, rather than at an element that
    /// could not be entered.
    [[nodiscard]] bool hasReachedEnd() const { return endReached; }
    [[nodiscard]] double getStation() const { return station; }
    [[nodiscard]] std::int32_t getNumber() const { return number; }
    [[nodiscard]] CAlntElBase* getElement() const { return element; }
    /// The walked alignment, or null; never owned.
    [[nodiscard]] const CTypedObject* getWalked() const { return alignment; }

protected:
    explicit CAlntElemWalker(const CTypedObject* walked) : alignment(walked) {}
    /// Puts the walker on the first element; called by each walker's constructor.
    void start();
    /// Whether `candidate`, an element of this walker's kind, is valid.
    [[nodiscard]] virtual bool isElementValid(const CAlntElBase& candidate) const = 0;
    /// The current element's step for `tolerance` at the current chainage.
    [[nodiscard]] virtual double getStepLength(double tolerance) const = 0;

private:
    friend void stepChainage(CAlntElemWalker& walker, double distance);

    const CTypedObject* alignment;
    double station = 0.0;
    double used = 0.0;
    double length = 0.0;
    bool exhausted = false;
    std::int32_t number = 0;
    CAlntElBase* element = nullptr;
    bool endReached = false;
};

/// Moves the window of `walker` by `distance`, snapping to the element's end when the rest is
/// within 0.001 m or shorter.
ZEMMATH_API void stepChainage(CAlntElemWalker& walker, double distance);

/// A walk over the elements of a horizontal alignment.
class ZEMMATH_API CHorzElemWalker : public CAlntElemWalker {
public:
    explicit CHorzElemWalker(const CHorzAlntBase* walked);
    std::int32_t getNumberOfElements() const override;
    CAlntElBase* getElementAt(std::int32_t index) const override;
    [[nodiscard]] CHorzAlntElemBase* getHorzElement() const;

protected:
    bool isElementValid(const CAlntElBase& candidate) const override;
    double getStepLength(double tolerance) const override;

private:
    const CHorzAlntBase* horizontal;
};

/// What the walks over vertical elements share: validity and the height-tolerance step.
class ZEMMATH_API CVertElemWalkerBase : public CAlntElemWalker {
public:
    [[nodiscard]] CVertAlntElemBase* getVertElement() const;

protected:
    using CAlntElemWalker::CAlntElemWalker;
    bool isElementValid(const CAlntElBase& candidate) const override;
    double getStepLength(double tolerance) const override;
};

/// A walk over the elements of a vertical alignment.
class ZEMMATH_API CVertAlntElemWalker : public CVertElemWalkerBase {
public:
    explicit CVertAlntElemWalker(const CVertAlntBase* walked);
    std::int32_t getNumberOfElements() const override;
    CAlntElBase* getElementAt(std::int32_t index) const override;

private:
    const CVertAlntBase* vertical;
};

/// A walk over the vertical elements of a combined alignment.
class ZEMMATH_API CVertElemWalker : public CVertElemWalkerBase {
public:
    explicit CVertElemWalker(const CHorzAndVertAlnt* walked);
    std::int32_t getNumberOfElements() const override;
    CAlntElBase* getElementAt(std::int32_t index) const override;

private:
    const CHorzAndVertAlnt* combined;
};

/// Whether the walker stands on a valid element.
///@{
[[nodiscard]] ZEMMATH_API bool GetWalkerElement(const CAlntElemWalker& walker);
[[nodiscard]] ZEMMATH_API bool GetVertWalkerElement(const CAlntElemWalker& walker);
///@}
/// Moves the walker to the start of element `index`.
///@{
ZEMMATH_API bool AdvanceWalker(CAlntElemWalker& walker, std::int32_t index);
ZEMMATH_API bool AdvanceVertWalker(CAlntElemWalker& walker, std::int32_t index);
///@}
/// The current element's point (North, East) at the current chainage; false when the walker is
/// not valid or the element gives no point.
ZEMMATH_API bool GetWalkerPoint(const CHorzElemWalker& walker, double& north, double& east);
/// The current element's height at the current chainage; false when the walker is not valid or
/// the chainage lies outside the element.
ZEMMATH_API bool GetWalkerHeight(const CVertElemWalkerBase& walker, double& height);

} // namespace zem_math
