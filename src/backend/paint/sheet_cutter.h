#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "backend/paint/image.h"
#include "backend/paint/png.h"
#include "engine/content/assets.h"

namespace Backend {

// What cutting a sprite needs, copied from the world so that other threads need not touch it.
struct SpritePiece {
  Engine::Sprite sprite;
  Engine::Vec2 pictureSize, corner, size;
};

// Sprites of one sheet to cut. Those larger than the screen shows them are reduced for `pixelsPerUnit`.
struct SheetPieces {
  std::string file;
  std::vector<SpritePiece> pieces;
  float pixelsPerUnit;
};

struct CutSprite {
  Engine::Sprite sprite;
  Mipmap picture;
  float reducedFor;  // Pixels to a unit; 0 when it is whole.
};

// Cuts sprites out of their sheets on every thread that lends a hand: it reads a sheet, decodes only the
// bands of rows that its sprites lie in, reduces large pictures a few rows at a time, and cuts. Work on
// one sheet never waits for the others, and only a few sheets are open at once.
class SheetCutter {
 public:
  explicit SheetCutter(std::span<const SheetPieces> sheets);

  // Each thread that calls it works until all is cut, or until something has failed.
  void Work();
  // Once every call of `Work` has returned. Throws what failed first, naming the file.
  std::vector<CutSprite> Take();

 private:
  enum class Step { Open, Decode, Reduce, Cut };
  struct Task {
    Step step;
    int sheet;
    int piece = 0;
    int row = 0;  // Of a band to decode, or of the rows to reduce.
  };
  struct Piece {
    Pixels texels;
    glm::ivec2 size;
    float reducedFor = 0;
    Bitmap reduced;
    std::atomic<int> reductionsLeft = 0;
    std::optional<Mipmap> picture;
  };
  struct Sheet {
    std::optional<BandedPng> png;
    int top = 0;  // Of the rows decoded: all of the bands from the first to the last that a sprite needs.
    std::unique_ptr<uint32_t[]> pixels;  // Not cleared, for rows between those bands are never read.
    Surface rows;
    std::atomic<int> bandsLeft = 0;
    std::atomic<int> piecesLeft = 0;
    std::vector<Piece> pieces;
  };

  void Run(const Task& task);
  void Post(std::span<const Task> tasks);

  std::span<const SheetPieces> wanted;
  std::deque<Sheet> sheets;

  std::mutex mutex;  // Guards what follows.
  std::condition_variable changed;
  std::deque<Task> ready;
  size_t opened = 0;
  int open = 0;
  size_t finished = 0;
  std::exception_ptr failure;
};

}  // namespace Backend
