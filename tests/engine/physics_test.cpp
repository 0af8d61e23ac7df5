/*
 * Checks contacts, body movement and queries through small scenes whose Probes write what they
 * feel into a journal. Most tests place colliders, run frames and compare the journal, where order
 * matters as well as content. The last one asks for rays and overlaps without running a frame.
 */
#include "engine/physics/physics.h"

#include "support/probe.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using PhysicsTest = ProbeTest;

// The first of the three frames enters and the other two stay. The Ball's Probe is disabled, yet
// it is still told of its contacts.
TEST_F(PhysicsTest, BodilessCollidersEnterStayAndExitOnBothSides) {
  Prepare(R"([{name: Zone, BoxCollider: {trigger: true}, Probe: {}},
              {name: Ball, at: [500, 0], CircleCollider: {}, Probe: {enabled: false}}])");
  Object("Ball").SetX(90);
  RunFrames(3);
  EXPECT_THAT(TakeJournal(), ElementsAre("Zone enter Ball", "Ball enter Zone"));
  EXPECT_EQ(The<Probe>("Zone").stays, 2);
  // The box's corner at (50, 50) is about 57 from (90, 90), beyond the circle's reach.
  Object("Ball").SetY(90);  // Their bounds still overlap.
  RunFrames(1);
  EXPECT_THAT(TakeJournal(), ElementsAre("Zone exit Ball", "Ball exit Zone"));
}

// Contacts are compared from frame to frame, so switching off and on between two frames goes
// unnoticed. A destroyed collider gives no exit.
TEST_F(PhysicsTest, ReenablingGivesANewEnterUnlessWithinOneFrame) {
  Prepare("[{name: Zone, BoxCollider: {trigger: true}, Probe: {}}, {name: Box, BoxCollider: {}}]");
  RunFrames(1);
  TakeJournal();
  Collider& box = The<Collider>("Box");
  box.SetEnabled(false);
  box.SetEnabled(true);
  RunFrames(1);
  EXPECT_THAT(TakeJournal(), IsEmpty());
  box.SetEnabled(false);
  RunFrames(1);
  box.SetEnabled(true);
  RunFrames(1);
  EXPECT_THAT(TakeJournal(), ElementsAre("Zone exit Box", "Zone enter Box"));
  Object("Box").Destroy();
  RunFrames(2);
  EXPECT_THAT(TakeJournal(), IsEmpty());
}

// Body comes first in the scene, so the order of the journal is due to the Foot tag.
TEST_F(PhysicsTest, FeetArriveBeforeTheBody) {
  Prepare(R"([{name: Head, BoxCollider: {trigger: true}, Probe: {}},
              {name: Body, tag: Player, BoxCollider: {}}, {name: Feet, tag: Foot, BoxCollider: {}}])");
  RunFrames(1);
  EXPECT_THAT(TakeJournal(), ElementsAre("Head enter Feet", "Head enter Body"));
}

// The Runner's underside lies exactly on the floor's top at 0. It must report that contact once,
// without being pushed or slowed: 600 a second for 60 frames ends at 30600 exactly.
TEST_F(PhysicsTest, AKinematicBodyGoesItsOwnWayAndFeelsAFlushFloor) {
  Prepare(R"([{name: Floor, at: [30000, -50], BoxCollider: {size: [4000, 100]}},
              {name: Runner, at: [30000, 50], RigidBody: {kinematic: true, velocity: [600, 0]}, BoxCollider: {}, Probe: {}}])");
  RunFrames(60);
  EXPECT_EQ(Object("Runner").Position2D(), Vec2(30600, 50));
  EXPECT_THAT(TakeJournal(), ElementsAre("Runner hit Floor"));
  EXPECT_EQ(The<Probe>("Runner").normal, Vec2(0, 1));
}

// The Ball covers 100 a frame and the wall is only 4 thick, so the hit must be found along the
// way. The floor's top is at -2000, which leaves the Crate's centre at -1950.
TEST_F(PhysicsTest, AFastBallBouncesOffAThinWallAndABoxComesToRest) {
  Prepare(R"(
- {name: Wall, at: [500, 0], BoxCollider: {size: [4, 400]}}
- {name: Ball, RigidBody: {gravityScale: 0, velocity: [6000, 0]}, CircleCollider: {radius: 10, bounciness: 1, friction: 0}, Probe: {}}
- {name: Floor, at: [0, -2050], BoxCollider: {size: [900, 100]}}
- {name: Crate, at: [0, -1500], RigidBody: {}, BoxCollider: {}, Probe: {}}
)");
  RunSeconds(2);
  EXPECT_THAT(TakeJournal(), ElementsAre("Ball hit Wall", "Crate hit Floor"));
  EXPECT_NEAR(The<RigidBody>("Ball").velocity.x, -6000, 1);
  EXPECT_EQ(The<Probe>("Ball").normal, Vec2(-1, 0));
  EXPECT_NEAR(Object("Crate").Position().y, -1950, 3);
}

TEST_F(PhysicsTest, RaysHitNearestFirstFromInsideAndSeeMovesAtOnce) {
  Load(R"(
- {name: Slope, layer: Ground, at: [31000, -400], PolygonCollider: {points: [[-100, -100], [100, 100], [100, -100]]}}
- {name: Zone, at: [31000, -200], BoxCollider: {trigger: true}}
- {name: Around, BoxCollider: {}}
)");
  // No frame runs after this move, so the ray must see the new place by itself. It then starts
  // inside Around, which gives fraction 0.
  Object("Around").SetX(31000);
  std::array<RayHit, 8> buffer;
  const auto hits = Physics().RayCast({31000, 0}, {0, -1}, 500, LayerMask::All(), buffer);
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider->Name(), "Around");
  EXPECT_EQ(hits[0].fraction, 0);
  EXPECT_EQ(hits[1].collider->Name(), "Zone");
  // The slope's long side passes through its object's position, so the ray meets it at -400, and
  // its normal points up and to the left.
  EXPECT_NEAR(hits[2].point.y, -400, 0.005);
  EXPECT_NEAR(AngleOf(hits[2].normal), 135, 0.01);

  const LayerMask ground = LayerMask::Of(Object("Slope").Layer());
  EXPECT_EQ(Physics().RayCast({31000, 0}, {0, -1}, 500, ground)->collider->Name(), "Slope");
  std::array<Collider*, 8> found;
  // Around ends at -50 and Zone begins at -150, each 50 from the circle's centre and so within 60.
  EXPECT_EQ(Physics().OverlapCircle({31000, -100}, 60, LayerMask::All(), found).size(), 2u);
  // This box lies within the slope's bounds but above its long side, which is at -460 where the
  // box ends.
  EXPECT_THAT(Physics().OverlapBox({{30900, -350}, {30940, -300}}, ground, found), IsEmpty());
}

}  // namespace
}  // namespace Engine
