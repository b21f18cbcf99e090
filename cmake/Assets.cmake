# The programs look for assets beside themselves: assets/ is the repository's folder, built-assets/ what the build
# makes or fetches from installed packages.

set(BUILT_ASSETS ${CMAKE_BINARY_DIR}/built-assets)
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets SYMBOLIC)
file(MAKE_DIRECTORY ${BUILT_ASSETS}/Fonts)

function(copy_font name)
  file(GLOB_RECURSE found /usr/share/fonts/${name})
  if(NOT found)
    message(FATAL_ERROR "The font ${name} is not installed. Run scripts/setup.")
  endif()
  list(GET found 0 font)
  file(REAL_PATH ${font} font)
  file(COPY_FILE ${font} ${BUILT_ASSETS}/Fonts/${name} ONLY_IF_DIFFERENT)
endfunction()

copy_font(Quicksand-Bold.ttf)
copy_font(wqy-microhei.ttc)
copy_font(NotoColorEmoji.ttf)
copy_font(MaterialIcons-Regular.ttf)

# The icons' names are in the style sheet that comes with their font. Each line becomes "name code".
file(STRINGS /usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss icons REGEX "\"[a-z0-9_]+\": [0-9a-f]+")
list(TRANSFORM icons REPLACE "[\t\":,]" "")
list(JOIN icons "\n" icons)
file(CONFIGURE OUTPUT ${BUILT_ASSETS}/Fonts/IconNames.txt CONTENT "${icons}\n")
