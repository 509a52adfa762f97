# Shared by the benchmark scripts; sourced, not run.
#
# setupBench TARGET...: installs the Debian packages named in $missing (as
# root, with apt-get) or stops, then builds the given targets, optimised,
# into $OUT/build.
setupBench() {
  if ((${#missing[@]})); then
    if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null; then
      echo "bench: installing ${missing[*]}" >&2
      apt-get update >/dev/null
      DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}" >/dev/null
    else
      echo "bench: needs the Debian packages ${missing[*]}; install them and run again" >&2
      exit 1
    fi
  fi
  echo "bench: building" >&2
  cmake -S . -B "$OUT/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
  cmake --build "$OUT/build" -j2 --target "$@" >/dev/null
}
