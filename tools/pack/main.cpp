/*
 * Turns the command line into a pack job, runs it, writes the package and reports its size and the
 * number of pictures painted. The exit status is 0 on success, 2 with the usage text for a command
 * line that is not understood, and 1 with the message of a standard exception.
 */
#include <cstdlib>
#include <iostream>
#include <span>
#include <thread>

#include "levels/kinds.h"
#include "runtime/field.h"
#include "tools/pack/packer.h"
#include "tools/pack/source.h"

namespace {

namespace pack = latchkey::pack;

constexpr std::string_view kUsage =
    "usage: latchkey-pack FOLDER PACKAGE [--shared FOLDER] [--cache FOLDER] [--threads N]\n"
    "                     [--sound FILE.wav]...\n";

int run(std::span<char*> arguments) {
  const char* cache = std::getenv("LATCHKEY_BAKE_CACHE");
  pack::PackJob job{.shared = LATCHKEY_SHARED_DRAWINGS,
                    .cache = cache ? cache : LATCHKEY_DEFAULT_CACHE,
                    .threads = std::max(1U, std::thread::hardware_concurrency())};
  // The program's name, the folder and the package make three arguments and the options come in
  // pairs, so a good count is odd: 3, 5, 7. This also keeps arguments[i + 1] in range.
  bool understood = arguments.size() >= 3 && arguments.size() % 2 == 1;
  for (size_t i = 3; understood && i < arguments.size(); i += 2) {
    const std::string_view option = arguments[i];
    const std::string_view value = arguments[i + 1];
    if (option == "--shared") {
      job.shared = value;
    } else if (option == "--cache") {
      job.cache = value;
    } else if (option == "--sound") {
      job.sounds.emplace_back(value);
    } else {
      // An unknown option comes here too. A value that is no number becomes 0 and is refused just
      // like an unknown name.
      job.threads = static_cast<unsigned>(latchkey::runtime::parseNumber(value).value_or(0));
      understood = option == "--threads" && job.threads > 0;
    }
  }
  if (!understood) {
    std::cerr << kUsage;
    return 2;
  }
  job.source = arguments[1];
  const pack::Packed packed = pack::pack(job, latchkey::levels::allKinds());
  pack::writeFile(arguments[2], packed.bytes);
  std::cout << arguments[2] << ": " << packed.bytes.size() / 1024 << " KiB, "
            << packed.picturesPainted << " pictures painted\n";
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run({argv, static_cast<size_t>(argc)});
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
