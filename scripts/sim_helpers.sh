# Shell helpers to run vkm50-sim in the background on loopback. Source this
# file; every simulator started here is stopped when the script exits.

VKM50_SIM_PIDS=()
VKM50_SIM_DIR="$(mktemp -d)"

vkm50_stop_sims() {
    local pid
    for pid in "${VKM50_SIM_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    VKM50_SIM_PIDS=()
    rm -rf "$VKM50_SIM_DIR"
}
trap vkm50_stop_sims EXIT
trap "exit 130" INT TERM

# vkm50_start_sim VAR ADDRESS [SIM OPTIONS...]: starts a simulator listening
# on ADDRESS (127.x.y.z) on a free UDP port and stores "ADDRESS:PORT" in VAR.
vkm50_start_sim() {
    local var="$1" address="$2"
    shift 2
    local out="$VKM50_SIM_DIR/sim${#VKM50_SIM_PIDS[@]}.out"
    ./build/tools/sim/vkm50-sim --address "$address" --port 0 --no-stdin "$@" >"$out" 2>&1 &
    VKM50_SIM_PIDS+=("$!")
    local i
    for i in $(seq 100); do
        if grep -q '^ready ' "$out"; then
            printf -v "$var" '%s' "$(sed -n 's/^ready udp=\([^ ]*\).*/\1/p' "$out")"
            return 0
        fi
        sleep 0.1
    done
    echo "vkm50-sim did not start:" >&2
    cat "$out" >&2
    return 1
}
