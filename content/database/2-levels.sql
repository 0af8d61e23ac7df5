-- The five years, their 44 levels and a player who has yet to start.

INSERT INTO years (year) VALUES ('1980'), ('1981'), ('1982'), ('1983'), ('1984');

INSERT INTO worlds (year, name, status) VALUES
  ('1980', 'The Sunset Coast', 'unlocked'),
  ('1981', 'Downtown After Dark', 'locked'),
  ('1982', 'Inside the Machine', 'locked'),
  ('1983', 'From Mall to Moon', 'locked'),
  ('1984', 'The Last Rewind', 'locked');

INSERT INTO players (id) VALUES (1);

-- A year is nine levels, one to a month. The eighth is a boss and the ninth a minigame, which has no gold.
WITH names (number, name) AS (VALUES
  (1, 'Sunset Sprint'),
  (2, 'Pier Pressure'),
  (3, 'Low Tide Limbo'),
  (4, 'Boardwalk Bounce'),
  (5, 'Palm Boulevard'),
  (6, 'Neon Mile'),
  (7, 'Curb Appeal'),
  (8, 'Road Hog'),
  (9, 'Wall of Sound'),

  (10, 'Downtown Flip'),
  (11, 'Rush Hour'),
  (12, 'Fire Escapade'),
  (13, 'Raise the Roof'),
  (14, 'Antenna Alley'),
  (15, 'Mind the Gap'),
  (16, 'Third Rail'),
  (17, 'Rotor Rage'),
  (18, 'Static Attack'),

  (19, 'Insert Coin'),
  (20, 'Full Tilt'),
  (21, 'Quarter Drop'),
  (22, 'High Score Hall'),
  (23, 'Boot Sequence'),
  (24, 'Data Bus Stop'),
  (25, 'Syntax Terror'),
  (26, 'Motherboard Ship'),
  (27, 'Midnight Chopper'),

  (28, 'Grand Opening'),
  (29, 'Escalation'),
  (30, 'Food Court Frenzy'),
  (31, 'Closing Time'),
  (32, 'Airlock and Roll'),
  (33, 'Zero-G Spree'),
  (34, 'Reactor Factor'),
  (35, 'One Giant Creep'),
  (36, 'Bucket Brigade'),

  (37, 'Late Fees'),
  (38, 'The Horror Aisle'),
  (39, 'Tracking Error'),
  (40, 'Be Kind, Run'),
  (41, 'Off the Grid'),
  (42, 'Fast Forward'),
  (43, 'Borrowed Time'),
  (44, 'End of the Tape')),
placed AS (
  SELECT number, name, CAST(1980 + (number - 1) / 9 AS TEXT) AS year, (number - 1) % 9 + 1 AS month,
         iif(number < 44, number + 1, 0) AS next
  FROM names)
INSERT INTO levels (id, number, name, year, panel, month, next_level_id, next_level_number, level_type, minigame,
                    gold_total, gold_remaining, status)
SELECT number, number, name, year, year, month, next, next, CASE month WHEN 8 THEN 1 WHEN 9 THEN 2 ELSE 0 END,
       month = 9, iif(month = 9, 0, 3), iif(month = 9, 0, 3), iif(number = 1, 'unlocked', 'locked')
FROM placed;
