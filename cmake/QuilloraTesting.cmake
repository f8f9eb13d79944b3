# ql_add_test(<name> SOURCES <files...> LIBS <targets...>)
# One QtTest suite = one executable = one CTest test, run offscreen.
function(ql_add_test name)
  if(TARGET ${name})
    return()  # already declared (suites may also be picked up by a folder's glob)
  endif()
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt5::Test ${T_LIBS})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QL_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}/data"
    TIMEOUT 300)
endfunction()

# ql_add_benchmark(<name> SOURCES <files...> LIBS <targets...>): only with -DQL_BENCHMARKS=ON.
function(ql_add_benchmark name)
  if(NOT QL_BENCHMARKS)
    return()
  endif()
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE benchmark::benchmark ${B_LIBS})
endfunction()
