#pragma once

#include <zemmath/foundation/angles/plane_angle.h>
#include <zemmath/foundation/class_allocation.h>
#include <zemmath/foundation/export.h>
#include <zemmath/stationing/iterator/flagged_chainage.h>
#include <zemmath/stationing/iterator/type_of_chainage.h>

#include <cstdint>

namespace zem_math {

class C2DPoint;
class CHorzAlntBase;
class CHorzAlntElemBase;
class CVertAlntBase;

/// Walks an alignment stop by stop. A stop is a regular station (a multiple of the station
/// interval) or a key station of the elements (element starts, angle points, arc midpoints,
/// starts of vertical elements, high and low points of the profile), reported as a chainage with
/// the set of kinds that meet there (`CTypeOfChainage`).
///
/// The host derives from it and supplies the horizontal alignment, the profile and the station
/// interval; the library never creates one. Both alignments are only read, and may be null.
///
/// Positions inside are **alongs**: metres along the horizontal alignment from its start, that is
/// chainage minus the alignment's start chainage. Every stepping operation answers in chainage.
/// The profile's own alongs count from its own start chainage; its key stations are moved onto
/// the horizontal alongs by the difference of the two start chainages.
///
/// The walk takes no angle. An angle point is a joint whose directions differ by more than 1e-7
/// radians; `GetAngleBack` and `GetAngleAhead` give them as `CPlaneAngle`s from North towards
/// East. Plan points are (North, East) here and throughout the stationing functions.
///
/// What will surprise you:
/// - Stops within 0.0005 m of each other are one stop with the kinds of both, and a key station
///   within 0.0005 m of a regular station takes the regular station's value.
/// - The walk does not end at the ends of an open alignment: beyond the last element it goes on
///   with regular stations, and the host compares the chainage with the alignment's end. Without
///   regular stations a step answers false once no key station is left in that direction.
/// - The grid of regular stations runs from the first along while the walk steps from key
///   stations, and from the last regular stop otherwise.
/// - On a closed loop regular stations fold into [0, L] (a station at L becomes 0) and the key
///   stations on either side of the seam are found on the way.
/// - A negative interval swaps the two directions; an interval of 0.0005 m or less means no
///   regular stations.
/// - `SetChainage` keeps the found kinds of the previous position; the next step searches again
///   only while the key stations are marked dirty.
/// - A step that rounding cannot move (an along of 1e300, say, or a chainage of 1e20 whose
///   stations the doubles cannot tell apart), or that would leave the finite doubles, answers
///   false; off a closed loop every stop that a step answers lies beyond the last.
/// - Skipping the regular stations inside an arc, or a long stretch of those dropped beside an
///   angle point, costs a few dozen lookups, however many stations it holds.
///
/// A host's walk over a straight of 60 m and an arc of 40 m, every 25 m and at the element
/// starts. The walk goes on beyond the end, so the host stops it there:
/// \code
/// #include <zemmath/alignments/containers/horizontal_alignment.h>
/// #include <zemmath/alignments/horizontal/arc_element.h>
/// #include <zemmath/alignments/horizontal/straight_element.h>
/// class Walk final : public CChainageIterator {
/// public:
///     explicit Walk(CHorzAlntBase* alignment) : plan(alignment) {}
///     void HostOperation() override {}
///     CHorzAlntBase* getHorzAlnt() const override { return plan; }
///     CVertAlntBase* getVertAlnt() const override { return nullptr; }
///     double getStationInterval() const override { return 25.0; } // metres
/// private:
///     CHorzAlntBase* plan;
/// };
/// CAlntH plan;
/// CAlntHeSegment straight;
/// straight.getCurve().getCurveGeom().setLength(60.0);
/// CAlntHeArc arc;
/// arc.getCurve().getCurveGeom().SetDefinition(40.0, 200.0, true); // length, radius, right
/// if (!plan.appendElement(straight) || !plan.appendElement(arc)) {
///     return;
/// }
/// Walk walk(&plan);
/// walk.SetType(kChainageRegular);
/// walk.SetType(kChainageElementStart);
/// walk.Restart();
/// walk.SetAlong(0.0, 0.0);
/// double chainage = 0.0;
/// CTypeOfChainage kinds;
/// while (walk.GetNextChainage(chainage, kinds, true, true) && chainage <= 100.0005) {
///     std::printf("%.3f%s\n", chainage, kinds.Includes(kChainageElementStart) ? " start" : "");
/// }
/// \endcode
/// prints
/// \verbatim
/// 25.000
/// 50.000
/// 60.000 start
/// 75.000
/// 100.000 start
/// \endverbatim
class ZEMMATH_API CChainageIterator {
public:
    ZEMMATH_CLASS_ALLOCATION;

    /// The half millimetre within which stops are one.
    static constexpr double kEventTolerance = 0.0005;

    /// At along 0, looking for regular stations only.
    CChainageIterator();
    /// Copies the position, the settings and the kinds.
    CChainageIterator(const CChainageIterator& other);
    CChainageIterator& operator=(const CChainageIterator& other);
    virtual ~CChainageIterator();

    /// Advances one stop and forgets the chainage; false as the main step.
    virtual bool GetNextChainage(bool forward);
    /// The main step: the next stop in the direction given (swapped by a negative interval),
    /// as a chainage in metres with its kinds. With `advance` false it only looks ahead and
    /// leaves the position as it was. False, writing nothing, when the alignment cannot be
    /// iterated or no stop is left; `kinds` may then hold scratch values.
    virtual bool GetNextChainage(double& chainage, CTypeOfChainage& kinds, bool forward,
                                 bool advance);
    /// An operation of the host's own; the library never calls it, and declares it to keep the
    /// interface's layout.
    virtual void HostOperation() = 0;
    /// Called after `Restart`, `SetChainage`, `SetAlong` and every advancing step; does nothing
    /// here.
    virtual void OnPositionChanged();
    /// Whether the direction changes by more than 1e-7 rad at the start of `element`, whose index
    /// the caller has just stored as the horizontal element hint. False for the first element.
    virtual bool IsAnglePointBefore(CHorzAlntBase* alignment, CHorzAlntElemBase* element);
    /// Whether the last of at least three elements ends on the start of the first (within
    /// 0.001 m) with a change of direction there of more than 1e-7 rad.
    virtual bool IsClosingAnglePoint(CHorzAlntBase* alignment, CHorzAlntElemBase* element);
    /// The host's horizontal alignment; may be null.
    [[nodiscard]] virtual CHorzAlntBase* getHorzAlnt() const = 0;
    /// The host's profile; may be null.
    [[nodiscard]] virtual CVertAlntBase* getVertAlnt() const = 0;
    /// The interval of regular stations in metres, read at every use. Its absolute value is the
    /// spacing; a negative value swaps the directions; 0.0005 or less means no regular stations.
    [[nodiscard]] virtual double getStationInterval() const = 0;

    /// Configuration.
    ///@{
    void SetWantedTypes(const CTypeOfChainage& kinds) { wantedTypes = kinds; }
    [[nodiscard]] const CTypeOfChainage& GetWantedTypes() const { return wantedTypes; }
    /// Adds one wanted kind and returns the wanted set.
    CTypeOfChainage SetType(std::uint8_t kind) {
        wantedTypes.AddType(kind);
        return wantedTypes;
    }
    /// Removes one wanted kind and returns the wanted set.
    CTypeOfChainage ForgetType(std::uint8_t kind) {
        wantedTypes.Remove(kind);
        return wantedTypes;
    }
    /// `CTypeOfChainage::Includes` on the wanted set (10: all of 0 to 8; 11: none wanted).
    [[nodiscard]] bool GetTypeEnabled(std::uint8_t kind) const {
        return wantedTypes.Includes(kind);
    }
    /// The kinds of the current position.
    [[nodiscard]] const CTypeOfChainage& GetFoundTypes() const { return foundTypes; }
    /// With the option set and one of kinds 3 to 5 wanted, regular stations inside circular
    /// arcs are skipped.
    void SetOption(bool skipInsideArcs) { curvePoints = skipInsideArcs; }
    [[nodiscard]] bool GetOption() const { return curvePoints; }
    /// Slope measure for the key stations and the nearest-chainage query: with it set, the
    /// horizontal key stations are placed at their slope along (horizontal along plus the
    /// profile's slope excess there), also in ordinary steps. `GetNearestChainage` sets it.
    void SetSlopeMode(bool slope) { slopeMode = slope; }
    [[nodiscard]] bool GetSlopeMode() const { return slopeMode; }
    /// Sideways distance in metres for skipping regular stations beside angle points; 0 is off.
    void SetPointTolerance(double tolerance) { pointTolerance = tolerance; }
    /// Stores the slope excess of the recorded position, unless `excess` is NaN.
    void SetUpperLimit(double excess);
    /// 0.0005 m.
    [[nodiscard]] static double GetEventTolerance() { return kEventTolerance; }
    /// The directions before and after the joint last tested for an angle point.
    [[nodiscard]] const CPlaneAngle& GetAngleBack() const { return angleBack; }
    [[nodiscard]] const CPlaneAngle& GetAngleAhead() const { return angleAhead; }
    ///@}

    /// Predicates.
    ///@{
    /// A horizontal alignment with a length that is not zero within 1e-12.
    [[nodiscard]] bool CanIterate() const;
    /// `getStationInterval() < 0`.
    [[nodiscard]] bool IsReversed() const;
    /// Kind 0 wanted and |interval| > 0.0005.
    [[nodiscard]] bool HasRegularStations() const;
    /// One of kinds 1, 3, 4, 5 wanted and a horizontal alignment with elements.
    [[nodiscard]] bool ShouldStopAtHorzPoints() const;
    /// One of kinds 6, 7, 8 wanted and a profile with elements.
    [[nodiscard]] bool ShouldStopAtProfilePoints() const;
    /// The curve-points option set and one of kinds 3, 4, 5 wanted.
    [[nodiscard]] bool ShouldStopAtCurvePoints() const;
    /// The horizontal alignment's start chainage, else the profile's; without either a GUARD
    /// line "(vert_ptr) is null." and NaN.
    [[nodiscard]] double GetStartChainage() const;
    ///@}

    /// Position.
    ///@{
    /// Marks the key stations dirty, puts first and current along at 0, notifies.
    void Restart();
    /// The same without the notification.
    void InitAlong();
    /// Brings the kinds of the old position up to date, then, with a horizontal alignment, puts
    /// first and current along at the along of `chainage` and notifies. Keeps the found kinds.
    void SetChainage(double chainage);
    /// Sets first and current along (metres), finds the kinds there and notifies.
    void SetAlong(double first, double current);
    /// Finds the kinds of the current position and returns both alongs; forgets the element
    /// hints.
    void GetFirstAndCurrentAlong(double& first, double& current);
    /// The chainage of the current position. On a closed loop of length L the current along is
    /// first folded into [0, L] in place. 0.0 without a horizontal alignment.
    double GetFrontChainage();
    ///@}

    /// Stepping.
    ///@{
    /// The main step with `advance` set; `chainage` in metres.
    bool GetNextChainage(double& chainage, bool forward);
    /// The main step; `isKey` tells whether the stop is an element start (kind 1).
    bool GetNextStationIsKey(double& chainage, bool& isKey, bool forward);
    /// Adds one interval (forward) or subtracts one to `along`; false when the alignment cannot
    /// be iterated.
    bool GetNextStep(double& along, bool forward) const;
    /// The next stop after the current along (as an along) with its kinds, without moving. False,
    /// leaving both untouched, when there is none; on a closed loop with regular stations the
    /// result lies in [0, L].
    bool FindNextChainage(double& along, CTypeOfChainage& kinds);
    /// The same before the current along.
    bool FindPrevChainage(double& along, CTypeOfChainage& kinds);
    /// The next regular station (as an along) more than 0.0005 m beyond `from` (the current along
    /// unless `explicitFrom`). From a key station, or from an explicit position, it snaps to the
    /// grid of the first along; from a regular station the grid runs on from it. The current
    /// along without regular stations; NaN when rounding cannot move the station or it would not
    /// be finite.
    double GetNextRegularStation(bool forward, bool explicitFrom, double from);
    /// Whether the regular station at `chainage`, moved the point tolerance sideways, comes
    /// nearer than that tolerance less 0.0005 m to the element before or after its own.
    bool IsCloseToAnglePoint(CHorzAlntBase* alignment, double chainage) const;
    /// Whether `point` (North, East) lies nearer than the point tolerance less 0.0005 m beside
    /// `element`; false when it does not project onto the element.
    bool IsCloseToPoint(const C2DPoint& point, CHorzAlntElemBase* element) const;
    ///@}

    /// Key stations, in alongs of the horizontal alignment.
    ///@{
    /// With `force` marks the kinds of the current position dirty; while dirty, finds them.
    /// True when something was found there.
    bool InitKeyStations(bool force);
    /// Key stations of both alignments for `lo` <= `hi`; the window keeps the best. GUARD lines
    /// "(pHorzAlign) is null." and "(pVertAlign) is null." when a wanted alignment is missing.
    bool FindKeyStations(double lo, double hi, CFlaggedChainage* window, bool forward);
    /// Element starts (with angle points), arc midpoints and the end of the last element.
    bool FindHorzKeyPoints(CHorzAlntBase* alignment, double lo, double hi, CFlaggedChainage* window,
                           bool forward);
    /// Vertical element starts, high and low points and the end; `lo`, `hi` and the window in
    /// the profile's own alongs.
    bool FindKeyPointsOfProfile(CVertAlntBase* profile, double lo, double hi,
                                CFlaggedChainage* window, bool forward);
    /// `FindKeyPointsOfProfile` with the range moved by `shift` (horizontal start chainage less
    /// the profile's), searched in a window of the profile's own alongs whose best is offered to
    /// `window` moved back by `shift`, so that a large shift costs the window nothing. Nothing is
    /// found for a shift that is not finite.
    bool FindKeyPointsOfProfileShifted(CVertAlntBase* profile, double shift, double lo, double hi,
                                       CFlaggedChainage* window, bool forward);
    /// The same for a window and range in slope along (slope mode): the profile is searched in
    /// its own alongs, from the horizontal alongs of `lo`, `hi` and the window's bounds, and its
    /// best is offered to `window` at its slope along with all its kinds. The foot and the top of
    /// a vertical step share a horizontal along and come back as one stop.
    bool FindKeyPointsOfProfileInSlope(CVertAlntBase* profile, double shift, double lo, double hi,
                                       CFlaggedChainage* window, bool forward);
    /// Stores the end direction of `before` and the start direction of `after`; true when they
    /// differ by more than 1e-7 rad.
    bool FindDirectionChange(CHorzAlntElemBase* before, CHorzAlntElemBase* after);
    ///@}

    /// Slope measure. A slope along is a slope distance from the start of the alignment; the
    /// slope excess of a position is its slope distance less its horizontal distance, and the
    /// step rise the part of a vertical step already climbed there. Lengths in metres;
    /// "none" is the element index with all 32 bits set.
    ///@{
    /// The horizontal chainage of a slope chainage, with its excess and step rise, by the host's
    /// two alignments (either may be null).
    double Convert3DTo2DChainage(double chainage3D, double& excess, double& stepRise) const;
    /// The slope chainage `chainage2D + horzAndSlopeLengthDiff` once it is confirmed to lie on
    /// the profile; NaN when the profile cannot be measured or does not hold it. A level profile
    /// with a non-zero difference writes a GUARD line and still answers the sum.
    double ConvertAlong2DTo3D(double chainage2D, double horzAndSlopeLengthDiff) const;
    /// The horizontal chainage of the next stop when the stations are counted in horizontal
    /// measure; `excess` becomes its slope excess. NaN passes through.
    double GetNextChainageOnProfile(double chainage2D, double& excess, bool forward);
    /// The slope chainage of that stop: the next regular station of the grid, kept inside the
    /// vertical element that holds `chainage3D` (one interval further inside it, or its
    /// boundary). NaN for NaN, a profile without elements, or a step lost in rounding.
    double GetMappedChainageOnProfile(double chainage3D, bool forward) const;
    /// The next stop in slope measure from `fromAlong3D` towards `toAlong3D`, as a slope
    /// chainage; false for NaN or without a profile.
    bool GetStationOnProfile(double fromAlong3D, double toAlong3D, bool forward,
                             double& chainage3D) const;
    /// The slope along of an end of the line when the start lies outside the horizontal
    /// elements: going forward 0 when lo < 0 < hi, going backward the slope length when it
    /// lies strictly between hi and lo; else NaN (also without a profile).
    double fetchProfileLength(double lo, double hi, bool forward) const;
    /// Vertical elements 0 to `index`: `accumulated` is the slope less horizontal length up to
    /// and including it; for that element `ratio` is horizontal over slope length, `length` its
    /// horizontal length (its height for a vertical step, with `isStep` set) and `rising` whether
    /// it climbs. False when element `index` cannot be measured.
    bool GetVertElementScale(std::uint32_t index, double& accumulated, double& ratio,
                             double& length, bool& isStep, bool& rising) const;
    /// The vertical element at slope along `alignOffset` from the start (or from the end): its
    /// slope length up to the offset in `lengthPart` and the excess of that part. At a joint the
    /// next element answers unless `stopAtJoint`. GUARD lines for NaN and a negative offset.
    bool GetVertPosition(double alignOffset, double& excessPart, double& lengthPart, bool fromStart,
                         bool stopAtJoint) const;
    /// The slope length from horizontal along `along2D` to the top of the first vertical step at
    /// or beyond it (walking from the start, or back from the end). False when there is none.
    bool GetLength3D(double along2D, double& length, bool fromStart) const;
    /// The horizontal element holding `chainage`, counted in horizontal or slope measure, with
    /// the distance into it (slope measure: its counted length); `CHorzAlntBase::kNoElement` when
    /// there is none.
    std::uint32_t GetLocatedElement(CHorzAlntBase* alignment, double chainage, double& distance,
                                    bool slopeMeasure) const;
    /// The horizontal element holding slope along `along`; the element that starts there going
    /// forward, the one that ends there going backward; `CHorzAlntBase::kNoElement` when there is
    /// none.
    std::uint32_t GetLocatedElementAlong(CHorzAlntBase* alignment, double along,
                                         bool forward) const;
    ///@}

    /// Nearest chainage.
    ///@{
    /// From a position given as horizontal chainage `fromChainage2D` and slope chainage
    /// `fromChainage3D` (metres), the next stop in the direction given: the next regular station,
    /// counted in slope measure when `slope` is set and in horizontal measure otherwise, or a
    /// nearer key station of either alignment. `chainage2D` and `chainage3D` are the same point in
    /// both measures. `excess` and `stepRise` are the start's slope excess and step rise on entry
    /// and the result's on return. `kinds` is the start's kinds on entry and the result's on
    /// return: {0} at a regular station, {6} where the profile stops a slope step at a vertical
    /// element's end (element ends wanted), the key kinds at a key station, both where they meet
    /// (within 0.001 m). The position is left alone; with `advance` the found kinds become the
    /// result's. Sets the slope mode to `slope` for good. False, with both chainages NaN, only
    /// when the alignment lengths cannot be had, `interval` is not above 0.001 (it serves only
    /// this test) or the start chainage is NaN, each with its GUARD line.
    bool GetNearestChainage(double& chainage2D, double& chainage3D, double& excess,
                            double& stepRise, bool forward, bool advance, double interval,
                            double fromChainage2D, double fromChainage3D, CTypeOfChainage& kinds,
                            bool slope);
    /// The horizontal key stations in the window (`lo`, `hi` and the window in slope along);
    /// false without horizontal kinds wanted, with the GUARD line "(horz_ptr) is null." without
    /// a horizontal alignment.
    bool FindKeyStationsOfHorz(double& chainage2D, double& excess, double lo, double hi,
                               CFlaggedChainage* window, bool forward);
    /// The same on `alignment`: the key stations of `FindHorzKeyPoints` placed at their slope
    /// along. On a find `chainage2D` and `excess` are the horizontal chainage and slope excess of
    /// the window's best.
    bool FindKeyStationsOfHorzElements(CHorzAlntBase* alignment, double& chainage2D, double& excess,
                                       double lo, double hi, CFlaggedChainage* window,
                                       bool forward);
    ///@}

protected:
    /// The position fields, for a host that steps on its own.
    ///@{
    [[nodiscard]] double getFirstAlong() const { return firstAlong; }
    [[nodiscard]] double getCurrentAlong() const { return currentAlong; }
    ///@}

private:
    /// What a look ahead restores.
    struct SavedPosition {
        double currentAlong;
        CPlaneAngle angleBack;
        CPlaneAngle angleAhead;
        std::uint32_t horzHint;
    };
    [[nodiscard]] SavedPosition save() const;
    void restore(const SavedPosition& saved);
    /// The horizontal length, 0 without an alignment or a length.
    [[nodiscard]] double horzLength() const;
    [[nodiscard]] bool isClosedLoop() const;
    /// The loop length of a closed loop with regular stations, else 0.
    [[nodiscard]] double seamLength() const;
    bool findAcrossSeam(double next, bool forward, double& along, CTypeOfChainage& kinds);
    bool skipsDroppedStations(bool forward, CTypeOfChainage& kinds, double& candidate, bool& found);
    /// The last of the regular stations `first`, `first` ± `step`, ... that `dropped` holds for,
    /// before the next key station and, on a loop of length `loop` (0 for none), before the seam;
    /// found in a few dozen tests however long the stretch.
    template <class Dropped>
    double lastDroppedStation(double first, double step, bool forward, double loop,
                              const Dropped& dropped);
    [[nodiscard]] double skipArcs(double candidate, double step, bool forward,
                                  bool slopeMeasure) const;
    /// Horizontal along to slope along by the profile's excess there, and back.
    [[nodiscard]] double slopeAlongOf(double along) const;
    [[nodiscard]] double horzAlongOf(double slopeAlong) const;
    /// A stop of a nearest-chainage query: one point in both measures (metres), with its slope
    /// excess and step rise.
    struct NearestStop {
        double chainage3D; ///< slope chainage; NaN for none
        double chainage2D; ///< horizontal chainage
        double excess;
        double stepRise;
        /// Cleared when the profile stops the step at a vertical element's end before the
        /// regular station.
        bool onGrid;
    };
    /// The regular station of a nearest-chainage query from (`fromChainage2D`, `fromChainage3D`)
    /// in slope or horizontal measure. The answer starts as `start` (the query's start, with no
    /// chainage yet) and keeps each of its fields that the step does not determine.
    NearestStop nearestRegularStation(const NearestStop& start, bool forward, bool slope,
                                      double fromChainage2D, double fromChainage3D,
                                      double startChainage);
    /// The nearest key station of a nearest-chainage query, horizontal or of the profile, as a
    /// slope along from the start between `d0` and `d1`; `capped` says that `d1` is a regular
    /// station and not a limit. False when neither alignment has one there.
    bool nearestKeyStation(CHorzAlntBase* horizontal, CVertAlntBase* profile, double d0, double d1,
                           bool capped, double startChainage, bool forward, double& keyAlong,
                           CTypeOfChainage& keyKinds);
    /// Answers a nearest-chainage query with the slope chainage `chainage3D` (NaN for none) and,
    /// when its horizontal chainage is known, records it as the last position.
    void reportNearest(double chainage3D, double& chainage2D, double& excess, double& stepRise);
    bool examineHorzElement(CHorzAlntBase* alignment, std::uint32_t index, double ds, double de,
                            CFlaggedChainage* window);
    bool examineVertElement(CVertAlntBase* profile, std::uint32_t index, double ds, double de,
                            CFlaggedChainage* window, bool forward);

    bool keyStationsDirty = true;
    bool curvePoints = false;
    bool slopeMode = false;
    double lastSlopeChainage = 0.0;
    double lastHorzChainage = 0.0;
    double slopeExcess = 0.0;
    double recordedRise = 0.0;
    double firstAlong = 0.0;
    double currentAlong = 0.0;
    double pointTolerance = 0.0;
    std::uint32_t horzHint = 0;
    std::uint32_t vertHint = 0;
    CPlaneAngle angleBack;
    CPlaneAngle angleAhead;
    CTypeOfChainage foundTypes;
    CTypeOfChainage wantedTypes;
};

} // namespace zem_math
