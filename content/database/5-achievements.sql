-- The achievements. Each has the badge templates/achievements/<sort name>.yaml. A run shows its new ones in this
-- order; the profile lists them by sort name.

CREATE TEMP TABLE words (word TEXT PRIMARY KEY, value INTEGER);
INSERT INTO words VALUES
  ('MultiItem', 1), ('MultiItemExact', 2), ('SingleItem', 3), ('TotalCountExact', 4), ('TotalCount', 5),
  ('FormatCountExact', 6), ('FormatCount', 7), ('SolidGold', 8), ('AllItemsFormat', 9), ('AllItemsTotal', 10),
  ('NofEachFormat', 11), ('Special', 12),
  ('Level', 1), ('Game', 3), ('1980', 2), ('1981', 2), ('1982', 2), ('1983', 2), ('1984', 2),
  ('All', -1), ('VHS', 1), ('Cassette', 2), ('Cartridge', 4);

-- `timeframe` is Level (one run), a year or Game. An exact count over a year or the game could be jumped over and
-- lost for good, so exact rules are only for one run or for a whole set.
CREATE TEMP TABLE rules (sort_name, name, type, timeframe, format, count, message, description);
INSERT INTO rules VALUES
  -- The level-complete panel shows this one by itself, so its rule never matches.
  ('solid_gold', 'SOLID GOLD', 'SingleItem', 'Level', 'All', 0,
   'Solid gold', 'Every gold item of a level is on your shelf.'),

  ('collect_001', 'Finders Keepers', 'TotalCount', 'Game', 'All', 1,
   'Your first find!', 'Every great collection starts with one thing off the ground.'),
  ('collect_025', 'Shoebox', 'TotalCount', 'Game', 'All', 25,
   '25 items collected!', 'Own 25 items. They still fit under the bed.'),
  ('collect_100', 'Wall Unit', 'TotalCount', 'Game', 'All', 100,
   '100 items collected!', 'Own 100 items. You have started alphabetizing.'),
  ('collect_200', 'Storage Locker', 'TotalCount', 'Game', 'All', 200,
   '200 items collected!', 'Own 200 items. The floor has begun to creak.'),
  ('collect_all', 'The Museum', 'AllItemsTotal', 'Game', 'All', 0,
   'You found everything!', 'Own every item there is. Time to charge admission.'),
  ('collect_balanced', 'Balanced Diet', 'NofEachFormat', 'Game', 'All', 10,
   'Ten of each format!', 'Own ten cassettes, ten videos and ten cartridges.'),

  ('run_variety', 'Variety Pack', 'NofEachFormat', 'Level', 'All', 1,
   'One of each in a single run!', 'Bring home a cassette, a video and a cartridge from one run.'),
  ('run_seven', 'Lucky Seven', 'TotalCountExact', 'Level', 'All', 7,
   'Exactly seven items in one run!', 'Finish a run with seven items, no more and no fewer.'),
  ('run_ten', 'Cargo Pants', 'TotalCount', 'Level', 'All', 10,
   'Ten items in one run!', 'Finish a run with ten items or more. Where do you put them?'),
  ('run_nothing', 'Just Browsing', 'TotalCountExact', 'Level', 'All', 0,
   'Not a single item!', 'Finish a run with nothing new at all. It takes a kind of talent.'),
  ('run_double_feature', 'Double Feature', 'FormatCountExact', 'Level', 'VHS', 2,
   'Exactly two videos in one run!', 'Finish a run with exactly two videos. Bring popcorn.'),
  ('run_mixtape', 'Mixtape', 'FormatCount', 'Level', 'Cassette', 4,
   'Four cassettes in one run!', 'Finish a run with four cassettes or more.'),
  ('run_sleepover', 'Sleepover', 'FormatCount', 'Level', 'Cartridge', 3,
   'Three cartridges in one run!', 'Finish a run with three cartridges or more. Nobody is sleeping.'),

  ('format_cassette_30', 'Boom Boxer', 'FormatCount', 'Game', 'Cassette', 30,
   '30 cassettes collected!', 'Own 30 cassettes, and spend your allowance on batteries.'),
  ('format_cassette_all', 'Golden Ears', 'AllItemsFormat', 'Game', 'Cassette', 0,
   'Every cassette!', 'Own every cassette of all five years.'),
  ('format_vhs_30', 'Couch Critic', 'FormatCount', 'Game', 'VHS', 30,
   '30 videos collected!', 'Own 30 videos. The clock on the player still blinks twelve.'),
  ('format_vhs_all', 'Movie Mogul', 'AllItemsFormat', 'Game', 'VHS', 0,
   'Every video!', 'Own every video of all five years.'),
  ('format_cartridge_30', 'Sore Thumbs', 'FormatCount', 'Game', 'Cartridge', 30,
   '30 cartridges collected!', 'Own 30 cartridges and one very tired joystick.'),
  ('format_cartridge_all', 'Arcade Royalty', 'AllItemsFormat', 'Game', 'Cartridge', 0,
   'Every cartridge!', 'Own every cartridge of all five years.'),

  ('gold_0_first', 'Gold Sneakers', 'SolidGold', 'Level', 'All', 0,
   'No gold left behind!', 'Finish a level with no gold left in it.'),
  ('gold_1980', 'Golden Hour', 'SolidGold', '1980', 'All', 0,
   '1980 is solid gold!', 'Find all the gold on the beach and the boulevard.'),
  ('gold_1981', 'Key to the City', 'SolidGold', '1981', 'All', 0,
   '1981 is solid gold!', 'Find all the gold from the rooftops to the subway.'),
  ('gold_1982', 'Gold-Plated Chip', 'SolidGold', '1982', 'All', 0,
   '1982 is solid gold!', 'Find all the gold in the arcade and the computer.'),
  ('gold_1983', 'Gold Card', 'SolidGold', '1983', 'All', 0,
   '1983 is solid gold!', 'Find all the gold in the mall and in orbit.'),
  ('gold_1984', 'Time Is Money', 'SolidGold', '1984', 'All', 0,
   '1984 is solid gold!', 'Find all the gold in the video store and on the grid.'),
  ('gold_all', 'The Golden Age', 'SolidGold', 'Game', 'All', 0,
   'All five years are solid gold!', 'Find every gold item in the game. The decade is saved.'),

  ('year_1980', 'Beachcomber', 'AllItemsTotal', '1980', 'All', 0,
   'Everything from 1980!', 'Own every item of 1980, and shake the sand out.'),
  ('year_1981', 'Street Sweeper', 'AllItemsTotal', '1981', 'All', 0,
   'Everything from 1981!', 'Own every item of 1981. The city has never been cleaner.'),
  ('year_1982', 'Disk Full', 'AllItemsTotal', '1982', 'All', 0,
   'Everything from 1982!', 'Own every item of 1982. Please insert another shelf.'),
  ('year_1983', 'Shopped, Dropped', 'AllItemsTotal', '1983', 'All', 0,
   'Everything from 1983!', 'Own every item of 1983. Keep the receipts.'),
  ('year_1984', 'Nothing Overdue', 'AllItemsTotal', '1984', 'All', 0,
   'Everything from 1984!', 'Own every item of 1984. Even the ghosts are impressed.'),

  ('set_marzipan', 'Fan Club President', 'MultiItemExact', 'Game', 'All', 5,
   'The complete Marzipan Alibi!', 'Own all five albums by Marzipan Alibi.'),
  ('set_plumber', 'Fully Flushed', 'MultiItemExact', 'Game', 'All', 5,
   'The whole Night Plumber saga!', 'Own all five Night Plumber films.'),
  ('set_gherkin', 'In a Pickle', 'MultiItemExact', 'Game', 'All', 5,
   'Every Captain Gherkin!', 'Own all five Captain Gherkin games.'),
  ('set_snacks', 'Snack Attack', 'MultiItem', 'Game', 'All', 4,
   'Four items good enough to eat!', 'Own four items about food.'),
  ('set_animals', 'Petting Zoo', 'MultiItem', 'Game', 'All', 4,
   'Four items with paws or feathers!', 'Own four items that star an animal.'),
  ('set_space', 'Space Cadet', 'MultiItem', 'Game', 'All', 4,
   'Four items from outer space!', 'Own four items that leave the planet.'),
  ('set_robots', 'Friend of the Machines', 'MultiItem', 'Game', 'All', 3,
   'Three items that go beep!', 'Own three items about robots. They will remember this.'),

  ('wall_cleared', 'Demolition Derby', 'Special', 'Game', 'All', 0,
   'You broke every brick!', 'Clear a whole wall in Wall of Sound.'),

  ('player_level_1', 'Off the Couch', 'Special', 'Game', 'All', 0,
   'Player level 1!', 'Finish your first level.'),
  ('player_level_2', 'Warmed Up', 'Special', 'Game', 'All', 0,
   'Player level 2!', 'Finish Boardwalk Bounce and leave the beach behind.'),
  ('player_level_3', 'Street Smart', 'Special', 'Game', 'All', 0,
   'Player level 3!', 'Finish Fire Escapade.'),
  ('player_level_4', 'Underground Hit', 'Special', 'Game', 'All', 0,
   'Player level 4!', 'Finish Mind the Gap.'),
  ('player_level_5', 'On a Roll', 'Special', 'Game', 'All', 0,
   'Player level 5!', 'Finish Full Tilt.'),
  ('player_level_6', 'Power User', 'Special', 'Game', 'All', 0,
   'Player level 6!', 'Finish Syntax Terror.'),
  ('player_level_7', 'Mall Legend', 'Special', 'Game', 'All', 0,
   'Player level 7!', 'Finish Closing Time.'),
  ('player_level_8', 'Out of This World', 'Special', 'Game', 'All', 0,
   'Player level 8!', 'Finish Reactor Factor.'),
  ('player_level_9', 'Timeless', 'Special', 'Game', 'All', 0,
   'Player level 9!', 'Finish Fast Forward.');

-- The wall has no limit: it is counted when it falls, and must still match afterwards to be shown.
INSERT INTO achievements (name, sort_name, prefab, android_name, message, description, match_type, match_timeframe,
                          match_year, match_format, match_count, matches_allowed)
SELECT name, sort_name, sort_name, sort_name, message, description,
       (SELECT value FROM words WHERE word = type), (SELECT value FROM words WHERE word = timeframe),
       (SELECT year FROM years WHERE year = timeframe), (SELECT value FROM words WHERE word = format), count,
       sort_name != 'wall_cleared'
FROM rules ORDER BY rowid;

-- The items of each set, by funny title.
WITH sets (sort_name, titles) AS (VALUES
  ('set_marzipan', json_array('Gritty Pop', 'Difficult Second Tape', 'The Computer One', 'The Big Hit One',
                              'See You Next Year')),
  ('set_plumber', json_array('Drip of Doom', 'Second Flush', 'Plunger at You', 'Parts and Labor', 'Not So Final')),
  ('set_gherkin', json_array('The First Pickle', 'Pickle on Rye', 'Pulling Rank', 'Bargain Bin Pickle',
                             'Relish the End')),
  ('set_snacks', json_array('Mustard Mystery', 'Cheesy Romance', 'Defend Breakfast', 'Twisted and Salty',
                            'Health Code Zero', 'Ceiling Dough')),
  ('set_animals', json_array('The Long Arm', 'Sideways Only', 'Coo La La', 'Spits Light', 'Small but Decorated',
                             'Mud and Marsupials')),
  ('set_space', json_array('Foil in Orbit', 'After the Invasion', 'Act of Space', 'Mind the Fins',
                           'Everyone''s Related', 'Eight Galaxies of Tax')),
  ('set_robots', json_array('Robots in Neckties', 'Sleep Now, Human', 'Too Many Cousins', 'Rain and Noodles',
                            'Back Shortly', 'Some Assembly')))
INSERT INTO achievement_items
SELECT (SELECT id FROM achievements WHERE sort_name = sets.sort_name),
       (SELECT id FROM culture_items WHERE funny_title = title.value)
FROM sets, json_each(sets.titles) AS title;
