/*
 * Tests how ladders, railings and ledges catch the hero, carry him and let him go. While one of
 * them has him, IsControlled is true, and most tests watch that flag along with his position.
 * Input is set after the scene is started, since starting clears it.
 */
#include "character_test.h"

namespace {

class Holds : public CharacterTest {
 protected:
  // Falls onto a handle at (-25, 450), 150 below the top of a cliff.
  void FallPastLedge(bool facingIt) {
    // He starts 70 above the handle and falls past it, facing the cliff unless he is flipped.
    Start(std::string(FLOOR) + R"(
- use: block
  at: [0, 600]
  height: 600
  KzEdgeGrab:
    m_grabInAir: {m_enabled: true, m_handle: [-25, -150], m_handleRadius: 20}
    m_exitClimbUp: {m_enabled: true, m_button: {m_plugin: Glide}, m_anim: climb-up}
    m_jumpExitPower: [200, 900]
    m_minGrabTime: 0.5)",
          {-35, 520});
    hero->m_edgeGrab.m_minTimeBetweenEdgeGrabs = 0.3f;
    if (!facingIt) hero->GetMotor().Flip();
    Play(15);
  }
};

TEST_F(Holds, ALadderCatchesOnlyWhenReadyPushedAndTallEnough) {
  struct Case {
    const char* ladder;
    float push;
    bool caught;
  };
  for (const auto& [ladder, push, caught] : {Case{"", 0, true},
                                             {"ready: false", 0, false},
                                             {"at: [0, 50]", 0, false},
                                             {"KzLadder: {m_autoCatch: false}", 0, false},
                                             {"KzLadder: {m_autoCatch: false}", 1, true}}) {
    Start(fmt::format("{}- {{use: ladder, {}}}", FLOOR, ladder));
    stick.y = push;
    Play(70);
    EXPECT_EQ(hero->IsControlled(), caught) << ladder;
  }
}

TEST_F(Holds, ALadderLiftsToItsTopAndThrowsOffTheWayHeCame) {
  Start(std::string(FLOOR) + "- {use: ladder, at: [20, 0], height: 400}");
  // Turned left, he comes to a ladder that lies to his right. It turns him right while he is on
  // it, and the jump throws him left again.
  hero->GetMotor().Flip();
  Play(200);
  EXPECT_NEAR(glm::distance(hero->Position2D(), Vec2(20, 400)), 0, 0.01);
  EXPECT_TRUE(hero->IsFacingRight());
  // The animation stands still while he waits at the top, and its speed has to be back at 1 once
  // he is off.
  EXPECT_EQ(hero->GetAnim()->speed, 0);

  Press("Jump");
  EXPECT_EQ(diary->entries, "catch leave release ");
  EXPECT_LT(hero->GetVelocity().x, 0);
  EXPECT_FALSE(hero->IsFacingRight());
  EXPECT_EQ(hero->GetAnim()->speed, 1);
}

TEST_F(Holds, ALadderThatIsSwitchedOffLetsGo) {
  Start(std::string(FLOOR) + "- {use: ladder}");
  Play(90);
  The<KzLadder>("Ladder").SetEnabled(false);
  // Checked before any further frame, so switching the ladder off must release him within the
  // call.
  EXPECT_FALSE(hero->IsControlled());
  Land();
}

TEST_F(Holds, ALadderWithNobodyToCarryOnlyWarns) {
  Load("- {use: ladder}");
  RunSeconds(2);
  EXPECT_THAT(messages, testing::Contains("Ladder : could not find any game object with name Player"));
}

TEST_F(Holds, RailingsSpanTheirBoxesAndOpenOnlyWhereAllowed) {
  // The boxes cover x from -200 to 200 and from 100 to 700, the second only above y = 0. There is
  // no floor, so only the railings hold him.
  Start(R"(
- name: Net
  BoxCollider: {size: [400, 400], trigger: true}
  BoxCollider 2: {size: [600, 200], offset: [400, 100], trigger: true}
  KzRailings: {bornReady: true, m_autoCatch: true, m_canExitDown: true})");
  stick = {1, -1};
  Play(10);
  // A diagonal push is no faster than a straight one: the length stays 300.
  EXPECT_NEAR(glm::length(hero->GetVelocity()), 300, 0.1);
  stick = {1, 0};
  Play(60);
  // He has moved below the second box, so the first one's right edge stops him at 200 less half
  // his width of 25.
  EXPECT_NEAR(X(), 175, 0.01);
  stick = {1, 1};
  Play(200);
  // The far corner: 700 - 25 across, and 200 less his height of 150.
  EXPECT_NEAR(glm::distance(hero->Position2D(), Vec2(675, 50)), 0, 0.01);
  stick = {0, -1};
  Play(20);
  EXPECT_FALSE(hero->IsControlled());
}

TEST_F(Holds, ALedgeCatchesOnlyWhoFacesItAndHoldsHimAMoment) {
  FallPastLedge(false);
  EXPECT_FALSE(hero->IsControlled());

  FallPastLedge(true);
  // Pushes down after 15 frames of falling. At most 25 frames have passed by the check, fewer than
  // the 30 of m_minGrabTime, so he still hangs there; Land then sees him drop.
  stick.y = -1;
  Play(10);
  EXPECT_NEAR(glm::distance(hero->Position2D(), Vec2(-25, 450)), 0, 0.02);
  Land();
  EXPECT_NEAR(Y(), 0, 0.01);
}

TEST_F(Holds, ALedgeIsLeftByAJumpOrByClimbingUp) {
  FallPastLedge(true);
  // Waits out the half second of m_minGrabTime, before which he would not be let go.
  Play(40);
  Press("Jump");
  EXPECT_EQ(hero->GetVelocity(), Vec2(0, 900));

  FallPastLedge(true);
  held = {"Glide"};
  ASSERT_TRUE(PlayUntil([&] { return !hero->IsControlled(); }));
  Land();
  EXPECT_NEAR(glm::distance(hero->Position2D(), Vec2(35, 600)), 0, 1);
}

}  // namespace
