#pragma once

#include <zemmath/foundation/export.h>

namespace zem_math {

/// The exchange record of the triangulator `triangulate`: what goes in and what comes out.
///
/// Every array is allocated with `malloc` and released with `free` by `reset` and the destructor,
/// which also free the arrays that `triangulate` writes into an output record. Point numbers in
/// the segment and triangle lists count from 0 under the switch z and from 1 otherwise. The record
/// is not copied; an output record hands back the input's hole and region arrays, whose pointers
/// the caller clears before either record is freed.
struct ZEMMATH_API triangulateio {
    /// Every field zero, three corners per triangle.
    triangulateio();
    triangulateio(const triangulateio&) = delete;
    triangulateio& operator=(const triangulateio&) = delete;
    ~triangulateio();

    /// Frees every array and sets every field as the constructor does.
    void reset();

    double* pointList;          ///< First and second coordinate of each point.
    double* pointAttributeList; ///< `numberOfPointAttributes` values per point.
    int* pointMarkerList;       ///< One marker per point.
    int numberOfPoints;
    int numberOfPointAttributes;

    int* triangleList; ///< Three point numbers per triangle, counter-clockwise.
    int* neighborList; ///< Under the switch n: per triangle the one opposite each corner,
                       ///< -1 for none.
    int numberOfTriangles;
    int numberOfCorners; ///< Always 3.

    int* segmentList;       ///< Two point numbers per segment.
    int* segmentMarkerList; ///< One marker per segment.
    int numberOfSegments;

    double* holeList; ///< First and second coordinate of a point inside each hole.
    int numberOfHoles;

    double* regionList; ///< Four values per region: a point inside it, then two values
                        ///< that no supported switch reads.
    int numberOfRegions;
};

} // namespace zem_math
