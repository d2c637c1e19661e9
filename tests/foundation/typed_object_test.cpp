/*
 * Checks casting, type identity and allocation of typed objects on a small diamond: two branches
 * share one virtual root and meet in a class with two named bases. The macro in each struct is
 * paired with a definition below that lists its direct bases, and castFrom is expected to reach
 * those bases from a bare root pointer.
 */
#include <zemmath/foundation/typed_object.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace zem_math {
namespace {

struct Feature : virtual CTypedObject {
    ZEMMATH_TYPED_OBJECT(Feature);
};

struct Edge : Feature {
    ZEMMATH_TYPED_OBJECT(Edge);
};

struct Coded : virtual CTypedObject {
    ZEMMATH_TYPED_OBJECT(Coded);
    int code = 7;
};

struct Kerb : Edge, Coded {
    ZEMMATH_TYPED_OBJECT(Kerb);
};

// Carries no macro, so it answers with the name and id it inherits from Kerb.
struct DroppedKerb : Kerb {};

ZEMMATH_DEFINE_TYPED_OBJECT(Feature);
ZEMMATH_DEFINE_TYPED_OBJECT(Edge, Feature);
ZEMMATH_DEFINE_TYPED_OBJECT(Coded);
ZEMMATH_DEFINE_TYPED_OBJECT(Kerb, Edge, Coded);

TEST(TypedObject, CastsToEveryNamedBaseAndToNothingElse) {
    const auto kerb = std::make_unique<DroppedKerb>();
    const CTypedObject* root = kerb.get();

    EXPECT_EQ(Kerb::castFrom(root), kerb.get());
    EXPECT_EQ(Feature::castFrom(root), static_cast<Feature*>(kerb.get()));
    EXPECT_EQ(Coded::castFrom(root), static_cast<Coded*>(kerb.get()));

    Edge edge;
    EXPECT_EQ(Kerb::castFrom(&edge), nullptr);
    EXPECT_EQ(Kerb::castFrom(static_cast<CTypedObject*>(nullptr)), nullptr);
}

TEST(TypedObject, IsIdentifiedByTheAddressOfItsName) {
    DroppedKerb kerb;
    EXPECT_STREQ(kerb.getTypeName(), "Kerb");
    EXPECT_EQ(kerb.getTypeId(), Kerb::staticTypeName());
    EXPECT_EQ(kerb.getTypeName(), kerb.getTypeId());
    EXPECT_EQ(Kerb::staticTypeId(), Kerb::staticTypeName());
    EXPECT_NE(Edge::staticTypeName(), Feature::staticTypeName());
    const CTypedObject* root = &kerb;
    EXPECT_EQ(Coded::castFrom(root), static_cast<const Coded*>(&kerb));
    EXPECT_EQ(Coded::castFrom(root)->code, 7);
    // The same text at another address must not match, since ids are compared as pointers and not
    // as strings.
    EXPECT_EQ(kerb.dynamicCast(std::string("Kerb").c_str()), nullptr);
}

TEST(TypedObject, AllocationAnswersNullInsteadOfThrowing) {
    // Read through volatile, the size is no compile-time constant at the direct operator new call
    // below.
    const volatile std::size_t tooMuch = SIZE_MAX;
    EXPECT_EQ(Kerb::operator new(tooMuch), nullptr);
}

} // namespace
} // namespace zem_math
