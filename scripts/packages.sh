# Sourced by the scripts: installs Debian packages that are missing, with
# apt-get (as root, or through sudo).
orvane_install_packages() {
  local missing=() p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
}

# What building and testing orvane needs.
ORVANE_PACKAGES=(build-essential cmake ninja-build pkg-config
                 qt6-base-dev qt6-serialport-dev libgl-dev
                 libgtest-dev googletest libbenchmark-dev
                 qt6-translations-l10n clang-format
                 fonts-ipafont-gothic faketime poppler-utils)
# What the fuzzing build needs besides: clang and its libFuzzer runtime.
ORVANE_FUZZ_PACKAGES=(clang libclang-rt-dev)
