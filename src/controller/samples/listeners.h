#pragma once

#include "controller/event_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/render/pen.h"

class KzCharacterController;

// Listens to the scene's first character, as it was when the listener woke.
class KzSampleListener : public KzCharacterEventListener {
 protected:
  void OnWake() override;
  void OnStart() override;

  Engine::Ref<KzCharacterController> m_character;
};

// Plays a sound at each jump.
class KzSampleAudio final : public KzSampleListener {
 public:
  static void Describe(Engine::Schema<KzSampleAudio>& schema) {
    schema.Field("m_jump", &KzSampleAudio::m_jump);
  }

  void OnJump() override {
    if (m_jump) m_jump->Play();
  }

 private:
  Engine::Ref<Engine::AudioSource> m_jump;
};

// Shows life, ammunition and score in a row, and fades to black between levels.
class KzSampleGUI final : public KzSampleListener {
 public:
  static void Describe(Engine::Schema<KzSampleGUI>& schema);

  void SetLife(int life) { m_lifeCount = life; }
  void SetAmmoCount(int ammo) { m_ammoCount = ammo; }
  void SetScore(int score) { m_scoreCount = score; }
  // Fades to black after the wait, then loads the level.
  void LoadLevel(const std::string& levelName, float seconds);
  void OnAttackBulletFired(KzAttack& attack, KzBullet&) override;

 private:
  class Row;

  void OnWake() override;
  void OnUpdate() override;
  void DrawRow(const Engine::Pen& pen) const;
  void DrawFade(const Engine::Pen& pen, const Engine::Rect& screen) const;
  Engine::Routine FadeAfterTheWait();

  bool m_showLife = true, m_showAmmo = true, m_showScore = true;
  Engine::Sprite m_textureLife = nullptr, m_textureAmmo = nullptr, m_textureScore = nullptr;
  // Drawn over the whole screen in white, more opaque as the fade goes on.
  Engine::Sprite m_textureFade = nullptr;
  float m_fadeDuration = 1.5f;

  int m_lifeCount = 0, m_ammoCount = 0, m_scoreCount = 0;
  bool m_fadeToBlack = false;
  float m_fadeAlpha = 0;
  std::string m_levelToLoad;
  float m_timeToLoad = 0;
};
