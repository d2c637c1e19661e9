/*
 * Checks how the vertical elements dispatch to a visitor and how they are cast by class. A
 * recording visitor logs which overload each element's Accept reaches, and its settable answer
 * shows that the result travels back to the caller. The second test reduces one object to a root
 * pointer and recovers it through the castFrom of its classes.
 */
#include <zemmath/alignments/vertical/two_part_vertical_element.h>
#include <zemmath/alignments/vertical/vertical_arc.h>
#include <zemmath/alignments/vertical/vertical_element.h>
#include <zemmath/alignments/vertical/vertical_element_visitor.h>
#include <zemmath/alignments/vertical/vertical_straight_with_arc.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zem_math {
namespace {

class Recorder final : public CVertAlntElemVisitor {
public:
    bool visitLsWithArc(const CAlntVeLsWithArc&) override { return record("straight with arc"); }
    bool visitVeArc(const CAlntVeArc&) override { return record("arc"); }
    bool visitLSElement(const CVerticalLSElement&) override { return record("two-part"); }
    bool visitVerticalElement(const CVerticalElement&) override { return record("element"); }

    std::vector<std::string> visits;
    bool answer = true;

private:
    bool record(const char* kind) {
        visits.emplace_back(kind);
        return answer;
    }
};

TEST(VertAlntElemVisitor, EachElementCallsTheOperationForItsClass) {
    std::vector<std::unique_ptr<CAlntVe>> elements;
    elements.push_back(std::make_unique<CVerticalElement>());
    elements.push_back(std::make_unique<CVerticalLSElement>());
    elements.push_back(std::make_unique<CAlntVeArc>());
    elements.push_back(std::make_unique<CAlntVeLsWithArc>());
    Recorder recorder;
    for (const auto& element : elements) {
        // Accept is called on the non-const element and then through a const reference, so each
        // kind is logged twice in a row.
        EXPECT_TRUE(element->Accept(recorder));
        EXPECT_TRUE(static_cast<const CAlntVe&>(*element).Accept(recorder));
    }
    // A visit answered with false is still logged, because record appends before it returns; this
    // gives the ninth, single entry at the end of the expected list.
    recorder.answer = false;
    EXPECT_FALSE(elements[0]->Accept(recorder)) << "the visitor's answer is passed back";
    const std::vector<std::string> expected = {
        "element", "element",           "two-part",          "two-part", "arc",
        "arc",     "straight with arc", "straight with arc", "element"};
    EXPECT_EQ(recorder.visits, expected);
}

TEST(VertAlntElemVisitor, ElementsCastByName) {
    CAlntVeLsWithArc element;
    CTypedObject* root = static_cast<CAlntVe*>(&element);
    EXPECT_EQ(CAlntVe::castFrom(root), &element);
    EXPECT_EQ(CVertAlntElemBase::castFrom(root), &element);
    EXPECT_EQ(CAlntElemImpl::castFrom(root), &element);
    // An element that carries an arc as a part is not itself a CAlntVeArc, so this cast must give
    // null.
    EXPECT_EQ(CAlntVeArc::castFrom(root), nullptr);
    EXPECT_EQ(CAlntVeLsWithArc::castFrom(root), &element);
    EXPECT_STREQ(element.getTypeName(), "CAlntVeLsWithArc");
}

} // namespace
} // namespace zem_math
