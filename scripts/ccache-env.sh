# Sourced by the build scripts from the source root: sets `launcher` to the configure arguments that
# compile through ccache when it is installed, so that the cache serves a clone of the same sources in
# any folder. Paths under the source root are hashed relative to it and the working folder is not
# hashed, so a fresh clone elsewhere (each CI run) finds the objects an earlier build left. The
# settings are part of the launcher itself, so a later `cmake --build` or `ninja` in the build folder
# keeps them.
launcher=()
if command -v ccache >/dev/null 2>&1; then
  # Three builds of the whole tree (normal, sanitizers, fuzz) must fit at once.
  cache="env;CCACHE_BASEDIR=$PWD;CCACHE_NOHASHDIR=1;CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-30G};ccache"
  launcher=("-DCMAKE_C_COMPILER_LAUNCHER=$cache" "-DCMAKE_CXX_COMPILER_LAUNCHER=$cache")
fi
