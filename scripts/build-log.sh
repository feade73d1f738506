# Sourced by the build scripts: `checked_build <cmake --build arguments ...>` builds as
# `cmake --build` does and fails when the compiler fell back from a precompiled header to the headers'
# text (GCC names each fallback with -Winvalid-pch, which cmake/Zorda.cmake's targets compile with): the
# build is right but as slow as without the header, and nothing else would show it. With build_cpu_file
# set, the build's CPU time (user and system, compiler and linker included) is written there.
checked_build() {
  local log status
  log="$(mktemp)"
  set +e
  if [ -n "${build_cpu_file:-}" ]; then
    /usr/bin/time -o "$build_cpu_file" -f "%U %S" cmake --build "$@" 2>&1 | tee "$log"
  else
    cmake --build "$@" 2>&1 | tee "$log"
  fi
  status=${PIPESTATUS[0]}
  set -e
  if grep -q -e '\[-Winvalid-pch\]' "$log"; then
    echo "The build compiled sources without their precompiled header (-Winvalid-pch above):"
    grep -e '\[-Winvalid-pch\]' "$log" | sort | uniq -c | sort -rn | head -n 5
    [ "$status" -ne 0 ] || status=1
  fi
  rm -f "$log"
  return "$status"
}
