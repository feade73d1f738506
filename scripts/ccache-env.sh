# Sourced by the build scripts from the source root: sets `launcher` to the configure arguments that
# compile through ccache when it is installed, so that the cache serves a clone of the same sources in
# any folder. Paths under the source root are hashed relative to it and the working folder is not
# hashed, so a fresh clone elsewhere (each CI run) finds the objects an earlier build left. The
# settings are part of the launcher itself, so a later `cmake --build` or `ninja` in the build folder
# keeps them.
# Precompiled headers (cmake/Zorda.cmake): an object is keyed on the header's summary (<header>.sum,
# written beside it by cmake/pch_checksum.py from what the header is made of) instead of its bytes,
# which differ from one compile of the same header to the next. Behind a precompiled header the cache
# can see neither a macro defined before it nor a date macro, so it takes one only with the sloppiness
# pch_defines,time_macros: the headers precompiled are the standard library's, Qt's and GoogleTest's,
# given with -include before any line of a source, and no source uses __DATE__, __TIME__ or
# __TIMESTAMP__ (one that did would be served its first compile's date).
launcher=()
if command -v ccache >/dev/null 2>&1; then
  # Three builds of the whole tree (normal, sanitizers, fuzz) must fit at once.
  cache="env;CCACHE_BASEDIR=$PWD;CCACHE_NOHASHDIR=1;CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-30G}"
  cache+=";CCACHE_PCH_EXTSUM=1;CCACHE_SLOPPINESS=pch_defines,time_macros;ccache"
  launcher=("-DCMAKE_C_COMPILER_LAUNCHER=$cache" "-DCMAKE_CXX_COMPILER_LAUNCHER=$cache")
fi
