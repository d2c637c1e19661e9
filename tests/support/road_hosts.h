/*
 * Gives library code minimal host objects where it asks for a surface function set, a form-control
 * set or a chainage group. HostXsSfSet stores functions, as copies it owns; the other two report
 * no elements, and a HostChainageGroup carries an empty HostFormControlSet to hand out. The host
 * operations do nothing, and casts by type name are left to the library's base classes.
 */
#pragma once

#include <zemmath/road/templates/surface_function_impl.h>
#include <zemmath/stationing/host/chainage_data.h>
#include <zemmath/stationing/host/form_control.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace zem_math::test {

/// A host's set of surface functions: copies of the library's own.
class HostXsSfSet : public CXsSfSet {
public:
    HostXsSfSet() = default;
    // CTypedObject is a virtual base, so the most derived class has to copy it itself. The
    // functions are copied one by one because a unique_ptr can't be copied and the two sets must
    // not share objects.
    HostXsSfSet(const HostXsSfSet& other) : CTypedObject(other), CXsSfSet(other) {
        for (const auto& function : other.functions) {
            functions.push_back(std::make_unique<CXsSfImpl>(*function));
        }
    }

    void add(const CXsSfImpl& function) {
        functions.push_back(std::make_unique<CXsSfImpl>(function));
    }

    std::uint32_t getNumberOfElements() const override {
        return static_cast<std::uint32_t>(functions.size());
    }
    // The set keeps ownership. The pointer stays good when add grows the vector, as the functions
    // themselves don't move. There is no range check, so index must be below
    // getNumberOfElements().
    const CXsSf* getElement(std::uint32_t index) const override { return functions[index].get(); }
    void hostOperation1() override {}
    void hostOperation2() override {}
    void hostOperation3() override {}
    CXsSfSet* clone() const override { return new HostXsSfSet(*this); }

    const char* getTypeName() const override { return "HostXsSfSet"; }
    const char* getTypeId() const override { return "HostXsSfSet"; }
    void* dynamicCast(const char* typeName) override { return CXsSfSet::dynamicCast(typeName); }

private:
    std::vector<std::unique_ptr<CXsSfImpl>> functions;
};

/// A host's form-control set without controls.
class HostFormControlSet : public FormControlSet {
public:
    std::uint32_t getNumberOfElements() const override { return 0; }
    FormControl* getElement(std::uint32_t) const override { return nullptr; }
    void hostOperation1() override {}
    void hostOperation2() override {}
    void hostOperation3() override {}
    const char* getTypeName() const override { return "HostFormControlSet"; }
    const char* getTypeId() const override { return "HostFormControlSet"; }
    void* dynamicCast(const char* typeName) override {
        return FormControlSet::dynamicCast(typeName);
    }
};

/// A host's chainage group: a kind and no chainages.
class HostChainageGroup : public ChainageGroup {
public:
    explicit HostChainageGroup(std::int32_t groupKind) : kind(groupKind) {}
    // name and controls start afresh in the copy; nothing in this class gives them content.
    HostChainageGroup(const HostChainageGroup& other)
        : CTypedObject(other), ChainageGroup(other), kind(other.kind) {}

    std::int32_t getKind() const override { return kind; }
    const TOptional<zem_utils::String>& getName() const override { return name; }
    std::uint32_t getNumberOfElements() const override { return 0; }
    Chainage* getElement(std::uint32_t) const override { return nullptr; }
    ChainageGroup* clone() const override { return new HostChainageGroup(*this); }
    FormControlSet* getFormControlSet() const override { return &controls; }
    const char* getTypeName() const override { return "HostChainageGroup"; }
    const char* getTypeId() const override { return "HostChainageGroup"; }
    void* dynamicCast(const char* typeName) override {
        return ChainageGroup::dynamicCast(typeName);
    }

private:
    std::int32_t kind;
    TOptional<zem_utils::String> name;
    // mutable because the const getFormControlSet hands out a non-const pointer to it. The group
    // owns it, so that pointer must not outlive the group.
    mutable HostFormControlSet controls;
};

} // namespace zem_math::test
