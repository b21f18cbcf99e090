# `cmake --install build/release --prefix DIR`. The game finds its assets beside itself, so both go into one folder,
# and bin/ holds a link.

set(home lib/aisle-one)
install(TARGETS aisle-one DESTINATION ${home})
install(DIRECTORY assets ${BUILT_ASSETS} DESTINATION ${home})

file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
file(CREATE_LINK ../${home}/aisle-one ${CMAKE_BINARY_DIR}/bin/aisle-one SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/bin/aisle-one DESTINATION bin)

set(entry ${CMAKE_BINARY_DIR}/com.aisleone.AisleOne.desktop)
install(CODE "set(entry_template ${CMAKE_SOURCE_DIR}/packaging/com.aisleone.AisleOne.desktop.in)\nset(entry ${entry})")
install(SCRIPT cmake/DesktopEntry.cmake)
install(FILES ${entry} DESTINATION share/applications)
install(FILES packaging/com.aisleone.AisleOne.metainfo.xml DESTINATION share/metainfo)
install(FILES packaging/aisle-one.png DESTINATION share/icons/hicolor/256x256/apps)
