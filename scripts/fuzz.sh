#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each one briefly over its seed corpus.
# BS_FUZZ_SECONDS sets how long each target runs (default 20).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${BS_FUZZ_SECONDS:-20}"
[ -d tests/fuzz ] || exit 0
cmake --preset fuzz >/dev/null
targets=$(sed -n 's/^bs_fuzz_target(\([a-z_]*\).*/\1/p' tests/fuzz/CMakeLists.txt)
[ -n "$targets" ] || exit 0
cmake --build --preset fuzz --target $targets
for t in $targets; do
  corpus="build/fuzz/corpus/$t"
  mkdir -p "$corpus"
  seeds="tests/fuzz/seeds/$t"
  echo "fuzz: $t for ${seconds}s"
  if [ -d "$seeds" ]; then
    "build/fuzz/bin/$t" -max_total_time="$seconds" -print_final_stats=1 "$corpus" "$seeds"
  else
    "build/fuzz/bin/$t" -max_total_time="$seconds" -print_final_stats=1 "$corpus"
  fi
done
echo "fuzz: all targets ran without a crash"
