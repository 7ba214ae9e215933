#!/usr/bin/env bash
# Runs the built program on the real clock.
#
#   real_program.sh window PROGRAM       on an X display of its own: a new game, and out by the game's controls
#   real_program.sh no-display PROGRAM   without a display it must say so and fail
set -euo pipefail
program=$2
patience=60 # seconds for each step

# In the program's window.
menu_second_button=(320 286) # a new game; on the next page, the medium difficulty
menu_quit_button=(320 382)
file_palette=(572 284)
file_palette_quit=(263 284)

home=$(mktemp -d)
trap 'jobs -pr | xargs -r kill; rm -rf "$home"' EXIT
export XDG_CONFIG_HOME=$home XDG_DATA_HOME=$home SDL_AUDIODRIVER=dummy

fail() {
    echo "$*" >&2
    exit 1
}

has_ended() { ! kill -0 "$game" 2>/dev/null; }
find_window() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null; }
has_title() { find_window "$1" >/dev/null; }

# Repeats an action until its effect shows, since a busy machine may not be ready for the first tries.
repeat_until() {
    local action=$1 deadline=$((SECONDS + patience))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || fail "Waited in vain for: $*"
        ! has_ended || "$@" || fail "The program ended before: $*"
        "$action" 2>/dev/null || true
        sleep 0.3
    done
}

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
press() { xdotool windowfocus "$window" key "$1"; }

start_game() { click "${menu_second_button[@]}"; }
quit_game() { click "${file_palette[@]}" && click "${file_palette_quit[@]}" && sleep 0.3 && press Return; }
quit_menu() { press Escape && click "${menu_quit_button[@]}"; } # Escape turns back to the main page

# A try at quitting that reaches the menu late can start another game there.
quit_all() { if has_title "Delvmoor - .*"; then quit_game; else quit_menu; fi; }

play_in_window() {
    SDL_VIDEODRIVER=x11 "$program" &
    game=$!
    repeat_until true has_title "Delvmoor"
    window=$(find_window "Delvmoor")
    repeat_until start_game has_title "Delvmoor - Mittel"
    repeat_until quit_game has_title "Delvmoor"
    repeat_until quit_all has_ended
    wait "$game" || fail "The exit code was $?"
}

run_without_display() {
    unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR SDL_VIDEODRIVER
    local said
    said=$(timeout "$patience" "$program" 2>&1 >/dev/null) && fail "The exit code was 0"
    [[ $said == *"no display"* ]] || fail "It said only: $said"
}

case $1 in
window) play_in_window ;;
no-display) run_without_display ;;
*) fail "Unknown case: $1" ;;
esac
