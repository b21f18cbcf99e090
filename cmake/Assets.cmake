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

# Sounds are rendered from their recipes by tools/synth. It is optimised and unchecked in every preset, since it
# works through millions of samples.
file(GLOB synth_sources CONFIGURE_DEPENDS tools/synth/*)
add_executable(synth ${synth_sources})
target_compile_options(synth PRIVATE -O2 -fno-sanitize=all)
target_link_libraries(synth PRIVATE engine)

file(GLOB_RECURSE recipes CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR}/assets assets/Audio/*.sound.yaml)
file(GLOB_RECURSE instruments CONFIGURE_DEPENDS assets/Audio/*.piece.yaml)
foreach(recipe ${recipes})
  string(REPLACE .sound.yaml "" sound ${recipe})
  set(wave ${BUILT_ASSETS}/${sound}.wav)
  # It depends on the synthesiser's sources, not on the program, which is linked again whenever the engine changes.
  add_custom_command(OUTPUT ${wave} COMMAND synth ${sound} ${wave} VERBATIM
                     DEPENDS assets/${recipe} ${instruments} ${synth_sources} COMMENT "Rendering ${sound}")
  list(APPEND waves ${wave})
endforeach()
add_custom_target(sounds ALL DEPENDS ${waves})
