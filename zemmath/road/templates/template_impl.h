#pragma once

#include <zemmath/road/templates/cross_sect_templ_point.h>
#include <zemmath/road/templates/cross_sect_template.h>

#include <cstdint>

namespace zem_math {

class CCrossSectTemplateImpl;

/// How a template point was last defined.
enum ETemplPointMode : std::int32_t {
    kByOffsetAndHeight = 0, ///< By offset and height differences.
    kByWidthAndGrade = 1,   ///< By a width and a grade in percent.
    kByWidthAndRatio = 2,   ///< By a width and a slope ratio.
};

/// The library's template point: absolute offset and height within its template, from which the
/// relative values follow. Redefining a point moves it and every point after it, so that the later
/// points keep their own relative definitions. A point belongs to the template whose chain holds
/// it; destroying it unlinks it first.
///
/// Bit 2 of the flags marks a point that forms no string line; the other bits and the kind are
/// the host's.
class ZEMMATH_API CCrossSectTemplPointImpl : public CCrossSectTemplPoint {
public:
    ZEMMATH_TYPED_OBJECT(CCrossSectTemplPointImpl);

    CCrossSectTemplPointImpl(const zem_utils::String& name, double offset, double height,
                             std::int32_t mode, double sequenceValue, std::uint32_t flags,
                             const TOptional<std::int32_t>& kind);
    /// A copy of the values, not linked to any template.
    CCrossSectTemplPointImpl(const CCrossSectTemplPointImpl& other);
    CCrossSectTemplPointImpl& operator=(const CCrossSectTemplPointImpl&) = delete;
    ~CCrossSectTemplPointImpl() override;

    const zem_utils::String& getFeatureName() const override { return name; }
    /// Always 0; a host's own points supply real codes.
    std::int32_t getFeatureCode() const override { return 0; }
    double getOffsetRelative() const override;
    double getHeightRelative() const override;
    double getOffsetAbsolute() const override { return offset; }
    double getHeightAbsolute() const override { return height; }
    bool getFlag1() const override { return hasFlag(1); }
    bool getFlag4() const override { return hasFlag(4); }
    bool getFlag2() const override { return hasFlag(2); }
    bool getFlag3() const override { return hasFlag(3); }
    bool getFlag0() const override { return hasFlag(0); }
    const CCrossSectTemplPoint* getNextPoint(bool forward) const override;
    double getSequenceValue() const override { return sequenceValue; }
    TOptional<std::int32_t> getKind() const override { return kind; }
    /// Always false.
    [[nodiscard]] virtual bool getAuxFlag() const;
    /// Takes the point out of its template's chain; the other points do not move.
    virtual void unlinkFromTemplate();
    /// Tells the owning template that the point changed.
    virtual void notifyChanged();

    [[nodiscard]] CCrossSectTemplPointImpl* getNext() const { return next; }
    [[nodiscard]] CCrossSectTemplPointImpl* getPrevious() const { return previous; }
    [[nodiscard]] CCrossSectTemplateImpl* getOwner() const { return owner; }
    [[nodiscard]] double getHorizontalOffset() const { return getOffsetAbsolute(); }
    [[nodiscard]] std::int32_t getMode() const { return mode; }
    void setFeatureName(const zem_utils::String& newName) { name = newName; }

    /// Moves this point and every point after it by the differences, in metres.
    void adjustWithFollowing(double offsetChange, double heightChange);
    /// Redefines the point by its differences to the previous point.
    void setRelativeOffset(double offsetDifference, double heightDifference);
    /// Redefines the point by a width and a grade in percent; the height follows the signed width.
    void setRelativeGrade(double width, double grade);
    /// Redefines the point by a width and a slope ratio (run per unit of height; 0 for level);
    /// the height follows the signed width.
    void setRelativeRatio(double width, double ratio);

    /// Inserts a new point before this one, at the given differences from the point before, and
    /// moves this point and its followers by the same differences. Null for a point without
    /// template.
    CCrossSectTemplPointImpl* insertPoint(const zem_utils::String& name, double offsetDifference,
                                          double heightDifference, std::int32_t mode,
                                          int sequenceValue);
    /// `insertPoint` by offset and height differences in metres, sequence value 0.
    CCrossSectTemplPointImpl* insertPointByOffset(const zem_utils::String& name,
                                                  double offsetDifference, double heightDifference);
    /// As `insertPoint`, with the height from the magnitude of the width.
    CCrossSectTemplPointImpl* insertPointByGrade(const zem_utils::String& name, double width,
                                                 double grade);
    /// As `insertPoint`, with the height |width| / ratio (the ratio is run over rise; 0 for a
    /// ratio within 1e-12 of 0).
    CCrossSectTemplPointImpl* insertPointByRatio(const zem_utils::String& name, double width,
                                                 double ratio);

private:
    friend class CCrossSectTemplateImpl;

    [[nodiscard]] bool hasFlag(int bit) const { return ((flags >> bit) & 1u) != 0; }
    /// Sets the relative values and moves the point and its followers accordingly.
    void redefine(std::int32_t newMode, double offsetDifference, double heightDifference);

    CCrossSectTemplateImpl* owner = nullptr;
    CCrossSectTemplPointImpl* previous = nullptr;
    CCrossSectTemplPointImpl* next = nullptr;
    double offset;
    double height;
    std::uint32_t flags;
    zem_utils::String name;
    std::int32_t mode;
    double sequenceValue;
    TOptional<std::int32_t> kind;
};

/// The library's template: a chain of points from the centre line outward, which it owns, and
/// the cut and fill ratios beyond the last point (0 initially).
///
/// The virtual hooks (`onBeforeRead`, `onChanged`, `onAssigned`) let a derived template refresh or
/// observe the chain; here they do nothing.
class ZEMMATH_API CCrossSectTemplateImpl : public CCrossSectTemplate {
public:
    ZEMMATH_TYPED_OBJECT(CCrossSectTemplateImpl);

    CCrossSectTemplateImpl() = default;
    /// Copies the ratios, the kind and the flag, and appends copies of the other's points.
    CCrossSectTemplateImpl(const CCrossSectTemplateImpl& other);
    CCrossSectTemplateImpl& operator=(const CCrossSectTemplateImpl&) = delete;
    /// Destroys every point.
    ~CCrossSectTemplateImpl() override;

    int getNumberOfPoints() const override;
    const CCrossSectTemplPoint* getPoint(int index) const override;
    const CCrossSectTemplPoint* getFirstPoint() const override;
    const CCrossSectTemplPoint* getLastPoint() const override;
    using CCrossSectTemplate::getNextPoint;
    double getCutRatio() const override { return cutRatio; }
    double getFillRatio() const override { return fillRatio; }
    /// 0 when the ratio is exactly 0, else its reciprocal.
    ///@{
    double getCutGradient() const override;
    double getFillGradient() const override;
    ///@}
    std::uint32_t getKind() const override { return kind; }
    /// Always true here.
    [[nodiscard]] virtual bool queryStateA() const;
    /// Always false here.
    virtual bool onAssigned();
    /// Always false here.
    [[nodiscard]] virtual bool queryStateB() const;
    /// Destroys every point; the template is then empty.
    virtual void deleteAllPoints();
    /// Called before the chain is read and after it changes; nothing here.
    ///@{
    virtual void onBeforeRead() const;
    virtual void onChanged();
    ///@}
    /// Never called by the library.
    virtual void onAuxEvent();

    /// The host's word of kind bits: any of `mask` set, set them, clear them, replace the word.
    ///@{
    [[nodiscard]] bool hasKindBits(std::uint32_t mask) const { return (kind & mask) != 0; }
    void addKindBits(std::uint32_t mask) { kind |= mask; }
    void removeKindBits(std::uint32_t mask) { kind &= ~mask; }
    void setKind(std::uint32_t newKind) { kind = newKind; }
    ///@}
    /// Store the reciprocal; exactly 0 stores a ratio of 0.
    ///@{
    void setCutGradient(double gradient);
    void setFillGradient(double gradient);
    ///@}
    /// Store the ratio, run over rise, as it is.
    ///@{
    void setCutRatio(double ratio) { cutRatio = ratio; }
    void setFillRatio(double ratio) { fillRatio = ratio; }
    ///@}
    /// The host's flag, copied with the template.
    [[nodiscard]] bool getFlag() const { return flag != 0; }

    /// The point after `point`, or the first for null.
    [[nodiscard]] CCrossSectTemplPointImpl*
    getNextPoint(const CCrossSectTemplPointImpl* point) const;
    /// The point before `point`, or the last for null.
    [[nodiscard]] CCrossSectTemplPointImpl*
    getPreviousPoint(const CCrossSectTemplPointImpl* point) const;
    /// Keep the count of points as a point leaves or joins the chain.
    ///@{
    void onPointDeleted() { --count; }
    void onPointInserted() { ++count; }
    ///@}

    /// Links `point`, taking it over, before `before` (at the end for null). No point moves.
    void linkPointBefore(CCrossSectTemplPointImpl* point, CCrossSectTemplPointImpl* before);
    /// Links `point` before the first point whose sequence value is not below `value`.
    bool addInOrder(CCrossSectTemplPointImpl* point, double value);
    /// Appends a point at the given differences from the last one; its sequence value is the
    /// last one's plus 1.
    CCrossSectTemplPointImpl* addPoint(const zem_utils::String& name, double offsetDifference,
                                       double heightDifference, std::int32_t mode);
    /// `addPoint` by offset and height differences in metres.
    CCrossSectTemplPointImpl* addPointByOffset(const zem_utils::String& name,
                                               double offsetDifference, double heightDifference);
    /// Appends by a width and a grade in percent, the height from the width's magnitude; null for
    /// a width within 1e-12 of 0.
    CCrossSectTemplPointImpl* addPointByGrade(const zem_utils::String& name, double width,
                                              double grade);
    /// Appends by a width in metres and a slope ratio, which is run over rise (horizontal metres
    /// per metre of height; -3.0 falls 1 m in 3 m): the height difference is |width| / ratio, 0
    /// for a ratio within 1e-12 of 0. Null for a width within 1e-12 of 0.
    CCrossSectTemplPointImpl* addPointByRatio(const zem_utils::String& name, double width,
                                              double ratio);
    /// Creates a point at an absolute position and links it by its sequence value.
    CCrossSectTemplPointImpl* insertInOrder(const zem_utils::String& name, double offset,
                                            double height, std::int32_t mode, double sequenceValue);
    /// Appends copies of the other's points; nothing when `other` is this template.
    void copyPointsFrom(const CCrossSectTemplateImpl& other);
    /// Copies the ratios and appends copies of the other's points; the kind and flag stay.
    bool assignFrom(const CCrossSectTemplateImpl& other);

private:
    friend class CCrossSectTemplPointImpl;

    CCrossSectTemplPointImpl* first = nullptr;
    CCrossSectTemplPointImpl* last = nullptr;
    std::uint8_t flag = 1;
    std::int32_t count = 0;
    double cutRatio = 0.0;
    double fillRatio = 0.0;
    std::uint32_t kind = ~std::uint32_t{0};
};

} // namespace zem_math
