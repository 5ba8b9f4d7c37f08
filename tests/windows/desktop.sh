# Drives the program's window from outside, as a user would; source it. Points are in the window's own pixels.

# await WHAT COMMAND...: repeats the command until it succeeds, and ends the script if half a minute passes first.
await() {
    local what=$1 deadline=$((SECONDS + 30))
    shift
    until "$@"; do
        if ((SECONDS > deadline)); then
            echo "Gave up waiting for $what" >&2
            exit 1
        fi
        sleep 0.1
    done
}

find_window() {
    window=$(xdotool search --onlyvisible --name '^Vantrel POS$' 2>/dev/null | head -n 1)
}

take_window() {
    await "the window" find_window
    xdotool windowactivate --sync "$window" 2>/dev/null
}

# shows X Y RRGGBB
shows() {
    [ "$(import -silent -window "$window" -crop "1x1+$1+$2" -depth 8 -format '%[hex:p{0,0}]' info:)" = "$3" ]
}

# click X Y: the pointer then leaves, because it tints what lies under it.
click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1 mousemove --window "$window" 0 0
}

# press WHAT X Y RRGGBB: a button has its full colour only once it is enabled and its page has faded in.
press() {
    await "$1" shows "$2" "$3" "$4"
    click "$2" "$3"
}

# enter TEXT KEY
enter() {
    xdotool type "$1"
    xdotool key "$2"
}

photograph() {
    import -silent -window root "$1"
}
