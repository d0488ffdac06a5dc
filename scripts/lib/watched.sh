# A program run in the background and watched to its end, for the check scripts (sourced).
# Its pid and, once it has ended, its exit status are kept in files of a folder of its own, so
# that whether it still runs never depends on when the shell reaps it or on reading /proc while
# the process goes: the status file appears only after the program has ended and been reaped.

# watched_start DIR COMMAND [ARG ...]: starts the command, standard output and error to DIR/log.
watched_start() {
    watched_dir=$1
    shift
    mkdir -p "$watched_dir"
    rm -f "$watched_dir/pid" "$watched_dir/status" "$watched_dir/status.new"
    (
        "$@" >"$watched_dir/log" 2>&1 &
        echo $! >"$watched_dir/pid"
        status=0
        wait $! || status=$?
        echo $status >"$watched_dir/status.new"
        mv "$watched_dir/status.new" "$watched_dir/status"
    ) &
    until [ -s "$watched_dir/pid" ]; do
        sleep 0.01
    done
}

# watched_ended DIR: true once the program has ended.
watched_ended() {
    [ -f "$1/status" ]
}

# watched_status DIR: its exit status (128 + the signal's number when a signal ended it); empty
# while it runs.
watched_status() {
    cat "$1/status" 2>/dev/null || true
}

# watched_signal DIR SIGNAL: sends the signal unless the program has ended already.
watched_signal() {
    watched_ended "$1" || kill -"$2" "$(cat "$1/pid")" 2>/dev/null || true
}

# watched_wait DIR CONDITION [SECONDS]: waits, up to SECONDS (20 when not given), until the
# shell condition holds or the program has ended. True when the condition holds.
watched_wait() {
    watched_tries=0
    watched_limit=$((${3:-20} * 10))
    until eval "$2"; do
        if watched_ended "$1" || [ $watched_tries -ge $watched_limit ]; then
            eval "$2"
            return
        fi
        sleep 0.1
        watched_tries=$((watched_tries + 1))
    done
}

# watched_end DIR: asks the program to end with SIGTERM and waits 20 seconds for it, then kills
# it. True when it ended within the time, whatever its status.
watched_end() {
    watched_signal "$1" TERM
    if ! watched_wait "$1" 'watched_ended "$1"'; then
        watched_signal "$1" KILL
        watched_wait "$1" 'watched_ended "$1"' 5 || true
        return 1
    fi
}
