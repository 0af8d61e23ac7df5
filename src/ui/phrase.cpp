/*
 * Builds the short shouts of praise or scorn from two fixed tables. Each entry carries flags
 * saying which extra words it can take, and Rand picks an entry first and rolls for the dressing
 * second, so a roll the entry does not allow falls through to another form. Both tables are
 * compile-time constants, so the spans and the text views handed out stay valid for the whole run.
 */
#include "ui/phrase.h"

#include <fmt/core.h>

#include "engine/base/random.h"

namespace Vantor {
namespace {

// What a phrase may be dressed up with.
enum Dressing { NONE, DUDE, BOTH };

// The values fill the fields of Phrase by position, in the order text, positive, canTotally,
// canDude. Three of them are bools, so reordering the struct would still compile and swap their
// meaning. BOTH sets the last two, DUDE only canDude, NONE neither.
constexpr Phrase Praise(std::string_view text, Dressing dressing = NONE) {
  return {text, true, dressing == BOTH, dressing != NONE};
}

constexpr Phrase Insult(std::string_view text, Dressing dressing = NONE) {
  return {text, false, dressing == BOTH, dressing != NONE};
}

// clang-format off
constexpr Phrase POSITIVES[] = {
    Praise("AWESOME", BOTH), Praise("BITCHIN'", BOTH), Praise("WICKED", BOTH), Praise("TUBULAR", BOTH),
    Praise("RAD", BOTH), Praise("RADICAL", BOTH), Praise("GNARLY", BOTH), Praise("SWEET", BOTH),
    Praise("STELLAR", BOTH), Praise("RIGHTEOUS", BOTH), Praise("SICK", BOTH), Praise("RIGHT ON", DUDE),
    Praise("LIKE TOTALLY", DUDE), Praise("FRESH MOVES", DUDE), Praise("BODACIOUS", BOTH),
    Praise("CHOICE MOVES", DUDE), Praise("NICE SKILLZ", DUDE), Praise("STELLAR", BOTH),
    Praise("FER SURE", DUDE), Praise("KEEP IT REAL", DUDE), Praise("FRESH", BOTH),
    Praise("MOST EXCELLENT", DUDE), Praise("EXCELLENT", BOTH), Praise("TOTALLY CHOICE", DUDE),
    Praise("NICE WORK", DUDE), Praise("MOST TRIUMPHANT", DUDE), Praise("BOMBDIGITY", DUDE),
    Praise("PRIMO SKILLS", BOTH), Praise("WORD", DUDE), Praise("PARTY HEARTY"), Praise("MOST HEINOUS"),
    Praise("THE BOMB"), Praise("NO WAY", DUDE), Praise("TO THE MAX", DUDE), Praise("THAT'S THE TICKET"),
    Praise("TRIPPENDICULAR"),
};

// Scorn brings its own punctuation, because Rand adds none to a plain insult. An entry that ends
// in a mark has to stay without a dressing, or it would come out as "POSER! DUDE!".
constexpr Phrase NEGATIVES[] = {
    Insult("BOGUS", BOTH), Insult("LAME", BOTH), Insult("WANNABE!"), Insult("CUT IT OUT"), Insult("DUH!"),
    Insult("WHAT'S YOUR DAMAGE?"), Insult("WIGGIN' OUT"), Insult("POSER!"), Insult("BURNED!"),
    Insult("PSYCH!"), Insult("FRANKIE SAYS RELAX"), Insult("SURELY YOU MUST BE JOKIN"), Insult("DUFUS"),
    Insult("GOOBER"), Insult("TAKE A CHILL PILL"), Insult("WHERE'S DA BEEF?"), Insult("WAY SKETCH", DUDE),
    Insult("SKETCHY", BOTH), Insult("WAY LAME", BOTH), Insult("GNARLY", BOTH), Insult("WHAT A DOWNER"),
    Insult("SPAZZIN OUT", DUDE), Insult("WHY YOU BUGGIN?"), Insult("TIME TO DIE"),
    Insult("STOP WITH THE KICKING"), Insult("TOTAL HOSER"), Insult("HOLD IT NOW"), Insult("TOTALLY DISSED"),
    Insult("YOU BE ILLIN"), Insult("NOT!"), Insult("NOT EVEN"), Insult("UNCOOL", BOTH),
    Insult("COOL IT NOW"), Insult("YOU DITZ"), Insult("GRODY", BOTH), Insult("TOTAL DWEEB"),
    Insult("GAG ME WITH A SPOON"), Insult("SPACE CADET"), Insult("BARF ME OUT"), Insult("QUIT SPAZZIN"),
    Insult("CRACK IS WHACK"), Insult("JUST SAY NO!"), Insult("WHAT YOU TALKIN BOUT'"),
    Insult("COME OFF IT'"), Insult("SMOOTH MOVE EXLAX"), Insult("YOUR BAD"), Insult("SNAP"),
    Insult("BE GONE BOZO"), Insult("FLOAT AWAY AIRHEAD"), Insult("AIRHEAD!"), Insult("BUG OFF", DUDE),
    Insult("DIE HARDER NEXT TIME", DUDE), Insult("WELL EXCUUUSE ME!"), Insult("GET LOST!"),
    Insult("GROSS ME OUT!"), Insult("COOL IT!"), Insult("MAKE YOURSELF SCARCE"), Insult("TAKE A HIKE"),
    Insult("WHATEVER"), Insult("AS IF"),
};
// clang-format on

// Of ten rolls, the first four are plain and the next two try DUDE.
constexpr int ROLLS = 10, PLAIN_ROLLS = 4, DUDE_ROLLS = 2;

}  // namespace

std::span<const Phrase> Phrase::Positives() { return POSITIVES; }
std::span<const Phrase> Phrase::Negatives() { return NEGATIVES; }

std::string Phrase::Rand(bool positive) {
  const auto phrases = positive ? Positives() : Negatives();
  const Phrase& phrase = Engine::Random().Pick(phrases);
  const int roll = Engine::Random().Range(0, ROLLS);
  // Rolls 0 to 3 end here whatever the entry allows: "RAD" becomes "RAD!", while "LAME" stays as
  // it is.
  if (roll < PLAIN_ROLLS) return fmt::format("{}{}", phrase.text, positive ? "!" : "");
  // Rolls 4 and 5 give "RAD DUDE!". An entry without canDude goes on to the last line instead.
  if (roll < PLAIN_ROLLS + DUDE_ROLLS && phrase.canDude) return fmt::format("{} DUDE!", phrase.text);
  // Reached by rolls from 6 up, and by 4 and 5 when DUDE was refused. "RAD" gives "TOTALLY RAD!",
  // but "WORD", which takes only DUDE, comes back bare.
  return phrase.canTotally ? fmt::format("TOTALLY {}!", phrase.text) : std::string(phrase.text);
}

}  // namespace Vantor
