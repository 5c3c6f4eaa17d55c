/*
 * An LRU cache of parsed data files. A list keeps recency order, and a map from path to list
 * iterator lets a hit move to the front without a search. Every lookup reads the file stamp again.
 * A changed stamp or layout drops the entry and parses the file again, and a vanished file drops
 * the entry and returns nullptr.
 */
#include "forecast/ForecastFileCache.h"

#include "platform/FileSystem.h"

namespace orvane {

namespace {

std::shared_ptr<const DataFileTable> ReadAndParse(const std::string& path, DataFileLayout layout) {
  if (!platform::FileExists(path)) return nullptr;
  std::optional<std::string> bytes = platform::ReadWholeFile(path);
  if (!bytes) return nullptr;
  return std::make_shared<const DataFileTable>(ParseDataFile(*bytes, layout));
}

}  // namespace

// A capacity of 0 is raised to 1, so the entry just added always survives eviction.
ForecastFileCache::ForecastFileCache(size_t capacity) : capacity_(capacity == 0 ? 1 : capacity) {}

std::shared_ptr<const DataFileTable> ForecastFileCache::load(const std::string& path, DataFileLayout layout) {
  auto found = entries_.find(path);
  // The stamp is read even on a hit, so a rewritten file is seen at the next lookup.
  std::optional<platform::FileStamp> stamp = platform::ReadFileStamp(path);
  if (!stamp) {
    if (found != entries_.end()) {
      order_.erase(found->second);
      entries_.erase(found);
    }
    return nullptr;
  }
  if (found != entries_.end()) {
    Order::iterator it = found->second;
    if (it->stamp == *stamp && it->layout == layout) {
      ++hits_;
      // splice moves the entry without invalidating the iterator that the map holds.
      order_.splice(order_.begin(), order_, it);
      return it->table;
    }
    order_.erase(it);
    entries_.erase(found);
  }
  std::shared_ptr<const DataFileTable> table = ReadAndParse(path, layout);
  // Counts every parse attempt, including ones whose read failed.
  ++parses_;
  // A failed read is not cached, so the next call tries again.
  if (!table) return nullptr;
  order_.push_front(Entry{path, layout, *stamp, table});
  entries_[path] = order_.begin();
  // Evicts from the back, the least recently used; the new entry at the front is never the one
  // removed.
  while (entries_.size() > capacity_) {
    entries_.erase(order_.back().path);
    order_.pop_back();
  }
  return table;
}

void ForecastFileCache::clear() {
  entries_.clear();
  order_.clear();
}

std::shared_ptr<const DataFileTable> LoadDataFile(const std::string& path, DataFileLayout layout,
                                                  ForecastFileCache* cache) {
  // Without a cache every call reads and parses the file again.
  return cache ? cache->load(path, layout) : ReadAndParse(path, layout);
}

}  // namespace orvane
