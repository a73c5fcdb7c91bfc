#!/bin/bash
# Works the gallery with a real mouse. The input script only watches, so each `until` proves that an event arrived.
set -eu

# D-Bus and the display driver leak a few blocks, and the driver is unloaded before a suppression could name it.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0

coproc GAME { SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null exec tidecamp_preview ui_gallery --size 1280x720 --data-dir data --script -; }
game=$GAME_PID

# Runs the given commands, and keeps what is on the screen after them.
look() {
  printf '%s\n' "$@" dump >&"${GAME[1]}"
  until [[ ${line:-} == '{'* ]]; do read -r line <&"${GAME[0]}"; done
  screen=$line
  line=
}

point_at() {
  [[ $screen =~ \"$1\",\"x\":([0-9]+),\"y\":([0-9]+) ]]
  xdotool mousemove --sync "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}"
}

look 'wait 0.05'
point_at 'Mend the nets'
look 'wait 0.05'
xdotool mousedown 1 mousemove_relative -- 0 -20 mousemove_relative -- 0 -300
look 'until text "Sound the bay" 5'
xdotool mouseup 1
look 'wait 0.1'

point_at 'Sound the bay'
xdotool click --repeat 10 --delay 10 4
look 'until text "Gather driftwood" 5'

point_at 250
xdotool mousedown 1
look 'until text "Washed up at dawn" 5'
xdotool mouseup 1

point_at Equip
xdotool click 1
look 'until text "Set sail?" 5'

echo quit >&"${GAME[1]}"
wait "$game"
