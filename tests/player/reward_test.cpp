/*
 * Checks the shares in which rewards are rolled, and what a kill adds to the score and the level's
 * counts. The first needs only the rolls; the second plays a level and then loads a scene named
 * Tutorial.
 */
#include "player/reward.h"

#include <map>

#include "support/heard.h"
#include "support/level_test.h"

namespace {

using KillType = Models::Level::KillType;
using Vantor::Reward;
using Vantor::Rewards;

using RewardTest = LevelTest;

TEST_F(RewardTest, ARollGivesTokensItemsAContinueOrAPowerUpInTheirShares) {
  Load("[]");
  constexpr int ROLLS = 10000;
  std::map<Rewards, int> rolled;
  for (int roll = 0; roll < ROLLS; ++roll) ++rolled[Reward::GetRandom()];

  const std::map<Rewards, float> shares = {{Rewards::Token, 0.4f},        {Rewards::Item, 0.3f},
                                           {Rewards::Continue, 0.1f},     {Rewards::Turbo, 0.2f / 3},
                                           {Rewards::TimeBomb, 0.2f / 3}, {Rewards::Rampage, 0.2f / 3}};
  // Must come before the loop, which looks only at the listed rewards and whose rolled[reward]
  // would add a missing one.
  EXPECT_EQ(rolled.size(), shares.size()) << "it rolled something else";
  for (const auto& [reward, share] : shares) {
    // With 10000 rolls a share of 0.4 strays by about 0.005, so 0.015 allows three times that.
    EXPECT_NEAR(static_cast<float>(rolled[reward]) / ROLLS, share, 0.015f) << static_cast<int>(reward);
  }
}

TEST_F(RewardTest, AKillIsScoredAndGivesNothingMoreAndTheTutorialScoresNone) {
  Heard& heard = Heard::Listen();
  Play();
  EXPECT_EQ(Reward::DisplayRandom(KillType::Slide), Rewards::None);
  EXPECT_EQ(Reward::DisplayRandom(KillType::Other), Rewards::None);
  EXPECT_EQ(Score(), 50);
  EXPECT_EQ(Manager().currentLevel.kills, 2);
  EXPECT_EQ(Manager().currentLevel.tokenCount, 0);
  EXPECT_FALSE(Shown("Low Panel"));
  for (const char* sound : {"Gold Coin", "Collect Continue", "Collect Item", "Power Up"}) {
    EXPECT_EQ(heard.Count(sound), 0) << sound;
  }

  Load("[{name: Tutorial, Builder::Level: {}}]");
  RunFrames(1);
  EXPECT_EQ(Reward::DisplayRandom(KillType::Headshot), Rewards::None);
  // Still the 50 from the two kills before, so the headshot added neither score nor a kill.
  EXPECT_EQ(Score(), 50);
  EXPECT_EQ(Manager().currentLevel.kills, 2);
}

}  // namespace
