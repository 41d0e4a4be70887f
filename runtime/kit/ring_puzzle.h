#pragma once

#include "runtime/kit/slide_to_empty_puzzle.h"

namespace latchkey::runtime {

// A path clip: its timeline carries the piece `q1` once round the ring, one segment for each arc.
class AnimationSegmentNotifier {
 public:
  explicit AnimationSegmentNotifier(stage::Clip& path) : path_(path) {}

  // Shows `piece` travelling over the frames `first` to `last`, and calls `endani` on the last.
  void play(int piece, int first, int last, std::function<void()> endani) const;

 private:
  stage::Clip& path_;
};

// A slide puzzle whose cells lie on a ring. A piece follows the ring to the gap, on the path clip
// `tw` when it goes forwards and on `tw1` when it goes backwards. Both start at the first cell.
class RingPuzzle : public SlideToEmptyPuzzle {
 public:
  struct Rules : SlideToEmptyPuzzle::Rules {
    std::vector<int> arcs;  // the frames that it takes from each cell to the next
  };
  static Rules read(const Field& field, Phase& phase);

  RingPuzzle(const PuzzleSite& site, const Rules& rules)
      : SlideToEmptyPuzzle(site, rules), rules_(rules) {}

 private:
  void travel(const std::vector<Move>& moves, const std::vector<int>& tiles,
              std::function<void()> done) override;

  const Rules& rules_;
};

}  // namespace latchkey::runtime
