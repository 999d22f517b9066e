# zvenar where no window can be opened: exit code 1 and a message that names the cause, never an
# abort (which would leave a core dump). No reachable display gives one line; a platform plugin that
# is unknown or cannot be loaded gives a line that says so, then Qt's own messages. --version needs
# no display at all.
#   cmake -DZVENAR=path/to/zvenar -DVERSION=x.y -DQT_PLATFORM_PLUGINS=qt/plugins/platforms -P display_failure.cmake
cmake_minimum_required(VERSION 3.25)  # lists keep their empty fields
if(EXISTS /tmp/.X11-unix/X99)
  message("SKIPPED: an X server runs on display :99")
  return()
endif()
set(ENV{XDG_RUNTIME_DIR} "${CMAKE_CURRENT_BINARY_DIR}")  # no Wayland socket in it
# The xcb plugin's own library, stood in for by an empty file: the plugin is found but cannot load.
set(broken_xcb "${CMAKE_CURRENT_BINARY_DIR}/broken-xcb-library")
file(WRITE "${broken_xcb}/libQt6XcbQpa.so.6" "")

set(no_display "zvenar: cannot open a window: no graphical display could be opened (")
set(no_display_end "); start it from a desktop session, or use zvenar-cli\n")
set(bad_plugin "zvenar: cannot open a window: Qt's platform plugin is unknown, missing or broken (")
set(bad_plugin_end "); Qt reports:\n")
# With WAYLAND_DISPLAY set Qt tries its wayland plugin first: where that is installed it finds no
# compositor, where it is not, the missing plugin is the first cause.
if(EXISTS "${QT_PLATFORM_PLUGINS}/libqwayland-generic.so")
  set(wayland "display|DISPLAY not set, WAYLAND_DISPLAY=zvenar-test-none|")
else()
  set(wayland "plugin|QT_QPA_PLATFORM not set, DISPLAY not set, WAYLAND_DISPLAY=zvenar-test-none|Could not find the Qt platform plugin \"wayland\"")
endif()

# what | DISPLAY | WAYLAND_DISPLAY | QT_QPA_PLATFORM | LD_LIBRARY_PATH | argument | exit code | standard output
#   | cause (display or plugin) | the settings its line names | Qt's words that must follow it
set(cases
  "stale DISPLAY|:99|||||1||display|DISPLAY=:99, WAYLAND_DISPLAY not set|"
  "no display at all||||||1||display|DISPLAY not set, WAYLAND_DISPLAY not set|"
  "Wayland without XWayland||zvenar-test-none||||1||${wayland}"
  "unknown platform plugin|:99||nosuch|||1||plugin|QT_QPA_PLATFORM=nosuch, DISPLAY=:99, WAYLAND_DISPLAY not set|Could not find the Qt platform plugin \"nosuch\""
  "xcb plugin without its library|:99|||${broken_xcb}||1||plugin|QT_QPA_PLATFORM not set, DISPLAY=:99, WAYLAND_DISPLAY not set|Could not load the Qt platform plugin \"xcb\""
  "--version without display|:99||||--version|0|zvenar ${VERSION}\n|||")
set(failures 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 what)
  list(GET fields 5 argument)
  list(GET fields 6 expected_exit)
  list(GET fields 7 expected_out)
  list(GET fields 8 cause)
  list(GET fields 9 names)
  list(GET fields 10 qt_words)
  set(index 1)
  foreach(name DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM LD_LIBRARY_PATH)
    list(GET fields ${index} value)
    math(EXPR index "${index} + 1")
    if(value STREQUAL "")
      unset(ENV{${name}})
    else()
      set(ENV{${name}} "${value}")
    endif()
  endforeach()
  execute_process(COMMAND "${ZVENAR}" ${argument} RESULT_VARIABLE exit OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(ok TRUE)
  if(cause STREQUAL "display")
    set(ok_err "${no_display}${names}${no_display_end}")
    if(NOT err STREQUAL ok_err)  # that one line, nothing else
      set(ok FALSE)
    endif()
  elseif(cause STREQUAL "plugin")
    # The line, then Qt's messages: the cause and its final word.
    string(FIND "${err}" "${bad_plugin}${names}${bad_plugin_end}" line_at)
    string(FIND "${err}" "${qt_words}" words_at)
    string(FIND "${err}" "no Qt platform plugin could be initialized" final_at)
    if(NOT line_at EQUAL 0 OR words_at LESS 0 OR final_at LESS 0)
      set(ok FALSE)
    endif()
  elseif(NOT err STREQUAL "")
    set(ok FALSE)
  endif()
  if(NOT ok OR NOT exit STREQUAL expected_exit OR NOT out STREQUAL expected_out)
    message(SEND_ERROR "${what}: exit ${exit} (expected ${expected_exit}, cause ${cause}: ${names})\n"
                       "stdout: [${out}]\nstderr: [${err}]")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
if(failures EQUAL 0)
  message("all cases as expected")
endif()
