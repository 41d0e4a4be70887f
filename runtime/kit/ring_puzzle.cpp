/*
 * Moves a piece round the ring by playing one stretch of a path clip's timeline. Reading the rules
 * makes sure that there is an arc for each cell and that neighbours lie side by side, and `travel`
 * relies on both to find the direction and the arc of a move.
 */
#include "runtime/kit/ring_puzzle.h"

#include <numeric>
#include <span>

#include "runtime/package.h"

namespace latchkey::runtime {
namespace {

int framesOf(std::span<const int> arcs) { return std::accumulate(arcs.begin(), arcs.end(), 0); }

}  // namespace

void AnimationSegmentNotifier::play(int piece, int first, int last,
                                    std::function<void()> endani) const {
  // The handler holds the clip and not the notifier, which may be a temporary that is gone before
  // the last frame comes.
  path_.onFrame(last, [&path = path_, endani = std::move(endani)] {
    path.hide();
    endani();
  });
  path_.show();
  path_.play(first, last);
  if (stage::Clip* q1 = path_.findClip("q1")) q1->gotoAndStop(piece);
}

RingPuzzle::Rules RingPuzzle::read(const Field& field, Phase& phase) {
  Rules rules{SlideToEmptyPuzzle::read(field, phase), field["arcs"].integers(2, kMostFrames)};
  field["arcs"].require(rules.arcs.size() == rules.start.size(), "needs an arc for each cell");
  const int cells = static_cast<int>(rules.start.size());
  for (int k = 1; k <= cells; ++k) {
    for (const int other : rules.genarr[static_cast<size_t>(k - 1)]) {
      // The ring closes by the remainder: with 5 cells, 5 % 5 + 1 is 1, so cells 5 and 1 are
      // neighbours.
      field["genarr"].require(other == k % cells + 1 || k == other % cells + 1,
                              "joins cells that are not neighbours on the ring");
    }
  }
  for (const char* path : {"tw", "tw1"}) phase.parts.push_back({path, framesOf(rules.arcs) + 1});
  return rules;
}

void RingPuzzle::travel(const std::vector<Move>& moves, const std::vector<int>& tiles,
                        std::function<void()> done) {
  const auto [from, to] = moves.front();
  const bool forwards = to == from % cells() + 1;
  const std::span<const int> arcs = rules_.arcs;
  // An arc is numbered by the cell it starts from going forwards. With arcs 4, 6, 5, the move 2 to
  // 3 skips 4 frames and plays 6 to 11; the move 3 to 2 uses the same arc, skips 5 and plays 7 to
  // 12.
  const auto arc = static_cast<size_t>((forwards ? from : to) - 1);
  // A path clip rests on frame 1, and the backward one meets the arcs from the last to the first.
  const int before = 1 + framesOf(forwards ? arcs.first(arc) : arcs.subspan(arc + 1));
  AnimationSegmentNotifier(clip().clip(forwards ? "tw" : "tw1"))
      .play(tiles.front(), before + 1, before + arcs[arc], [this, done = std::move(done)] {
        // The path clip is not under the work node, so its last frame can come after the phase was
        // left.
        if (present()) done();
      });
}

}  // namespace latchkey::runtime
