/*
 * Hands out the fuzz input front to back through a cursor that stops at the end, and manages a
 * per-process scratch folder where targets write files and later check what a rewrite kept aside.
 * The folder is made on the first call to ScratchFolder() and removed at normal exit by a static
 * destructor; ScratchPath, ClearScratchFolder, WriteScratchFile and KeptWhenRewritten all go
 * through it. Scene() installs the fake clock and the message responder once, then resets the time
 * and the bias on every call.
 */
#include "FuzzInput.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/LocalTime.h"
#include "platform/MessageBox.h"

namespace orvane::fuzz {

// Once at_ reaches size_ this gives 0 without moving the cursor, so reads past the end are
// harmless.
uint8_t FuzzInput::Byte() { return at_ < size_ ? data_[at_++] : 0; }

// Maps one byte onto the range by modulo: Pick(1, 5) with byte 7 gives 1 + 7 % 5 = 3. An exhausted
// input always gives lo.
int FuzzInput::Pick(int lo, int hi) { return lo + Byte() % (hi - lo + 1); }

std::string_view FuzzInput::Bytes(size_t n) {
  const size_t left = at_ < size_ ? size_ - at_ : 0;
  // Clamps n to what remains, so the view never runs past data_; at the end it is empty.
  if (n > left) n = left;
  std::string_view piece(reinterpret_cast<const char*>(data_) + at_, n);
  at_ += n;
  return piece;
}

const std::string& ScratchFolder() {
  static const std::string folder = [] {
    namespace fs = std::filesystem;
    // Prefers /dev/shm when it exists; the pid in the name keeps parallel fuzz processes apart.
    fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    fs::path dir = base / ("orvane-fuzz-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // Gone when the process ends normally; a crashed run leaves it for a look.
    static struct Remover {
      fs::path dir;
      ~Remover() {
        std::error_code ec;
        fs::remove_all(dir, ec);
      }
    } remover{dir};
    return dir.string();
  }();
  return folder;
}

std::string ScratchPath(const std::string& name) { return ScratchFolder() + "/" + name; }

void ClearScratchFolder() {
  std::error_code ec;
  // The error_code overloads make a missing folder or a failed removal end silently.
  for (const auto& entry : std::filesystem::directory_iterator(ScratchFolder(), ec))
    std::filesystem::remove_all(entry.path(), ec);
}

void WriteScratchFile(const std::string& name, std::string_view bytes) {
  // trunc replaces any earlier file of the same name completely.
  std::ofstream out(ScratchPath(name), std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool KeptWhenRewritten(const std::string& name, std::string_view original) {
  auto read = [](const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  };
  if (read(ScratchPath(name)) == original) return true;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(ScratchFolder(), ec)) {
    const std::string file = entry.path().filename().string();
    // Matches "<name>.<anything>.broken", e.g. "M.csv.123.broken" for "M.csv", but only when its
    // bytes equal original.
    if (file.rfind(name + ".", 0) == 0 && file.ends_with(".broken") && read(entry.path().string()) == original)
      return true;
  }
  return false;
}

ObservationValues Reading() {
  return ObservationValues{.Temp = 21.3,
                           .Humi = 65.0,
                           .Atmo = 1008.2,
                           .Sun = 0.35,
                           .DPoint = 14.2,
                           .Rain = 0.5,
                           .WDir = 225.0,
                           .Wind = 2.1,
                           .GTemp = 24.0,
                           .MaxWindDir = 247.5,
                           .MaxWind = 5.4};
}

platform::FakeClock& Scene(int64_t utcSeconds) {
  static platform::FakeClock clock;
  // The static flag makes the clock and the responder register only on the first call.
  static const bool installed = [] {
    platform::SetCurrentClock(&clock);
    platform::SetMessageResponder([](const platform::MessageRequest& r) { return platform::DefaultAnswer(r); });
    return true;
  }();
  (void)installed;
  clock.SetUtcSeconds(utcSeconds);
  // The same -540 bias goes to the clock and to the global TimeZoneBias so both agree.
  clock.SetBias(-540);
  TimeZoneBias = -540;
  return clock;
}

}  // namespace orvane::fuzz
