# Fonts and icons are fetched by scripts/setup, not committed.
if(DEFINED ENV{XDG_CACHE_HOME})
    set(cache $ENV{XDG_CACHE_HOME})
else()
    set(cache $ENV{HOME}/.cache)
endif()
set(VANTREL_FETCHED_ASSETS ${cache}/vantrel/assets-1 CACHE PATH "The fonts and icons that scripts/setup fetched")
if(NOT EXISTS ${VANTREL_FETCHED_ASSETS}/fonts)
    message(FATAL_ERROR "No fonts and icons in ${VANTREL_FETCHED_ASSETS}: run scripts/setup")
endif()

# Compiles the files of `folder` into the library `app`, as ":/assets/<name>/<file>".
function(vantrel_embed name folder)
    file(GLOB files CONFIGURE_DEPENDS ${folder}/*)
    set(entries "")
    foreach(file IN LISTS files)
        get_filename_component(alias ${file} NAME)
        string(APPEND entries "<file alias=\"${alias}\">${file}</file>")
    endforeach()
    set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${name}.qrc)
    file(CONFIGURE OUTPUT ${qrc} CONTENT "<RCC><qresource prefix=\"/assets/${name}\">${entries}</qresource></RCC>")

    # Uncompressed files are read in place; format 1 holds no time stamps, so the result can be cached.
    set(source ${CMAKE_CURRENT_BINARY_DIR}/${name}_assets.cpp)
    add_custom_command(OUTPUT ${source} DEPENDS ${qrc} ${files} VERBATIM
        COMMAND Qt6::rcc --name ${name} --no-compress --format-version 1 --output ${source} ${qrc})
    add_library(${name}_assets OBJECT ${source})
    target_link_libraries(app INTERFACE $<TARGET_OBJECTS:${name}_assets>)
    add_dependencies(app ${name}_assets)
endfunction()
