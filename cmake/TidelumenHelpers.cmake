# tl_add_gtest(<name> SOURCES ... [LIBS ...] [CORE] [APP] [X11] [WM])
#   A GoogleTest binary registered with CTest. CORE links the Qt-Core-only test main
#   (no QApplication, proves a library needs no widgets); APP, the test main whose application
#   object is the program's own DAppllication (events pass its filters); X11 labels the test so that
#   scripts/test.sh runs it under Xvfb instead of the offscreen platform; WM, under Xvfb with a
#   window manager (focus and activation as users meet them).
function(tl_add_gtest name)
  cmake_parse_arguments(ARG "CORE;APP;X11;WM" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} $<TARGET_OBJECTS:tl_resources>)
  if(ARG_CORE)
    target_link_libraries(${name} PRIVATE tl_testmain_core)
  elseif(ARG_APP)
    target_link_libraries(${name} PRIVATE tl_testmain_app)
  else()
    target_link_libraries(${name} PRIVATE tl_testmain)
  endif()
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock)
  if(ARG_APP OR tl_appshell IN_LIST ARG_LIBS)
    target_precompile_headers(${name} REUSE_FROM tl_test_pch_app)
  elseif(NOT ARG_CORE)
    target_precompile_headers(${name} REUSE_FROM tl_test_pch)
  endif()
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${TL_OUTPUT_DIR}/tests)
  if(TL_UNITY_TESTS)
    # Up to eight files of a program compiled as one: the templates they share (GoogleTest's, Qt's)
    # are instantiated and instrumented once instead of in every file. A file that defines a
    # helper under the same name as another file of its program is compiled on its own.
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      # A test's class deriving from its file's fixture in an anonymous namespace is fine in the
      # file's own object; GCC warns about it only because the batch includes the file.
      target_compile_options(${name} PRIVATE -Wno-subobject-linkage)
    endif()
    foreach(src IN LISTS ARG_SOURCES)
      if(src IN_LIST TL_UNITY_ALONE)
        set_source_files_properties(${src} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endforeach()
  endif()
  if(ARG_X11 OR ARG_WM)
    # One X server each when ctest hands them out (scripts/test.sh); see run-on-display.sh.
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/scripts/run-on-display.sh $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES RESOURCE_GROUPS display:1)
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()
  if(ARG_WM)
    set_tests_properties(${name} PROPERTIES LABELS "x11;wm")
  elseif(ARG_X11)
    set_tests_properties(${name} PROPERTIES LABELS x11)
  else()
    set_tests_properties(${name} PROPERTIES LABELS offscreen ENVIRONMENT QT_QPA_PLATFORM=offscreen)
  endif()
  # A program that starts threads of ours runs under ThreadSanitizer too (TL_THREADED_LIBRARIES).
  tl_starts_threads(${name} "${ARG_LIBS}" threads)
  if(threads)
    set_property(TEST ${name} APPEND PROPERTY LABELS tsan)
    # Not yet clean under ThreadSanitizer (tests/CMakeLists.txt says why): scripts/test.sh leaves it out.
    if(name IN_LIST TL_TSAN_PENDING)
      set_property(TEST ${name} APPEND PROPERTY LABELS tsan_pending)
    endif()
  endif()
  set_tests_properties(${name} PROPERTIES TIMEOUT 300)
  # The longest programs start first, in the order of the list (tests/CMakeLists.txt).
  list(FIND TL_LONG_TESTS ${name} rank)
  if(rank GREATER_EQUAL 0)
    math(EXPR cost "1000 - ${rank}")
    # Several minutes each on a small machine under the sanitizers; a loaded one may take twice that.
    set_tests_properties(${name} PROPERTIES COST ${cost} TIMEOUT 900)
  endif()
  # LeakSanitizer on every test program (tests/sanitizers/lsan.supp names what Qt's offscreen plugin,
  # libdbus and fontconfig keep to the end). The programs they start as children inherit it.
  if(TL_SANITIZE)
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1"
                 "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/sanitizers/lsan.supp:print_suppressions=0")
  endif()
  # ThreadSanitizer drops a race at an address where it met a race before, suppressed or not, by a
  # search through every such address for each new race (suppress_equal_addresses): a race of ours
  # on a block reused after a suppressed race there went unseen, and with many blocks handed over
  # (the capture's audio packets) the search took the receiving thread's time. Without it a
  # suppressed race costs a lookup of the suppression already matched at that place.
  # A suppression matches the stacks of both accesses, and the earlier access's stack is rebuilt from
  # the thread's history of accesses: with the default history (128K accesses) a busy GUI thread had
  # already lost it when a pool thread freed what it allocated (a runnable of Qt's), and the report
  # went out with no stack to match. history_size=5 keeps 1M accesses per thread (8 MB).
  if(TL_TSAN)
    set(tsan_options suppressions=${TL_TSAN_SUPPRESSIONS} halt_on_error=1 second_deadlock_stack=1
                     suppress_equal_addresses=0 history_size=5)
    list(JOIN tsan_options ":" tsan_options)
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT "TSAN_OPTIONS=${tsan_options}")
  endif()
endfunction()

# In the ThreadSanitizer build every program (the test programs, the children they start and the
# program itself) takes Qt's own hand-overs that no suppression can name out of TSan's view
# (tests/sanitizers/tsanqt.cpp): a process TSan watches without them reports Qt's inserts into
# its queue of posted events as races. Called once every target is made, so that a new program
# gets them too.
function(tl_tsan_link_qt_aids)
  add_library(tl_tsan_qt OBJECT ${PROJECT_SOURCE_DIR}/tests/sanitizers/tsanqt.cpp)
  target_link_libraries(tl_tsan_qt PRIVATE Qt5::Core Qt5::CorePrivate)
  set(dirs ${PROJECT_SOURCE_DIR})
  while(dirs)
    list(POP_FRONT dirs dir)
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND dirs ${subdirs})
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      # Not the build's own tools that leave the sanitizer out (images/'s picture renderer).
      get_target_property(link_options ${target} LINK_OPTIONS)
      if(type STREQUAL "EXECUTABLE" AND NOT "-fno-sanitize=all" IN_LIST link_options)
        target_sources(${target} PRIVATE $<TARGET_OBJECTS:tl_tsan_qt>)
      endif()
    endforeach()
  endwhile()
endfunction()
