# The modules under shared/ are compiled once per program, with that program's
# switch defined, because a few records (the settings record, the region grids)
# and texts differ between the four programs.
set(ZN_PROGRAMS zephon)

# zn_shared_library(<name> <sources...>) makes <name>_<program> for each program.
function(zn_shared_library name)
  foreach(prog ${ZN_PROGRAMS})
    string(TOUPPER ${prog} PROG)
    add_library(${name}_${prog} STATIC ${ARGN})
    target_compile_definitions(${name}_${prog} PUBLIC ZN_PROG_${PROG}=1)
    set_property(GLOBAL APPEND PROPERTY ZN_LIBS_${prog} ${name}_${prog})
  endforeach()
endfunction()

# zn_program_libs(<out-var> <program>): every shared and program library of the
# program as one link group, so the modules may call each other freely.
function(zn_program_libs out prog)
  get_property(libs GLOBAL PROPERTY ZN_LIBS_${prog})
  list(JOIN libs "," joined)
  set(${out} "$<LINK_GROUP:RESCAN,${joined}>" platform PARENT_SCOPE)
endfunction()
