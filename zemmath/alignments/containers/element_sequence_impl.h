#pragma once

#include <zemmath/alignments/interfaces/element_sequence.h>
#include <zemmath/foundation/export.h>

#include <cstdint>

namespace zem_math {

/// The library's element sequence: an owner word and a list of element pointers that it neither
/// owns nor keeps alive. A copy points to the same elements; the elements keep reporting to the
/// sequence they had. `onElementDestroyed` stays for the host's class to supply.
class ZEMMATH_API CHalElementsSequenceImpl : public CHalElementsSequenceBase {
public:
    ZEMMATH_TYPED_OBJECT(CHalElementsSequenceImpl);

    CHalElementsSequenceImpl() = default;
    CHalElementsSequenceImpl(const CHalElementsSequenceImpl& other);
    CHalElementsSequenceImpl& operator=(const CHalElementsSequenceImpl& other);
    ~CHalElementsSequenceImpl() override;

    /// Always true.
    bool setOwner(std::uint32_t newOwner) override;
    [[nodiscard]] std::uint32_t getOwner() const override;
    void addElement(CHorzAlntElemBase* element) override;
    /// Erases `element`; nothing happens when it is not in the list.
    void removeElement(CHorzAlntElemBase* element) override;
    [[nodiscard]] Elements& getElements() override;
    /// The same owner word and the same pointers in the same order; false for null.
    [[nodiscard]] bool isEqual(const CHalElementsSequenceBase* other) const override;

private:
    std::uint32_t owner = 0;
    Elements elements;
};

} // namespace zem_math
