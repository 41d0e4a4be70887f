/*
 * Reads commands from standard input and writes one line of JSON for each. The options are checked
 * first, then the assets are located and a driver is built to answer until input ends or the game
 * is quit. The exit status is 0 after that, 2 for bad usage and 1 for an exception.
 */
#include <chrono>
#include <iomanip>
#include <iostream>
#include <span>
#include <sstream>

#include "platform/sdl/folders.h"
#include "platform/stderr_console.h"
#include "tools/drive/driver.h"

namespace {

using latchkey::drive::Driver;

constexpr std::string_view kUsage = "usage: latchkey-drive --data DIR [--date YYYY-MM-DD]\n";

std::optional<int> dayOf(const char* date) {
  std::istringstream text(date);
  std::tm parts{};
  text >> std::get_time(&parts, "%Y-%m-%d");
  // The fields count years from 1900 and months from 0, so 2023-02-30 arrives as 123, 1 and 30. It
  // parses, but no such day exists and `ok` refuses it.
  const std::chrono::year_month_day day =
      std::chrono::year(parts.tm_year + 1900) / (parts.tm_mon + 1) / parts.tm_mday;
  if (std::string more; !text || !day.ok() || text >> more) return std::nullopt;
  return parts.tm_mday;
}

std::optional<Driver::Options> optionsOf(std::span<char*> arguments) {
  // The program name and whole pairs make an odd count. An even one means an option without its
  // value, so reading `i + 1` below stays in range.
  if (arguments.size() % 2 == 0) return std::nullopt;
  Driver::Options options;
  for (size_t i = 1; i < arguments.size(); i += 2) {
    const std::string_view option = arguments[i];
    if (option == "--data") {
      options.dataFolder = arguments[i + 1];
    } else {
      // The value is parsed before the name is checked, but an unknown option is refused either
      // way.
      options.dayOfMonth = dayOf(arguments[i + 1]);
      if (option != "--date" || !options.dayOfMonth) return std::nullopt;
    }
  }
  if (options.dataFolder.empty()) return std::nullopt;
  return options;
}

int run(std::span<char*> arguments) {
  auto options = optionsOf(arguments);
  if (!options) {
    std::cerr << kUsage;
    return 2;
  }
  options->assetsFolder = latchkey::platform::findAssetsFolder();
  latchkey::platform::StderrConsole console;
  Driver driver(*options, console);
  // Quitting is tested before reading, so no further line is consumed after it. Each answer is
  // flushed at once, for a caller that waits for it before sending more.
  for (std::string line; !driver.exited() && std::getline(std::cin, line);) {
    // An error may quote a line that is not UTF-8.
    std::cout << driver.run(line).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
              << std::endl;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run({argv, static_cast<size_t>(argc)});
  } catch (const std::exception& error) {
    std::cerr << "latchkey-drive: " << error.what() << '\n';
    return 1;
  }
}
