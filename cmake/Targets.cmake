# Sources are found by folder, so that a new page needs no change to the build.

# Sets <out> to the C and C++ sources below <folder>, less those below the sub-folders named after it.
function(tolva_sources out folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp" "${folder}/*.c")
  foreach(other IN LISTS ARGN)
    list(FILTER sources EXCLUDE REGEX "/${other}/[^/]+$")
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# tolva_layer(<name> <folder> [WITHOUT <sub-folder>...] USES <target>...)
# One layer of the library: a static library that lists what it may use.
function(tolva_layer name folder)
  cmake_parse_arguments(LAYER "" "" "WITHOUT;USES" ${ARGN})
  tolva_sources(sources ${folder} ${LAYER_WITHOUT})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/platform)
  target_link_libraries(${name} PUBLIC ${LAYER_USES})
  tolva_precompile(${name})
endfunction()

# tolva_heap(<target> ENGINE|OWN)
# Binds the C heap functions of a module that links the engine, and with them operator new, to the engine or to the C
# run time. Left alone, the linker takes each function from whichever library it meets next, and so mixes the two heaps.
function(tolva_heap target heap)
  set(ENGINE $<TARGET_LINKER_FILE:torvane80>)
  set(OWN -lmsvcrt)
  set(functions malloc free calloc realloc _msize _expand)
  list(TRANSFORM functions PREPEND LINKER:--undefined=)
  target_link_options(${target} PRIVATE ${functions} ${${heap}})
  target_link_libraries(${target} PRIVATE torvane80)
endfunction()

# Parses the Windows and standard headers once for all targets.
function(tolva_precompile target)
  target_precompile_headers(${target} REUSE_FROM system_headers)
endfunction()

# tolva_resources(<out> <name> <folder>...)
# Compiles every resource script below the folders as one unit, since they share one string table, and sets <out> to
# the object file. Scripts name their headers from src/, and their pictures from src/resources/.
function(tolva_resources out name)
  set(scripts)
  set(inputs)
  foreach(folder IN LISTS ARGN)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS "${folder}/*")
    list(FILTER files EXCLUDE REGEX "\\.cpp$")
    list(APPEND inputs ${files})
    list(FILTER files INCLUDE REGEX "\\.rc$")
    list(APPEND scripts ${files})
  endforeach()
  set(unit "#pragma code_page(65001)\n#include <windows.h>\n#include <commctrl.h>\nLANGUAGE LANG_ENGLISH, SUBLANG_ENGLISH_US\n")
  foreach(script IN LISTS scripts)
    string(APPEND unit "#include \"${script}\"\n")
  endforeach()
  set(stem ${CMAKE_BINARY_DIR}/resources/${name})
  file(CONFIGURE OUTPUT ${stem}.rc CONTENT "${unit}")
  set(paths -I${PROJECT_SOURCE_DIR}/src -I${PROJECT_SOURCE_DIR}/src/resources -I${PROJECT_SOURCE_DIR}/platform
            -I${PROJECT_SOURCE_DIR})
  add_custom_command(
    OUTPUT ${stem}.obj
    COMMAND ${CMAKE_C_COMPILER} -E -xc -DRC_INVOKED -Werror ${paths} ${stem}.rc -o ${stem}.i
    COMMAND python3 ${PROJECT_SOURCE_DIR}/scripts/lib/check_strings.py ${stem}.i
    COMMAND ${CMAKE_RC_COMPILER} --preprocessor=${CMAKE_C_COMPILER} --preprocessor-arg=-E --preprocessor-arg=-xc
            -DRC_INVOKED -c 65001 ${paths} ${stem}.rc -O coff -o ${stem}.obj
    DEPENDS ${stem}.rc ${inputs}
    COMMENT "Compiling the resources of ${name}"
    VERBATIM)
  set(${out} ${stem}.obj PARENT_SCOPE)
endfunction()
