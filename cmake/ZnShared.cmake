# The modules under shared/ are compiled once per program, with that program's
# switch defined, because a few records (the settings record, the region grids)
# and texts differ between the four programs. The folders under sim/ and each
# companion program's folder belong to one program only.
set(ZN_PROGRAMS zephon craftwright terrawright radedez)

function(zn_add_library name prog)
  string(TOUPPER ${prog} PROG)
  add_library(${name}_${prog} STATIC ${ARGN})
  target_compile_definitions(${name}_${prog} PUBLIC ZN_PROG_${PROG}=1)
  set_property(GLOBAL APPEND PROPERTY ZN_LIBS_${prog} ${name}_${prog})
endfunction()

# zn_folder_library(<name> [PROGRAMS <prog>...]): every .cpp of the calling
# folder as <name>_<program>, for the given programs (default: all of them).
function(zn_folder_library name)
  cmake_parse_arguments(ARG "" "" "PROGRAMS;LINK" ${ARGN})
  if(NOT ARG_PROGRAMS)
    set(ARG_PROGRAMS ${ZN_PROGRAMS})
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT sources)
    return()
  endif()
  foreach(prog ${ARG_PROGRAMS})
    list(FIND ZN_PROGRAMS ${prog} built)
    if(built GREATER -1)
      zn_add_library(${name} ${prog} ${sources})
      if(ARG_LINK)
        target_link_libraries(${name}_${prog} PUBLIC ${ARG_LINK})
      endif()
    endif()
  endforeach()
endfunction()

# zn_program_libs(<out-var> <program>): every library of the program as one
# link group, so the modules may call each other freely.
function(zn_program_libs out prog)
  get_property(libs GLOBAL PROPERTY ZN_LIBS_${prog})
  list(JOIN libs "," joined)
  set(${out} "$<LINK_GROUP:RESCAN,${joined}>" platform PARENT_SCOPE)
endfunction()
