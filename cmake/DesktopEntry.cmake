# Run by `cmake --install`, once the prefix is known: writes the desktop entry with the installed program's full path,
# since a desktop starts it with a PATH of its own, which need not hold the prefix's bin/.
# In: entry_template, entry.

cmake_path(ABSOLUTE_PATH CMAKE_INSTALL_PREFIX NORMALIZE OUTPUT_VARIABLE prefix)
set(program "${prefix}/bin/aisle-one")
if(program MATCHES " ")
  set(program "\"${program}\"")
endif()
configure_file(${entry_template} ${entry} @ONLY)
