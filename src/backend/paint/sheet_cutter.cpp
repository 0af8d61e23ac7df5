/*
 * Cuts sprites out of their sheets through one queue of small tasks, which every thread inside
 * `Work` takes from. Opening a sheet posts its bands to decode, the last band posts its pieces to
 * reduce or cut, the last reduction of a piece posts its cut, and the last cut closes the sheet.
 * Atomic counters in each sheet and piece tell which task was the last, so the mutex is held only
 * for the queue and the totals. `Take` hands out the pictures once the threads are done.
 */
#include "backend/paint/sheet_cutter.h"

#include <algorithm>
#include <tuple>

namespace Backend {
namespace {

using Engine::Vec2;

constexpr int LARGE_TEXELS = 600'000;
constexpr int REDUCED_ROWS = 64;
constexpr int MOST_OPEN = 4;  // Sheets open at once, each holding the rows that its sprites lie in.

struct Box {
  glm::ivec2 low, high;
};

// Only the texels that lie wholly inside the box: a half-covered one would show as a seam between tiles.
Box BoxOf(const SpritePiece& piece, glm::ivec2 whole) {
  // Forgives rounding: a corner computed as 64.00001 would otherwise round up to 65 and lose a
  // column.
  constexpr float SLACK = 0.05f;
  const Vec2 density = Vec2(whole) / piece.pictureSize;
  const auto low =
      glm::clamp(glm::ivec2(glm::ceil(piece.corner * density - SLACK)), glm::ivec2(0), whole - 1);
  // `low` is at most the last texel and `high` at least one more, so even a piece thinner than a
  // texel yields a box that is not empty.
  const auto high = glm::clamp(glm::ivec2((piece.corner + piece.size) * density + SLACK), low + 1, whole);
  return {low, high};
}

}  // namespace

SheetCutter::SheetCutter(std::span<const SheetPieces> wanted) : wanted(wanted), sheets(wanted.size()) {}

void SheetCutter::Work() {
  std::unique_lock lock(mutex);
  while (!failure && finished < sheets.size()) {
    // `open` counts a sheet from the moment its task is queued, so the limit holds before any
    // thread has begun on it.
    for (; opened < sheets.size() && open < MOST_OPEN; ++open)
      ready.push_back({Step::Open, static_cast<int>(opened++)});
    if (ready.empty()) {
      // With nothing ready, other threads are still running tasks, and each of them notifies when
      // it ends.
      changed.wait(lock);
      continue;
    }
    const Task task = ready.front();
    ready.pop_front();
    lock.unlock();
    try {
      Run(task);
    } catch (const std::exception&) {
      const std::scoped_lock failed(mutex);
      // Only the first failure is kept; the other threads finish their current task and then leave
      // the loop.
      if (!failure) failure = std::current_exception();
    }
    lock.lock();
    changed.notify_all();
  }
}

void SheetCutter::Run(const Task& task) {
  const SheetPieces& pieces = wanted[task.sheet];
  Sheet& sheet = sheets[task.sheet];
  switch (task.step) {
    case Step::Open: {
      // Without pieces no band is needed, and the search for the first and last one below would
      // find nothing.
      if (pieces.pieces.empty()) {
        const std::scoped_lock lock(mutex);
        --open;
        ++finished;
        return;
      }
      const BandedPng& png = sheet.png.emplace(pieces.file);
      const glm::ivec2 whole(png.Width(), png.Height());
      std::vector<Box> boxes;
      for (const SpritePiece& piece : pieces.pieces) boxes.push_back(BoxOf(piece, whole));
      std::vector<bool> needed(png.Bands());
      for (const Box& box : boxes) {
        // `high` is exclusive, so the last row is `high.y - 1`. If bands had 16 rows, a box ending
        // at row 16 would need only band 0.
        for (int band = png.BandOf(box.low.y); band <= png.BandOf(box.high.y - 1); ++band)
          needed[band] = true;
      }
      const int first = static_cast<int>(std::ranges::find(needed, true) - needed.begin());
      // For needed bands {no, yes, no, yes, no}, `first` is 1, and the search from the back gives
      // 4 - 1 = 3.
      const int last =
          static_cast<int>(needed.rend() - std::ranges::find(needed.rbegin(), needed.rend(), true)) - 1;
      sheet.top = png.TopOf(first);
      const int rows = png.TopOf(last) + png.RowsOf(last) - sheet.top;
      sheet.pixels.reset(new uint32_t[static_cast<size_t>(whole.x) * rows]);
      sheet.rows = {sheet.pixels.get(), whole.x, rows, whole.x};

      // Made at full size at once, because a piece holds an atomic and cannot be moved by a
      // growing vector.
      sheet.pieces = std::vector<Piece>(boxes.size());
      sheet.piecesLeft = static_cast<int>(boxes.size());
      for (size_t number = 0; number < boxes.size(); ++number) {
        const Box& box = boxes[number];
        Piece& piece = sheet.pieces[number];
        piece.texels = Pixels{sheet.rows.pixels, whole.x, rows, whole.x}.Piece(
            box.low.x, box.low.y - sheet.top, box.high.x - box.low.x, box.high.y - box.low.y);
        const Vec2 own(piece.texels.width, piece.texels.height);
        // A sprite of 10 by 8 units at 50 pixels to a unit is shown at 500 by 400. If its own size
        // is 1000 by 800, that is 800,000 texels, so it is reduced. An infinite `pixelsPerUnit`
        // clamps to its own size and leaves it whole.
        const Vec2 shown =
            glm::clamp(glm::round(pieces.pieces[number].size * pieces.pixelsPerUnit), Vec2(1), own);
        const bool reduced = piece.texels.width * piece.texels.height >= LARGE_TEXELS && shown != own;
        piece.size = reduced ? shown : own;
        if (reduced)
          std::tie(piece.reducedFor, piece.reduced) =
              std::tuple(pieces.pixelsPerUnit, Bitmap(shown.x, shown.y));
      }
      std::vector<Task> bands;
      for (int band = first; band <= last; ++band) {
        if (needed[band]) bands.push_back({Step::Decode, task.sheet, 0, band});
      }
      // Set before posting, since another thread may finish a band as soon as it is queued.
      sheet.bandsLeft = static_cast<int>(bands.size());
      return Post(bands);
    }
    case Step::Decode: {
      BandedPng& png = *sheet.png;
      png.Decode(task.row,
                 sheet.rows.Piece(0, png.TopOf(task.row) - sheet.top, png.Width(), png.RowsOf(task.row)));
      // Just one thread sees the count reach zero, and it alone goes on with the sheet.
      if (--sheet.bandsLeft > 0) return;
      sheet.png.reset();
      std::vector<Task> next;
      for (int number = 0; number < static_cast<int>(sheet.pieces.size()); ++number) {
        Piece& piece = sheet.pieces[number];
        if (piece.reducedFor == 0) {
          next.push_back({Step::Cut, task.sheet, number});
          continue;
        }
        // Rounded up: 400 rows take (400 + 63) / 64 = 7 tasks, the last for rows 384 to 399.
        piece.reductionsLeft = (piece.size.y + REDUCED_ROWS - 1) / REDUCED_ROWS;
        for (int top = 0; top < piece.size.y; top += REDUCED_ROWS)
          next.push_back({Step::Reduce, task.sheet, number, top});
      }
      return Post(next);
    }
    case Step::Reduce: {
      Piece& piece = sheet.pieces[task.piece];
      Reduce(piece.texels, piece.reduced.Target(), task.row, std::min(task.row + REDUCED_ROWS, piece.size.y));
      if (--piece.reductionsLeft > 0) return;
      const Task cut{Step::Cut, task.sheet, task.piece};
      return Post({&cut, 1});
    }
    case Step::Cut: {
      Piece& piece = sheet.pieces[task.piece];
      // The picture must be built before its source goes: the reduced bitmap just below, the
      // sheet's pixels after its last piece.
      piece.picture.emplace(piece.reducedFor > 0 ? piece.reduced.View() : piece.texels, piece.size.x,
                            piece.size.y);
      piece.reduced = {};
      if (--sheet.piecesLeft > 0) return;
      sheet.pixels.reset();
      const std::scoped_lock lock(mutex);
      --open;
      ++finished;
    }
  }
}

// Needs no notification of its own, because `Work` notifies after each task.
void SheetCutter::Post(std::span<const Task> tasks) {
  const std::scoped_lock lock(mutex);
  // Ahead of sheets that are still to be opened, so that what is held whole is let go soon.
  ready.insert(ready.begin(), tasks.begin(), tasks.end());
}

std::vector<CutSprite> SheetCutter::Take() {
  // Comes first, since after a failure some pieces have no picture to move out.
  if (failure) std::rethrow_exception(failure);
  std::vector<CutSprite> cut;
  for (size_t index = 0; index < sheets.size(); ++index) {
    for (size_t number = 0; number < sheets[index].pieces.size(); ++number) {
      Piece& piece = sheets[index].pieces[number];
      cut.push_back({wanted[index].pieces[number].sprite, std::move(*piece.picture), piece.reducedFor});
    }
  }
  return cut;
}

}  // namespace Backend
