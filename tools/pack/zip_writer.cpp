/*
 * Builds a zip archive in memory and returns its bytes. The entries are added in the order given,
 * but libzip writes them at zip_close, so the result can be read only after that.
 */
#include "tools/pack/zip_writer.h"

#include <zip.h>

#include <memory>
#include <stdexcept>

namespace latchkey::pack {
namespace {

// A fixed date, so that the same sources always give the same digest.
constexpr zip_uint16_t kDosDate = (40U << 9U) | (1U << 5U) | 1U;

}  // namespace

std::string zipped(const ZipEntries& files) {
  const std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> memory(
      zip_source_buffer_create(nullptr, 0, 0, nullptr), zip_source_free);
  zip_t* archive = zip_open_from_source(memory.get(), ZIP_TRUNCATE, nullptr);
  if (!archive) throw std::runtime_error("cannot start a zip file");
  // The archive takes over the source when it opens, and zip_close releases it. This extra
  // reference keeps the source alive to be read afterwards, and the unique_ptr gives it up.
  zip_source_keep(memory.get());
  bool sound = true;
  for (const auto& [name, bytes] : files) {
    // The bytes are not copied, so `files` must stay unchanged until zip_close has read them.
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    // A failed add returns -1, which becomes an index that no entry has; the calls below then fail
    // and clear `sound`.
    const auto index = static_cast<zip_uint64_t>(zip_file_add(archive, name.c_str(), source, 0));
    const int method = name.ends_with(".json") ? ZIP_CM_DEFLATE : ZIP_CM_STORE;
    sound = sound && zip_set_file_compression(archive, index, method, 0) == 0 &&
            zip_file_set_dostime(archive, index, 0, kDosDate, 0) == 0;
  }
  zip_stat_t status;
  // zip_close comes first, so that the archive is closed even when an entry has failed.
  if (zip_close(archive) != 0 || !sound || zip_source_stat(memory.get(), &status) != 0 ||
      zip_source_open(memory.get()) != 0) {
    throw std::runtime_error("cannot make the zip file");
  }
  std::string bytes(status.size, '\0');
  zip_source_read(memory.get(), bytes.data(), bytes.size());
  zip_source_close(memory.get());
  return bytes;
}

}  // namespace latchkey::pack
