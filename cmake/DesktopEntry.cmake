# Run when installing (cmake/Install.cmake): writes the menu entry with the
# launcher's absolute path under the prefix installed to, and installs it. A
# games folder is often not on the PATH the menu searches, so the entry does
# not rely on it.
#
# In: KEL_DESKTOP_IN (the template), KEL_DESKTOP_OUT (where the entry is
# written first), KEL_DESKTOP_DIR and KEL_LAUNCHER (below the prefix),
# KEL_APP_ID; CMAKE_INSTALL_PREFIX as the installation sets it.
set(exec "${CMAKE_INSTALL_PREFIX}/${KEL_LAUNCHER}")
# A percent sign is doubled everywhere in Exec. Anything but the plainest path
# is quoted, and inside the quotes ", `, $ and \ take a backslash, which the
# file, like every backslash, writes twice.
string(REPLACE "%" "%%" exec "${exec}")
if(exec MATCHES "[^A-Za-z0-9/._+%-]")
  string(REPLACE "\\" "\\\\\\\\" exec "${exec}")
  foreach(c "\"" "`" "$")
    string(REPLACE "${c}" "\\\\${c}" exec "${exec}")
  endforeach()
  set(exec "\"${exec}\"")
endif()
set(KEL_LAUNCHER_EXEC "${exec}")
configure_file("${KEL_DESKTOP_IN}" "${KEL_DESKTOP_OUT}" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${KEL_DESKTOP_DIR}" TYPE FILE FILES "${KEL_DESKTOP_OUT}")
