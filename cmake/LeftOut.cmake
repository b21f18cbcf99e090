# leave_out(WHAT PACKAGE...): a part of the build whose packages are missing, such as the tests in a build that is
# only for playing. The rest is built without it, and CMake looks again whenever packages are installed, so that the
# part comes back once scripts/setup has installed everything.
function(leave_out what)
  list(JOIN ARGN " " packages)
  message(STATUS "${what} left out, for want of: ${packages}")
  if(EXISTS /var/lib/dpkg/status)
    set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS /var/lib/dpkg/status)
  endif()
endfunction()
