-- The year files list their items through this view, a row to an item:
--   (medium, level, title, artist or director, funny title, commentary)
-- The medium is album, movie, show or game. An item with a level is that level's gold; NULL puts it in the loot
-- pool. The funny title is what the shelves show, so it has to be short.

CREATE TEMP TABLE media (medium TEXT PRIMARY KEY, format INTEGER, kind INTEGER, prefix TEXT);
INSERT INTO media VALUES
  ('album', 2, 1, 'tape'), ('movie', 1, 2, 'vhs'), ('show', 1, 4, 'vhs'), ('game', 4, 3, 'game');

CREATE TEMP TABLE shelving (year TEXT);
INSERT INTO shelving VALUES (NULL);

CREATE TEMP VIEW collection (medium, level, title, author, funny_title, commentary) AS
  SELECT NULL, NULL, NULL, NULL, NULL, NULL;

CREATE TEMP TRIGGER shelve INSTEAD OF INSERT ON collection
BEGIN
  SELECT RAISE(ABORT, 'unknown medium') WHERE new.medium NOT IN (SELECT medium FROM media);
  SELECT RAISE(ABORT, 'a funny title is over 24 characters') WHERE length(new.funny_title) > 24;
  INSERT INTO culture_items (uid, title, funny_title, upcase_title, artist, director, tavos_commentary, format,
                             culture_format_id, kind, year, required, level_number, i)
  SELECT printf('%s-%s-%02d', prefix, year,
                1 + (SELECT count(*) FROM culture_items AS c WHERE c.year = shelving.year AND c.format = media.format)),
         new.title, new.funny_title, upper(new.funny_title), iif(format = 1, NULL, new.author),
         iif(format = 1, new.author, NULL), new.commentary, format, format, kind, year, new.level IS NOT NULL,
         new.level, iif(new.level IS NULL, NULL, 1)
  FROM media, shelving WHERE medium = new.medium;
END;
