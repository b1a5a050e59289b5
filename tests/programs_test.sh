#!/usr/bin/env bash
# The two programs as a user meets them: exit statuses, repeatability, an installed copy, a real window.
# usage: programs_test.sh BUILD_FOLDER CASE
set -euo pipefail
build=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"

fail() { echo "FAILED: $*" >&2; exit 1; }

# fails_with STATUS TEXT COMMAND...: the command ends with that status, and its last line has that text.
fails_with() {
    local status=0
    "${@:3}" >out 2>err || status=$?
    [[ $status == "$1" ]] || fail "${*:3}: status $status, not $1: $(cat err)"
    tail -n 1 err | grep -qF -- "$2" || fail "${*:3}: no \"$2\" in: $(cat err)"
}

bad_input() {
    fails_with 2 --colour "$build/serevo" --colour
    fails_with 2 WxH "$build/serevo" --size 12
    fails_with 2 "no game 99" "$build/serevo" --game 99
    fails_with 1 display env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$build/serevo"
    cp "$build/serevo" lonely
    fails_with 1 "missing assets" ./lonely
    fails_with 2 "line 2" "$build/playtest" <<<$'wait 0\nwiggle'
    fails_with 2 "line 1" "$build/playtest" <<<'tap 0.5 half'
    fails_with 2 "line 1" "$build/playtest" <<<'tap world 1 0'
    fails_with 1 "line 1" "$build/playtest" <<<'expect shown Nothing'
    mkdir folder
    fails_with 2 "folder is a folder" "$build/playtest" folder
    touch file
    local places=(file /proc/nowhere /proc)
    # Permission bits bind no administrator.
    if ((EUID != 0)); then
        mkdir locked && chmod a-w locked
        places+=(locked)
    fi
    for program in serevo playtest; do
        for place in "${places[@]}"; do
            fails_with 2 "--data-dir" "$build/$program" --data-dir "$place" <<<'wait 0'
            [[ $(wc -l <err) == 1 ]] || fail "$program --data-dir $place said more than one line: $(cat err)"
        done
    done
}

repeatable() {
    for run in 1:a 1:b 2:c; do
        "$build/playtest" --size 270x480 --seed "${run%:*}" <<<$'open 16\nmonkey 3\nshot '"${run#*:}.png" 2>/dev/null
    done
    cmp -s a.png b.png || fail "one seed gave two pictures"
    if cmp -s a.png c.png; then fail "two seeds gave one picture"; fi
}

# scratch_folders: the temporary folders that playtest runs of this test have in their place for them.
scratch_folders() { find tmp -mindepth 2 -maxdepth 2; }

# start_run FLAGS...: a playtest run of some seconds in the background, its id in $run, once its data
# folder (the one given, or a temporary one) is there.
start_run() {
    "$build/playtest" "$@" <<<$'open 16\nmonkey 900' >/dev/null 2>&1 &
    run=$!
    for _ in $(seq 300); do
        [[ -d given || -n $(scratch_folders) ]] && sleep 0.5 && return
        sleep 0.1
    done
    fail "playtest $* did not start"
}

stop_run() {
    kill -0 "$run" || fail "the run ended before it was stopped"
    kill -KILL "$run"
    wait "$run" || true
}

temporary_folder() {
    mkdir tmp
    export TMPDIR=$scratch/tmp
    start_run --data-dir given
    [[ -z $(find tmp -mindepth 1) ]] || fail "a run with --data-dir made a temporary folder: $(find tmp)"
    stop_run
    rm -r given
    "$build/playtest" <<<'settings' >/dev/null 2>&1
    [[ -z $(scratch_folders) ]] || fail "a run left its temporary folder: $(scratch_folders)"

    start_run
    local live
    live=$(scratch_folders)
    [[ -n $live ]] || fail "a run without --data-dir has no temporary folder"
    "$build/playtest" <<<'settings' >/dev/null 2>&1
    [[ -d $live ]] || fail "a run removed the temporary folder of a run still going"
    stop_run
    "$build/playtest" <<<'settings' >/dev/null 2>&1
    [[ -z $(scratch_folders) ]] || fail "a killed run's temporary folder is never removed: $(scratch_folders)"
}

# listing FOLDER: every file in it with its size, time and content, to tell whether anything changed.
listing() { find "$1" -type f -printf '%p %s %T@\n' -exec md5sum {} + | sort; }

one_copy() {
    mkdir given
    start_run --data-dir given
    for program in serevo playtest; do
        fails_with 2 "in use" "$build/$program" --data-dir given <<<'settings'
        [[ $(wc -l <err) == 1 ]] || fail "$program on a folder in use said more than one line: $(cat err)"
    done
    stop_run
    "$build/playtest" --data-dir given <<<'settings' >/dev/null 2>&1 || fail "a killed copy still holds its folder"

    # A second copy neither reads nor writes: what a start would sweep, set aside or save stays as it is.
    printf '{"level":' >given/settings.json
    printf 'half' >given/settings.json.7-0.tmp
    exec 9<given/serevo.lock
    flock -n 9 || fail "the lock file of a copy that ended is still held"
    local before
    before=$(listing given)
    fails_with 2 "in use" "$build/playtest" --data-dir given <<<'settings'
    [[ $(listing given) == "$before" ]] || fail "a second copy changed its folder: $(listing given)"
    exec 9<&-
}

wait_for() {
    for _ in $(seq 300); do "${@:2}" && return; sleep 0.2; done
    fail "$1"
}

click_at() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
is_stored() { grep -qs "$1" data/serevo/settings.json; }
has_quit() { ! kill -0 "$game" 2>/dev/null; }

# Runs under xvfb-run.
drive_window() {
    cmake --install "$build" --prefix "$scratch/installed" >/dev/null
    XDG_DATA_HOME=$scratch/data SDL_AUDIODRIVER=dummy installed/bin/serevo --game 4 --size 360x640 &
    game=$!
    trap 'kill $game 2>/dev/null || true; rm -rf "$scratch"' EXIT
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Serevo$')
    xdotool windowfocus --sync "$window"

    click_at 180 600
    wait_for "a click on a lock stored no unlock" is_stored '"wrapper2":1'
    xdotool windowsize --sync "$window" 540 960
    sleep 1
    click_at 490 49
    wait_for "a click on the sound button of the resized window did not mute" is_stored '"Sound":2'

    xdotool key Escape sleep 1 key Escape
    leave() { click_at 168 565 2>/dev/null; sleep 0.5; has_quit; }
    wait_for "Esc, Esc and Exit did not quit" leave
    wait "$game" || fail "the game ended with status $?"
}

window() { xvfb-run -a -s '-screen 0 1280x1024x24' "$0" "$build" drive_window; }

"$2"
