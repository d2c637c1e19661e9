/*
 * Keeps form controls, chainages and chainage groups in public fields and answers the library's
 * interfaces from them. A test fills the fields, then passes the object on as its interface. A
 * group holds its chainages and its form-control set, a set its controls, a control its points,
 * each through shared pointers. The getters give out raw pointers that stay valid only while some
 * shared pointer still holds the object. Element counts come from the vectors, so adding an entry
 * is enough to make it visible.
 */
#pragma once

#include <zemmath/stationing/host/chainage_data.h>

#include <memory>
#include <utility>
#include <vector>

namespace zem_math::test {

/// Plain host implementations of the chainage and form-control interfaces.
struct HostFormControlPoint : FormControlPoint {
    HostFormControlPoint(double v, const wchar_t* first, const wchar_t* second)
        : value(v), firstText(first), secondText(second) {}
    double getValue() const override { return value; }
    zem_utils::String getFirstText() const override { return firstText; }
    zem_utils::String getSecondText() const override { return secondText; }
    void hostOperation() override {}

    double value;
    zem_utils::String firstText;
    zem_utils::String secondText;
};

struct HostFormControl : FormControl {
    std::int32_t getKind() const override { return kind; }
    zem_utils::String getFirstText() const override { return firstText; }
    zem_utils::String getSecondText() const override { return secondText; }
    std::int32_t getNumber() const override { return number; }
    std::uint32_t getNumberOfElements() const override {
        return static_cast<std::uint32_t>(points.size());
    }
    // The index must be below the count; at() throws std::out_of_range for a larger one instead of
    // answering null.
    FormControlPoint* getElement(std::uint32_t index) const override {
        return points.at(index).get();
    }
    void hostOperation1() override {}
    void hostOperation2() override {}
    void hostOperation3() override {}

    std::int32_t kind = 0;
    zem_utils::String firstText;
    zem_utils::String secondText;
    std::int32_t number = 0;
    std::vector<std::shared_ptr<HostFormControlPoint>> points;
};

struct HostFormControlSet : FormControlSet {
    std::uint32_t getNumberOfElements() const override {
        return static_cast<std::uint32_t>(items.size());
    }
    FormControl* getElement(std::uint32_t index) const override { return items.at(index).get(); }
    void hostOperation1() override {}
    void hostOperation2() override {}
    void hostOperation3() override {}

    std::vector<std::shared_ptr<HostFormControl>> items;
};

struct HostChainagePoint : ChainagePoint {
    std::int32_t getNumber() const override { return number; }
    // The reference is to the field itself, so it shows later changes and must not outlive this
    // object.
    const TOptional<std::int32_t>& getSubNumber() const override { return subNumber; }
    const TOptional<double>& getValue() const override { return value; }

    std::int32_t number = 0;
    TOptional<std::int32_t> subNumber;
    TOptional<double> value;
};

struct HostChainage : Chainage {
    ZEMMATH_TYPED_OBJECT(HostChainage);

    explicit HostChainage(double at = 0.0) : chainage(at) {}
    void hostOperation1() override {}
    double getChainage() const override { return chainage; }
    const TOptional<std::uint8_t>& getFlag() const override { return flag; }
    // Null until a test sets the point.
    ChainagePoint* getChainagePoint() const override { return point.get(); }
    void hostOperation2() override {}
    std::uint32_t getNumberOfElements() const override {
        return static_cast<std::uint32_t>(items.size());
    }
    CTypedObject* getElement(std::uint32_t index) const override { return items.at(index).get(); }

    double chainage;
    TOptional<std::uint8_t> flag;
    std::shared_ptr<HostChainagePoint> point;
    std::vector<std::shared_ptr<CTypedObject>> items;
};

struct HostChainageGroup : ChainageGroup {
    std::int32_t getKind() const override { return kind; }
    const TOptional<zem_utils::String>& getName() const override { return name; }
    std::uint32_t getNumberOfElements() const override {
        return static_cast<std::uint32_t>(chainages.size());
    }
    Chainage* getElement(std::uint32_t index) const override { return chainages.at(index).get(); }
    // Copies the fields but not what they point to: the clone has its own list of chainages, yet
    // shares each chainage and the form-control set with the source. The caller takes ownership of
    // the returned object.
    ChainageGroup* clone() const override { return new HostChainageGroup(*this); }
    FormControlSet* getFormControlSet() const override { return formControls.get(); }

    std::int32_t kind = 0;
    TOptional<zem_utils::String> name;
    std::vector<std::shared_ptr<HostChainage>> chainages;
    // A new group starts with an empty set, so getFormControlSet() answers null only if this
    // pointer is reset.
    std::shared_ptr<HostFormControlSet> formControls = std::make_shared<HostFormControlSet>();
};

} // namespace zem_math::test
