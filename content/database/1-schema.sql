-- The progress database. The game only selects and updates; every row it will ever need is made here.

-- The layout's number. A save made for another is set aside; raise it when a change here breaks old saves.
PRAGMA user_version = 1;

CREATE TABLE years (
  id INTEGER PRIMARY KEY,
  year TEXT NOT NULL UNIQUE,
  solid_gold INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE worlds (
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL,
  status TEXT NOT NULL,
  year TEXT NOT NULL REFERENCES years (year)
);

CREATE TABLE players (
  id INTEGER PRIMARY KEY,
  current_level_id INTEGER NOT NULL DEFAULT 1,
  current_level_number INTEGER NOT NULL DEFAULT 1,
  tokens INTEGER NOT NULL DEFAULT 0,
  continues INTEGER NOT NULL DEFAULT 0,
  tutorial_status TEXT NOT NULL DEFAULT 'new',
  top_completed_level_number INTEGER NOT NULL DEFAULT 0,
  next_screen INTEGER NOT NULL DEFAULT -1,
  player_level INTEGER NOT NULL DEFAULT 1
);

CREATE TABLE levels (
  id INTEGER PRIMARY KEY CHECK (id = number),
  name TEXT NOT NULL UNIQUE,
  year TEXT NOT NULL REFERENCES years (year),
  next_level_id INTEGER NOT NULL,
  number INTEGER NOT NULL UNIQUE,
  next_level_number INTEGER NOT NULL,            -- 0 after the last level
  status TEXT NOT NULL DEFAULT 'locked',         -- locked, unlocked, played, completed or skipped
  plays INTEGER NOT NULL DEFAULT 0,
  wins INTEGER NOT NULL DEFAULT 0,
  tries INTEGER NOT NULL DEFAULT 0,
  high_score INTEGER NOT NULL DEFAULT 0,
  fastest_time REAL NOT NULL DEFAULT 0,          -- a minigame keeps its longest run here
  max_kills INTEGER NOT NULL DEFAULT 0,
  max_cassettes_collected INTEGER NOT NULL DEFAULT 0,
  max_vhs_tapes_collected INTEGER NOT NULL DEFAULT 0,
  max_cartridges_collected INTEGER NOT NULL DEFAULT 0,
  max_items_collected INTEGER NOT NULL DEFAULT 0,
  month INTEGER NOT NULL CHECK (month BETWEEN 1 AND 12),
  panel TEXT NOT NULL,
  gold_total INTEGER NOT NULL,
  gold_collected INTEGER NOT NULL DEFAULT 0,
  gold_cassettes_collected INTEGER NOT NULL DEFAULT 0,
  gold_cartridges_collected INTEGER NOT NULL DEFAULT 0,
  gold_vhs_tapes_collected INTEGER NOT NULL DEFAULT 0,
  gold_remaining INTEGER NOT NULL,
  level_type INTEGER NOT NULL,                   -- 0 ordinary, 1 boss, 2 minigame
  started_on TEXT,
  updated_at TEXT,
  gold_finishes INTEGER NOT NULL DEFAULT 0,
  minigame INTEGER NOT NULL
);

CREATE TABLE culture_items (
  id INTEGER PRIMARY KEY,
  uid TEXT NOT NULL UNIQUE,
  title TEXT NOT NULL UNIQUE,
  amount INTEGER NOT NULL DEFAULT 0,             -- owned when above 0
  funny_title TEXT NOT NULL UNIQUE,
  artist TEXT,
  director TEXT,
  required INTEGER NOT NULL,                     -- 1 for a gold item
  format INTEGER NOT NULL,                       -- 1 VHS, 2 cassette, 4 cartridge
  culture_format_id INTEGER NOT NULL,
  kind INTEGER NOT NULL,                         -- 1 music, 2 movie, 3 video game, 4 TV show
  year TEXT NOT NULL REFERENCES years (year),
  pick_up_time INTEGER,
  level_number INTEGER REFERENCES levels (number),  -- NULL in the loot pool
  i INTEGER,                                     -- its index among the level's gold of that format
  gold_number INTEGER NOT NULL DEFAULT 0,
  tavos_commentary TEXT NOT NULL,
  upcase_title TEXT,
  UNIQUE (level_number, format, i)
);
CREATE INDEX culture_items_by_shelf ON culture_items (year, format, amount);

CREATE TABLE achievements (
  id INTEGER PRIMARY KEY,
  name TEXT NOT NULL UNIQUE,
  sort_name TEXT NOT NULL UNIQUE,
  prefab TEXT NOT NULL,
  message TEXT NOT NULL,
  description TEXT NOT NULL,
  match_type INTEGER NOT NULL,
  match_timeframe INTEGER NOT NULL,
  matches_allowed INTEGER NOT NULL,              -- 0 for no limit
  match_count INTEGER NOT NULL,
  match_year TEXT REFERENCES years (year),
  match_format INTEGER NOT NULL,
  award_count INTEGER NOT NULL DEFAULT 0,
  awarded_on INTEGER,
  viewed INTEGER NOT NULL DEFAULT 0,
  android_name TEXT NOT NULL
);

CREATE TABLE achievement_items (
  achievement_id INTEGER NOT NULL REFERENCES achievements (id),
  culture_item_id INTEGER NOT NULL REFERENCES culture_items (id),
  PRIMARY KEY (achievement_id, culture_item_id)
) WITHOUT ROWID;

CREATE TABLE level_progresses (
  id INTEGER PRIMARY KEY,
  year TEXT NOT NULL,
  level_id INTEGER NOT NULL UNIQUE REFERENCES levels (id),
  tokens INTEGER NOT NULL DEFAULT 0,
  kills INTEGER NOT NULL,
  score INTEGER NOT NULL,
  items INTEGER NOT NULL,
  gold INTEGER NOT NULL,
  completed_in REAL NOT NULL
);

-- Feeds the record tables: one row for each completed level, holding its bests.
CREATE TRIGGER keep_level_bests AFTER UPDATE OF wins ON levels WHEN new.status = 'completed'
BEGIN
  INSERT OR REPLACE INTO level_progresses (id, year, level_id, kills, score, items, gold, completed_in)
  VALUES (new.id, new.year, new.id, new.max_kills, new.high_score, new.max_items_collected, new.gold_collected,
          new.fastest_time);
END;
