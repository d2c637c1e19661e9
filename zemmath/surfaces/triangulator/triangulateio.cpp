/*
 * Sets up, empties and releases the triangulator's exchange record. The destructor only calls
 * reset, which frees the nine arrays and then restores the values that the constructor gives, so a
 * record can be reset repeatedly or filled again.
 */
#include <zemmath/surfaces/triangulator/triangulateio.h>

#include <cstdlib>

namespace zem_math {

namespace {
constexpr int kCornersPerTriangle = 3;
}

triangulateio::triangulateio()
    : pointList(nullptr), pointAttributeList(nullptr), pointMarkerList(nullptr), numberOfPoints(0),
      numberOfPointAttributes(0), triangleList(nullptr), neighborList(nullptr),
      numberOfTriangles(0), numberOfCorners(kCornersPerTriangle), segmentList(nullptr),
      segmentMarkerList(nullptr), numberOfSegments(0), holeList(nullptr), numberOfHoles(0),
      regionList(nullptr), numberOfRegions(0) {}

triangulateio::~triangulateio() {
    reset();
}

void triangulateio::reset() {
    // free accepts null, so arrays that were never filled need no test. Any other pointer must be
    // the start of a malloc block.
    std::free(pointList);
    std::free(pointAttributeList);
    std::free(pointMarkerList);
    std::free(triangleList);
    std::free(neighborList);
    std::free(segmentList);
    std::free(segmentMarkerList);
    std::free(holeList);
    std::free(regionList);
    // Without the nulls, the destructor would free the same blocks again after an explicit reset.
    pointList = nullptr;
    pointAttributeList = nullptr;
    pointMarkerList = nullptr;
    numberOfPoints = 0;
    numberOfPointAttributes = 0;
    triangleList = nullptr;
    neighborList = nullptr;
    numberOfTriangles = 0;
    numberOfCorners = kCornersPerTriangle;
    segmentList = nullptr;
    segmentMarkerList = nullptr;
    numberOfSegments = 0;
    holeList = nullptr;
    numberOfHoles = 0;
    regionList = nullptr;
    numberOfRegions = 0;
}

} // namespace zem_math
