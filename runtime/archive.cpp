/*
 * Reads entries of a zip file straight from a string in memory, through libzip. open() ties the
 * library's handle to the bytes that the Archive holds, and read() checks an entry's claimed size
 * before it allocates anything.
 */
#include "runtime/archive.h"

#include <zip.h>

namespace latchkey::runtime {

void Archive::Discard::operator()(zip* handle) const { zip_discard(handle); }

std::shared_ptr<Archive> Archive::open(std::string bytes) {
  // The bytes move to their final place first, because libzip is given a pointer to them and makes
  // no copy.
  auto archive = std::make_shared<Archive>(std::move(bytes));
  zip_source_t* source =
      zip_source_buffer_create(archive->bytes_.data(), archive->bytes_.size(), 0, nullptr);
  if (!source) return nullptr;
  archive->zip_.reset(zip_open_from_source(source, ZIP_RDONLY, nullptr));
  if (archive->zip_) return archive;
  // A successful open takes over the source; after a failed one it still belongs to the caller.
  zip_source_free(source);
  return nullptr;
}

std::optional<size_t> Archive::sizeOf(const std::string& entry) const {
  zip_stat_t status;
  if (zip_stat(zip_.get(), entry.c_str(), 0, &status) != 0) return std::nullopt;
  return status.size;
}

std::optional<std::string> Archive::read(const std::string& entry, size_t most) const {
  const auto size = sizeOf(entry);
  if (!size || *size > most) return std::nullopt;
  const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(
      zip_fopen(zip_.get(), entry.c_str(), 0), zip_fclose);
  if (!file) return std::nullopt;
  // Asking for one byte more reaches the checksum, and finds an entry that lies about its size.
  std::string bytes(*size + 1, '\0');
  // An entry that claims 10 bytes is asked for 11, and only a result of exactly 10 passes: 11
  // means it is longer, fewer that it is shorter, and -1 that reading failed.
  if (zip_fread(file.get(), bytes.data(), bytes.size()) != static_cast<zip_int64_t>(*size)) {
    return std::nullopt;
  }
  bytes.pop_back();
  return bytes;
}

}  // namespace latchkey::runtime
