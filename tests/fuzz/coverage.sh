#!/usr/bin/env bash
# Runs each fuzz target of a fuzz build for a while, one after the other, from
# its seed corpus, and prints libFuzzer's coverage figures (cov: edges, ft:
# features) in the table form of tests/fuzz/README.md: those of the seeds
# alone, which do not depend on the machine, and those at the end of the run.
#
#   tests/fuzz/coverage.sh [BUILD_DIR [SECONDS [TARGET...]]]
#
# BUILD_DIR defaults to build-asan, SECONDS to 300, TARGET to every target.
# New inputs go to a scratch folder that is emptied first, so every run starts
# from the seeds alone; logs stay in BUILD_DIR/tests/fuzz/coverage/.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-asan}
seconds=${2:-300}
shift $(($# < 2 ? $# : 2))
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
    for src in tests/fuzz/fuzz_*.cpp; do targets+=("$(basename "$src" .cpp)"); done
fi

logs=$build/tests/fuzz/coverage
mkdir -p "$logs"
echo "| target | seeds cov | seeds ft | cov | ft | corpus | runs |"
echo "|---|---|---|---|---|---|---|"
for t in "${targets[@]}"; do
    scratch=$logs/$t.corpus
    rm -rf "$scratch"
    mkdir -p "$scratch"
    max_len=4096
    [ "$t" = fuzz_scene_file ] && max_len=32768
    nice "$build/tests/fuzz/$t" -seed=1 -max_total_time="$seconds" -max_len=$max_len \
        -print_final_stats=1 "$scratch" "tests/fuzz/corpus/$t" >"$logs/$t.log" 2>&1 || true
    seeds=$(grep -E '^#[0-9]+[[:space:]]+INITED .*cov: ' "$logs/$t.log" | head -1)
    seeds_cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$seeds")
    seeds_ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$seeds")
    last=$(grep -E '^#[0-9]+.*cov: ' "$logs/$t.log" | tail -1)
    cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
    ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
    corp=$(sed -n 's/.* corp: \([0-9]*\/[0-9A-Za-z]*\).*/\1/p' <<<"$last")
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$logs/$t.log")
    crash=$(grep -c -E '^==[0-9]+==ERROR|^SUMMARY: ' "$logs/$t.log" || true)
    note=""
    [ "$crash" -gt 0 ] && note=" (stopped on a fault, see $logs/$t.log)"
    echo "| $t | $seeds_cov | $seeds_ft | $cov | $ft | $corp | $runs$note |"
done
