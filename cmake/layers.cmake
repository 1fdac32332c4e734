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
    # A library file's compile time is mostly the headers of the model and the standard library it shares
    # with its neighbours; a batch of files reads and instantiates them once. In the sanitised test build
    # batches of 8 compile the libraries in about 63% of the summed time of their files one by one, batches of
    # 16 in about 69% and with more memory per compiler.
    set_target_properties(${name} PROPERTIES UNITY_BUILD ${FENWOLD_UNITY_LIBRARIES} UNITY_BUILD_BATCH_SIZE 8)
    # The sanitised test build runs the libraries' seeded seasons and world loads at -O0 two to four times
    # slower than at -O1, which keeps every check of the sanitisers and a usable stack trace.
    if(FENWOLD_SANITIZE AND CMAKE_BUILD_TYPE STREQUAL "Debug" AND FENWOLD_SANITIZED_LIBRARY_OPTIMIZE)
      target_compile_options(${name} PRIVATE ${FENWOLD_SANITIZED_LIBRARY_OPTIMIZE})
    endif()
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${includes})
    target_link_libraries(${name} INTERFACE ${L_LIBS})
  endif()
endfunction()
