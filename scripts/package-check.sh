#!/usr/bin/env bash
# Builds the Debian package and proves it on this machine: the desktop entry validates, the
# package installs with apt-get, the installed scrivane-cli converts the installed example into
# the golden result, the installed window starts under Xvfb from the desktop entry's Exec line
# and shows its main window, and removing the package leaves none of its files behind.
# Needs root (or sudo) and a machine where scrivane is not installed.
# Usage: scripts/package-check.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$root/build}" && pwd)"
golden="$root/tests/golden/cases/example_courier_thread"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
started=$SECONDS

fail() {
    echo "package-check: $*" >&2
    exit 1
}

installed() {
    dpkg-query -W -f='${Status}' scrivane 2>/dev/null | grep -q "install ok installed"
}

installed && fail "scrivane is installed already; remove it first"
rm -f "$build"/scrivane_*.deb
cmake --build "$build" --target package -j "$(nproc)" >/dev/null
debs=("$build"/scrivane_*.deb)
[ ${#debs[@]} -eq 1 ] || fail "expected one package in $build, found ${#debs[@]}"
work="$(mktemp -d /tmp/scrivane-package-check.XXXXXX)"
chmod 755 "$work" # apt's own user reads the package from here
cp "${debs[0]}" "$work/"
deb="$work/$(basename "${debs[0]}")"
cleanup() {
    if installed; then
        $sudo env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq scrivane >/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

echo "package-check: $(basename "$deb"): $(stat -c %s "$deb") bytes," \
    "installed size $(dpkg-deb -f "$deb" Installed-Size) KiB"
echo "package-check: depends on $(dpkg-deb -f "$deb" Depends)"

# The package's own file list, so that the checks see what it holds even where dpkg is told to
# leave documentation out.
dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./|/|' >"$work/contents"
for path in /usr/bin/scrivane /usr/bin/scrivane-cli \
    /usr/libexec/scrivane/scrivane-builder-bridge.exe /usr/share/applications/scrivane.desktop \
    /usr/share/man/man1/scrivane-cli.1 /usr/share/doc/scrivane/README.md \
    /usr/share/scrivane/examples/courier-thread.txt /usr/share/scrivane/examples/whole-main.txt \
    /usr/share/scrivane/examples/keywords.txt /usr/share/scrivane/examples/CustomVariables.ini; do
    grep -qx "$path" "$work/contents" || fail "the package lacks $path"
done
for size in 16 22 24 32 48 64 128 256; do
    icon="/usr/share/icons/hicolor/${size}x${size}/apps/scrivane.png"
    grep -qx "$icon" "$work/contents" || fail "the package lacks $icon"
done
dpkg-deb -x "$deb" "$work/unpacked"
desktop-file-validate "$work/unpacked/usr/share/applications/scrivane.desktop"

$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$deb" \
    >"$work/apt.log" 2>&1 || { cat "$work/apt.log" >&2; fail "apt-get install failed"; }
installed || fail "the package did not install"

# The installed example through the installed command line gives the golden bytes.
examples=/usr/share/scrivane/examples
/usr/bin/scrivane-cli convert "$examples/courier-thread.txt" --keywords "$examples/keywords.txt" \
    --custom-variables "$examples/CustomVariables.ini" -o "$work/result.txt" \
    --report "$work/report.jsonl"
sed 's/$/\r/' "$golden/result.txt" >"$work/expected-result.txt"
cmp "$work/expected-result.txt" "$work/result.txt"
cmp "$golden/report.jsonl" "$work/report.jsonl"

# The window as the desktop's menu starts it: the entry's Exec line with the example for %f,
# from the home folder, with the builder folder set in a fresh user's settings.
exec_line="$(sed -n 's/^Exec=//p' /usr/share/applications/scrivane.desktop)"
command="${exec_line//%f/$examples/courier-thread.txt}"
mkdir -p "$work/home/.config/Scrivane"
printf '[builder]\nfolder=%s\n' "$examples" >"$work/home/.config/Scrivane/Scrivane.ini"
(cd "$work/home" && HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
    xvfb-run -a "$root/scripts/window-shown.sh" $command) ||
    fail "the installed window did not show"

$sudo env DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq scrivane >/dev/null
installed && fail "the package is still installed"
while read -r path; do
    if [ -e "$path" ] && ! [ -d "$path" ]; then
        fail "$path is left after removal"
    fi
done <"$work/contents"
for folder in /usr/libexec/scrivane /usr/share/scrivane /usr/share/doc/scrivane; do
    [ ! -e "$folder" ] || fail "$folder is left after removal"
done
echo "package-check: passed in $((SECONDS - started)) s"
