#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

namespace zem_math {

/// The growable array under `TPairList` and `TIntList`: an ordered sequence of 32-bit words or
/// pairs of words with index-based access, held contiguously in storage from the standard
/// allocator. Copies are deep. Indexes are signed 32-bit; a lookup that finds nothing gives -1.
///
/// Element access (`GetAt`, `ElementAt`, `[]`, `SetAt`) needs an index below the size and checks
/// nothing. Insertion and removal ignore what lies outside the list.
template <typename Element>
class TWordList {
public:
    /// Exchanges the contents of two lists.
    void swap(TWordList& other) { items.swap(other.items); }
    /// Removes every element and releases the storage.
    void clear() { std::vector<Element>().swap(items); }
    /// Removes every element and keeps the storage.
    void RemoveAll() { items.clear(); }

    [[nodiscard]] std::int32_t GetSize() const { return static_cast<std::int32_t>(items.size()); }
    [[nodiscard]] std::int32_t GetCount() const { return GetSize(); }
    /// The size less 1: -1 for an empty list.
    [[nodiscard]] std::int32_t GetUpperBound() const { return GetSize() - 1; }
    [[nodiscard]] bool IsEmpty() const { return items.empty(); }

    /// The first element; null for an empty list.
    ///@{
    Element* GetData() { return items.empty() ? nullptr : items.data(); }
    const Element* GetData() const { return items.empty() ? nullptr : items.data(); }
    ///@}
    /// The first element, past the last, and the last (null for an empty list).
    ///@{
    Element* begin() { return items.data(); }
    Element* end() { return items.data() + items.size(); }
    const Element* begin() const { return items.data(); }
    const Element* end() const { return items.data() + items.size(); }
    Element* back() { return items.empty() ? nullptr : &items.back(); }
    const Element* back() const { return items.empty() ? nullptr : &items.back(); }
    ///@}

    /// Element i.
    ///@{
    Element& GetAt(std::int32_t i) { return items[static_cast<std::size_t>(i)]; }
    const Element& GetAt(std::int32_t i) const { return items[static_cast<std::size_t>(i)]; }
    Element& ElementAt(std::int32_t i) { return GetAt(i); }
    Element& operator[](std::int32_t i) { return GetAt(i); }
    const Element& operator[](std::int32_t i) const { return GetAt(i); }
    ///@}
    Element& SetAt(std::int32_t i, const Element& value) { return GetAt(i) = value; }

    /// Element i := value. At or beyond the end the list is first filled with zero elements up to
    /// i. Storage grows geometrically, so filling a list this way is linear. A negative i does
    /// nothing.
    void SetAtGrow(std::int32_t i, const Element& value) {
        if (i < 0) {
            return;
        }
        const auto index = static_cast<std::size_t>(i);
        if (index < items.size()) {
            items[index] = value;
            return;
        }
        if (index + 1 > items.capacity()) {
            items.reserve(std::max(index + 1, 2 * items.capacity()));
        }
        items.resize(index);
        items.push_back(value);
    }

    /// Reserves storage for `growBy` elements unless it is -1, then appends zero elements up to n
    /// or removes those from n on.
    void SetSize(std::int32_t n, std::int32_t growBy = -1) {
        if (growBy > 0) {
            items.reserve(static_cast<std::size_t>(growBy));
        }
        items.resize(static_cast<std::size_t>(std::max<std::int32_t>(n, 0)));
    }
    /// Cuts the storage to the elements.
    void FreeExtra() { items.shrink_to_fit(); }

    /// Appends; the new element's index.
    std::int32_t Add(const Element& value) {
        items.push_back(value);
        return GetUpperBound();
    }
    /// Appends all of `other`'s elements; the size before.
    std::int32_t Append(const TWordList& other) {
        const std::int32_t before = GetSize();
        append(other);
        return before;
    }
    void append(const TWordList& other) {
        items.insert(items.end(), other.items.begin(), other.items.end());
    }
    /// Becomes a copy of `other`.
    void Copy(const TWordList& other) { items = other.items; }

    /// Inserts `count` copies of `value` before element i (i up to the size).
    void InsertAt(std::int32_t i, const Element& value, std::int32_t count = 1) {
        if (i < 0 || i > GetSize() || count < 1) {
            return;
        }
        items.insert(items.begin() + i, static_cast<std::size_t>(count), value);
    }
    /// Inserts `other`'s elements before element i; a null list inserts nothing.
    void InsertAt(std::int32_t i, const TWordList* other) {
        if (other == nullptr || i < 0 || i > GetSize()) {
            return;
        }
        const std::vector<Element> copy = other->items; // `other` may be this list
        items.insert(items.begin() + i, copy.begin(), copy.end());
    }
    /// Removes `count` elements from index i, as far as they exist.
    void RemoveAt(std::int32_t i, std::int32_t count = 1) {
        if (i < 0 || i >= GetSize() || count < 1) {
            return;
        }
        const std::int32_t last = std::min(GetSize(), i + std::min(count, GetSize()));
        items.erase(items.begin() + i, items.begin() + last);
    }

    /// The index of the first element equal to `value`; -1 when none.
    [[nodiscard]] std::int32_t indexOf(const Element& value) const {
        const auto found = std::find(items.begin(), items.end(), value);
        return found == items.end() ? -1 : static_cast<std::int32_t>(found - items.begin());
    }

    /// Overwrites the first element equal to `value` with the last and drops the last: **the order
    /// of the others is not kept**. Nothing when absent.
    void remove(const Element& value) {
        const std::int32_t i = indexOf(value);
        if (i >= 0) {
            items[static_cast<std::size_t>(i)] = items.back();
            items.pop_back();
        }
    }

protected:
    /// Each element in order goes to `inOther` when `other` holds it, else to `notInOther`; a null
    /// output is skipped. It searches a sorted copy of `other`.
    template <typename Less>
    void split(const TWordList& other, TWordList* inOther, TWordList* notInOther, Less less) const {
        std::vector<Element> sorted = other.items;
        std::sort(sorted.begin(), sorted.end(), less);
        for (const Element& value : items) {
            const bool found = std::binary_search(sorted.begin(), sorted.end(), value, less);
            TWordList* const target = found ? inOther : notInOther;
            if (target != nullptr) {
                target->items.push_back(value);
            }
        }
    }

    std::vector<Element> items;
};

} // namespace zem_math
