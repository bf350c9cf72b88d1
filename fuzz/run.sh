#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build, seeded from the repository's
# scripts: on the corpora kept in BUILD/corpus, first what each holds, then
# SECONDS of new inputs; or, with --fresh, SECONDS on new corpora that are
# thrown away afterwards (a run whose length does not grow with the corpus).
# Prints one line a target and writes its figures to BUILD/fuzz/NAME.json;
# exits non-zero when a target finds a crash (the input is kept as
# BUILD/fuzz/NAME-crash-*).
#   fuzz/run.sh BUILD SECONDS [--fresh]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$1 seconds=$2 corpora=$1/corpus
out=$build/fuzz
if [[ ${3:-} == --fresh ]]; then
  corpora=$(mktemp -d)
  trap 'rm -rf "$corpora"' EXIT
fi

# Store files made by the game's own script runner, from the seed scripts.
store_seeds=$build/seeds/store_file_fuzz
mkdir -p "$store_seeds"
for script in fuzz/seeds/*.vqs; do
  name=$(basename "$script" .vqs)
  rm -f "$store_seeds/$name.db"
  "$build/bin/velquor-script" --store "$store_seeds/$name.db" "$script" >/dev/null
done
# Every folder of scripts in the repository seeds the script reader.
script_seeds=$(find . \( -path './build*' -o -name node_modules -o -name .git \) -prune -o -name '*.vqs' -printf '%h\n' | sort -u)

targets=(store_file_fuzz script_reader_fuzz input_stream_fuzz)
failed=0
for target in "${targets[@]}"; do
  corpus=$corpora/$target
  mkdir -p "$corpus"
  seeds=() options=(-max_len=4096)
  case $target in
    store_file_fuzz) seeds=("$store_seeds") options=(-max_len=65536) ;;  # a file of a few 4 KB pages
    script_reader_fuzz) mapfile -t seeds <<<"$script_seeds" ;;
    # Long streams of actions from the start: a short one rarely reaches the dance.
    input_stream_fuzz) options=(-max_len=1024 -len_control=0) ;;
  esac
  log=$out/$target.log
  started=$SECONDS
  if "$out/$target" -max_total_time="$seconds" "${options[@]}" -timeout=30 -print_final_stats=1 \
    -artifact_prefix="$out/$target-" "$corpus" "${seeds[@]}" >"$log" 2>&1; then
    status=ok
  else
    status=crash failed=$((failed + 1))
    tail -n 40 "$log" >&2
  fi
  took=$((SECONDS - started))
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
  files=$(find "$corpus" -type f | wc -l)
  printf '{"target": "%s", "seconds": %s, "runs": %s, "exec_per_sec": %s, "corpus_files": %s, "status": "%s"}\n' \
    "$target" "$took" "${runs:-0}" "${rate:-0}" "$files" "$status" >"$out/$target.json"
  echo "fuzz: $target: $status, ${runs:-0} runs in ${took} s (${rate:-0}/s), corpus $files files"
done
echo "fuzz: $((${#targets[@]} - failed)) passed, $failed failed"
((failed == 0))
