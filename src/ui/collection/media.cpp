/*
 * Fills the two views of a collected item: the small one in a slot, with title and cover, and the
 * card with its details. Place stores the item in the slot and makes the slot visible, and Show
 * does the same with a tween and, if wanted, a sound. ShowDetails later passes the stored item on
 * to the card, so a slot must have been given its item before it is opened.
 */
#include "ui/collection/media.h"

#include "engine/animation/tween.h"
#include "engine/audio/audio.h"

namespace {

// The wait between the start of the drop and its sound. PlayNext takes no duration, so a change to
// the tween's length does not change this.
constexpr float LANDING_SECONDS = 0.4f;

}  // namespace

namespace Discography {

void MediaDetails::Describe(Engine::Schema<MediaDetails>& schema) {
  schema.Field("titleText", &MediaDetails::titleText)
      .Field("authorText", &MediaDetails::authorText)
      .Field("yearText", &MediaDetails::yearText)
      .Field("reviewText", &MediaDetails::reviewText)
      .Field("goldIcon", &MediaDetails::goldIcon)
      .Field("cassetteBackground", &MediaDetails::cassetteBackground)
      .Field("cartridgeBackground", &MediaDetails::cartridgeBackground)
      .Field("vhsBackground", &MediaDetails::vhsBackground)
      .Field("goldColor", &MediaDetails::goldColor)
      .Field("cyanColor", &MediaDetails::cyanColor)
      .Field("briteGoldColor", &MediaDetails::briteGoldColor)
      .Field("briteCyanColor", &MediaDetails::briteCyanColor)
      .Operation("Hide", &MediaDetails::Hide);
}

void MediaDetails::SetDetails(const Models::CultureItem& item) {
  using enum Models::CultureItem::Formats;
  const bool gold = item.gold_number != 0;
  titleText->text = item.title;
  authorText->text = item.Author();
  yearText->text = item.year;
  yearText->color = gold ? briteGoldColor : briteCyanColor;
  reviewText->text = item.tavos_commentary;
  goldIcon->SetActive(gold);
  // All three backgrounds are set each time, because the card is used again and would otherwise
  // keep the last item's background beside the new one.
  for (const auto& [format, background] :
       {std::pair{VHS, vhsBackground}, {Cassette, cassetteBackground}, {Cartridge, cartridgeBackground}}) {
    background->Object().SetActive(format == item.Format());
    background->color = gold ? goldColor : cyanColor;
  }
}

void MediaDetails::Hide() {
  Object().SetActive(false);
  Engine::Audio().Play("Movement");
}

}  // namespace Discography

void CultureItemMedia::Describe(Engine::Schema<CultureItemMedia>& schema) {
  schema.Field("details", &CultureItemMedia::details)
      .Field("title", &CultureItemMedia::title)
      .Field("cover", &CultureItemMedia::cover)
      .Field("covers", &CultureItemMedia::covers)
      .Field("goldMark", &CultureItemMedia::goldMark)
      .Rule("it needs a title, a cover and some covers to choose from",
            [](const CultureItemMedia& media) { return media.title && media.cover && !media.covers.empty(); })
      .Operation("ShowDetails", &CultureItemMedia::ShowDetails);
}

void CultureItemMedia::Place(const Models::CultureItem& shown) {
  item = shown;
  title->text = item.funny_title;
  // The id alone decides the cover: id 17 with 5 covers gives covers[2]. Adding or removing a
  // cover changes the picture of many items.
  cover->sprite = covers[item.id % covers.size()];
  if (goldMark) goldMark->SetActive(item.gold_number != 0);
  Object().SetActive(true);
}

void CultureItemMedia::Show(const Models::CultureItem& shown, bool playSound) {
  Place(shown);
  Get<Engine::PreparedTweens>()->PlayNext();
  if (playSound) Run(PlaySoundSoon());
}

Engine::Routine CultureItemMedia::PlaySoundSoon() {
  co_await Engine::Seconds(LANDING_SECONDS);
  Engine::Audio().Play("Collect Item");
}

void CultureItemMedia::ShowDetails() {
  details->Object().SetActive(true);
  details->SetDetails(item);
  Engine::Audio().Play("Movement");
}
