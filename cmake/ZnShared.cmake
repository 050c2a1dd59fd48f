# Libraries of the source folders.
#
# A shared folder (shared/*) is one library compiled once for all four
# programs, <name>, plus, for its few files that read a program switch
# (ZN_PROG_<PROGRAM>, directly or through HL_TYPES_region.h), one small
# library per program, <name>_<program>, compiled with that switch. The
# once-compiled files get cmake/zn_no_program_switch.h forced in, so a file
# that starts to read a switch fails to build until it is listed.
# A folder of one program (sim/*, the companion programs' folders) is one
# library compiled with that program's switch.
#
# Each library exports its own folder as include path and links the layers
# below it, so a file sees only the headers of its own and lower layers.
set(ZN_PROGRAMS zephon craftwright terrawright radedez)
set(ZN_NO_SWITCH_HEADER ${CMAKE_CURRENT_LIST_DIR}/zn_no_program_switch.h)
# The headers nearly every file includes (the standard strings and containers
# and the global records), precompiled once for all libraries of the tree:
# twice in all, once with the program switches poisoned for the shared
# libraries' once-compiled files and once for the files compiled with a
# switch. Every library compiles with the tree's flags; the switches and a
# library's own definitions do not occur in the headers, so one precompiled
# header serves them all (GCC's -Winvalid-pch, which CMake passes, names any
# library it would not serve). Each is built by a small target of its own.
set(ZN_PCH_HEADERS <string> <unordered_map> <vector> [["HL_TYPES.h"]])
set(ZN_PCH_HOST_SOURCE ${CMAKE_CURRENT_LIST_DIR}/zn_pch_host.cpp)

# zn_library_pch(<target> SHARED|PROGRAM): the library's precompiled headers.
function(zn_library_pch target kind)
  set(host zn_pch_${kind})
  if(NOT TARGET ${host})
    add_library(${host} OBJECT ${ZN_PCH_HOST_SOURCE})
    # The records' headers and the platform's, with the platform's flags.
    target_include_directories(${host} PRIVATE ${CMAKE_SOURCE_DIR}/shared/core)
    target_link_libraries(${host} PRIVATE platform)
    if(kind STREQUAL "SHARED")
      # The switches are poisoned after the precompiled headers, in them (a
      # header forced in before them would leave them unused).
      target_precompile_headers(${host} PRIVATE ${ZN_PCH_HEADERS} ${ZN_NO_SWITCH_HEADER})
    else()
      target_precompile_headers(${host} PRIVATE ${ZN_PCH_HEADERS})
    endif()
  endif()
  target_precompile_headers(${target} REUSE_FROM ${host})
endfunction()

function(zn_program_switch target prog)
  string(TOUPPER ${prog} PROG)
  target_compile_definitions(${target} PUBLIC ZN_PROG_${PROG}=1)
endfunction()

# zn_add_library(<name> <program> <source>...): one library of one program.
function(zn_add_library name prog)
  add_library(${name}_${prog} STATIC ${ARGN})
  zn_program_switch(${name}_${prog} ${prog})
  zn_library_pch(${name}_${prog} PROGRAM)
  set_property(GLOBAL APPEND PROPERTY ZN_LIBS_${prog} ${name}_${prog})
endfunction()

# zn_folder_library(<name> [PROGRAM <prog>] [PER_PROGRAM <file>...] [LINK <lib>...])
# Every .cpp of the calling folder. With PROGRAM: the folder belongs to that
# program alone. LINK: the libraries of the layers below (their include
# paths come along).
function(zn_folder_library name)
  cmake_parse_arguments(ARG "" "PROGRAM" "PER_PROGRAM;LINK" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(per_program)
  foreach(file ${ARG_PER_PROGRAM})
    set(path ${CMAKE_CURRENT_SOURCE_DIR}/${file})
    if(NOT path IN_LIST sources)
      message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}: PER_PROGRAM file ${file} does not exist")
    endif()
    list(APPEND per_program ${path})
  endforeach()
  if(per_program)
    list(REMOVE_ITEM sources ${per_program})
  endif()
  if(ARG_PROGRAM)
    set(programs ${ARG_PROGRAM})
  else()
    set(programs ${ZN_PROGRAMS})
  endif()

  if(sources)
    add_library(${name} STATIC ${sources})
    set(scope PUBLIC)
    if(ARG_PROGRAM)
      zn_program_switch(${name} ${ARG_PROGRAM})
      zn_library_pch(${name} PROGRAM)
    else()
      zn_library_pch(${name} SHARED)
    endif()
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} ${CMAKE_CURRENT_SOURCE_DIR})
  if(ARG_LINK)
    target_link_libraries(${name} ${scope} ${ARG_LINK})
  endif()
  foreach(prog ${programs})
    if(sources)
      set_property(GLOBAL APPEND PROPERTY ZN_LIBS_${prog} ${name})
    endif()
    if(per_program)
      zn_add_library(${name} ${prog} ${per_program})
      target_link_libraries(${name}_${prog} PUBLIC ${name})
    endif()
  endforeach()
endfunction()

# zn_program_libs(<out-var> <program>): every library of the program as one
# link group, so the modules may call each other freely at link time.
function(zn_program_libs out prog)
  get_property(libs GLOBAL PROPERTY ZN_LIBS_${prog})
  list(JOIN libs "," joined)
  set(${out} "$<LINK_GROUP:RESCAN,${joined}>" platform PARENT_SCOPE)
endfunction()
