#pragma once
// Parsed data files kept between forecast runs, keyed by path, last-write
// time and size: the four 24-hour elements and repeated rebuilds read the
// same month files, and a rewritten file is parsed again. Results are the
// same with and without a cache.
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "forecast/DataFileTable.h"
#include "platform/FileSystem.h"

namespace orvane {

class ForecastFileCache {
 public:
  // Keeps at most `capacity` files; the least recently used go first.
  explicit ForecastFileCache(size_t capacity = 400);

  // The parsed file at `path`, or nullptr when there is no regular file
  // there or it cannot be read (treated as a missing file).
  std::shared_ptr<const DataFileTable> load(const std::string& path, DataFileLayout layout);

  void clear();
  size_t size() const { return entries_.size(); }
  // Files parsed by this cache (misses) and lookups answered from it.
  uint64_t parses() const { return parses_; }
  uint64_t hits() const { return hits_; }

 private:
  struct Entry {
    std::string path;
    DataFileLayout layout;
    platform::FileStamp stamp;
    std::shared_ptr<const DataFileTable> table;
  };
  using Order = std::list<Entry>;
  size_t capacity_;
  Order order_;  // most recently used first
  std::unordered_map<std::string, Order::iterator> entries_;
  uint64_t parses_ = 0;
  uint64_t hits_ = 0;
};

// Reads and parses one data file, through `cache` when one is given.
// nullptr for a missing or unreadable file.
std::shared_ptr<const DataFileTable> LoadDataFile(const std::string& path, DataFileLayout layout,
                                                  ForecastFileCache* cache);

}  // namespace orvane
