#pragma once

#include <zemmath/foundation/class_allocation.h>
#include <zemmath/foundation/export.h>

namespace zem_math {

/// The root of every class that can be identified and cast by name, which works across module
/// boundaries without the compiler's type information:
///
///     if (const CAlntHeArc* arc = CAlntHeArc::castFrom(element)) { ... }
///
/// A class is identified by the *address* of its name: an equal text elsewhere matches nothing. A
/// class that declares no name answers with that of its nearest named base. The root itself has no
/// name. Every typed object is allocated as `ZEMMATH_CLASS_ALLOCATION` describes.
class ZEMMATH_API CTypedObject {
public:
    ZEMMATH_CLASS_ALLOCATION;

    virtual ~CTypedObject();

    /// The name of the object's class.
    [[nodiscard]] virtual const char* getTypeName() const = 0;

    /// The same pointer as `getTypeName`.
    [[nodiscard]] virtual const char* getTypeId() const = 0;

    /// This object as the class named `typeName`, its own or a base; null when it is no such class.
    [[nodiscard]] virtual void* dynamicCast(const char* typeName) = 0;

protected:
    CTypedObject() = default;
    CTypedObject(const CTypedObject&) = default;
    CTypedObject& operator=(const CTypedObject&) = default;

    /// The answer of `dynamicCast` for `object`: itself, else the first of `Bases` that answers.
    template <class Class, class... Bases>
    static void* castByName(Class* object, const char* typeName) {
        void* found = typeName == Class::staticTypeName() ? object : nullptr;
        ((found = found != nullptr ? found : castAsBase<Bases>(object, typeName)), ...);
        return found;
    }

private:
    /// `Base`'s own cast of `object`, named as a call so that every compiler expands the pack.
    template <class Base, class Class>
    static void* castAsBase(Class* object, const char* typeName) {
        return object->Base::dynamicCast(typeName);
    }
};

} // namespace zem_math

/// Declares, in a public section of `Class`, its name and its casts: `staticTypeName` and
/// `staticTypeId`, the three operations of `CTypedObject`, and `castFrom`, which answers null for
/// null and for an object of another class.
#define ZEMMATH_TYPED_OBJECT(Class)                                                                \
    [[nodiscard]] static const char* staticTypeName();                                             \
    [[nodiscard]] static const char* staticTypeId() {                                              \
        return staticTypeName();                                                                   \
    }                                                                                              \
    [[nodiscard]] static Class* castFrom(::zem_math::CTypedObject* object) {                       \
        return object != nullptr ? static_cast<Class*>(object->dynamicCast(staticTypeName()))      \
                                 : nullptr;                                                        \
    }                                                                                              \
    [[nodiscard]] static const Class* castFrom(const ::zem_math::CTypedObject* object) {           \
        return castFrom(const_cast<::zem_math::CTypedObject*>(object));                            \
    }                                                                                              \
    [[nodiscard]] const char* getTypeName() const override;                                        \
    [[nodiscard]] const char* getTypeId() const override;                                          \
    [[nodiscard]] void* dynamicCast(const char* typeName) override

/// Defines what `ZEMMATH_TYPED_OBJECT` declares: `ZEMMATH_DEFINE_TYPED_OBJECT(Class, Bases...);`
/// with the direct bases other than `CTypedObject`, in their order. It belongs in a source file: a
/// name defined in a header would have another address in every module.
#define ZEMMATH_DEFINE_TYPED_OBJECT(...)                                                           \
    ZEMMATH_DEFINE_TYPE_NAME(__VA_ARGS__, )                                                        \
    void* ZEMMATH_FIRST_ARGUMENT(__VA_ARGS__, )::dynamicCast(const char* typeName) {               \
        return castByName<__VA_ARGS__>(this, typeName);                                            \
    }                                                                                              \
    static_assert(true, "a semicolon follows")

#define ZEMMATH_FIRST_ARGUMENT(first, ...) first

#define ZEMMATH_DEFINE_TYPE_NAME(Class, ...)                                                       \
    const char* Class::staticTypeName() {                                                          \
        static const char kTypeName[] = #Class;                                                    \
        return kTypeName;                                                                          \
    }                                                                                              \
    const char* Class::getTypeName() const {                                                       \
        return staticTypeName();                                                                   \
    }                                                                                              \
    const char* Class::getTypeId() const {                                                         \
        return staticTypeName();                                                                   \
    }
