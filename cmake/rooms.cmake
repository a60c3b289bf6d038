# add_room(<target> <folder> <include path> [USES <target>...])
#
# Builds all sources under a folder into one library. Its headers are published through a link in the build
# folder, as "<include path>/...", only to the targets that use it; so an include that points the wrong way does
# not compile.
function(add_room target folder include_path)
  cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
  set(folder "${PROJECT_SOURCE_DIR}/${folder}")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    add_library(${target} INTERFACE)
    return()
  endif()

  set(root "${PROJECT_BINARY_DIR}/include/${target}")
  cmake_path(GET include_path PARENT_PATH parent)
  file(MAKE_DIRECTORY "${root}/${parent}")
  file(CREATE_LINK "${folder}" "${root}/${include_path}" SYMBOLIC)

  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC "${root}")
  target_link_libraries(${target} PUBLIC ${ARG_USES})
endfunction()
