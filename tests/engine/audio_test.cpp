/*
 * Checks what reaches the output when sounds, playlists and AudioSource components are played,
 * paused, mixed or replaced. Heard stands at the receiving end and records the last sound, the
 * current music, the number of music starts and the mix, which the tests compare with what they
 * asked of Audio. Music can come from a playlist or from a source in the scene, and several tests
 * turn on which of the two holds it when a scene changes.
 */
#include "engine/audio/audio_source.h"
#include "engine/content/library.h"
#include "engine/storage/preferences.h"
#include "support/heard.h"
#include "support/scene_test.h"

namespace {

using Engine::Audio;
using testing::ElementsAre;
using testing::HasSubstr;

class AudioTest : public SceneTest {
 protected:
  Heard& heard = Heard::Listen();
};

// An empty name is passed over without a sound. Two numbers are volume and pitch, while a lone one
// arrives as the pitch and leaves the volume at 1.
TEST_F(AudioTest, PlaysGroupsAsTheirRecipesAndCallersSay) {
  Audio().Play("Spaceship");
  EXPECT_TRUE(heard.last.loop);
  Audio().Play("");
  Audio().Play("Spikes", 1.2f, 0.5f);
  EXPECT_FALSE(heard.last.loop);
  EXPECT_TRUE(std::filesystem::exists(heard.last.file));
  EXPECT_EQ(std::pair(heard.last.volume, heard.last.pitch), std::pair(1.2f, 0.5f));
  Audio().Play("Power Up", -1);
  EXPECT_EQ(std::pair(heard.last.volume, heard.last.pitch), std::pair(1.0f, -1.0f));
  EXPECT_THAT(heard.sounds, ElementsAre("Spaceship", "Spikes", "Power Up"));
}

// The expected 'Jump' and 'menu/1' are the suggestions for the misspelt names, not the names asked
// for. The clip triggered first remains the current music, through both the loss of the output and
// the failed requests.
TEST_F(AudioTest, UnknownNamesAreErrorsEvenWithoutAnOutput) {
  Audio().FindPlaylist("1980").TriggerClip("1");
  Audio().SetOutput(nullptr);
  Audio().Play("Jumb");
  Audio().FindPlaylist("1979").Restart();
  Audio().FindPlaylist("1980").TriggerClip("9");
  Load("[{AudioSource: {music: menus/1}}]");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'Jump'"), HasSubstr("'1979'"), HasSubstr("'1980/9'"),
                                        HasSubstr("'menu/1'")));
  EXPECT_EQ(Audio().CurrentMusic(), "1980/1");
}

// The playlist 1980_1981 is the one playing, so pausing 1980 has no effect.
TEST_F(AudioTest, OnlyThePlayingPlaylistCanBePausedAndANewClipStartsAfresh) {
  Audio().FindPlaylist("1980_1981").Restart();
  Audio().FindPlaylist("1980").Pause();
  EXPECT_FALSE(heard.mix.musicPaused);

  const Engine::Playlist year = Audio().FindPlaylist("1980");
  year.TriggerClip("2");
  year.Pause();
  // A pitch set during a pause outlasts Resume. Resuming is not a start either: the two counted
  // are Restart and the first TriggerClip.
  year.SetPitch(-1);
  EXPECT_TRUE(heard.mix.musicPaused);
  year.Resume();
  EXPECT_FALSE(heard.mix.musicPaused);
  EXPECT_EQ(heard.mix.musicPitch, -1);
  EXPECT_EQ(heard.musicStarts, 2);

  // A new clip clears both the pause and the pitch of -1 left by the one before.
  year.Pause();
  year.TriggerClip("3");
  EXPECT_EQ(heard.music, "1980/3");
  EXPECT_FALSE(heard.mix.musicPaused);
  EXPECT_EQ(heard.mix.musicPitch, 1);
}

// The persisted mixer volume takes the place of the master's 0.1, so effects get 0.5 * 0.5 = 0.25.
// The 7 for music is held to a limit, and 0.5 comes out. Muting the playlists leaves the effects
// alone.
TEST_F(AudioTest, VolumesMultiplyAndPersistedOnesGoWithThePreferences) {
  EXPECT_EQ(Audio().PersistedMusicVolume(), std::nullopt);
  Audio().SetMasterVolume(0.1f);
  Audio().SetPersistedMixerVolume(0.5f);
  Audio().SetPersistedMusicVolume(7);
  Audio().SetListenerVolume(0.5f);
  EXPECT_EQ(std::pair(heard.mix.effectsVolume, heard.mix.musicVolume), std::pair(0.25f, 0.5f));
  Audio().MuteAllPlaylists();
  EXPECT_EQ(std::pair(heard.mix.effectsVolume, heard.mix.musicVolume), std::pair(0.25f, 0.0f));

  // Without persisted volumes the listener's 0.5 is all that lowers the effects, while music keeps
  // a share of 0.65: 0.5 * 0.65 = 0.325.
  Audio().UnmuteAllPlaylists();
  Engine::Prefs().DeleteAll();
  Audio().Play("Jump");
  EXPECT_EQ(Audio().PersistedMixerVolume(), std::nullopt);
  EXPECT_EQ(std::pair(heard.mix.effectsVolume, heard.mix.musicVolume), std::pair(0.5f, 0.325f));
}

TEST_F(AudioTest, ASourcesMusicReplacesThePlaylistAndEndsWithItsScene) {
  const std::string menu = "[{name: Music, AudioSource: {music: menu/1, playOnEnable: true}}]";
  Audio().FindPlaylist("1980").Restart();
  Load(menu);
  // Stopping the playlists does not touch music that belongs to a source.
  Audio().StopAllPlaylists();
  The<Engine::AudioSource>("Music").SetVolume(0.9f);
  EXPECT_EQ(heard.music, "menu/1");
  EXPECT_EQ(heard.mix.musicVolume, 0.9f);
  Load("[]", "silent");
  RunFrames(1);
  EXPECT_EQ(heard.music, "");

  // This time a playlist takes over before the scene ends, so the end of the source's scene must
  // not silence it.
  Load(menu, "again");
  Audio().FindPlaylist("1981").Restart();
  Load("[]", "level");
  RunFrames(1);
  EXPECT_EQ(heard.music, "1981/1");
}

// One start over four screens shows that the tune was handed on, not stopped and begun again. The
// frames between the loads give a wrong stop time to show.
TEST_F(AudioTest, TheNextScreensSourceOfTheSameTuneLetsItGoOn) {
  const auto screen = [](const std::string& music) {
    return fmt::format("[{{name: Music, AudioSource: {{music: {}, playOnEnable: true}}}}]", music);
  };
  Load(screen("menu/1"), "menu");
  RunFrames(3);
  for (const char* next : {"collection", "menu", "profile"}) {
    Load(screen("menu/1"), next);
    RunFrames(3);
  }
  EXPECT_EQ(heard.musicStarts, 1);
  EXPECT_EQ(heard.music, "menu/1");

  The<Engine::AudioSource>("Music").SetVolume(0.5f);
  EXPECT_EQ(heard.mix.musicVolume, 0.5f);  // The screen that took it over has it.
  Load(screen("story/1"), "story");
  EXPECT_EQ(std::pair(heard.music, heard.musicStarts), std::pair(std::string("story/1"), 2));

  // A level starts its tune afresh, even the one that plays.
  Audio().FindPlaylist("story").TriggerClip("1");
  EXPECT_EQ(heard.musicStarts, 3);
  // The story tune now belongs to the playlist, not to a source, so nothing is handed on and the
  // source starts it anew.
  Load(screen("story/1"), "again");
  EXPECT_EQ(heard.musicStarts, 4);
}

// Braced lists are evaluated from left to right, and the order of the takes rests on that. Three
// takes exist in this key, so the fourth coin is back at the first.
TEST_F(AudioTest, AGroupWithTakesPlaysThemInTurnInTheKeyOfTheMusic) {
  const auto played = [&](const std::string& group) {
    Audio().Play(group);
    return heard.last.file.lexically_relative(Engine::Content().Folder()).string();
  };
  EXPECT_EQ(played("Coin"), "sounds/Coin.wav");   // Without music, in the key it is written in.
  Audio().FindPlaylist("1981").TriggerClip("2");  // In C minor.
  EXPECT_THAT((std::vector{played("Coin"), played("Coin"), played("Coin"), played("Coin")}),
              ElementsAre("takes/Coin/Eb 1.wav", "takes/Coin/Eb 2.wav", "takes/Coin/Eb 3.wav",
                          "takes/Coin/Eb 1.wav"));
  EXPECT_EQ(played("Level End"), "takes/Level End/Eb 1.wav");
  EXPECT_TRUE(heard.last.ducksMusic);
  EXPECT_EQ(played("Jump"), "sounds/Jump.wav");
  EXPECT_FALSE(heard.last.ducksMusic);
  for (const std::string& take : std::vector{played("Coin"), played("Gold Coin")}) {
    EXPECT_TRUE(std::filesystem::exists(Engine::Content().Folder() / take)) << take;
  }

  Audio().FindPlaylist("1983").TriggerClip("2");  // In E major.
  // Gold Coin has already had a turn in the other key, yet it begins at take 1 here.
  EXPECT_EQ(played("Gold Coin"), "takes/Gold Coin/E 1.wav");

  // Every tune has its takes.
  for (const std::string& clip : Engine::Content().NamesBetween("music/", ".ogg")) {
    // Clip names have the form 1981/2: the playlist, a slash, then the clip.
    const auto slash = clip.find('/');
    Audio().FindPlaylist(clip.substr(0, slash)).TriggerClip(clip.substr(slash + 1));
    EXPECT_TRUE(played("Level End").starts_with("takes/")) << clip;
  }
}

}  // namespace
