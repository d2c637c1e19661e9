#pragma once

#include <zemmath/foundation/typed_object.h>
#include <zemutils/string.h>

#include <cstdint>

namespace zem_math {

/// A point of a form control, as the host application keeps it. The host implements the pure
/// operations; the library only reads through them and compares.
///
/// Texts are compared ordinally (`zem_utils::String::compare`), values exactly.
class ZEMMATH_API FormControlPoint : public virtual CTypedObject {
public:
    ZEMMATH_TYPED_OBJECT(FormControlPoint);

    FormControlPoint() = default;
    FormControlPoint(const FormControlPoint&) = default;
    ~FormControlPoint() override;

    [[nodiscard]] virtual double getValue() const = 0;
    [[nodiscard]] virtual zem_utils::String getFirstText() const = 0;
    [[nodiscard]] virtual zem_utils::String getSecondText() const = 0;
    /// The host's own; the library never calls it and it takes no part in comparisons. It is
    /// declared to keep the interface's layout.
    virtual void hostOperation() = 0;

    /// Strict and lexicographic: by value, then the first text, then the second.
    [[nodiscard]] bool operator<(const FormControlPoint& other) const;
    /// Equal values (exactly) and equal texts.
    [[nodiscard]] bool operator==(const FormControlPoint& other) const;
};

/// One form control of the host: a kind, two texts, a number and a list of points.
class ZEMMATH_API FormControl : public virtual CTypedObject {
public:
    ZEMMATH_TYPED_OBJECT(FormControl);

    FormControl() = default;
    FormControl(const FormControl&) = default;
    ~FormControl() override;

    [[nodiscard]] virtual std::int32_t getKind() const = 0;
    [[nodiscard]] virtual zem_utils::String getFirstText() const = 0;
    [[nodiscard]] virtual zem_utils::String getSecondText() const = 0;
    [[nodiscard]] virtual std::int32_t getNumber() const = 0;
    [[nodiscard]] virtual std::uint32_t getNumberOfElements() const = 0;
    /// Point `index`; the host answers a valid point for every index below the count.
    [[nodiscard]] virtual FormControlPoint* getElement(std::uint32_t index) const = 0;
    /// Point 0, or null when there are none.
    [[nodiscard]] virtual FormControlPoint* getFirst() const;
    /// The last point, or null when there are none.
    [[nodiscard]] virtual FormControlPoint* getLast() const;
    /// The host's own; the library never calls them, and declares them to keep the interface's
    /// layout.
    virtual void hostOperation1() = 0;
    virtual void hostOperation2() = 0;
    virtual void hostOperation3() = 0;

    /// Strict and lexicographic on kind, first text, second text and number; points take no part.
    [[nodiscard]] bool operator<(const FormControl& other) const;
    /// Equal kinds, texts and numbers, and equal points pair by pair.
    [[nodiscard]] bool operator==(const FormControl& other) const;
};

/// The host's set of form controls, which a chainage group hands out.
class ZEMMATH_API FormControlSet : public virtual CTypedObject {
public:
    ZEMMATH_TYPED_OBJECT(FormControlSet);

    FormControlSet() = default;
    FormControlSet(const FormControlSet&) = default;
    ~FormControlSet() override;

    [[nodiscard]] virtual std::uint32_t getNumberOfElements() const = 0;
    /// Item `index`; the host answers a valid item for every index below the count.
    [[nodiscard]] virtual FormControl* getElement(std::uint32_t index) const = 0;
    /// The host's own; the library never calls them, and declares them to keep the interface's
    /// layout.
    virtual void hostOperation1() = 0;
    virtual void hostOperation2() = 0;
    /// Item 0, or null when there are none.
    [[nodiscard]] virtual FormControl* getFirst() const;
    /// The last item, or null when there are none.
    [[nodiscard]] virtual FormControl* getLast() const;
    /// The host's own; the library never calls it, and declares it to keep the interface's layout.
    virtual void hostOperation3() = 0;

    /// Equal counts, and equal items pair by pair; no item is read when the counts differ.
    [[nodiscard]] static bool isEqual(const FormControlSet& a, const FormControlSet& b);
};

} // namespace zem_math
