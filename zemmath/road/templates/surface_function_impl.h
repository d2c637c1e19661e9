#pragma once

#include <zemmath/road/templates/surface_function.h>
#include <zemmath/road/templates/template_link_impl.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace zem_math {

/// The library's surface function: its own copies of the links, ordered by chainage (exact
/// comparison) and then by packed flags, one link for each such key.
class ZEMMATH_API CXsSfImpl : public CXsSf {
public:
    ZEMMATH_TYPED_OBJECT(CXsSfImpl);

    CXsSfImpl() = default;
    /// Copies name, kind and the links, which share their templates with the other's.
    CXsSfImpl(const CXsSfImpl& other);
    CXsSfImpl& operator=(const CXsSfImpl& other);
    ~CXsSfImpl() override;

    zem_utils::String getName() const override { return name; }
    void setName(const zem_utils::String& newName) { name = newName; }
    int getKind() const override { return kind; }
    void setKind(int newKind) { kind = newKind; }
    std::uint32_t getNumberOfElements() const override;
    /// Link `index` in key order; the first link for an index beyond a non-empty set.
    const CCrossSectTemplLink* getElement(std::uint32_t index) const override;
    /// Becomes a copy of `other`: name, kind and links. Nothing happens when it is this set.
    virtual void copyFrom(const CXsSfImpl& other);
    /// Never called by the library.
    virtual void onAuxEvent();

    /// Stores a copy of `link` unless a link with its key is present.
    void addLink(const CCrossSectTemplLinkImpl& link);
    void doAddLink(const CCrossSectTemplLinkImpl& link) { addLink(link); }
    /// Stores a new link with these values unless its key is present; the template is shared
    /// with the caller either way.
    void addLink(double chainage, std::shared_ptr<const CCrossSectTemplate> templ,
                 std::uint8_t side, bool flag2);
    /// Replaces the links by copies of the other's; nothing when it is this set.
    void copyLinks(const CXsSfImpl& other);
    /// The index of the stored link with exactly `link`'s chainage and packed flags; -1 if none.
    [[nodiscard]] int findEqualLink(const CCrossSectTemplLink& link) const;
    /// `findEqualLink` for a link with these values and flag 3 clear. `templ` takes no part in the
    /// comparison and is neither kept nor destroyed; it may be null.
    [[nodiscard]] int findLinkIndex(double chainage, const CCrossSectTemplate* templ,
                                    std::uint8_t side, bool flag2) const;
    /// The link held at `index`, or null.
    [[nodiscard]] CCrossSectTemplLinkImpl* getTemplLink(std::uint32_t index) const;

private:
    std::vector<std::unique_ptr<CCrossSectTemplLinkImpl>> links;
    zem_utils::String name;
    int kind = 0;
};

} // namespace zem_math
