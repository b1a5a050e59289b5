# A folder's assets land in build/assets under the folder's own name:
#   slime/art/drop.svg -> slime/drop.png    slime/icon.png -> slime/icon.png    slime/data/x -> slime/x
set(assets_folder ${CMAKE_BINARY_DIR}/assets)
set(asset_files)

macro(serevo_add_asset source name)
    get_filename_component(asset_parent ${assets_folder}/${name} DIRECTORY)
    file(MAKE_DIRECTORY ${asset_parent})
    add_custom_command(OUTPUT ${assets_folder}/${name} COMMAND ${ARGN} DEPENDS ${source} COMMENT "Asset ${name}")
    list(APPEND asset_files ${assets_folder}/${name})
endmacro()

macro(serevo_copy_asset source name)
    serevo_add_asset(${source} ${name} cp ${source} ${assets_folder}/${name})
endmacro()

foreach(layer device sdk shell games)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${layer}/*)
    list(FILTER files EXCLUDE REGEX "\\.[ch]pp$")
    foreach(file ${files})
        file(RELATIVE_PATH path ${PROJECT_SOURCE_DIR} ${file})
        if(path MATCHES "([^/]+)/art/(.+)\\.svg$")
            set(name ${CMAKE_MATCH_1}/${CMAKE_MATCH_2}.png)
            serevo_add_asset(${file} ${name} ${PROJECT_SOURCE_DIR}/cmake/render_svg.sh ${RSVG_CONVERT} ${PNGQUANT} ${file}
                             ${assets_folder}/${name})
        elseif(path MATCHES "([^/]+)/data/(.+)$")
            set(name ${CMAKE_MATCH_1}/${CMAKE_MATCH_2})
            serevo_copy_asset(${file} ${name})
        elseif(path MATCHES "([^/]+/[^/]*icon\\.png)$")
            set(name ${CMAKE_MATCH_1})
            serevo_copy_asset(${file} ${name})
        endif()
    endforeach()
endforeach()

foreach(font Quicksand-Bold Quicksand-Medium NotoColorEmoji)
    find_file(${font}_FILE ${font}.ttf PATHS /usr/share/fonts/truetype PATH_SUFFIXES quicksand noto REQUIRED)
    serevo_copy_asset(${${font}_FILE} fonts/${font}.ttf)
endforeach()

add_custom_target(assets ALL DEPENDS ${asset_files})
install(DIRECTORY ${assets_folder} DESTINATION share/serevo)
