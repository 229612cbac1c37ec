# The target `fonts` copies the game's fonts from the system's packages into Baked/Fonts/.
set(bakedFonts)
foreach(font quicksand/Quicksand-Bold quicksand/Quicksand-Medium material-design-icons-iconfont/MaterialIcons-Regular)
    set(source /usr/share/fonts/truetype/${font}.ttf)
    cmake_path(GET source FILENAME name)
    add_custom_command(
        OUTPUT ${BAKED_DIR}/Fonts/${name}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${BAKED_DIR}/Fonts/${name}
        DEPENDS ${source})
    list(APPEND bakedFonts ${BAKED_DIR}/Fonts/${name})
endforeach()
add_custom_target(fonts DEPENDS ${bakedFonts})
