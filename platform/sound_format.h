#pragma once

namespace latchkey::platform {

// The game's sounds are made and mixed at this rate, in 16-bit stereo, so that loading one converts
// nothing and a loop keeps its exact length.
inline constexpr int kSampleRate = 24000;

}  // namespace latchkey::platform
