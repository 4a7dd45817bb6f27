#!/usr/bin/env bash
# The window for Windows, proven under Wine in a fresh prefix under /tmp: its tests on the
# offscreen platform; then on Xvfb with openbox, as a person would, the unpacked zip opens the
# example, converts it (F9), answers the question with Enter and saves the result, whose bytes
# must equal the Linux scrivane-cli's; "Копировать в SB" and "Копировать из:" against the
# stand-in builder; the .msi installs silently, the installed window starts and uninstalling
# removes it. Pictures of the window in both languages and of the builder's tabs go to
# PICTURES_DIR when it is given (docs/ holds them).
# Usage: scripts/windows-check.sh [LINUX_BUILD_DIR] [WINDOWS_BUILD_DIR] [PICTURES_DIR]
#   (after make windows; the Linux build holds scrivane-cli and the stand-in builder)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
linux="$(cd "${1:-$root/build}" && pwd)"
windows="$(cd "${2:-$root/build-windows}" && pwd)"
version="$(sed -n 's/^project(Scrivane VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
package="scrivane-$version-win64"
pictures="${3:+$(cd "$3" && pwd)}"
started=$SECONDS

fail() {
    echo "windows-check: $*" >&2
    touch "$work/failed"
    import -window root "$work/failure.png" 2>/dev/null &&
        echo "windows-check: the screen at the failure: $work/failure.png" >&2
    exit 1
}

WINEPREFIX="$(mktemp -d /tmp/scrivane-wine.XXXXXX)"
work="$(mktemp -d /tmp/scrivane-windows-check.XXXXXX)"
export WINEPREFIX WINEDEBUG=-all
# A Russian Windows, whose code page is the builder's Windows-1251: Wine takes it from the locale.
wine() { env LC_ALL=ru_RU.UTF-8 wine "$@"; }
server=""
cleanup_processes() {
    wineserver -k 2>/dev/null || true
    [ -z "$server" ] || kill "$server" 2>/dev/null || true
}
# A failure's screen and logs stay in $work.
cleanup() {
    cleanup_processes
    rm -rf "$WINEPREFIX"
    [ -e "$work/failed" ] || rm -rf "$work"
}
trap cleanup EXIT

# --- A display with a window manager, as a Windows desktop gives; Wine needs one from the
# start, even for the offscreen tests.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
server=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
openbox >/dev/null 2>&1 &

# One Wine server for the whole check, rather than one started for each program.
wineserver -p
LC_ALL=ru_RU.UTF-8 wineboot -i >/dev/null 2>&1
c_drive="$WINEPREFIX/drive_c"
to_windows() { winepath -w "$1" 2>/dev/null; }

# --- The tests, with the cross-built Qt and the mingw-w64 runtime on Wine's PATH.
qt="$(sed -n 's/^SCRIVANE_WINDOWS_QT:[A-Z]*=//p' "$windows/CMakeCache.txt")"
dll_path="$(to_windows "$qt/bin");$(to_windows "$qt/lib")"
for runtime in libstdc++-6.dll libwinpthread-1.dll; do
    dll_path+=";$(to_windows "$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=$runtime)")")"
done
# The window's tests one at a time: side by side under one Wine server they disturbed each
# other now and then.
run_tests() {
    local name="$1"
    shift
    (cd "$windows" && WINEPATH="$dll_path" QT_QPA_PLATFORM=offscreen LC_ALL=ru_RU.UTF-8 \
        ctest --output-on-failure "$@" >"$work/ctest-$name.log" 2>&1) ||
        { tail -n 40 "$work/ctest-$name.log" >&2; fail "the $name tests failed under Wine"; }
    echo "windows-check: the $name tests under Wine:" \
        "$(grep 'tests passed' "$work/ctest-$name.log")"
}
tests_started=$SECONDS
run_tests core -j 6 -E '^app[.]'
run_tests window -R '^app[.]'
echo "windows-check: the tests took $((SECONDS - tests_started)) s under Wine"

# Waits up to 60 s for a visible window whose title matches PATTERN; prints its id.
wait_window() {
    local id
    for _ in $(seq 600); do
        id="$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n 1 || true)"
        [ -z "$id" ] || { echo "$id"; return 0; }
        sleep 0.1
    done
    fail "no window titled like '$1' within 60 s"
}

# Waits up to 60 s for a visible window other than the main window and those of
# $other_programs (a dialog or a box over it); prints its id.
other_programs=""
wait_other_window() {
    local id
    for _ in $(seq 600); do
        for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
            [ "$id" = "$window" ] || [[ " $other_programs " == *" $id "* ]] ||
                { echo "$id"; return 0; }
        done
        sleep 0.1
    done
    fail "no window over the main window within 60 s"
}

# Waits up to 60 s until window ID is no longer shown.
wait_gone() {
    for _ in $(seq 600); do
        xdotool search --onlyvisible --name . 2>/dev/null | grep -qx "$1" || return 0
        sleep 0.1
    done
    fail "window $1 ($(xdotool getwindowname "$1" 2>/dev/null)) stays"
}

# Brings window ID to the front and types KEYS... there.
keys_to() {
    local id="$1"
    shift
    xdotool windowactivate --sync "$id" 2>/dev/null || true
    xdotool key --delay 50 "$@"
}

# Clicks at X Y of window ID's client area. Wine loses a release that comes at once after the
# press, so the button is held a moment, as a hand does.
click_in() {
    xdotool windowactivate --sync "$1" 2>/dev/null || true
    xdotool mousemove --window "$1" "$2" "$3"
    sleep 0.2
    xdotool mousedown 1
    sleep 0.1
    xdotool mouseup 1
}

# Answers the file dialog that opens over the main window with the Windows path PATH.
answer_file_dialog() {
    local dialog
    dialog="$(wait_other_window)"
    sleep 1
    keys_to "$dialog" ctrl+a
    xdotool type --delay 20 "$1"
    xdotool key Return
    wait_gone "$dialog"
}

# Waits up to 60 s for FILE to hold a line matching PATTERN.
wait_line() {
    for _ in $(seq 600); do
        grep -q -- "$2" "$1" 2>/dev/null && return 0
        sleep 0.1
    done
    fail "no line like '$2' in $1 within 60 s"
}

# Waits up to 60 s for FILE to exist with something in it.
wait_file() {
    for _ in $(seq 600); do
        [ -s "$1" ] && return 0
        sleep 0.1
    done
    fail "$1 was not written within 60 s"
}

# Where the window keeps a Windows user's settings (QSettings in the ini format, user scope).
settings_file() {
    local appdata
    appdata="$(find "$c_drive/users" -maxdepth 3 -type d -name Roaming | head -n 1)"
    echo "$appdata/Scrivane/Scrivane.ini"
}

# Gives the window a fresh user's settings: the builder folder FOLDER and language LANGUAGE.
fresh_settings() {
    local file
    file="$(settings_file)"
    mkdir -p "$(dirname "$file")"
    printf '[builder]\nfolder=%s\n\n[window]\nlanguage=%s\n' "${1//\\/\/}" "$2" >"$file"
}

# The screen as NAME in PICTURES_DIR, when one is given.
take_picture() {
    [ -z "$pictures" ] || import -window root "$pictures/$1"
}

# Where the window's parts are, in its client area at the size it starts with: the default
# layout, the same in both languages.
save_result_button=(535 46)
copy_to_builder_button=(627 46)
copy_from_builder_button=(217 47)
save_source_button=(130 46)
result_editor=(637 267)

# --- The zip, unpacked where a user would, run end to end in both languages.
unzip -q "$windows/$package.zip" -d "$c_drive/unpacked"
folder="$c_drive/unpacked/$package"
echo "windows-check: $package.zip: $(stat -c %s "$windows/$package.zip") bytes," \
    "$(du -sb "$folder" | cut -f1) bytes unpacked; its DLLs:" \
    "$(cd "$folder" && find . -name '*.dll' | sed 's|^\./||' | sort | tr '\n' ' ')"
examples="$(to_windows "$folder/examples")"
"$linux/cli/scrivane-cli" convert "$root/examples/courier-thread.txt" \
    --keywords "$root/examples/keywords.txt" \
    --custom-variables "$root/examples/CustomVariables.ini" -o "$work/expected.txt" \
    --report /dev/null

# Starts PROGRAM (a Unix path) with a fresh user's settings in LANGUAGE and waits for its main
# window; sets $window and $program_pid.
start_window() {
    fresh_settings "$examples" "$2"
    (cd "$c_drive" && LC_ALL=ru_RU.UTF-8 exec wine "$1") >"$work/window.log" 2>&1 &
    program_pid=$!
    window="$(wait_window 'Scrivane$')"
    sleep 1
}

stop_window() {
    { kill "$program_pid" && wait "$program_pid"; } 2>/dev/null || true
    wait_gone "$window"
}

# Opens the example with Ctrl+O, converts it with F9, answers the question with Enter, and
# saves the result through its "Сохранить..." as Windows path C:\NAME.
convert_example() {
    keys_to "$window" ctrl+o
    answer_file_dialog "$examples\\courier-thread.txt"
    wait_window 'courier-thread.txt' >/dev/null
    # The file dialog's completion list can stay on screen under Wine; a click ends it.
    click_in "$window" "${result_editor[@]}"
    for _ in $(seq 100); do
        [ "$(xdotool search --onlyvisible --name . 2>/dev/null | grep -cvx "$window")" = 0 ] && break
        sleep 0.1
    done
    keys_to "$window" F9
    question="$(wait_other_window)"
    keys_to "$question" Return
    wait_gone "$question"
    sleep 2
}

save_result() {
    rm -f "$c_drive/$1"
    click_in "$window" "${save_result_button[@]}"
    answer_file_dialog "C:\\$1"
    wait_file "$c_drive/$1"
    sleep 0.5
}

for language in en ru; do
    start_window "$folder/scrivane.exe" "$language"
    convert_example
    suffix="-$language"
    [ "$language" != ru ] || suffix=""
    take_picture "windows$suffix.png"
    save_result "result-$language.txt"
    cmp "$work/expected.txt" "$c_drive/result-$language.txt" ||
        fail "the result saved by the window ($language) differs from the Linux scrivane-cli's"
    echo "windows-check: the unpacked zip ($language) opens, converts and saves the bytes of" \
        "the Linux scrivane-cli"
    [ "$language" = ru ] || stop_window
done

# --- The hand-over, natively, to the stand-in builder in the same prefix: the four chords and
# the pasted result, then a tab's text brought into the source editor.
wine "$linux/windows-programs/fake-wine-builder.exe" >"$work/builder.out" 2>/dev/null &
builder_pid=$!
wait_line "$work/builder.out" '^ready'
other_programs="$(xdotool search --onlyvisible --name '^Fake builder$' | tr '\n' ' ')"
click_in "$window" "${copy_to_builder_button[@]}"
wait_line "$work/builder.out" '^up 53'
sleep 0.5
# What the builder saves: the result's lines in UTF-8, each with its CR LF, written escaped.
saved="$(iconv -f CP1251 -t UTF-8 "$work/expected.txt" | sed -e 's/\\/\\\\/g' -e 's/\r$/\\r/' |
    tr '\n' '\001' | sed 's/\x01/\\n/g')"
expected_keys=()
for key in 4E 56 24 53; do
    expected_keys+=("down 11" "down $key")
    [ "$key" != 53 ] || expected_keys+=("saved $saved")
    expected_keys+=("up $key" "up 11")
done
printf '%s\n' "${expected_keys[@]}" >"$work/expected-keys"
grep -v '^ready' "$work/builder.out" | tr -d '\r' >"$work/keys"
cmp "$work/expected-keys" "$work/keys" ||
    { diff "$work/expected-keys" "$work/keys" | head >&2; fail "the builder got other keys or text"; }
echo "windows-check: \"Копировать в SB\" gives the builder the four chords and the result"

click_in "$window" "${copy_from_builder_button[@]}"
sleep 2
take_picture windows-builder-tabs.png
xdotool key Down Return
sleep 2
rm -f "$c_drive/from-builder.txt"
click_in "$window" "${save_source_button[@]}"
answer_file_dialog 'C:\from-builder.txt'
wait_file "$c_drive/from-builder.txt"
printf '{$CLEO}\r\nwait 0' | cmp - "$c_drive/from-builder.txt" ||
    fail "the first tab's text did not come into the source editor"
echo "windows-check: \"Копировать из:\" lists the builder's tabs and brings the first one's text"
stop_window
kill "$builder_pid" 2>/dev/null || true

# --- The installer: silently into Program Files, the installed window starts from its
# Start-menu entry's target, "Programs and Features" shows the version, and uninstalling
# removes the files.
msi="$windows/$package.msi"
echo "windows-check: $package.msi: $(stat -c %s "$msi") bytes"
wine msiexec /i "$(to_windows "$msi")" /qn
installed="$c_drive/Program Files/Scrivane"
[ -f "$installed/scrivane.exe" ] || fail "the installer put no scrivane.exe in $installed"
find "$c_drive" -path '*Start Menu*' -name 'Scrivane.lnk' | grep -q . || fail "no Start-menu entry"
wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' /s 2>/dev/null |
    grep -A12 'DisplayName.*Scrivane' | grep -q "DisplayVersion.*$version" ||
    fail "\"Programs and Features\" shows no Scrivane $version"
start_window "$installed/scrivane.exe" ru
stop_window
echo "windows-check: the installed window starts"
wine msiexec /x "$(to_windows "$msi")" /qn
[ ! -e "$installed/scrivane.exe" ] || fail "uninstalling left scrivane.exe"
! find "$c_drive" -path '*Start Menu*' -name 'Scrivane.lnk' | grep -q . ||
    fail "uninstalling left the Start-menu entry"
echo "windows-check: uninstalling removes it"
echo "windows-check: passed in $((SECONDS - started)) s"
