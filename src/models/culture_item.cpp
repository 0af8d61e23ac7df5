/*
 * Reads the collection from culture_items, records a new copy of an item and builds the texts that
 * describe one. An amount above 0 means owned, and nearly every query turns on that test. Counts
 * by format and year go through CountWhere, most lists through Select, and the statements for an
 * achievement's set share one join. GetRandom also asks the Host for the items of the current run,
 * because the table does not show them as owned until they are saved.
 */
#include "models/culture_item.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "engine/base/text.h"
#include "engine/storage/database.h"
#include "models/host.h"

namespace Models {
namespace {

using Formats = CultureItem::Formats;
using Items = std::vector<CultureItem>;

// Starts at FROM so that a caller can put a count or a column list in front and further AND
// conditions behind. Its one placeholder is the achievement's id, which therefore has to be the
// first bound value.
constexpr const char* SET_ITEMS =
    "FROM culture_items INNER JOIN achievement_items ON achievement_items.culture_item_id = culture_items.id "
    "WHERE achievement_items.achievement_id = ?";

int Number(Formats format) { return static_cast<int>(format); }

// The condition is pasted into the statement, so it must be fixed text, with one value for each
// placeholder in the same order. The alias faux_count is what carries the result into the record's
// member of that name.
int CountWhere(std::string_view condition, std::vector<Engine::SqlValue> values) {
  const std::string text =
      fmt::format("SELECT COUNT(*) as faux_count FROM culture_items WHERE {}", condition);
  return Base::DB().QueryOne<CultureItem>({text, std::move(values)}).faux_count;
}

Items Select(const Engine::Sql& sql) { return Base::DB().Query<CultureItem>(sql); }

}  // namespace

void CultureItem::Describe(Engine::Columns<CultureItem>& columns) {
  // These names must match the column names in the query results. They are also the list against
  // which the paged PlayerItems checks its order argument, so a name added here becomes acceptable
  // there.
  columns.Add("id", &CultureItem::id)
      .Add("title", &CultureItem::title)
      .Add("amount", &CultureItem::amount)
      .Add("funny_title", &CultureItem::funny_title)
      .Add("artist", &CultureItem::artist)
      .Add("director", &CultureItem::director)
      .Add("required", &CultureItem::required)
      .Add("format", &CultureItem::format)
      .Add("kind", &CultureItem::kind)
      .Add("year", &CultureItem::year)
      .Add("pick_up_time", &CultureItem::pick_up_time)
      .Add("level_number", &CultureItem::level_number)
      .Add("gold_number", &CultureItem::gold_number)
      .Add("tavos_commentary", &CultureItem::tavos_commentary)
      .Add("upcase_title", &CultureItem::upcase_title)
      .Add("faux_count", &CultureItem::faux_count)
      .Add("faux_uid_list", &CultureItem::faux_uid_list);
}

int CultureItem::AchievementItemsCollectedCount(int achievementId) {
  return DB()
      .QueryOne<CultureItem>(
          {fmt::format("SELECT COUNT(*) as faux_count {} AND culture_items.amount > 0", SET_ITEMS),
           {achievementId}})
      .faux_count;
}

// Counts rows rather than copies: an item with amount 3 adds 1. Formats::All is -1, and binding it
// would look for rows with that very number, so this case drops the format condition instead.
int CultureItem::TotalCollected(Formats format) {
  if (format == Formats::All) return CountWhere("amount > ?", {0});
  return CountWhere("format = ? AND amount > ?", {Number(format), 0});
}

int CultureItem::TotalCollectedForYear(const std::string& year, Formats format) {
  if (format == Formats::All) return CountWhere("year = ? AND amount > ?", {year, 0});
  return CountWhere("year = ? AND format = ? AND amount > ?", {year, Number(format), 0});
}

// Tests for exactly 0, so a row whose amount is NULL counts neither here nor as collected.
int CultureItem::TotalRemaining(Formats format) {
  if (format == Formats::All) return CountWhere("amount = ?", {0});
  return CountWhere("format = ? AND amount = ?", {Number(format), 0});
}

int CultureItem::TotalRemaining(const std::string& year, Formats format) {
  if (format == Formats::All) return CountWhere("year = ? AND amount = ?", {year, 0});
  return CountWhere("year = ? AND format = ? AND amount = ?", {year, Number(format), 0});
}

int CultureItem::TotalForYear(const std::string& year, Formats format) {
  if (format == Formats::All) return CountWhere("year = ?", {year});
  return CountWhere("year = ? AND format = ?", {year, Number(format)});
}

// Increment rewrites pick_up_time for every further copy, so the order follows the latest pick-up
// of an item, not its first.
Items CultureItem::PlayerItems() {
  return Select({"SELECT * FROM culture_items WHERE amount > 0 ORDER BY pick_up_time ASC"});
}

// Sets no order, unlike the list of all years, so callers must not rely on one.
Items CultureItem::PlayerItems(const std::string& year) {
  return Select({"SELECT * FROM culture_items WHERE amount > 0 AND year = ?", {year}});
}

Items CultureItem::PlayerItems(const std::string& year, Formats format) {
  return Select(
      {"SELECT * FROM culture_items WHERE amount > 0 AND year = ? AND format = ?", {year, Number(format)}});
}

Items CultureItem::PlayerItems(const std::string& year, Formats format, int offset, const std::string& order,
                               int limit) {
  // A column's name cannot be bound, so it has to be known to be one.
  if (!Engine::Columns<CultureItem>::Get().Find(order)) {
    throw std::invalid_argument(fmt::format("Culture items cannot be ordered by '{}'", order));
  }
  // The values follow the placeholders, limit before offset, which is the reverse of the
  // parameters. The offset counts rows, not pages: with a limit of 10, the third page starts at
  // offset 20.
  return Select(
      {fmt::format("SELECT * FROM culture_items WHERE amount > 0 AND year = ? AND format = ? ORDER BY {0} "
                   "ASC LIMIT ? OFFSET ?",
                   order),
       {year, Number(format), limit, offset}});
}

Items CultureItem::PlayerGoldItems() {
  return Select({"SELECT * FROM culture_items WHERE required = 1 AND amount > 0 ORDER BY pick_up_time ASC"});
}

// culture_format_id is used by the database for sorting and has no member in the record.
Items CultureItem::FullCollection() {
  return Select(
      {"SELECT * FROM culture_items WHERE amount > 0 ORDER by year ASC, culture_format_id ASC, funny_title "
       "ASC"});
}

std::string CultureItem::CollectedIds() {
  // Over no rows group_concat yields NULL rather than an empty text, so an empty collection is
  // answered before that query runs.
  if (TotalCollected() == 0) return "";
  return DB()
      .QueryOne<CultureItem>(
          {"SELECT group_concat(uid) as faux_uid_list FROM culture_items WHERE amount > 0"})
      .faux_uid_list;
}

Items CultureItem::AchievementItems(int achievementId) {
  return Select({fmt::format("SELECT * {}", SET_ITEMS), {achievementId}});
}

// Two blanks before the comparison, as the statement has always had them.
Items CultureItem::AchievementItemsCollected(int achievementId) {
  return Select(
      {fmt::format("SELECT * {} AND culture_items.amount  > 0 ORDER BY culture_items.title ASC", SET_ITEMS),
       {achievementId}});
}

Items CultureItem::GoldForLevelNumber(int levelNumber) {
  return Select({"SELECT * FROM culture_items WHERE level_number = ?", {levelNumber}});
}

// A missing row gives an empty optional here, whereas the lookups below that use QueryOne throw.
std::optional<CultureItem> CultureItem::GoldForLevelNumber(const std::string& year, Formats format,
                                                           int levelNumber, int index) {
  return DB().QueryFirst<CultureItem>(
      {"SELECT * FROM culture_items WHERE year = ? AND format = ? AND level_number = ? AND i = ?",
       {year, Number(format), levelNumber, index}});
}

Items CultureItem::GoldCollectedForLevelNumber(int levelNumber) {
  return Select({"SELECT * FROM culture_items WHERE level_number = ? AND amount > 0", {levelNumber}});
}

// Throws when the level has no gold left to find, so check that first. When several are missing,
// the statement does not determine which one comes back.
CultureItem CultureItem::MissingGold(int levelNumber) {
  return DB().QueryOne<CultureItem>(
      {"SELECT * FROM culture_items WHERE gold_number IS NOT NULL AND level_number = ? AND amount = ?",
       {levelNumber, 0}});
}

CultureItem CultureItem::GetByLevelFormatAndIndex(int levelNumber, Formats format, int index) {
  return DB().QueryOne<CultureItem>(
      {"SELECT * FROM culture_items WHERE level_number = ? AND format = ? AND i = ?",
       {levelNumber, Number(format), index}});
}

CultureItem CultureItem::GetByTitle(const std::string& year, Formats format, const std::string& funnyTitle) {
  return DB().QueryOne<CultureItem>(
      {"SELECT * FROM culture_items WHERE year = ? AND format = ? AND funny_title = ?",
       {year, Number(format), funnyTitle}});
}

// The format and the ids are numbers of the game's own, written into the text; the year stays bound.
std::optional<CultureItem> CultureItem::GetRandom(const std::string& year, Formats format) {
  // Cassette, for example, adds "AND FORMAT = 2", while All adds nothing and leaves every format
  // in the draw.
  const std::string formatClause =
      format == Formats::All ? "" : fmt::format("AND FORMAT = {0}", Number(format));
  std::vector<std::string> taken;
  // Items taken in this run still have amount 0 in the table until the run is saved, so without
  // this list the same one could be drawn twice.
  for (const CultureItem& item : Host::Current().ItemsCollected()) taken.push_back(CultureItemToId(item));
  // With items 12 and 40 taken this gives "AND id NOT IN (12,40)"; with none taken the clause is
  // left out.
  const std::string takenClause =
      taken.empty() ? "" : fmt::format("AND id NOT IN ({0})", fmt::join(taken, ","));
  // The NULL test on level_number keeps items placed in a level out of the draw. The result is
  // empty once the pool for this year and format is used up.
  return DB().QueryFirst<CultureItem>(
      {fmt::format(
           "SELECT * FROM culture_items WHERE level_number IS NULL AND amount = 0 AND year = ? {0} {1} ORDER "
           "BY RANDOM() LIMIT 1",
           formatClause, takenClause),
       {year}});
}

std::string CultureItem::ForYear(const std::string& year) {
  std::string quoted;
  // The year goes into the text unbound, so each single quote is doubled to stay inside the SQL
  // literal.
  for (const char c : year) quoted.append(c == '\'' ? 2 : 1, c);
  return fmt::format("SELECT * FROM culture_items WHERE year = '{}';", quoted);
}

std::string CultureItem::CultureItemToId(const CultureItem& item) { return std::to_string(item.id); }

bool CultureItem::Increment() {
  // The new amount is worked out from this record, not by the database, so the record must be up
  // to date: one loaded with amount 2 writes 3 whatever the row holds by then. The gold number is
  // written back from the record as well.
  if (!DB().Save({"UPDATE culture_items SET amount = ?, gold_number = ?, pick_up_time = ? WHERE id = ?",
                  {amount + 1, gold_number, NowInTicks(), id}})) {
    return false;
  }
  // Raised after the save has succeeded, so a failed write leaves the record's amount as it was.
  // The record's pick_up_time keeps its earlier value.
  ++amount;
  return true;
}

void CultureItem::UpdateDisplayCount() const { Host::Current().CountItem(Format()); }

// Each label is four characters wide, trailing blank included. Diskettes, CDs and laser discs have
// no label of their own and take the default.
std::string CultureItem::DisplayFormat() const {
  switch (Format()) {
    case Formats::VHS:
      return "VHS ";
    case Formats::Cassette:
      return "TAPE";
    case Formats::Cartridge:
      return "GAME";
    default:
      return "??? ";
  }
}

std::string CultureItem::Type() const {
  switch (Kind()) {
    case Kinds::Music:
      return "album";
    case Kinds::Movie:
      return "movie";
    case Kinds::VideoGame:
      return "video game";
    case Kinds::TVShow:
      return "TV show";
    default:
      return "item";
  }
}

std::string CultureItem::Title() const { return Engine::UpperCase(title); }

std::string CultureItem::ByLine() const {
  // Brings its own leading blank, so Details can join it straight to the title.
  return artist || director ? " BY " + Engine::UpperCase(Author()) : "";
}

// A title "Tape" by the artist "Band" from 1984 gives "TAPE BY BAND 1984"; with neither artist nor
// director it is "TAPE 1984".
std::string CultureItem::Details() const { return fmt::format("{}{} {}", Title(), ByLine(), year); }

std::string CultureItem::TwoDigitYear() const {
  // "1984" gives "84". Shorter texts are returned whole, because for a text under two characters
  // the unsigned subtraction would wrap round.
  return year.size() > 2 ? year.substr(year.size() - 2) : year;
}

}  // namespace Models
