/*
 * Checks the numbers behind the hero's input: how an axis is smoothed, which of its sources wins,
 * and how long a press is remembered. The smoothing is tested as a plain function, the rest on a
 * hero with scripted devices.
 */
#include "engine/input/input.h"
#include "character_test.h"

namespace {

using Inputs = CharacterTest;

TEST(InputSmoothing, GainsAndLosesAtTheirOwnRatesOnBothSides) {
  struct Case {
    float current, target;
    bool snap;
    float next;
  };
  // The value gains by 1 and loses by 3 in one step, without passing its target. From 10 towards
  // -10, snap starts again from 0 and gives -1; without it the value first loses 3 and gives 7.
  for (const auto& [current, target, snap, next] : {Case{0, 10, true, 1},
                                                    {9.5, 10, true, 10},
                                                    {10, 0, true, 7},
                                                    {2, 0, true, 0},
                                                    {10, -10, true, -1},
                                                    {10, -10, false, 7},
                                                    {2, -10, false, -1}}) {
    for (const float side : {1.0f, -1.0f}) {
      EXPECT_EQ(KzInputJoystick::Update(current * side, target * side, snap, 1, 3, 1), next * side)
          << current << " to " << target;
    }
  }
}

TEST_F(Inputs, AnAxisTakesTheStrongerSourceBeyondItsDeadZoneUnlessForced) {
  Start();
  KzInputJoystick& axis = hero->m_inputs.m_axisX;
  float& plugged = The<KzScriptedJoystick>("Player").axisX;
  // Inside the dead zone an axis reads 0, and beyond it the full 1 or -1.
  plugged = 0.25f;
  EXPECT_EQ(axis.GetValue(), 0);
  plugged = -0.35f;
  EXPECT_EQ(axis.GetValue(), -1);

  Engine::Input().ReportKey(Engine::Key::Right, true);
  Engine::Input().BeginFrame();
  EXPECT_EQ(axis.GetValue(), 1);
  axis.SetForcedValue(true, -1);
  EXPECT_EQ(axis.GetValue(), -1);
}

TEST_F(Inputs, APressIsLatchedForATenthOfASecondAndOnlyWhenRefreshed) {
  Start();
  The<KzScriptedButton>("Jump").pushed = true;
  // RunFrames does not refresh the inputs as Play does, so this press is never read.
  RunFrames(5);
  EXPECT_TRUE(hero->IsOnGround());

  Press("Jump");
  // The press was read after the first frame of Press, so it is five frames old here and seven
  // after the next two; a tenth of a second is six.
  Play(4);
  EXPECT_TRUE(hero->HasPushedJump());
  Play(2);
  EXPECT_FALSE(hero->HasPushedJump());
}

}  // namespace
