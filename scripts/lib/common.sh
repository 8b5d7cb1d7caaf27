# Shared by the scripts: the folders, the packages, a private X display and a private Wine prefix.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
build=${TOLVA_BUILD_DIR:-$root/build}
dpi=${TOLVA_DPI:-96}
screen_size=$((1280 * dpi / 96))x$((1024 * dpi / 96))

# Installs whichever of the project's Debian packages are missing; on other systems, names the missing tools.
install_packages() {
  local packages=(g++-mingw-w64-x86-64-posix cmake ninja-build ccache clang-format googletest python3
    wine wine64 fonts-wine fonts-liberation xvfb xauth xdotool imagemagick)
  local missing=() name
  if ! command -v apt-get >/dev/null; then
    for name in x86_64-w64-mingw32-g++-posix cmake ninja ccache python3 wine Xvfb; do
      command -v "$name" >/dev/null || missing+=("$name")
    done
    ((${#missing[@]} == 0)) && return
    echo "Please install: ${missing[*]}" >&2
    exit 1
  fi
  local installed
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' "${packages[@]}" 2>/dev/null || true)
  for name in "${packages[@]}"; do
    grep -qxF "installed $name" <<<"$installed" || missing+=("$name")
  done
  ((${#missing[@]} == 0)) && return
  echo "Installing ${missing[*]}"
  local apt=(env DEBIAN_FRONTEND=noninteractive apt-get -qq -o DPkg::Lock::Timeout=600)
  ((EUID == 0)) || apt=(sudo "${apt[@]}")
  "${apt[@]}" update
  "${apt[@]}" install -y --no-install-recommends "${missing[@]}" >/dev/null
}

# Starts an X server on a free display, and sets DISPLAY and xvfb_pid.
start_display() {
  local number
  exec {number}< <(exec Xvfb -displayfd 1 -screen 0 "${screen_size}x24" -nolisten tcp -noreset 2>/dev/null </dev/null)
  xvfb_pid=$!
  read -r -u "$number" DISPLAY
  export DISPLAY=":$DISPLAY"
}

# Points Wine at the prefix $1 in the build folder, never at the user's own. Each resolution has its prefix.
use_prefix() {
  export WINEPREFIX=$build/$1${TOLVA_DPI:+-$dpi} WINEDEBUG=${WINEDEBUG:--all} LC_ALL=C.UTF-8
  export WINEDLLOVERRIDES="mscoree,mshtml=;winedbg.exe,winemenubuilder.exe=d"
}

# Makes the prefix on first use. With no window manager, only a virtual desktop gives dialogs a caption and a keyboard.
make_prefix() {
  [[ -e $WINEPREFIX/complete ]] && return
  # Debian's Wine does not find its own fonts, among them the one that caption buttons are drawn with.
  mkdir -p "$WINEPREFIX/drive_c/windows/Fonts"
  [[ ! -d /usr/share/wine/fonts ]] || cp /usr/share/wine/fonts/{marlett,tahoma,tahomabd}.ttf "$WINEPREFIX/drive_c/windows/Fonts"
  wineboot --init >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null
  wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d "$screen_size" /f >/dev/null
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
  # A new chart is set in Arial, which the list of typefaces then has to offer.
  wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /d 'Liberation Sans' /f >/dev/null
  wineserver -w
  touch "$WINEPREFIX/complete"
}

# Gives the rest of the script a display and the prefix $1, and ends both with it.
start_headless_wine() {
  use_prefix "$1"
  start_display
  trap 'wineserver -k 2>/dev/null || true; kill "$xvfb_pid"' EXIT
  make_prefix
  # Wine's services would otherwise inherit, and hold open, the output of the first program.
  wineserver -p
  wineboot </dev/null >/dev/null 2>&1
}
