# Helpers shared by the folder CMakeLists files. Each folder globs its own sources so that
# adding a file needs no edit here.

# sparvik_sources(<var> [subdir...]): the .cpp/.h files of the current folder (or of the
# given subfolders of it).
function(sparvik_sources var)
  set(dirs ${ARGN})
  if(NOT dirs)
    set(dirs ".")
  endif()
  set(files)
  foreach(d IN LISTS dirs)
    file(GLOB found CONFIGURE_DEPENDS
         "${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/${d}/*.h")
    list(APPEND files ${found})
  endforeach()
  set(${var} ${files} PARENT_SCOPE)
endfunction()

# Precompiled headers: the Qt headers that nearly every source of the Qt-heavy libraries and
# of the Qt test programs includes, compiled once for the libraries (sparvik_qt_pch) and once
# for the test programs (sparvik_qt_test_main, which adds GoogleTest) and reused by the rest;
# the standard headers alone for the other libraries (sparvik_std_pch) and test programs
# (sparvik_test_main). Parsing them is most of a library source's compile.
set(SPARVIK_STD_PCH
    <algorithm> <array> <cmath> <cstdint> <functional> <map> <memory> <optional> <span>
    <string> <string_view> <vector>)
set(SPARVIK_QT_PCH
    <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtGui/QColor> <QtGui/QFont>
    <QtGui/QImage> <QtGui/QPainter> <QtWidgets/QWidget>
    ${SPARVIK_STD_PCH})

function(sparvik_qt_pch_target)
  add_library(sparvik_qt_pch STATIC ${PROJECT_SOURCE_DIR}/cmake/qt_pch.cpp)
  target_link_libraries(sparvik_qt_pch PRIVATE Qt6::Widgets)
  target_precompile_headers(sparvik_qt_pch PRIVATE ${SPARVIK_QT_PCH})
  add_library(sparvik_std_pch STATIC ${PROJECT_SOURCE_DIR}/cmake/std_pch.cpp)
  target_precompile_headers(sparvik_std_pch PRIVATE ${SPARVIK_STD_PCH})
  # The same headers for the HOT libraries, compiled with their options (a precompiled
  # header is only taken by a compile of the same optimisation).
  if(SPARVIK_HOT_OPTIONS)
    add_library(sparvik_qt_pch_hot STATIC ${PROJECT_SOURCE_DIR}/cmake/qt_pch.cpp)
    target_link_libraries(sparvik_qt_pch_hot PRIVATE Qt6::Widgets)
    target_compile_options(sparvik_qt_pch_hot PRIVATE ${SPARVIK_HOT_OPTIONS})
    target_precompile_headers(sparvik_qt_pch_hot PRIVATE ${SPARVIK_QT_PCH})
    add_library(sparvik_std_pch_hot STATIC ${PROJECT_SOURCE_DIR}/cmake/std_pch.cpp)
    target_compile_options(sparvik_std_pch_hot PRIVATE ${SPARVIK_HOT_OPTIONS})
    target_precompile_headers(sparvik_std_pch_hot PRIVATE ${SPARVIK_STD_PCH})
  endif()
endfunction()

# The libraries the tests spend most of their time in (marked HOT) are compiled at -O1 in the
# sanitized Debug build of `make test`: still with every sanitizer check and line tables, a
# few dozen sources that build about 50 CPU seconds longer, where the tests of the window
# (the drawings recorded over and over, the settings and profile files, the numbers' texts)
# take about a third less. Every other library and every test program stays at -O0. A build
# of another type, or without the sanitizers, compiles them as the rest.
set(SPARVIK_HOT_OPTIONS "")
if(SPARVIK_SANITIZE AND CMAKE_BUILD_TYPE STREQUAL "Debug")
  set(SPARVIK_HOT_OPTIONS -O1)
endif()

# A library from a folder's sources; a folder with no .cpp yet gives an INTERFACE library
# so that the layering is already in place. QTPCH: its sources are mostly Qt code and take
# the precompiled Qt headers; the others take the precompiled standard headers. MOC: it
# declares Q_OBJECT classes (only these run Qt's moc: the rest would compile an empty file).
function(sparvik_library name kind)
  cmake_parse_arguments(A "QTPCH;MOC;HOT" "" "DIRS;LINK;DEFINES" ${ARGN})
  sparvik_sources(src ${A_DIRS})
  list(FILTER src INCLUDE REGEX "\\.cpp$")
  if(src)
    sparvik_sources(all ${A_DIRS})
    add_library(${name} ${kind} ${all})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${A_LINK})
    target_compile_definitions(${name} PRIVATE ${A_DEFINES})
    if(A_MOC)
      set_target_properties(${name} PROPERTIES AUTOMOC ON)
    endif()
    set(pch "")
    if(A_HOT AND SPARVIK_HOT_OPTIONS)
      target_compile_options(${name} PRIVATE ${SPARVIK_HOT_OPTIONS})
      set(pch "_hot")
    endif()
    if(A_QTPCH)
      target_precompile_headers(${name} REUSE_FROM sparvik_qt_pch${pch})
    else()
      target_precompile_headers(${name} REUSE_FROM sparvik_std_pch${pch})
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${A_LINK})
  endif()
endfunction()

# sparvik_test(<name> [QT] LINK libs... [DIRS subdirs...]): one GoogleTest program from
# the test folder's sources. QT gives it a main that starts a QApplication on the
# offscreen platform. Either main fails a run whose tests skipped where SPARVIK_NO_SKIPS is
# set (tests/support/skipped_tests.h).
function(sparvik_test name)
  cmake_parse_arguments(A "QT" "" "DIRS;LINK" ${ARGN})
  sparvik_sources(src ${A_DIRS})
  list(FILTER src INCLUDE REGEX "\\.cpp$")
  add_executable(${name} ${src})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(A_QT)
    target_link_libraries(${name} PRIVATE ${A_LINK} sparvik_qt_test_main GTest::gtest GTest::gmock Qt6::Widgets Qt6::Test)
    target_precompile_headers(${name} REUSE_FROM sparvik_qt_test_main)
  else()
    target_link_libraries(${name} PRIVATE ${A_LINK} sparvik_test_main GTest::gtest GTest::gmock)
    # The precompiled header is its library's, compiled position-independent (Qt asks the
    # same of the Qt programs).
    target_precompile_headers(${name} REUSE_FROM sparvik_test_main)
    target_compile_options(${name} PRIVATE -fPIC)
  endif()
  target_compile_definitions(${name} PRIVATE
    SPARVIK_TEST_DATA="${CMAKE_CURRENT_SOURCE_DIR}")
  # The test sources compiled sixteen to a unit: the headers a unit shares are parsed once, and
  # the sanitizer build of the tests is much of CI's time on two cores (sixteen take a quarter
  # less time than eight). GCC's warning about a type of one source's anonymous namespace used in
  # another's only concerns headers, which a source included into a unit looks like.
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 16)
  target_compile_options(${name} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  # The sanitizers' options are compiled into the program; leak checks stay on for the
  # programs without Qt (Qt and fontconfig keep caches alive until exit).
  if(SPARVIK_SANITIZE)
    if(A_QT)
      target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/sanitizer_options_qt.cpp)
    else()
      target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support/sanitizer_options.cpp)
    endif()
  endif()
  # Each test in a process of its own (label "each"): `ctest -LE whole` when one fails.
  # Listing the tests starts the program under the sanitizers, which on a loaded machine
  # takes longer than ctest's default 5 s.
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 600
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" LABELS each)
  # The whole program in one process, its tests in a random order (the seed is printed): a
  # test that leans on what another left behind fails here. `make test` runs these (a process
  # per test costs more than the tests under the sanitizers). A high cost starts them first.
  add_test(NAME ${name}.WholeShuffled COMMAND ${name} --gtest_shuffle)
  set_tests_properties(${name}.WholeShuffled PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen" COST 10000 LABELS whole
    # A whole program on a loaded two-core machine may pass the default 1500 s.
    TIMEOUT 3600)
endfunction()

# sparvik_shards(<program> <shards> [TIMES <list>]): `make test` runs the program that
# sparvik_test declared in `shards` processes instead of whole, each its part of the tests
# shuffled, so that two cores share it. With TIMES the parts are by the seconds the list gives
# each test (tests/support/timed_shards.h), so that a shard holding one long test ends with the
# others; without, GoogleTest parts them by count. Each test runs in one shard only; the
# program whole stays for a run by hand (`ctest -L each`).
function(sparvik_shards name shards)
  cmake_parse_arguments(A "" "TIMES" "" ${ARGN})
  set_tests_properties(${name}.WholeShuffled PROPERTIES LABELS each)
  math(EXPR last "${shards} - 1")
  foreach(i RANGE ${last})
    if(A_TIMES)
      set(part "SPARVIK_SHARD_TIMES=${A_TIMES};SPARVIK_SHARDS=${shards};SPARVIK_SHARD_INDEX=${i}")
    else()
      set(part "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${i}")
    endif()
    add_test(NAME ${name}.Shard${i} COMMAND ${name} --gtest_shuffle)
    set_tests_properties(${name}.Shard${i} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${part}" COST 10000 LABELS whole TIMEOUT 3600)
  endforeach()
endfunction()

# sparvik_scratch_in_memory(<test>...): the tests' temporary folders (TMPDIR, which
# QTemporaryDir follows) on a memory file system where there is one.
function(sparvik_scratch_in_memory)
  if(IS_DIRECTORY /dev/shm)
    foreach(t IN LISTS ARGN)
      set_property(TEST ${t} APPEND PROPERTY ENVIRONMENT "TMPDIR=/dev/shm")
    endforeach()
  endif()
endfunction()

# The libraries `target` links, directly or through others.
function(sparvik_linked_targets target out)
  set(seen)
  set(todo ${target})
  while(todo)
    list(POP_FRONT todo t)
    if(NOT TARGET ${t} OR t IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${t})
    get_target_property(type ${t} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(deps ${t} INTERFACE_LINK_LIBRARIES)
    else()
      get_target_property(deps ${t} LINK_LIBRARIES)
    endif()
    if(deps)
      list(APPEND todo ${deps})
    endif()
  endwhile()
  list(REMOVE_ITEM seen ${target})
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# Dependencies point down only (docs/ARCHITECTURE.md): configuring stops when a library
# links one of the layers above it.
function(sparvik_check_layers)
  set(rules
    "common engine mezurcore dexlin quillocore platform|drawing document figures views sheets export roof input dialogs appwin mezur"
    "drawing|document figures views sheets export roof input dialogs appwin mezur"
    "document|figures views sheets export roof input dialogs appwin mezur"
    "figures|views sheets export roof input dialogs appwin mezur"
    "views sheets export|roof input dialogs appwin mezur"
    "roof|input dialogs appwin mezur"
    "input dialogs|appwin")
  foreach(rule IN LISTS rules)
    string(REPLACE "|" ";" parts "${rule}")
    list(GET parts 0 lower)
    list(GET parts 1 above)
    separate_arguments(lower)
    separate_arguments(above)
    foreach(target IN LISTS lower)
      sparvik_linked_targets(${target} linked)
      foreach(t IN LISTS above)
        if(t IN_LIST linked)
          message(FATAL_ERROR "Layering: ${target} links ${t}, a layer above it")
        endif()
      endforeach()
    endforeach()
  endforeach()
endfunction()
