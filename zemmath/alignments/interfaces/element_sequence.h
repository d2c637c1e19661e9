#pragma once

#include <zemmath/foundation/export.h>
#include <zemmath/foundation/typed_object.h>

#include <cstdint>
#include <vector>

namespace zem_math {

class CHorzAlntElemBase;

/// A selection of horizontal elements that the host names: a list of element pointers with an
/// owner word. An element whose owner is a sequence tells it from its destructor through
/// `onElementDestroyed`, which the host's class supplies. The sequence owns none of the elements.
class ZEMMATH_API CHalElementsSequenceBase : public virtual CTypedObject {
public:
    ZEMMATH_TYPED_OBJECT(CHalElementsSequenceBase);

    using Elements = std::vector<CHorzAlntElemBase*>;

    ~CHalElementsSequenceBase() override;

    virtual bool setOwner(std::uint32_t owner) = 0;
    [[nodiscard]] virtual std::uint32_t getOwner() const = 0;
    /// Appends `element` unless it is in the list already.
    virtual void addElement(CHorzAlntElemBase* element) = 0;
    /// Erases `element`, which must be in the list.
    virtual void removeElement(CHorzAlntElemBase* element) = 0;
    [[nodiscard]] virtual Elements& getElements() = 0;
    /// Called by an element of the sequence while it is destroyed; the host decides what to do.
    virtual void onElementDestroyed(CHorzAlntElemBase* element) = 0;
    /// The same owner word and the same pointers in the same order; false for null.
    [[nodiscard]] virtual bool isEqual(const CHalElementsSequenceBase* other) const = 0;

protected:
    CHalElementsSequenceBase() = default;
    CHalElementsSequenceBase(const CHalElementsSequenceBase&) = default;
    CHalElementsSequenceBase& operator=(const CHalElementsSequenceBase&) = default;
};

} // namespace zem_math
