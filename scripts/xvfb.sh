# shellcheck shell=bash
# Sourced by scripts that need a private X server: start_x_server DIR [window-manager] starts
# Xvfb (and openbox) in the background, exports DISPLAY, and adds their pids to x_server_pids;
# stop_x_server ends them.
x_server_pids=()

# xdotool matches window titles as text of the current locale; the titles are UTF-8.
export LC_ALL=C.UTF-8

# Servers pick their display, start until they answer, and stop until they are gone, one at a
# time: left to choose for itself (-displayfd), a server started beside another, or while
# another goes away, can end up on a display whose socket it does not hold.
x_server_lock() {
    exec {x_lock}>"${TMPDIR:-/tmp}/ladovir-xvfb-$(id -u).lock"
    flock "$x_lock"
}

x_server_unlock() {
    exec {x_lock}>&-
}

# A display is taken when its lock, its socket or its abstract socket is there. The abstract
# one is all that shows of a server in another root on this machine (a chroot shares the
# network namespace, not /tmp), and clients reach it first.
display_taken() {
    [ -e "/tmp/.X$1-lock" ] || [ -e "/tmp/.X11-unix/X$1" ] ||
        grep -qaF "@/tmp/.X11-unix/X$1" /proc/net/unix 2>/dev/null
}

# Whether the server with pid $1 listens on display $2's abstract socket: then the clients
# that reach that display reach it.
server_holds_display() {
    local inode
    inode=$(awk -v name="@/tmp/.X11-unix/X$2" '$4 == "00010000" && $8 == name { print $7 }' \
        /proc/net/unix)
    [ -n "$inode" ] || return 1
    local fd
    for fd in "/proc/$1/fd"/*; do
        [ "$(readlink "$fd" 2>/dev/null)" = "socket:[$inode]" ] && return 0
    done
    return 1
}

start_x_server() {
    local dir=$1 display pid
    x_server_lock
    DISPLAY=
    for display in $(seq 90 999); do
        display_taken "$display" && continue
        # The server must not inherit the lock, or it would hold it for as long as it runs.
        # -noreset: a server left by its last client, such as the probe below, resets, and
        # refuses connections meanwhile.
        Xvfb ":$display" -noreset -screen 0 1024x768x24 -nolisten tcp >"$dir/xvfb.log" 2>&1 \
            {x_lock}>&- &
        pid=$!
        # A server that lost the display to one started meanwhile in another root ends at
        # once; then the next display.
        for _ in $(seq 200); do
            kill -0 "$pid" 2>/dev/null || break
            if server_holds_display "$pid" "$display" &&
                xdpyinfo -display ":$display" >/dev/null 2>&1; then
                x_server_pids+=("$pid")
                DISPLAY=":$display"
                break 2
            fi
            sleep 0.05
        done
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    x_server_unlock
    if [ -z "$DISPLAY" ] || ! xdpyinfo -display "$DISPLAY" >/dev/null 2>&1; then
        echo "Xvfb did not start" >&2
        cat "$dir/xvfb.log" >&2
        return 1
    fi
    XDG_RUNTIME_DIR=$dir
    export DISPLAY XDG_RUNTIME_DIR

    if [ "${2:-}" = window-manager ]; then
        # Openbox names itself on the screen before it takes windows in hand, and a window
        # mapped in between is never shown: it says it is ready only once it has started.
        rm -f "$dir/openbox-ready"
        openbox --startup "touch $dir/openbox-ready" >"$dir/openbox.log" 2>&1 &
        x_server_pids+=($!)
        for _ in $(seq 400); do [ -e "$dir/openbox-ready" ] && return 0; sleep 0.05; done
        echo "the window manager did not start" >&2
        return 1
    fi
}

stop_x_server() {
    [ ${#x_server_pids[@]} -gt 0 ] || return 0
    x_server_lock
    kill "${x_server_pids[@]}" 2>/dev/null || true
    wait "${x_server_pids[@]}" 2>/dev/null || true
    x_server_pids=()
    x_server_unlock
}
