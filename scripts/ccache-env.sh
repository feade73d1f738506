# Sourced by the build scripts from the source root: sets `launcher` to the configure arguments that
# compile through ccache when it is installed, and makes the cache serve a clone of the same sources
# in any folder. Paths under the source root are hashed relative to it and the working folder is not
# hashed, so a fresh clone elsewhere (each CI run) finds the objects an earlier build left.
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="$PWD"
  export CCACHE_NOHASHDIR=1
  # Three builds of the whole tree (normal, sanitizers, fuzz) must fit at once.
  export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-30G}"
fi
