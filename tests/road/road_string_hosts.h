/*
 * Gives tests a small in-memory model of road strings: a set owns strings, a string owns pieces,
 * and a piece owns its plan and profile. Adding returns a reference to a heap object held by
 * unique_ptr, so it stays valid when the vector grows. Lookup by index returns a pointer that the
 * container still owns, or null outside the range.
 */
#pragma once

#include <zemmath/alignments/containers/horizontal_alignment.h>
#include <zemmath/alignments/containers/vertical_alignment.h>
#include <zemmath/alignments/vertical/vertical_element.h>
#include <zemmath/road/strings/road_string.h>

#include <memory>
#include <vector>

namespace zem_math::test {

/// A road-string piece that owns its plan and a level profile.
class HostPiece : public CRoadStringAlnt {
public:
    CAlntH plan;
    CAlntV profile;
    // When false, the piece reports no plan although the geometry in plan is still there; tests
    // use it to get a planless piece.
    bool hasPlan = true;

    /// A level profile at `height` over the plan's whole length (and 1 m beyond each end).
    void setLevel(double height) {
        // The plan must be complete before this call, since its chainages are read here. For a
        // plan from 0 to 20 the profile starts at -1 and is 20 + 1 - (-1) = 22 long, so it ends at
        // 21. Another call would append a second element.
        double end = 0.0;
        plan.getEndChainage(end);
        const double start = plan.getStartChainage() - 1.0;
        profile.setStartChainage(start);
        profile.setStartHeight(height);
        profile.appendElement(CVerticalElement(height, start, end + 1.0 - start, 0.0));
    }

    [[nodiscard]] CHorzAlntBase* getHorzAlnt() const override {
        // The getter is const but the interface returns a non-const pointer, so callers can change
        // the piece's own plan through it.
        return hasPlan ? const_cast<CAlntH*>(&plan) : nullptr;
    }
    [[nodiscard]] CVertAlntBase* getVertAlnt() const override {
        return const_cast<CAlntV*>(&profile);
    }
};

class HostString : public CRoadString {
public:
    HostString(const wchar_t* stringName, int stringId) : name(stringName), id(stringId) {}

    HostPiece& addPiece() {
        pieces.push_back(std::make_unique<HostPiece>());
        return *pieces.back();
    }

    [[nodiscard]] zem_utils::String getName() const override { return name; }
    [[nodiscard]] int getId() const override { return id; }
    [[nodiscard]] int getNumberOfAlignments() const override {
        return static_cast<int>(pieces.size());
    }
    [[nodiscard]] CRoadStringAlnt* getAlignment(int index) const override {
        return index >= 0 && index < getNumberOfAlignments() ? pieces[index].get() : nullptr;
    }

    zem_utils::String name;
    int id;
    std::vector<std::unique_ptr<HostPiece>> pieces;
};

class HostStringSet : public CRoadStringSet {
public:
    HostString& addString(const wchar_t* name, int id) {
        strings.push_back(std::make_unique<HostString>(name, id));
        return *strings.back();
    }

    [[nodiscard]] int getNumberOfStrings() const override {
        return static_cast<int>(strings.size());
    }
    [[nodiscard]] CRoadString* getString(int index) const override {
        return index >= 0 && index < getNumberOfStrings() ? strings[index].get() : nullptr;
    }

    std::vector<std::unique_ptr<HostString>> strings;
};

} // namespace zem_math::test
