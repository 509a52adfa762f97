# Shared by the benchmark scripts; sourced, not run.
#
# commonTools: starts $missing with the Debian packages of the tools every
# benchmark needs and lacks: hyperfine times whole commands, GNU time reads
# peak memory, python3 summarises.
commonTools() {
  missing=()
  command -v hyperfine >/dev/null || missing+=(hyperfine)
  [ -x /usr/bin/time ] || missing+=(time)
  command -v python3 >/dev/null || missing+=(python3)
}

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
