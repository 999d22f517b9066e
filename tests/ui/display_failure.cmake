# zvenar where no display can be opened: one line on standard error and exit code 1, never an abort
# (which would leave a core dump); --version needs no display at all.
#   cmake -DZVENAR=path/to/zvenar -DVERSION=x.y -P display_failure.cmake
cmake_minimum_required(VERSION 3.25)  # lists keep their empty fields
if(EXISTS /tmp/.X11-unix/X99)
  message("SKIPPED: an X server runs on display :99")
  return()
endif()
unset(ENV{QT_QPA_PLATFORM})
set(ENV{XDG_RUNTIME_DIR} "${CMAKE_CURRENT_BINARY_DIR}")  # no Wayland socket in it

# what | DISPLAY | WAYLAND_DISPLAY | argument | exit code | standard output | what the error line names
set(cases
  "stale DISPLAY|:99|||1||DISPLAY=:99, WAYLAND_DISPLAY not set"
  "Wayland without XWayland||zvenar-test-none||1||DISPLAY not set, WAYLAND_DISPLAY=zvenar-test-none"
  "no display at all||||1||DISPLAY not set, WAYLAND_DISPLAY not set"
  "--version without display|:99||--version|0|zvenar ${VERSION}\n|")
set(failures 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 what)
  list(GET fields 1 display)
  list(GET fields 2 wayland)
  list(GET fields 3 argument)
  list(GET fields 4 expected_exit)
  list(GET fields 5 expected_out)
  list(GET fields 6 expected_in_err)
  foreach(variable display wayland)
    set(name DISPLAY)
    if(variable STREQUAL "wayland")
      set(name WAYLAND_DISPLAY)
    endif()
    if("${${variable}}" STREQUAL "")
      unset(ENV{${name}})
    else()
      set(ENV{${name}} "${${variable}}")
    endif()
  endforeach()
  execute_process(COMMAND "${ZVENAR}" ${argument} RESULT_VARIABLE exit OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(expected_err "")
  if(NOT expected_in_err STREQUAL "")
    set(expected_err "zvenar: cannot open a window: no graphical display could be opened (${expected_in_err}); start it from a desktop session, or use zvenar-cli\n")
  endif()
  if(NOT exit STREQUAL expected_exit OR NOT out STREQUAL expected_out OR NOT err STREQUAL expected_err)
    message(SEND_ERROR "${what}: exit ${exit} (expected ${expected_exit})\nstdout: [${out}]\nstderr: [${err}]")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
if(failures EQUAL 0)
  message("all cases as expected")
endif()
