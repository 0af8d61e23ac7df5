/*
 * Connects the sample listeners to a character and draws the GUI's counters and level fade.
 * Setters and the bullet event store counts in KzSampleGUI, and a Row overlay on a child object
 * reads them back when it draws. For a level change, LoadLevel starts a routine that waits and
 * raises m_fadeToBlack; from then on OnUpdate advances the fade and loads the scene at full
 * opacity.
 */
#include "controller/samples/listeners.h"

#include <limits>
#include "controller/character_controller.h"

#include "engine/render/renderer.h"

namespace {

constexpr float ROWS_TO_A_SCREEN = 14;
// Measures within the row, which is 100 high.
constexpr float ROW_HEIGHT = 100;
constexpr float CELL_WIDTH = 300;
// Heights run down from 0 at the top of the row to -100 at its bottom, so the icon is an 80 by 80
// square with a margin of 10 above and below.
constexpr Engine::Rect ICON{{20, -90}, {100, -10}}, NUMBER{{115, -100}, {300, 0}};
constexpr Engine::TextStyle NUMBER_STYLE{.fontSize = 70, .align = Engine::Align::Left, .outline = 5};

}  // namespace

void KzSampleListener::OnWake() { m_character = Engine::Scenes().FindFirst<KzCharacterController>(); }

void KzSampleListener::OnStart() {
  if (m_character) m_character->AddListener(*this);
}

// Puts the GUI's row at the top left of the screen, and the fade over all of it.
class KzSampleGUI::Row final : public Engine::Overlay {
 public:
  void Draw(Engine::DrawList& list) override {
    // Scales the row with the screen's height: 14 rows of 100 make 1400 units, so a screen 1080
    // pixels high gives about 0.77 pixels a unit.
    const float pixelsPerUnit = static_cast<float>(list.size.y) / (ROWS_TO_A_SCREEN * ROW_HEIGHT);
    const Engine::Pen pen =
        Engine::Pen::OnScreen(list, pixelsPerUnit).Within({0, ROWS_TO_A_SCREEN * ROW_HEIGHT});
    // Relies on OnWake() having created this object beneath the GUI's own; the result is used
    // without a check.
    const KzSampleGUI& gui = *Object().GetInParents<KzSampleGUI>();
    gui.DrawRow(pen);
    // The fade takes an unscaled pen, because its rectangle is given in pixels.
    gui.DrawFade(Engine::Pen::OnScreen(list), {{0, 0}, Engine::Vec2(list.size)});
  }
};

void KzSampleGUI::Describe(Engine::Schema<KzSampleGUI>& schema) {
  schema.Field("m_showLife", &KzSampleGUI::m_showLife)
      .Field("m_showAmmo", &KzSampleGUI::m_showAmmo)
      .Field("m_showScore", &KzSampleGUI::m_showScore)
      .Field("m_textureLife", &KzSampleGUI::m_textureLife)
      .Field("m_textureAmmo", &KzSampleGUI::m_textureAmmo)
      .Field("m_textureScore", &KzSampleGUI::m_textureScore)
      .Field("m_textureFade", &KzSampleGUI::m_textureFade)
      .Field("m_fadeDuration", &KzSampleGUI::m_fadeDuration);
}

void KzSampleGUI::OnWake() {
  // This override hides the base's, which looks up the character; without the call OnStart() would
  // have nobody to listen to.
  KzSampleListener::OnWake();
  Engine::Scenes().Create("Row", Object()).Add<Row>();
}

void KzSampleGUI::DrawRow(const Engine::Pen& pen) const {
  float x = 0;
  const auto cell = [&](Engine::Sprite icon, int count) {
    const Engine::Pen here = pen.Within({x, 0});
    if (icon) here.DrawSprite(icon, ICON);
    here.DrawText(std::to_string(count), NUMBER_STYLE, NUMBER);
    // Only a cell that is shown takes up width, so the rest close up: with life hidden, ammunition
    // starts at 0 and score at 300. A missing icon still leaves its space.
    x += CELL_WIDTH;
  };
  if (m_showLife) cell(m_textureLife, m_lifeCount);
  if (m_showAmmo) cell(m_textureAmmo, m_ammoCount);
  if (m_showScore) cell(m_textureScore, m_scoreCount);
}

void KzSampleGUI::DrawFade(const Engine::Pen& pen, const Engine::Rect& screen) const {
  // Without a texture nothing is drawn, but OnUpdate() still runs the fade to its end and loads
  // the level.
  if (m_fadeToBlack && m_textureFade) pen.Tinted({1, 1, 1, m_fadeAlpha}).DrawSprite(m_textureFade, screen);
}

void KzSampleGUI::LoadLevel(const std::string& levelName, float seconds) {
  m_levelToLoad = levelName;
  m_timeToLoad = seconds;
  Run(FadeAfterTheWait());
}

Engine::Routine KzSampleGUI::FadeAfterTheWait() {
  co_await Engine::Seconds(m_timeToLoad);
  m_fadeToBlack = true;
  m_fadeAlpha = 0;
}

void KzSampleGUI::OnUpdate() {
  if (!m_fadeToBlack) return;
  // A duration of about zero would mean dividing by zero, so the fade is then complete at once.
  // Otherwise 1.5 seconds at 0.02 a frame takes about 75 frames.
  m_fadeAlpha = m_fadeDuration > std::numeric_limits<float>::epsilon()
                    ? Engine::MoveTowards(m_fadeAlpha, 1, DeltaTime() / m_fadeDuration)
                    : 1;
  if (m_fadeAlpha >= 1) Engine::Scenes().LoadScene(m_levelToLoad);
}

void KzSampleGUI::OnAttackBulletFired(KzAttack& attack, KzBullet&) { SetAmmoCount(attack.m_ammo); }
