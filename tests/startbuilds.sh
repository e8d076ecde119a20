#!/usr/bin/env bash
# What scripts/start builds on a fresh clone: the targets it names, and everything they are
# built from, hold no test and no benchmark (a test's build would keep a new user waiting
# for minutes before the window appears).
#   startbuilds.sh REPO BUILD NINJA
set -euo pipefail
repo=$1 build=$2 ninja=$3
line=$(grep -E '^"\$repo/scripts/build"' "$repo/scripts/start" || true)
read -r -a words <<<"$line"
targets=("${words[@]:1}")
if [ ${#targets[@]} -eq 0 ]; then
  echo "scripts/start builds every target, the tests with them"
  exit 1
fi
inputs=$("$ninja" -C "$build" -t inputs "${targets[@]}")
if [ -z "$inputs" ]; then
  echo "no inputs for ${targets[*]}"
  exit 1
fi
# Sources are named from the repository, what the build made from the build folder.
relative=$(sed -e "s|^$repo/||" -e "s|^$build/||" <<<"$inputs")
found=$(grep -E '^(tests|bench)/|(^|/)lib(gtest|gmock|benchmark)[^/]*$' <<<"$relative" || true)
if [ -n "$found" ]; then
  echo "scripts/start (${targets[*]}) builds what a test or benchmark needs:"
  head -20 <<<"$found"
  exit 1
fi
grep -q 'src/app/main.cpp' <<<"$inputs" || { echo "the program is not among what it builds"; exit 1; }
echo "scripts/start builds ${targets[*]}: $(wc -l <<<"$inputs") inputs, no test or benchmark"
