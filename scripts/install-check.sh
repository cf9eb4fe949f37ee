#!/usr/bin/env bash
# Installs a built tree into a temporary folder as below /usr, checks that every
# file is there, validates the menu entry and the AppStream metadata with
# Debian's validators, then builds the Debian package and checks its Depends
# and contents. usage: scripts/install-check.sh [BUILD_DIR]   (build/release)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
id=io.github.velnor.Velnor

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "install-check: $*" >&2; exit 1; }

# Everything the package must hold, below /usr.
expected=(
  bin/velnor
  bin/velnor-cli
  share/applications/$id.desktop
  share/metainfo/$id.metainfo.xml
  share/icons/hicolor/scalable/apps/$id.svg
)
for size in 16 32 48 64 128 256; do
  expected+=("share/icons/hicolor/${size}x$size/apps/$id.png")
done

echo "== cmake --install into a temporary DESTDIR"
DESTDIR=$work/root cmake --install "$build" --prefix /usr >/dev/null
root=$work/root/usr
for file in "${expected[@]}"; do
  [ -f "$root/$file" ] || fail "not installed: /usr/$file"
done
[ -x "$root/bin/velnor" ] && [ -x "$root/bin/velnor-cli" ] || fail "the programs are not executable"
[ "$("$root/bin/velnor-cli" strip '^1Red^7White')" = RedWhite ] || fail "the installed velnor-cli does not run"
installed=$(cd "$work/root" && find . -type f | sed 's|^\./usr/||' | sort)
[ "$installed" = "$(printf '%s\n' "${expected[@]}" | sort)" ] ||
  fail "installed files differ from the expected:"$'\n'"$installed"

desktop-file-validate "$root/share/applications/$id.desktop"
appstreamcli validate --no-net "$root/share/metainfo/$id.metainfo.xml"
# The menu entry starts the installed program and shows the installed icon.
exec_line=$(sed -n 's/^Exec=//p' "$root/share/applications/$id.desktop")
icon_line=$(sed -n 's/^Icon=//p' "$root/share/applications/$id.desktop")
[ -x "$root/bin/${exec_line%% *}" ] || fail "Exec=$exec_line is not an installed program"
[ "$icon_line" = "$id" ] || fail "Icon=$icon_line is not the installed icon $id"

echo "== cpack: the Debian package"
cpack --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null
debs=("$work"/package/velnor_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no velnor_*.deb"
deb=${debs[0]}
echo "$(basename "$deb"): $(du -k "$deb" | cut -f1) KiB"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
depended=$(tr ',' '\n' <<<"$depends" | awk '{print $1}')
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6; do
  grep -Fxq "$package" <<<"$depended" || fail "Depends lacks $package"
done
[ "$(dpkg-deb -f "$deb" Package)" = velnor ] || fail "the package is not named velnor"
contents=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $NF}' | sed 's|^\./usr/||' | sort)
[ "$contents" = "$(printf '%s\n' "${expected[@]}" | sort)" ] ||
  fail "the package holds other files than the install:"$'\n'"$contents"
echo "install-check: the install and the package hold every file; both validators pass"
