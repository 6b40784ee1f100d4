# Sourced by scripts that need a private X server: start_x_server DIR [window-manager] starts
# Xvfb (and openbox) in the background, exports DISPLAY, and adds their pids to x_server_pids.
x_server_pids=()

# xdotool matches window titles as text of the current locale; the titles are UTF-8.
export LC_ALL=C.UTF-8

start_x_server() {
    local dir=$1
    exec {display_fd}>"$dir/display"
    Xvfb -displayfd "$display_fd" -screen 0 1024x768x24 -nolisten tcp >"$dir/xvfb.log" 2>&1 &
    x_server_pids+=($!)
    for _ in $(seq 200); do [ -s "$dir/display" ] && break; sleep 0.05; done
    [ -s "$dir/display" ] || { echo "Xvfb did not start" >&2; return 1; }
    DISPLAY=":$(head -n1 "$dir/display")"
    XDG_RUNTIME_DIR=$dir
    export DISPLAY XDG_RUNTIME_DIR

    if [ "${2:-}" = window-manager ]; then
        openbox >"$dir/openbox.log" 2>&1 &
        x_server_pids+=($!)
        for _ in $(seq 200); do wmctrl -m >/dev/null 2>&1 && return 0; sleep 0.05; done
        echo "the window manager did not start" >&2
        return 1
    fi
}
