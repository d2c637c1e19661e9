#pragma once

#include <zemmath/foundation/class_allocation.h>
#include <zemmath/foundation/points/coord3.h>
#include <zemmath/stationing/sampling/alignment_2d_polyline.h>
#include <zemmath/stationing/sampling/alignment_profile_polyline.h>

#include <cstdint>

namespace zem_math {

class IByteStream;
class IPointConverter;

/// The sampled copy of a three-dimensional alignment: a plan part and a profile part over the same
/// chainages, both without the unique rule, and whether they were sampled together, sample by
/// sample at common chainages.
class ZEMMATH_API CAlignment3DPolyLine {
public:
    ZEMMATH_CLASS_ALLOCATION;

    CAlignment3DPolyLine() : horizontal(false), profile(false) {}

    [[nodiscard]] const CAlignment2DPolyLine& getHorizontal() const { return horizontal; }
    [[nodiscard]] CAlignment2DPolyLine& getHorizontal() { return horizontal; }
    [[nodiscard]] const CAlntProfilePolyLine& getProfile() const { return profile; }
    [[nodiscard]] CAlntProfilePolyLine& getProfile() { return profile; }

    /// Converts (sample, height) by `converter` and adds the result to both parts at `station`,
    /// each as a boundary when its flag is set; both flags are then cleared. A missing (NaN)
    /// height gives a NaN profile value. False, storing nothing, when the converter refuses the
    /// point; else the result of adding to the profile.
    bool addPointWithHeight(const C2DPointAndStation& sample, double height, double station,
                            const IPointConverter& converter, bool& horizontalBoundary,
                            bool& profileBoundary);

    /// Empties both parts; whether they were sampled together stays.
    void reset();
    [[nodiscard]] bool isJointlySampled() const { return jointlySampled; }
    [[nodiscard]] bool isEmpty() const { return horizontal.count() == 0 && profile.count() == 0; }

    /// The union of the two parts' chainage ranges; (0, 0) and false when both are empty.
    bool getRange(double& first, double& last) const;
    /// Whether `station` lies within the range, its ends widened by 1e-12.
    [[nodiscard]] bool checkStation(double station) const;
    /// The nearest sampled chainage beyond `station` in either part. A part counts only when its
    /// next sample is not its first. False when neither counts.
    bool getNextStation(double station, double& next) const;
    /// The point at `station`: the plan position with mask 3 when the plan part has one (bits 1
    /// and 2 cleared otherwise), and the height with bit 4 when the profile has a valid one.
    void getPoint3DAtStation(double station, TCoord3& point) const;

    /// Transforms the plan part; the profile is not touched.
    bool transform(IPointTransformProvider& provider) { return horizontal.transform(provider); }

    /// The stored form: the byte "sampled together", the plan part, the profile part.
    ///@{
    [[nodiscard]] std::uint32_t calcStreamSize() const;
    bool putToStream(IByteStream& stream) const;
    bool fromStream(IByteStream& stream);
    ///@}

protected:
    void setJointlySampled(bool value) { jointlySampled = value; }

private:
    CAlignment2DPolyLine horizontal;
    CAlntProfilePolyLine profile;
    bool jointlySampled = false;
};

} // namespace zem_math
