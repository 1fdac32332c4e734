# Helpers that turn a set of source folders into one library per layer.
#
# Sources are collected by globbing, so adding a file to a folder needs no
# edit here. A layer with no sources yet becomes an interface library, so
# that everything above it links unchanged once its first file arrives.

# The standard headers most of the libraries' files include. They are most of what the compiler reads
# for a file of ours; with FENWOLD_PRECOMPILED_HEADERS each library parses them once.
set(FENWOLD_LAYER_PCH <algorithm> <cstdint> <cstdio> <cstdlib> <cstring> <memory> <new> <string>
                      <utility> <vector>)

function(fenwold_layer name)
  cmake_parse_arguments(L "" "" "DIRS;INCLUDES;LIBS" ${ARGN})
  set(sources "")
  foreach(dir IN LISTS L_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      "${CMAKE_SOURCE_DIR}/${dir}/*.cpp" "${CMAKE_SOURCE_DIR}/${dir}/*.c")
    list(APPEND sources ${found})
  endforeach()
  set(includes "")
  foreach(inc IN LISTS L_INCLUDES)
    list(APPEND includes "${CMAKE_SOURCE_DIR}/${inc}")
  endforeach()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${includes})
    target_link_libraries(${name} PUBLIC ${L_LIBS})
    if(FENWOLD_PRECOMPILED_HEADERS)
      target_precompile_headers(${name} PRIVATE ${FENWOLD_LAYER_PCH})
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${includes})
    target_link_libraries(${name} INTERFACE ${L_LIBS})
  endif()
endfunction()
