#!/usr/bin/env bash
# Installs every Debian and npm package the build and the tests need.
# Idempotent and non-interactive; run as root. Waits for the package manager's
# lock instead of failing on it.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

packages=(
  build-essential cmake ninja-build pkg-config git
  nlohmann-json3-dev libyaml-cpp-dev libpugixml-dev libeigen3-dev libboost-dev
  libcurl4-openssl-dev libssl-dev libarchive-dev libminizip-dev libbrotli-dev libpcre2-dev
  libicu-dev uuid-dev librsvg2-dev libcairo2-dev libsecret-1-dev zlib1g-dev
  fontconfig fonts-liberation2 fonts-dejavu-core fonts-noto-color-emoji fonts-noto-cjk poppler-utils
  libgtk-3-dev libwebkit2gtk-4.1-dev
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  clang libclang-rt-14-dev clang-format
  libsleef-dev
  python3-numpy python3-jsonschema chromium xvfb xauth dbus x11-utils
  gnome-keyring libsecret-tools libcpp-httplib-dev openssl libsimdjson-dev
  vulkan-tools mesa-vulkan-drivers
)
# Node.js may come from another source that bundles npm; take Debian's only when absent.
command -v node >/dev/null 2>&1 || packages+=(nodejs)
command -v npm >/dev/null 2>&1 || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

apt_run() {
  local tries=0
  until DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -y -q "$@"; do
    tries=$((tries + 1))
    [ "$tries" -ge 5 ] && return 1
    sleep 5
  done
}

if [ "${#missing[@]}" -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "setup: missing packages (${missing[*]}); run this script as root" >&2
    exit 1
  fi
  apt_run update
  apt_run install --no-install-recommends "${missing[@]}"
fi

if [ -f "$here/ui/package.json" ]; then
  if [ ! -d "$here/ui/node_modules" ] || [ "$here/ui/package-lock.json" -nt "$here/ui/node_modules/.package-lock.json" ]; then
    (cd "$here/ui" && npm ci --no-audit --no-fund)
  fi
fi
