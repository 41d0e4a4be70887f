// latchkey-synth FOLDER: writes the game's effects and music as WAV files.

#include <filesystem>
#include <fstream>
#include <iostream>

#include "tools/synth/sounds.h"

namespace latchkey::synth {
namespace {

void writeAll(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  const auto write = [&](const char* name, const Track& track, double peak) {
    std::ofstream file(folder / name, std::ios::binary);
    if (!(file << track.wav(peak) << std::flush)) {
      throw std::runtime_error("cannot write " + (folder / name).string());
    }
  };
  // The game plays the effects at a fifth of full volume, and the music, just beneath them, as it
  // is.
  write("but1.wav", but1(), 0.95);
  write("but2.wav", but2(), 0.85);
  write("itemcollect.wav", itemcollect(), 0.95);
  write("fit.wav", fit(), 0.95);
  write("music.wav", music(), 0.18);
}

}  // namespace
}  // namespace latchkey::synth

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: latchkey-synth FOLDER\n";
    return 2;
  }
  try {
    latchkey::synth::writeAll(argv[1]);
  } catch (const std::exception& error) {
    std::cerr << "latchkey-synth: " << error.what() << '\n';
    return 1;
  }
}
