/*
 * Loads small scenes with a sign or a writer, runs game time and checks the text typed so far and
 * its opacity. RunTo turns times since the load into the steps that RunSeconds takes, so a test
 * names its times in rising order. Samples lie beside the expected changes, not on them, so frame
 * rounding decides nothing.
 */
#include "ui/type_writer.h"

#include "engine/ui/text.h"
#include "support/scene_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AutotextTest : public SceneTest {
 protected:
  void Sign(const std::string& autotext) {
    Load("[{name: Sign, Text: {text: \"> \"}, Vantor::Autotext: " + autotext + "}]");
  }
  Engine::Text& Text() { return The<Engine::Text>("Sign"); }

  // Runs until that many seconds after the sign started.
  void RunTo(float seconds) {
    RunSeconds(seconds - elapsed);
    elapsed = seconds;
  }

 private:
  float elapsed = 0;
};

TEST_F(AutotextTest, TheSignTypesItsPhraseAfterItsDelayAndFadesOutAtItsClearTime) {
  // Letters are due at 1, 1.5 and 2 seconds, after the "> " that was there already.
  Sign("{phrase: GO!, letterPause: 0.5, delay: 1, clearTime: 3}");
  const std::pair<float, const char*> typed[] = {{0.9f, "> "},   {1.1f, "> G"},   {1.4f, "> G"},
                                                 {1.6f, "> GO"}, {2.1f, "> GO!"}, {2.9f, "> GO!"}};
  for (const auto& [seconds, text] : typed) {
    RunTo(seconds);
    EXPECT_EQ(Text().text, text) << seconds;
    EXPECT_EQ(Text().color.a, 1) << seconds;
  }

  // Half the opacity half a second after clearTime: the fade takes about one second.
  RunTo(3.5f);
  EXPECT_NEAR(Text().color.a, 0.5f, 0.05f);
  RunTo(4.1f);
  EXPECT_EQ(Text().color.a, 0);
  EXPECT_EQ(Text().text, "> GO!");
}

TEST_F(AutotextTest, AFadeStopsTheTypingWhereItIs) {
  Sign("{phrase: ABCDEF, letterPause: 0.5, clearTime: 1.2}");
  // Letters came at 0, 0.5 and 1; D, due at 1.5, falls after the clear at 1.2.
  RunTo(1.1f);
  EXPECT_EQ(Text().text, "> ABC");
  RunTo(4);
  EXPECT_EQ(Text().text, "> ABC");
  EXPECT_EQ(Text().color.a, 0);
}

TEST_F(AutotextTest, ASignCountsDownOnlyWhileItIsThere) {
  Sign("{phrase: ABC, letterPause: 0.5, delay: 0.5}");
  RunTo(0.2f);
  Object("Sign").SetActive(false);
  RunTo(2);
  Object("Sign").SetActive(true);
  // 0.2 of the delay had run before the pause, so A is due at 2.3.
  RunTo(2.2f);
  EXPECT_EQ(Text().text, "> ");
  RunTo(2.45f);
  EXPECT_EQ(Text().text, "> A");
}

TEST_F(AutotextTest, AWriterWaitsOnlyWhileItIsThere) {
  Load(
      "[{name: Writer, Text: {}, Vantor::TypeWriter: {waitTime: 0.5, writeFullLine: true, textToWrite: "
      "[HELLO]}}]");
  RunSeconds(0.2f);
  Object("Writer").SetActive(false);
  RunSeconds(2);
  Object("Writer").SetActive(true);
  RunSeconds(0.2f);
  EXPECT_EQ(The<Engine::Text>("Writer").text, "");
  RunSeconds(0.2f);
  EXPECT_EQ(The<Engine::Text>("Writer").text, "HELLO");
}

TEST_F(AutotextTest, ASignNeedsATextToTypeInto) {
  Load("[{name: Sign, Vantor::Autotext: {phrase: GO}}]");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("test.yaml:1: expected a Text beside it")));
}

}  // namespace
