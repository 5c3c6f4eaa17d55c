# Unity builds: the files of one group are compiled as one translation unit,
# so the Qt, GoogleTest and standard headers that nearly every file
# includes are read once per group instead of once per file (reading them
# was most of the build's time).
#
# The groups are named file by file in cmake/UnityGroups.cmake. A file in
# no group (every new file) is compiled alone, as before: adding a file
# never breaks a group. A file joins a group by its line there, once it
# compiles with the group's other files (README "House rules").
#
# ORVANE_UNITY=OFF compiles every file alone.
option(ORVANE_UNITY "Compile the files of each unity group (cmake/UnityGroups.cmake) as one" ON)

# orvane_unity_group(<target> <name> <file>...): the files (paths from the
# top of the tree) that `target` compiles are compiled together; files the
# target does not have (any more) are left out.
function(orvane_unity_group target name)
  if(NOT ORVANE_UNITY OR NOT TARGET ${target})
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  set(members)
  foreach(file ${ARGN})
    if("${PROJECT_SOURCE_DIR}/${file}" IN_LIST sources)
      list(APPEND members "${PROJECT_SOURCE_DIR}/${file}")
    endif()
  endforeach()
  list(LENGTH members count)
  if(count LESS 2)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  set_source_files_properties(${members} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP ${target}_${name})
endfunction()
