# The system's hardening flags for every compiled file and every link: stack
# protector, fortified libc calls, read-only relocations bound at start-up,
# position-independent executables, stack clash probes and control-flow
# enforcement markers. On Debian they come from dpkg-buildflags,
# as a distribution's own build would set them. The checking builds
# (sanitizers, fuzzing) keep their own flags, and so does a system without
# dpkg-buildflags.
option(KEL_HARDEN "Build with the system's hardening flags (dpkg-buildflags)" ON)

set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported(LANGUAGES C CXX)

if(WIN32 AND MINGW)
  # dpkg-buildflags tells the build machine's flags, not the target's, and
  # mingw's linker has no -z relro/now. mingw's own: the stack protector (its
  # checks live in libssp, which the program then needs beside it), fortified
  # calls, and a program that Windows may place anywhere (64-bit addresses
  # too) with data that is never run.
  if(KEL_HARDEN AND NOT KEL_SANITIZE AND NOT KEL_FUZZ)
    set(KEL_HARDEN_FLAGS -fstack-protector-strong "$<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>")
    # At the link, -fstack-protector-strong brings in libssp after the objects.
    set(KEL_HARDEN_LDFLAGS -fstack-protector-strong
        "LINKER:--dynamicbase" "LINKER:--nxcompat" "LINKER:--high-entropy-va")
    add_compile_options(${KEL_HARDEN_FLAGS})
    add_link_options(${KEL_HARDEN_LDFLAGS})
    message(STATUS "Hardening flags: -fstack-protector-strong -D_FORTIFY_SOURCE=2 --dynamicbase --nxcompat --high-entropy-va")
  endif()
  return()
endif()

find_program(KEL_DPKG_BUILDFLAGS dpkg-buildflags)
if(KEL_HARDEN AND KEL_DPKG_BUILDFLAGS AND NOT KEL_SANITIZE AND NOT KEL_FUZZ)
  # One flag a line: the flags of `name` for hardening only. The optimisation
  # and debugging levels stay the build type's, and the source paths in the
  # debugging information stay whole.
  function(kel_buildflags name out)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
              ${KEL_DPKG_BUILDFLAGS} --get ${name}
      OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE rc)
    if(NOT rc EQUAL 0)
      message(FATAL_ERROR "dpkg-buildflags --get ${name} failed (${rc})")
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags}")
    list(FILTER flags EXCLUDE REGEX "^-(O[0-9sgz]?|g[0-9]*|ffile-prefix-map=.*|fdebug-prefix-map=.*)$")
    set(${out} ${flags} PARENT_SCOPE)
  endfunction()

  kel_buildflags(CPPFLAGS KEL_HARDEN_CPPFLAGS)
  kel_buildflags(CXXFLAGS KEL_HARDEN_CXXFLAGS)
  kel_buildflags(LDFLAGS KEL_HARDEN_LDFLAGS)

  # Fortified calls need the optimiser; an unoptimised build would only warn
  # in every file.
  foreach(flag IN LISTS KEL_HARDEN_CPPFLAGS)
    if(flag MATCHES "^-D_FORTIFY_SOURCE")
      add_compile_options("$<$<NOT:$<CONFIG:Debug>>:${flag}>")
    else()
      add_compile_options(${flag})
    endif()
  endforeach()
  add_compile_options(${KEL_HARDEN_CXXFLAGS})
  # Two protections Debian 12's dpkg-buildflags does not add, though GCC 12 has
  # both: probes for large stack frames, and the indirect branch and return
  # markers of x86's control-flow enforcement.
  foreach(flag -fstack-clash-protection -fcf-protection)
    if(NOT flag IN_LIST KEL_HARDEN_CXXFLAGS)
      list(APPEND KEL_HARDEN_CXXFLAGS ${flag})
      add_compile_options(${flag})
    endif()
  endforeach()
  add_link_options(${KEL_HARDEN_LDFLAGS})
  string(JOIN " " shown ${KEL_HARDEN_CPPFLAGS} ${KEL_HARDEN_CXXFLAGS} ${KEL_HARDEN_LDFLAGS})
  message(STATUS "Hardening flags: ${shown}")
endif()
