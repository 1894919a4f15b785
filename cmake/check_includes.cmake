# Run by the test "Layering.Includes": no source below the main window includes a file of
# the window (app/), the input panel (input/) or the dialogs (dialogs/), and nothing below
# the input panel includes a widget of the control library (only controls/core/).
#   cmake -DROOT=<source dir> -P check_includes.cmake
set(lower common engine dxfwriter controls/core platform drawing document figures views sheets export roof)
set(failures)
foreach(dir IN LISTS lower)
  file(GLOB_RECURSE files "${ROOT}/${dir}/*.h" "${ROOT}/${dir}/*.cpp")
  foreach(f IN LISTS files)
    file(STRINGS "${f}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
      if(line MATCHES "\"(app|input|dialogs)/" OR
         (line MATCHES "\"controls/" AND NOT line MATCHES "\"controls/core/"))
        file(RELATIVE_PATH rel "${ROOT}" "${f}")
        list(APPEND failures "${rel}: ${line}")
      endif()
    endforeach()
  endforeach()
endforeach()
if(failures)
  list(JOIN failures "\n  " text)
  message(FATAL_ERROR "Includes across the layers:\n  ${text}")
endif()
