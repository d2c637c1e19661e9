#pragma once

#include <zemmath/alignments/interfaces/horizontal_and_vertical_alignment_base.h>
#include <zemmath/foundation/export.h>
#include <zemmath/foundation/typed_object.h>
#include <zemutils/string.h>

namespace zem_math {

class C2DMinMaxBox;
class CRoadString;
class CRoadStringAlnt;

/// The road strings of a road, such as carriageway edges, kerbs and ditches. The host implements
/// the count and the access; the library adds the look-up by name and the bounding box. The host
/// owns the strings and keeps them alive while a road, its cross sections or its road-string
/// index use them.
class ZEMMATH_API CRoadStringSet : public virtual CTypedObject {
public:
    ZEMMATH_TYPED_OBJECT(CRoadStringSet);

    CRoadStringSet() = default;
    CRoadStringSet(const CRoadStringSet&) {}
    ~CRoadStringSet() override;

    [[nodiscard]] virtual int getNumberOfStrings() const = 0;
    /// String `index`, from 0; null when there is none.
    [[nodiscard]] virtual CRoadString* getString(int index) const = 0;
    /// The first string, by index, whose name compares equal to `name`; null when none.
    [[nodiscard]] virtual CRoadString* findStringByName(const zem_utils::String& name) const;
    /// The union of the strings' boxes (north, east); empty when no string has a plan.
    virtual void getBoundingBox(C2DMinMaxBox& box) const;
};

/// One road string, made of one or more pieces (`CRoadStringAlnt`), each with a plan and a
/// profile. The host implements everything but the bounding box.
class ZEMMATH_API CRoadString : public virtual CTypedObject {
public:
    ZEMMATH_TYPED_OBJECT(CRoadString);

    CRoadString() = default;
    CRoadString(const CRoadString&) {}
    ~CRoadString() override;

    /// The name, which becomes the feature name of the string's cross-section points.
    [[nodiscard]] virtual zem_utils::String getName() const = 0;
    /// Orders points of different strings at one offset in a cross section, smaller first.
    [[nodiscard]] virtual int getId() const = 0;
    [[nodiscard]] virtual int getNumberOfAlignments() const = 0;
    /// Piece `index`, from 0; null when there is none.
    [[nodiscard]] virtual CRoadStringAlnt* getAlignment(int index) const = 0;
    /// The union of the plan boxes (north, east) of the pieces that have a plan; empty when none
    /// has.
    virtual void getBoundingBox(C2DMinMaxBox& box) const;
};

/// One piece of a road string: a plan (`getHorzAlnt`) and a profile (`getVertAlnt`) supplied by
/// the host. The other queries forward to those two.
class ZEMMATH_API CRoadStringAlnt : public CHorzAndVertAlntBase {
public:
    ZEMMATH_TYPED_OBJECT(CRoadStringAlnt);

    CRoadStringAlnt() = default;
    CRoadStringAlnt(const CRoadStringAlnt& other)
        : CTypedObject(other), CHorzAndVertAlntBase(other) {}
    ~CRoadStringAlnt() override;

    /// The plan's start chainage in metres; 0 without a plan.
    [[nodiscard]] double getStartChainage() const override;

protected:
    CRoadStringAlnt& operator=(const CRoadStringAlnt&) = default;
};

} // namespace zem_math
