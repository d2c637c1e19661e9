/*
 * Exercises the ordered list of template links along a road and the point pairs that a link hands
 * to a receiver. A surface is built from links with a chainage, a side and two flags; a lookup
 * then returns the links before and after a chainage on one side, with the span and the distance.
 * For producePoints the tests pass receivers that log the calls, so order and pairing can be
 * compared. One test checks lookups against a plain scan over many small surfaces, and another
 * runs transitions between random templates.
 */
#include <zemmath/road/templates/surface_function_impl.h>
#include <zemmath/road/templates/templ_point_receiver.h>
#include <zemmath/road/templates/template_impl.h>

#include <tests/support/random.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zem_math {
namespace {

std::shared_ptr<const CCrossSectTemplate> templateOf(std::vector<const wchar_t*> names) {
    auto templ = std::make_shared<CCrossSectTemplateImpl>();
    // The points share the same step of 1 and height 0, because the callers look at names and
    // order, not at positions.
    for (const wchar_t* name : names) {
        templ->addPointByOffset(name, 1, 0);
    }
    return templ;
}

/// Links given as (chainage, side, flag2, flag3).
struct LinkSetting {
    double chainage;
    std::uint8_t side;
    bool flag2;
    bool flag3;
};

CXsSfImpl surfaceOf(const std::vector<LinkSetting>& settings) {
    CXsSfImpl surface;
    // The links carry no template, which is enough for lookups by chainage, side and flags. flag2
    // goes in through the constructor and flag3 through its setter, so flag2 is already in place
    // when flag3 is applied.
    for (const LinkSetting& setting : settings) {
        CCrossSectTemplLinkImpl link(setting.chainage, nullptr, setting.side, setting.flag2);
        link.setFlag3(setting.flag3);
        surface.addLink(link);
    }
    return surface;
}

TEST(CCrossSectTemplLink, EqualityOrderAndFlags) {
    const CCrossSectTemplLinkImpl a(100.0, nullptr, 0, false);
    const CCrossSectTemplLinkImpl b(100.0 + 1e-13, nullptr, 0, false);
    // Equality has a small tolerance while the order compares more finely, so links 1e-13 apart
    // are equal and yet ordered. Code that sorts links must not take a == b to mean that neither
    // is less.
    EXPECT_TRUE(a == b);
    EXPECT_TRUE(a < b);
    CCrossSectTemplLinkImpl plain(100.0, nullptr, 0, false);
    CCrossSectTemplLinkImpl ending(100.0, nullptr, 0, true);
    // flag2 contributes 4 to the packed value and the right side 1, hence the 5 for the right-hand
    // link below.
    EXPECT_EQ(ending.getPackedFlags(), 4);
    EXPECT_TRUE(ending < plain);
    EXPECT_FALSE(plain < ending);

    CCrossSectTemplLinkImpl right(0.0, nullptr, 1, true);
    // A link with flag2 refuses flag3: the getter stays false and the packed value remains 4 + 1.
    right.setFlag3(true);
    EXPECT_FALSE(right.getFlag3());
    EXPECT_EQ(right.getPackedFlags(), 5);
}

TEST(CXsSfImpl, KeepsOneLinkPerKeyAndSharesTemplates) {
    auto templ = templateOf({L"edge"});
    std::weak_ptr<const CCrossSectTemplate> watch = templ;
    {
        CXsSfImpl surface;
        surface.addLink(10.0, templ, 0, false);
        // This repeats the chainage, side and flags of the link above and is dropped, leaving
        // three links. They are kept sorted as 5 right, 10 left, 10 right, which gives the indices
        // 0, 1 and 2 expected below.
        surface.addLink(10.0, templ, 0, false);
        surface.addLink(10.0, templ, 1, false);
        surface.addLink(5.0, templ, 1, false);
        EXPECT_EQ(surface.getNumberOfElements(), 3u);
        EXPECT_EQ(surface.findLinkIndex(10.0, templ.get(), 0, false), 1);
        EXPECT_EQ(surface.findLinkIndex(10.0, nullptr, 1, false), 2)
            << "the template is not compared";
        EXPECT_EQ(surface.findLinkIndex(10.0, templ.get(), 1, true), -1);
        EXPECT_EQ(surface.getElement(0)->getChainage(), 5.0);
        // The two accessors differ past the end: getElement falls back to the first link, while
        // getElementAt returns null.
        EXPECT_EQ(surface.getElement(99), surface.getElement(0));
        EXPECT_EQ(surface.getElementAt(99), nullptr);
        EXPECT_EQ(surface.getEndChainage(), 10.0);
        CXsSfImpl copy(surface);
        // Copying a surface onto itself must keep its links; clearing the target before reading
        // the source would lose them.
        copy = copy;
        copy.copyFrom(copy);
        copy.copyLinks(copy);
        ASSERT_EQ(copy.getNumberOfElements(), 3u);
        EXPECT_EQ(copy.getElement(2)->getTemplate(), templ.get());
        // With the local pointer gone, the links are the remaining owners, so the template lives
        // until surface and copy leave the block.
        templ.reset();
        EXPECT_FALSE(watch.expired());
    }
    EXPECT_TRUE(watch.expired()) << "the last link frees the template";

    const CXsSfImpl empty;
    EXPECT_EQ(empty.getStartChainage(), 0.0);
    EXPECT_EQ(empty.getFirst(), nullptr);
    EXPECT_EQ(empty.findIndex(0.0), -1);
    // An empty surface reports a start of 0, and the distance to 7 is 7.
    EXPECT_EQ(empty.distanceToChainage(7.0), 7.0);
    CXsSfImpl named;
    named.setName(L"top");
    CXsSfImpl sameName = surfaceOf({{1, 0, false, false}});
    sameName.setName(L"top");
    EXPECT_TRUE(named == sameName) << "links are not compared";
}

TEST(CXsSf, FindsTheLinksAroundAChainage) {
    const CXsSfImpl surface = surfaceOf({{0, 0, false, false}, {200, 0, false, false}});
    const CCrossSectTemplLink* before = nullptr;
    const CCrossSectTemplLink* after = nullptr;
    double span = 0.0;
    double distance = 0.0;
    // A before or after of -1 stands for a null pointer here, whereas a span of -1 is what the
    // lookup itself reports when one neighbour is missing. The distance is measured from the link
    // before, or from the link after if there is none before: 250 - 200 = 50 and -10 - 0 = -10. A
    // query 5e-13 past 200 still counts as on that link, so both neighbours are the same link and
    // the span is 0.
    const struct {
        double chainage;
        double before;
        double after;
        double span;
        double distance;
    } cases[] = {{50, 0, 200, 200, 50},
                 {-10, -1, 0, -1, -10},
                 {250, 200, -1, -1, 50},
                 {200, 200, 200, 0, 0},
                 {200 + 5e-13, 200, 200, 0, 5e-13}};
    for (const auto& c : cases) {
        ASSERT_TRUE(surface.FindLinksAtChainage(c.chainage, 0, before, after, span, distance));
        EXPECT_EQ(before == nullptr ? -1.0 : before->getChainage(), c.before) << c.chainage;
        EXPECT_EQ(after == nullptr ? -1.0 : after->getChainage(), c.after) << c.chainage;
        EXPECT_DOUBLE_EQ(span, c.span) << c.chainage;
        EXPECT_NEAR(distance, c.distance, 1e-13) << c.chainage;
    }

    const CXsSfImpl rightOnly = surfaceOf({{10, 1, false, false}});
    // Presetting the pointers to a link of another surface shows that a failed lookup leaves
    // before untouched. The index overload below differs and resets both indices to -1.
    before = after = surface.getFirst();
    EXPECT_FALSE(rightOnly.FindLinksAtChainage(10, 0, before, after, span, distance));
    EXPECT_EQ(before, surface.getFirst());
    int beforeIndex = 5;
    int afterIndex = 5;
    EXPECT_FALSE(rightOnly.FindLinksAtChainage(10, 0, beforeIndex, afterIndex, span, distance));
    EXPECT_EQ(beforeIndex, -1);
    EXPECT_EQ(afterIndex, -1);
}

TEST(CXsSf, DoubledLinksOnBothSidesAreBothFound) {
    std::vector<LinkSetting> settings;
    for (const double c : {0.0, 100.0, 200.0, 300.0, 400.0}) {
        settings.push_back({c, 0, false, false});
        settings.push_back({c, 1, false, false});
    }
    settings.push_back({100, 0, false, true});
    settings.push_back({100, 1, false, true});
    const CXsSfImpl surface = surfaceOf(settings);
    int before = -1;
    int after = -1;
    double span = 0.0;
    double distance = 0.0;
    // Indices 0 and 1 hold the links at chainage 0, and those at 100 follow as left, right, left,
    // right at 2 to 5. The lookup has to step over the other side's links, giving 2 and 4 on the
    // left, 3 and 5 on the right.
    ASSERT_TRUE(surface.FindLinksAtChainage(100, 0, before, after, span, distance));
    EXPECT_EQ(before, 2);
    EXPECT_EQ(after, 4);
    ASSERT_TRUE(surface.FindLinksAtChainage(100, 1, before, after, span, distance));
    EXPECT_EQ(before, 3);
    EXPECT_EQ(after, 5);

    const CXsSfImpl region =
        surfaceOf({{100, 0, false, false}, {100, 0, true, false}, {200, 0, false, false}});
    // Two links share chainage 100, so before and after are different links although the query
    // lies exactly on both; the one with flag2 is after.
    ASSERT_TRUE(region.FindLinksAtChainage(100, 0, before, after, span, distance));
    EXPECT_FALSE(region.getElement(before)->getFlag2());
    EXPECT_TRUE(region.getElement(after)->getFlag2());

    // Any side byte but 0 is the right side, for the links and for the query alike.
    const CXsSfImpl sideTwo =
        surfaceOf({{0, 2, false, false}, {100, 0, false, false}, {200, 2, false, false}});
    // Index 1 is a left link and is passed over, so 50 on the right lies between indices 0 and 2.
    ASSERT_TRUE(sideTwo.FindLinksAtChainage(50, 1, before, after, span, distance));
    EXPECT_EQ(before, 0);
    EXPECT_EQ(after, 2);
    ASSERT_TRUE(sideTwo.FindLinksAtChainage(200, 7, before, after, span, distance));
    EXPECT_EQ(before, 2);
    EXPECT_EQ(after, 2);
    ASSERT_TRUE(sideTwo.FindLinksAtChainage(50, 0, before, after, span, distance));
    EXPECT_EQ(before, -1);
    EXPECT_EQ(after, 1);
}

// Checks the lookup against a full scan that applies its rules directly: exact hits win, otherwise
// the nearest link on each side of the query. The 18 keys give 4048 sets of at most four links,
// each queried at seven chainages for both sides.
TEST(CXsSf, AgreesWithALinearFilterOfTheSide) {
    // Every set of up to four links drawn from three chainages and six flag combinations.
    const double chainages[] = {0.0, 10.0, 20.0};
    std::vector<LinkSetting> keys;
    for (const double c : chainages) {
        for (const std::uint8_t side : {0, 1}) {
            // The two flags are not combined, because flag3 has no effect on a link with flag2 and
            // the key would repeat the next one.
            keys.push_back({c, side, false, false});
            keys.push_back({c, side, true, false});
            keys.push_back({c, side, false, true});
        }
    }
    const auto n = static_cast<int>(keys.size());
    for (int mask = 0; mask < (1 << n); ++mask) {
        if (__builtin_popcount(static_cast<unsigned>(mask)) > 4) {
            continue;
        }
        std::vector<LinkSetting> chosen;
        for (int i = 0; i < n; ++i) {
            if ((mask >> i) & 1) {
                chosen.push_back(keys[i]);
            }
        }
        const CXsSfImpl surface = surfaceOf(chosen);
        for (const double query : {-5.0, 0.0, 5.0, 10.0, 15.0, 20.0, 25.0}) {
            for (const std::uint8_t side : {0, 1}) {
                int expectedBefore = -1;
                int expectedAfter = -1;
                int firstAt = -1;
                int lastAt = -1;
                for (int i = 0; i < static_cast<int>(surface.getNumberOfElements()); ++i) {
                    const CCrossSectTemplLink* link = surface.getElement(i);
                    // Sides are compared as zero or not zero, the same rule the lookup follows.
                    if ((link->getSide() != 0) != (side != 0)) {
                        continue;
                    }
                    // Chainages and queries are small whole numbers, so exact comparison is enough
                    // and the lookup's tolerance plays no part.
                    if (link->getChainage() == query) {
                        firstAt = firstAt < 0 ? i : firstAt;
                        lastAt = i;
                    } else if (link->getChainage() < query) {
                        // The scan runs in rising chainage, so the last link below the query stays
                        // as before, and the first one above it is kept as after.
                        expectedBefore = i;
                    } else if (expectedAfter < 0) {
                        expectedAfter = i;
                    }
                }
                // Links at the query itself replace the neighbours found so far. With left links
                // at 0, 10, 10 and 20, a query at 10 gives indices 1 and 2 rather than 0 and 3.
                if (firstAt >= 0) {
                    expectedBefore = firstAt;
                    expectedAfter = lastAt;
                }
                // 7 cannot be a result, as a set holds at most four links. An output left
                // unwritten therefore fails the comparison, even when nothing is found and -1 is
                // expected.
                int before = 7;
                int after = 7;
                double span = 0.0;
                double distance = 0.0;
                const bool found =
                    surface.FindLinksAtChainage(query, side, before, after, span, distance);
                ASSERT_EQ(found, expectedBefore >= 0 || expectedAfter >= 0) << mask << " " << query;
                EXPECT_EQ(before, expectedBefore) << mask << " " << query;
                EXPECT_EQ(after, expectedAfter) << mask << " " << query;
            }
        }
    }
}

/// Records what a link hands out, as "mode:point>paired".
struct Recorder : CCrossSectTemplPointReceiver {
    void receiveLeftPoint(int mode, const CCrossSectTemplPoint& point,
                          const CCrossSectTemplPoint* paired, bool) override {
        pairs.push_back(std::to_string(mode) + ":" + point.getFeatureName().toUtf8() + ">" +
                        (paired != nullptr ? paired->getFeatureName().toUtf8() : "-"));
    }
    void receiveRightPoint(int mode, const CCrossSectTemplPoint& point,
                           const CCrossSectTemplPoint* paired, bool flag) override {
        // Right-hand points share the log with the left ones, so pairs holds both sides, and the
        // counter tells how many arrived here.
        receiveLeftPoint(mode, point, paired, flag);
        ++right;
    }
    std::vector<std::string> pairs;
    int right = 0;
};

std::vector<std::string> transition(std::vector<const wchar_t*> from,
                                    std::vector<const wchar_t*> to) {
    // Both links get a template even when a name list is empty, so the call is expected to
    // succeed; a link with a null template would fail.
    const CCrossSectTemplLinkImpl a(0, templateOf(std::move(from)), 0, false);
    const CCrossSectTemplLinkImpl b(10, templateOf(std::move(to)), 0, false);
    Recorder recorder;
    EXPECT_TRUE(a.producePoints(b, recorder));
    return recorder.pairs;
}

TEST(CCrossSectTemplLink, TransitionsPairPointsByName) {
    using Pairs = std::vector<std::string>;
    // The number tells how a pair came about: 0 for a name met in both templates, 2 for a point
    // missing from the second, 1 for a point missing from the first. The template that lacks the
    // point repeats its last matched one, so shoulder is paired with edge, and edge comes a second
    // time for kerb.
    EXPECT_EQ(transition({L"edge", L"shoulder", L"ditch"}, {L"edge", L"ditch"}),
              (Pairs{"0:edge>edge", "2:shoulder>edge", "0:ditch>ditch"}));
    EXPECT_EQ(transition({L"edge", L"ditch"}, {L"edge", L"kerb", L"ditch"}),
              (Pairs{"0:edge>edge", "1:edge>kerb", "0:ditch>ditch"}));
    EXPECT_EQ(transition({L"edge", L"shoulder"}, {L"edge"}),
              (Pairs{"0:edge>edge", "2:shoulder>edge"}));
    EXPECT_EQ(transition({L"edge"}, {L"edge", L"shoulder"}),
              (Pairs{"0:edge>edge", "1:edge>shoulder"}));
    // A first template without points yields no pairs, yet the call still succeeds.
    EXPECT_EQ(transition({}, {L"edge"}), Pairs{});

    const CCrossSectTemplLinkImpl lone(0, templateOf({L"a", L"b"}), 1, false);
    Recorder recorder;
    EXPECT_TRUE(lone.producePoints(recorder));
    EXPECT_EQ(recorder.pairs, (Pairs{"0:a>-", "0:b>-"}));
    EXPECT_EQ(recorder.right, 2);
    const CCrossSectTemplLinkImpl empty(0, nullptr, 0, false);
    EXPECT_FALSE(empty.producePoints(recorder));
    EXPECT_FALSE(lone.producePoints(empty, recorder));
}

/// Keeps the points and the paired points that a transition hands out, in order.
struct PairLog : CCrossSectTemplPointReceiver {
    void receiveLeftPoint(int, const CCrossSectTemplPoint& point,
                          const CCrossSectTemplPoint* paired, bool) override {
        // Addresses are stored rather than names, so points with equal names stay distinct. The
        // templates have to outlive the log.
        points.push_back(&point);
        partners.push_back(paired);
    }
    void receiveRightPoint(int mode, const CCrossSectTemplPoint& point,
                           const CCrossSectTemplPoint* paired, bool flag) override {
        receiveLeftPoint(mode, point, paired, flag);
    }
    std::vector<const CCrossSectTemplPoint*> points;
    std::vector<const CCrossSectTemplPoint*> partners;
};

std::vector<const CCrossSectTemplPoint*> chainOf(const CCrossSectTemplate& templ) {
    std::vector<const CCrossSectTemplPoint*> chain;
    for (const CCrossSectTemplPoint* p = templ.getFirstPoint(); p != nullptr;
         p = p->getNextPoint(true)) {
        chain.push_back(p);
    }
    return chain;
}

std::vector<const CCrossSectTemplPoint*>
withoutRepeats(const std::vector<const CCrossSectTemplPoint*>& list) {
    std::vector<const CCrossSectTemplPoint*> kept;
    for (const CCrossSectTemplPoint* p : list) {
        // Only neighbouring repeats are dropped: a, a, b becomes a, b, but a, b, a stays as it is.
        // A point handed out again out of order therefore still breaks the comparison with the
        // chain.
        if (kept.empty() || kept.back() != p) {
            kept.push_back(p);
        }
    }
    return kept;
}

TEST(CCrossSectTemplLink, TransitionsMeetBothTemplatesInOrder) {
    // Shared, missing, repeated and empty names.
    const wchar_t* const names[] = {L"", L"edge", L"kerb", L"ditch", L"toe"};
    test::Random random(5'111);
    for (int round = 0; round < 20'000; ++round) {
        auto a = std::make_shared<CCrossSectTemplateImpl>();
        auto b = std::make_shared<CCrossSectTemplateImpl>();
        for (auto* templ : {a.get(), b.get()}) {
            // Each template gets at least one point, because an empty first template hands out
            // nothing and the second chain could then not be matched.
            const int count = random.integer(1, 6);
            for (int i = 0; i < count; ++i) {
                templ->addPointByOffset(names[random.integer(0, 4)], 1, 0);
            }
        }
        const CCrossSectTemplLinkImpl from(0, a, 1, false);
        const CCrossSectTemplLinkImpl to(10, b, 1, false);
        PairLog log;
        ASSERT_TRUE(from.producePoints(to, log));
        // A transition may repeat a point of one template while it advances in the other, but both
        // chains must be walked from first to last with nothing skipped or out of order. A null
        // partner would fail as well, since a chain contains none.
        ASSERT_EQ(withoutRepeats(log.points), chainOf(*a)) << round;
        ASSERT_EQ(withoutRepeats(log.partners), chainOf(*b)) << round;
    }
}

} // namespace
} // namespace zem_math
