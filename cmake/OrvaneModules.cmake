# One folder, one library.
#   src/<name>/*.cpp     -> orvane_<name>     plain C++, no Qt
#   src/<name>/qt/*.cpp  -> orvane_<name>_qt  windows and Qt-backed pieces
# New files are picked up without editing any CMakeLists.
# STRICT: the plain library also compiles with -Wshadow -Wconversion; keep
# it for the folders that are clean with them, so they stay clean.
function(orvane_module name)
  cmake_parse_arguments(M "STRICT" "" "DEPS;QT_DEPS;LIBS" ${ARGN})
  file(GLOB core_src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB qt_src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/qt/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/qt/*.h)
  set(core orvane_${name})
  if(core_src)
    add_library(${core} STATIC ${core_src})
    target_include_directories(${core} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    set_target_properties(${core} PROPERTIES AUTOMOC OFF)
    if(M_STRICT)
      target_compile_options(${core} PRIVATE -Wshadow -Wconversion)
    endif()
    foreach(d ${M_DEPS})
      target_link_libraries(${core} PUBLIC orvane_${d})
    endforeach()
    target_link_libraries(${core} PUBLIC ${M_LIBS})
  else()
    add_library(${core} INTERFACE)
    target_include_directories(${core} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    foreach(d ${M_DEPS})
      target_link_libraries(${core} INTERFACE orvane_${d})
    endforeach()
  endif()
  if(qt_src)
    set(qtlib orvane_${name}_qt)
    add_library(${qtlib} STATIC ${qt_src})
    target_include_directories(${qtlib} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${qtlib} PUBLIC ${core}
      Qt6::Core Qt6::Gui Qt6::Widgets Qt6::SerialPort Qt6::PrintSupport Qt6::Network Qt6::DBus)
    if(NOT name STREQUAL "platform")
      target_link_libraries(${qtlib} PUBLIC orvane_platform_qt)
    endif()
    foreach(d ${M_QT_DEPS})
      target_link_libraries(${qtlib} PUBLIC $<TARGET_NAME_IF_EXISTS:orvane_${d}_qt> orvane_${d})
    endforeach()
  endif()
endfunction()

# Marks the tests of `target` slow: they wait on the wall clock for seconds
# (the program or the simulator over pseudo-terminals), so `ctest -LE slow`
# runs the rest in seconds. The tests are discovered when ctest runs, so a
# script that ctest runs after the discovery sets their labels: `label`
# and "slow". Their cost makes a parallel ctest start them first (before it
# has timed a run of its own), so that they do not run on alone at the end.
function(orvane_slow_tests target label)
  set(script ${CMAKE_CURRENT_BINARY_DIR}/${target}_slow.cmake)
  file(WRITE ${script}
    "if(${target}_TESTS)\n"
    "  set_tests_properties(\${${target}_TESTS} PROPERTIES LABELS \"${label};slow\" COST 1000)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
endfunction()

# tests/<name>/*.cpp -> test_<name> (links orvane_<name>)
# tests/<name>/qt/*.cpp -> test_<name>_qt (links orvane_<name>_qt), except
# the files named after SLOW, which make test_<name>_slow (labelled slow).
# A parameterised case is listed by the name its test gives it
# (tests/support/CaseNames.h), without its value (NO_PRETTY_VALUES).
# Every test runs in Japan's time zone (one variable only: discovered tests
# cannot carry a list here). The Qt test main() sets the offscreen platform.
set(ORVANE_TEST_ENV "TZ=Asia/Tokyo")
function(orvane_tests name)
  cmake_parse_arguments(T "" "" "LIBS;QT_LIBS;SLOW" ${ARGN})
  file(GLOB core_src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(GLOB qt_src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/qt/*.cpp)
  list(TRANSFORM T_SLOW PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
  if(T_SLOW)
    list(REMOVE_ITEM qt_src ${T_SLOW})
  endif()
  if(core_src)
    add_executable(test_${name} ${core_src})
    target_link_libraries(test_${name} PRIVATE orvane_${name} orvane_testmain orvane_teststate ${T_LIBS})
    set_target_properties(test_${name} PROPERTIES AUTOMOC OFF)
    gtest_discover_tests(test_${name} DISCOVERY_TIMEOUT 60 DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
      PROPERTIES ENVIRONMENT "${ORVANE_TEST_ENV}" LABELS ${name})
  endif()
  foreach(kind qt slow)
    if(kind STREQUAL "qt")
      set(src ${qt_src})
    else()
      set(src ${T_SLOW})
    endif()
    if(src)
      add_executable(test_${name}_${kind} ${src})
      target_link_libraries(test_${name}_${kind} PRIVATE orvane_${name}_qt orvane_testsupport_qt orvane_teststate
        ${T_QT_LIBS} GTest::gtest)
      gtest_discover_tests(test_${name}_${kind} DISCOVERY_TIMEOUT 60 DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
        PROPERTIES ENVIRONMENT "${ORVANE_TEST_ENV}" LABELS ${name})
    endif()
  endforeach()
  if(T_SLOW)
    orvane_slow_tests(test_${name}_slow ${name})
  endif()
endfunction()
