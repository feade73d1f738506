# Helpers shared by every directory.
#
# Layers are enforced by the include path (docs/architecture.md, "Layers in the build"): every
# library gets two header trees in the build directory, made of links to its headers at their
# source-root paths:
#   include/<target>/          its public headers and its generated export header; the only tree
#                              that other targets see, and only when they link the library
#   include-private/<target>/  every header of the library and of its tests; seen by its own
#                              sources and by its own tests
# The source root itself is on no include path, so a header that is not declared public cannot be
# included from outside its library: the build fails with "No such file or directory".

include(GenerateExportHeader)

set(ZORDA_WARNINGS -Wall -Wextra -Wno-unused-parameter)
set(ZORDA_INCLUDE_ROOT ${CMAKE_BINARY_DIR}/include)
set(ZORDA_PRIVATE_INCLUDE_ROOT ${CMAKE_BINARY_DIR}/include-private)
# The database templates the tests copy (tools/dbtemplates), written once by the build.
set(ZORDA_DATABASE_TEMPLATES ${CMAKE_BINARY_DIR}/templates)

# Precompiled headers. Three quarters of a typical source's compile time went into the standard and Qt
# headers; they are compiled once per kind of object and build folder instead:
#   shared  the object files of a shared library (hidden visibility, position-independent)
#   static  the object files of a static library (position-independent)
#   test    the test programs' own sources (-O0, position-independent executables)
# Each kind is a small target of its own (zorda_pch_<kind>) compiled with exactly the flags of the
# objects that use it, which take its header by REUSE_FROM. The compiler must never fall back to the
# headers' text silently: -Winvalid-pch (added by CMake) names any fallback, and the build scripts
# (scripts/build-log.sh) fail a build whose log shows one.
# A compiler does not write the same precompiled header twice, and the compiler cache keys each object
# on the header's bytes, so a fresh clone would miss every object: the kind's target compiles through
# cmake/pch_checksum.py, which writes beside the header a summary of what it is made of (compiler,
# arguments, every input file's bytes), the same in every clone; the compiler cache hashes that
# instead (scripts/ccache-env.sh, pch_external_checksum).
# Only what no macro of ours or of a Qt module's target changes goes in: QtTest reads which Qt modules
# a target links (QT_WIDGETS_LIB ...), so it stays out.
# A precompiled header makes every type it declares usable without an include, so the Gui and Widgets
# headers go only to the objects that see those modules' headers anyway: the engine and the network
# layer link Qt Core (and Network, Xml) alone, and a screen type used there must still fail to compile:
# their objects take the kind's Core-only header (<kind>_core).
option(ZORDA_PCH "Compile the standard and Qt headers once per kind of object (precompiled headers)" ON)
set(ZORDA_PCH_HEADERS
  <algorithm> <array> <atomic> <cmath> <cstddef> <cstdint> <cstdio> <cstdlib> <cstring> <exception>
  <functional> <initializer_list> <limits> <list> <map> <memory> <mutex> <optional> <set> <stdexcept>
  <string> <string_view> <tuple> <unordered_map> <utility> <vector>
  <QtCore/QByteArray> <QtCore/QCoreApplication> <QtCore/QDate> <QtCore/QDateTime> <QtCore/QDir>
  <QtCore/QElapsedTimer> <QtCore/QFile> <QtCore/QFileInfo> <QtCore/QHash> <QtCore/QList>
  <QtCore/QLocale> <QtCore/QMap> <QtCore/QObject> <QtCore/QPointer> <QtCore/QRegularExpression>
  <QtCore/QSet> <QtCore/QSettings> <QtCore/QString> <QtCore/QStringList> <QtCore/QTemporaryDir>
  <QtCore/QTextStream> <QtCore/QTimer> <QtCore/QUrl> <QtCore/QVariant>)
# Only for the objects that see Qt Gui's headers (see _zorda_sees_qt_gui).
set(ZORDA_PCH_GUI_HEADERS
  <QtGui/QColor> <QtGui/QFont> <QtGui/QImage> <QtGui/QKeyEvent> <QtGui/QPainter> <QtGui/QPalette>
  <QtWidgets/QApplication> <QtWidgets/QCheckBox> <QtWidgets/QComboBox> <QtWidgets/QDialog>
  <QtWidgets/QFormLayout> <QtWidgets/QGridLayout> <QtWidgets/QHBoxLayout> <QtWidgets/QHeaderView>
  <QtWidgets/QLabel> <QtWidgets/QLineEdit> <QtWidgets/QPlainTextEdit> <QtWidgets/QPushButton>
  <QtWidgets/QTableView> <QtWidgets/QVBoxLayout> <QtWidgets/QWidget>)
set(ZORDA_PCH_TEST_HEADERS <gtest/gtest.h>)
if(ZORDA_PCH)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
endif()

# CMake hands clang the header's path behind -Xclang, where the compiler cache does not make it relative
# to the source root, so every clone's objects would be keyed on its own folder. clang's driver takes
# <header>.pch for -include <header> by itself, as GCC takes <header>.gch.
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(CMAKE_CXX_COMPILE_OPTIONS_USE_PCH -include <PCH_HEADER>)
endif()

# Sets out to TRUE when an object linking libs sees Qt Gui's headers: one of libs is Qt6::Gui or
# passes it on through its interface (a PRIVATE link of a static library, $<LINK_ONLY:...>, passes on
# no headers).
function(_zorda_sees_qt_gui out)
  set(pending ${ARGN})
  set(seen)
  set(${out} FALSE PARENT_SCOPE)
  while(pending)
    list(POP_FRONT pending lib)
    if(lib MATCHES "^\\$<" OR lib IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${lib})
    if(lib STREQUAL "Qt6::Gui")
      set(${out} TRUE PARENT_SCOPE)
      return()
    endif()
    if(TARGET ${lib})
      get_target_property(aliased ${lib} ALIASED_TARGET)
      if(aliased)
        list(APPEND pending ${aliased})
        continue()
      endif()
      get_target_property(next ${lib} INTERFACE_LINK_LIBRARIES)
      if(next)
        list(APPEND pending ${next})
      endif()
    endif()
  endwhile()
endfunction()

function(_zorda_pch_target kind)
  set(pch zorda_pch_${kind})
  if(TARGET ${pch})
    return()
  endif()
  set(source ${CMAKE_BINARY_DIR}/pch/${kind}.cpp)
  # Written only when its text changes, so a new configure step compiles nothing again.
  file(CONFIGURE OUTPUT ${source} CONTENT "// The unit that carries the precompiled header of kind ${kind}.\nint main() { return 0; }\n")
  set(headers ${ZORDA_PCH_HEADERS})
  set(gui ON)
  if(kind MATCHES "_core$")
    set(gui OFF)
  else()
    list(APPEND headers ${ZORDA_PCH_GUI_HEADERS})
  endif()
  if(kind MATCHES "^test")
    add_executable(${pch} ${source})
    target_compile_options(${pch} PRIVATE ${ZORDA_WARNINGS} -O0)
    target_link_libraries(${pch} PRIVATE GTest::gtest)
    list(APPEND headers ${ZORDA_PCH_TEST_HEADERS})
  else()
    add_library(${pch} OBJECT ${source})
    target_compile_options(${pch} PRIVATE ${ZORDA_WARNINGS})
    if(kind MATCHES "^shared")
      set_target_properties(${pch} PROPERTIES
        CXX_VISIBILITY_PRESET hidden C_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    endif()
  endif()
  # Qt's module targets define QT_<MODULE>_LIB, and a macro defined when the header was compiled must be
  # defined wherever it is used: the header takes Qt Core's settings (every object of ours has them) and
  # only the include folders of Gui and Widgets.
  target_link_libraries(${pch} PRIVATE Qt6::Core)
  if(gui)
    target_include_directories(${pch} SYSTEM PRIVATE $<TARGET_PROPERTY:Qt6::Gui,INTERFACE_INCLUDE_DIRECTORIES>
                               $<TARGET_PROPERTY:Qt6::Widgets,INTERFACE_INCLUDE_DIRECTORIES>)
  endif()
  set_target_properties(${pch} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
  target_precompile_headers(${pch} PRIVATE ${headers})
  # clang stamps its header with the inputs' times unless told not to (the compiler cache needs it not
  # to); GCC has no such stamp.
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    target_compile_options(${pch} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
  endif()
  # The build's own launcher (the compiler cache, when there is one) runs behind the summary's writer.
  set(launcher ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/cmake/pch_checksum.py ${CMAKE_SOURCE_DIR})
  list(APPEND launcher ${CMAKE_CXX_COMPILER_LAUNCHER})
  set_target_properties(${pch} PROPERTIES CXX_COMPILER_LAUNCHER "${launcher}")
endfunction()

# Gives target, which links libs, the precompiled header of its kind (see above).
function(zorda_use_pch target kind)
  if(NOT ZORDA_PCH)
    return()
  endif()
  _zorda_sees_qt_gui(gui ${ARGN})
  if(NOT gui)
    set(kind ${kind}_core)
  endif()
  _zorda_pch_target(${kind})
  target_precompile_headers(${target} REUSE_FROM zorda_pch_${kind})
endfunction()

# Makes dir hold links to the given headers (absolute paths) at their source-root paths, and no other
# link. Links already right are left alone and generated files in dir are kept, so a new configure
# step does not make everything compile again.
function(_zorda_header_tree dir)
  set(wanted)
  foreach(h IN LISTS ARGN)
    file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${h})
    set(link ${dir}/${rel})
    list(APPEND wanted ${link})
    if(IS_SYMLINK ${link})
      file(READ_SYMLINK ${link} current)
      if(current STREQUAL h)
        continue()
      endif()
      file(REMOVE ${link})
    endif()
    get_filename_component(sub ${link} DIRECTORY)
    file(MAKE_DIRECTORY ${sub})
    file(CREATE_LINK ${h} ${link} SYMBOLIC)
  endforeach()
  file(GLOB_RECURSE present LIST_DIRECTORIES false ${dir}/*)
  foreach(f IN LISTS present)
    if(IS_SYMLINK ${f} AND NOT f IN_LIST wanted)
      file(REMOVE ${f})
    endif()
  endforeach()
endfunction()

function(_zorda_absolute out)
  set(result)
  foreach(f IN LISTS ARGN)
    get_filename_component(abs ${f} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    list(APPEND result ${abs})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# zorda_library(<target> [SHARED|STATIC] [SUBFOLDERS] SOURCES ... PUBLIC_HEADERS ... [LIBS ...] [PUBLIC_LIBS ...])
#
# SUBFOLDERS: the library's units are grouped in subfolders of its folder; the headers of its
#   folder and of its folder's tests/ are the library's too.
# PUBLIC_HEADERS: the headers other targets may include (globs allowed); every other header of the
#   folders of SOURCES stays private to the library and its tests.
# LIBS are linked PRIVATE; PUBLIC_LIBS are the libraries whose headers a public header includes.
#
# A shared library is compiled with hidden visibility: only what its public headers mark with
# <TARGET>_EXPORT (from "<folder>/<target>_export.h") is exported. The sources are compiled once
# into <target>_objects, which the library is linked from; the library's own tests link those object
# files instead of the library (zorda_test INTERNALS_OF), so they reach its internals.
function(zorda_library target)
  cmake_parse_arguments(ARG "SHARED;STATIC;SUBFOLDERS" "" "SOURCES;LIBS;PUBLIC_LIBS;PUBLIC_HEADERS" ${ARGN})
  set(kind STATIC)
  if(ARG_SHARED)
    set(kind SHARED)
  endif()

  _zorda_absolute(sources ${ARG_SOURCES})
  set(public_headers)
  foreach(pattern IN LISTS ARG_PUBLIC_HEADERS)
    get_filename_component(abs ${pattern} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    file(GLOB matched CONFIGURE_DEPENDS ${abs})
    if(NOT matched)
      message(FATAL_ERROR "${target}: public header ${pattern} does not exist")
    endif()
    list(APPEND public_headers ${matched})
  endforeach()
  list(REMOVE_DUPLICATES public_headers)

  # Private headers: every header of the folders the sources are in, and of their tests/ folders
  # (with SUBFOLDERS, of the library's own folder and its tests/ as well).
  set(folders)
  foreach(s IN LISTS sources)
    get_filename_component(d ${s} DIRECTORY)
    list(APPEND folders ${d})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  set(all_headers ${public_headers})
  if(ARG_SUBFOLDERS)
    list(APPEND folders ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  foreach(d IN LISTS folders)
    file(GLOB found CONFIGURE_DEPENDS ${d}/*.h ${d}/tests/*.h)
    list(APPEND all_headers ${found})
  endforeach()
  list(REMOVE_DUPLICATES all_headers)

  set(public_tree ${ZORDA_INCLUDE_ROOT}/${target})
  set(private_tree ${ZORDA_PRIVATE_INCLUDE_ROOT}/${target})
  _zorda_header_tree(${public_tree} ${public_headers})
  _zorda_header_tree(${private_tree} ${all_headers})

  add_library(${target}_objects OBJECT ${ARG_SOURCES})
  target_compile_options(${target}_objects PRIVATE ${ZORDA_WARNINGS})
  string(TOLOWER ${kind} pch_kind)
  zorda_use_pch(${target}_objects ${pch_kind} ${ARG_PUBLIC_LIBS} ${ARG_LIBS})
  target_include_directories(${target}_objects PUBLIC ${public_tree} PRIVATE ${private_tree})
  target_link_libraries(${target}_objects PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_LIBS})

  add_library(${target} ${kind} $<TARGET_OBJECTS:${target}_objects>)
  set_target_properties(${target} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
  target_include_directories(${target} INTERFACE ${public_tree})
  target_link_libraries(${target} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_LIBS})

  if(ARG_SHARED)
    set_target_properties(${target}_objects PROPERTIES
      CXX_VISIBILITY_PRESET hidden C_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    # The export header sits beside the public headers, in the library's own folder.
    file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(TOLOWER ${target} lower)
    string(TOUPPER ${target} upper)
    set(export_file ${public_tree}/${folder}/${lower}_export.h)
    # <TARGET>_INTERNAL_EXPORT marks the few internals that the library's benchmarks or its tests
    # reach through the loaded library itself (not through its object files); their headers are in
    # no public tree.
    set(ZORDA_EXPORT_EXTRA
      "\n// Exported only for the library's own tests and benchmarks; not part of its public API.\n#define ${upper}_INTERNAL_EXPORT ${upper}_EXPORT\n")
    # The macro exports while the library's own sources compile (the object files) and imports
    # elsewhere.
    set_target_properties(${target}_objects PROPERTIES DEFINE_SYMBOL ${upper}_EXPORTS)
    target_compile_definitions(${target}_objects PRIVATE ${upper}_EXPORTS)
    generate_export_header(${target}_objects
      BASE_NAME ${upper}
      EXPORT_MACRO_NAME ${upper}_EXPORT
      EXPORT_FILE_NAME ${export_file}
      DEFINE_NO_DEPRECATED
      CUSTOM_CONTENT_FROM_VARIABLE ZORDA_EXPORT_EXTRA)
    # The export header links into the private tree too (it is generated, not a source file).
    file(RELATIVE_PATH rel ${public_tree} ${export_file})
    if(NOT IS_SYMLINK ${private_tree}/${rel})
      file(CREATE_LINK ${export_file} ${private_tree}/${rel} SYMBOLIC)
    endif()
  endif()

  set_property(GLOBAL APPEND PROPERTY ZORDA_LIBRARIES ${target})
  set_property(GLOBAL PROPERTY ZORDA_PUBLIC_HEADERS_${target} ${public_headers})
  set_property(GLOBAL PROPERTY ZORDA_ALL_HEADERS_${target} ${all_headers})
  set_property(GLOBAL PROPERTY ZORDA_PUBLIC_LIBS_${target} ${ARG_PUBLIC_LIBS})
  set_property(GLOBAL PROPERTY ZORDA_LIBS_${target} ${ARG_PUBLIC_LIBS} ${ARG_LIBS})
endfunction()

# zorda_test_support(<target> HEADERS ... LIBS ...)
# Headers that tests of other libraries share (a fixture of a library, stub peers): a header-only
# target with a public tree of its own.
function(zorda_test_support target)
  cmake_parse_arguments(ARG "" "" "HEADERS;LIBS" ${ARGN})
  if(NOT ZORDA_TESTS)
    return()
  endif()
  _zorda_absolute(headers ${ARG_HEADERS})
  set(tree ${ZORDA_INCLUDE_ROOT}/${target})
  _zorda_header_tree(${tree} ${headers})
  add_library(${target} INTERFACE)
  target_include_directories(${target} INTERFACE ${tree})
  target_link_libraries(${target} INTERFACE ${ARG_LIBS})
  set_property(GLOBAL PROPERTY ZORDA_LIBS_${target} ${ARG_LIBS})
endfunction()

# Every library of ours that <target> brings into a process (its shared dependencies, transitively).
function(_zorda_closure out)
  set(result)
  set(pending ${ARGN})
  while(pending)
    list(POP_FRONT pending t)
    if(t IN_LIST result)
      continue()
    endif()
    list(APPEND result ${t})
    get_property(deps GLOBAL PROPERTY ZORDA_LIBS_${t})
    list(APPEND pending ${deps})
  endwhile()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# A program that links the object files of a library must not load the library too (two copies of
# its registries and singletons in one process).
function(_zorda_check_internals name lib)
  _zorda_closure(closure ${ARGN})
  if(lib IN_LIST closure)
    message(FATAL_ERROR "${name} links the object files of ${lib} and also loads the library ${lib} through "
                        "its other libraries: two copies of ${lib} in one process")
  endif()
endfunction()

# Links a program to the object files of a library (and its dependencies) and gives it the library's
# private headers. Checked at the end of the configure step against duplicates.
function(zorda_link_internals name lib)
  target_link_libraries(${name} PRIVATE ${lib}_objects)
  target_include_directories(${name} PRIVATE ${ZORDA_PRIVATE_INCLUDE_ROOT}/${lib})
  get_property(libs GLOBAL PROPERTY ZORDA_LIBS_${lib})
  target_link_libraries(${name} PRIVATE ${libs})
  set_property(GLOBAL APPEND PROPERTY ZORDA_INTERNAL_USERS "${name}|${lib}")
endfunction()

# zorda_test(<name> SOURCES ... LIBS ... [INTERNALS_OF <library>] [TIMEOUT s] [LABELS ...]
#            [PARTS n PART_CASES <gtest filter>] [SPLIT <gtest filter> ...])
# One test executable is one ctest entry; Qt runs offscreen. INTERNALS_OF: the library under test;
# the test links its object files and sees its private headers. PARTS: the cases named by PART_CASES
# (a gtest filter) walk a long list (every screen, every layout) and take only their share of it, so
# that the program runs as ctest entries side by side: "<name>" (every other case) and "<name>_part1"
# ... "<name>_part<n>" (the PART_CASES only, with ZORDA_TEST_PART=k/n in the environment, which
# zordaTestPart() of framework/tests/testpart.h reads). SPLIT: a program of many slow cases runs as
# ctest entries side by side, "<name>_2" ... "<name>_<n+1>" the cases of each filter and "<name>" every
# other case; an entry whose filter names no case fails (a case renamed must not drop out of the run).
function(zorda_test name)
  if(NOT ZORDA_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "TIMEOUT;INTERNALS_OF;PARTS;PART_CASES" "SOURCES;LIBS;LABELS;SPLIT" ${ARGN})
  if(ARG_PARTS AND ARG_SPLIT)
    message(FATAL_ERROR "${name}: PARTS and SPLIT do not go together")
  endif()
  add_executable(${name} ${ARG_SOURCES})
  # The meta-object compiler runs for a test only when one of its sources (or the headers the
  # meta-object compiler would look at beside it, <name>.h and <name>_p.h) declares a Qt meta-object or
  # includes a generated unit: for the others its step and the empty unit it writes are work for
  # nothing in every build. Read at the configure step: a test that starts declaring one after it fails
  # to build (the meta-object's symbols, the generated unit) until the next configure, never silently.
  set(moc OFF)
  foreach(src IN LISTS ARG_SOURCES)
    get_filename_component(abs ${src} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    get_filename_component(dir ${abs} DIRECTORY)
    get_filename_component(stem ${abs} NAME_WE)
    foreach(f ${abs} ${dir}/${stem}.h ${dir}/${stem}_p.h)
      if(EXISTS ${f})
        file(STRINGS ${f} declares REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE|#[ \t]*include[ \t]*[\"<](.*/)?moc_|\\.moc[\">]")
        if(declares)
          set(moc ON)
        endif()
      endif()
    endforeach()
  endforeach()
  set_target_properties(${name} PROPERTIES AUTOMOC ${moc})
  # A test's own sources are compiled without optimisation: optimising the test bodies took almost
  # half of their compile time and speeds up nothing under test. The code under test (the libraries,
  # their object files linked by INTERNALS_OF) keeps the build type's optimisation.
  target_compile_options(${name} PRIVATE ${ZORDA_WARNINGS} -O0)
  zorda_use_pch(${name} test ${ARG_LIBS})
  set(libs ${ARG_LIBS})
  if(ARG_INTERNALS_OF)
    list(REMOVE_ITEM libs ${ARG_INTERNALS_OF})
    zorda_link_internals(${name} ${ARG_INTERNALS_OF})
    set_property(GLOBAL PROPERTY ZORDA_PROGRAM_LIBS_${name} ${libs})
  endif()
  target_link_libraries(${name} PRIVATE ${libs} GTest::gtest GTest::gtest_main GTest::gmock)
  if(ARG_PARTS)
    add_test(NAME ${name} COMMAND ${name} --gtest_filter=-${ARG_PART_CASES})
  elseif(ARG_SPLIT)
    list(JOIN ARG_SPLIT ":" split_cases)
    add_test(NAME ${name} COMMAND ${name} --gtest_filter=-${split_cases})
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()
  # The database templates are there before any test runs (targets defined later are fine here).
  add_dependencies(${name} zorda_db_templates)
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set(environment "QT_QPA_PLATFORM=offscreen;ZORDA_SOURCE_DIR=${CMAKE_SOURCE_DIR};ZORDA_DATABASE_TEMPLATES=${ZORDA_DATABASE_TEMPLATES}")
  if(ARG_PARTS)
    if(NOT ARG_PART_CASES)
      message(FATAL_ERROR "${name}: PARTS needs PART_CASES, the cases that take their share")
    endif()
    foreach(part RANGE 1 ${ARG_PARTS})
      add_test(NAME ${name}_part${part} COMMAND ${name} --gtest_filter=${ARG_PART_CASES})
      set_tests_properties(${name}_part${part} PROPERTIES
        ENVIRONMENT "${environment};ZORDA_TEST_PART=${part}/${ARG_PARTS}"
        TIMEOUT ${ARG_TIMEOUT}
        LABELS "${ARG_LABELS}")
    endforeach()
  endif()
  set(entry 1)
  foreach(cases IN LISTS ARG_SPLIT)
    math(EXPR entry "${entry} + 1")
    add_test(NAME ${name}_${entry} COMMAND ${name} --gtest_filter=${cases})
    set_tests_properties(${name}_${entry} PROPERTIES
      ENVIRONMENT "${environment}"
      TIMEOUT ${ARG_TIMEOUT}
      LABELS "${ARG_LABELS}"
      FAIL_REGULAR_EXPRESSION "\\[  PASSED  \\] 0 tests")
  endforeach()
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "${environment}"
    TIMEOUT ${ARG_TIMEOUT}
    LABELS "${ARG_LABELS}")
endfunction()

# zorda_fuzzer(<name> SOURCES ... LIBS ... [INTERNALS_OF <library>] CORPUS <dir>)
# Built only with ZORDA_FUZZ (clang); the test script runs each for a short fixed time.
function(zorda_fuzzer name)
  if(NOT ZORDA_FUZZ)
    return()
  endif()
  cmake_parse_arguments(ARG "" "CORPUS;INTERNALS_OF" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  set(libs ${ARG_LIBS})
  if(ARG_INTERNALS_OF)
    list(REMOVE_ITEM libs ${ARG_INTERNALS_OF})
    zorda_link_internals(${name} ${ARG_INTERNALS_OF})
    set_property(GLOBAL PROPERTY ZORDA_PROGRAM_LIBS_${name} ${libs})
  endif()
  target_link_libraries(${name} PRIVATE ${libs})
  set_property(GLOBAL APPEND PROPERTY ZORDA_FUZZERS "${name}|${ARG_CORPUS}")
endfunction()

# Runs at the end of the configure step, when every target exists.
function(zorda_check_layers)
  get_property(libraries GLOBAL PROPERTY ZORDA_LIBRARIES)
  # Which library owns which header.
  foreach(lib IN LISTS libraries)
    get_property(headers GLOBAL PROPERTY ZORDA_ALL_HEADERS_${lib})
    foreach(h IN LISTS headers)
      file(RELATIVE_PATH rel ${CMAKE_SOURCE_DIR} ${h})
      string(MAKE_C_IDENTIFIER ${rel} key)
      set(owner_${key} ${lib})
    endforeach()
  endforeach()
  # A public header includes public headers only: its own library's, or those of a library linked
  # PUBLIC; and a library linked PUBLIC is one a public header needs.
  foreach(lib IN LISTS libraries)
    get_property(headers GLOBAL PROPERTY ZORDA_PUBLIC_HEADERS_${lib})
    get_property(public_libs GLOBAL PROPERTY ZORDA_PUBLIC_LIBS_${lib})
    set(needed)
    foreach(h IN LISTS headers)
      file(STRINGS ${h} lines REGEX "^[ \t]*#[ \t]*include[ \t]+\"")
      foreach(line IN LISTS lines)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([^\"]+)\".*" "\\1" inc "${line}")
        string(MAKE_C_IDENTIFIER ${inc} key)
        if(NOT DEFINED owner_${key})
          continue()  # the export header, or a header of no library
        endif()
        set(owner ${owner_${key}})
        get_property(owner_public GLOBAL PROPERTY ZORDA_PUBLIC_HEADERS_${owner})
        if(NOT ${CMAKE_SOURCE_DIR}/${inc} IN_LIST owner_public)
          message(FATAL_ERROR "${h}: public header of ${lib} includes \"${inc}\", which is private to ${owner}")
        endif()
        if(NOT owner STREQUAL lib)
          if(NOT owner IN_LIST public_libs)
            message(FATAL_ERROR "${h}: public header of ${lib} includes \"${inc}\": ${lib} must link ${owner} PUBLIC")
          endif()
          list(APPEND needed ${owner})
        endif()
      endforeach()
    endforeach()
    foreach(p IN LISTS public_libs)
      if(p IN_LIST libraries AND NOT p IN_LIST needed)
        message(FATAL_ERROR "${lib} links ${p} PUBLIC but no public header of ${lib} includes it: link it PRIVATE")
      endif()
    endforeach()
  endforeach()
  # No program holds a library twice.
  get_property(users GLOBAL PROPERTY ZORDA_INTERNAL_USERS)
  foreach(entry IN LISTS users)
    string(REPLACE "|" ";" pair "${entry}")
    list(GET pair 0 name)
    list(GET pair 1 lib)
    get_property(libs GLOBAL PROPERTY ZORDA_PROGRAM_LIBS_${name})
    get_property(lib_deps GLOBAL PROPERTY ZORDA_LIBS_${lib})
    _zorda_check_internals(${name} ${lib} ${libs} ${lib_deps})
  endforeach()
endfunction()
