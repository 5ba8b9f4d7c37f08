# Adds every folder below this one that has a CMakeLists.txt, so that a new feature touches no shared list.
function(vantrel_add_subdirectories)
    file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
    foreach(list IN LISTS lists)
        get_filename_component(folder ${list} DIRECTORY)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# Adds this folder's sources to the `app` library.
function(vantrel_sources)
    target_sources(app PRIVATE ${ARGN})
endfunction()

# A target that only holds a precompiled header, for others to reuse.
function(vantrel_add_precompiled_header name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "HEADERS;LIBRARIES")
    file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
    target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})

    # The header names its own folder, so it is never cached, and ccache tells it apart by this summary instead.
    set_target_properties(${name} PROPERTIES CXX_COMPILER_LAUNCHER "")
    file(CONFIGURE OUTPUT CMakeFiles/${name}.dir/cmake_pch.hxx.pch.sum
        CONTENT "${CMAKE_CXX_COMPILER_VERSION} ${Qt6_VERSION} ${ARG_HEADERS}")
endfunction()

# Only what few files need is left out; a source still includes what it uses.
set(VANTREL_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <deque> <functional> <map> <memory> <optional> <ranges> <set> <span>
    <unordered_map> <variant> <vector>
    <QAbstractButton> <QApplication> <QBoxLayout> <QDateTime> <QFuture> <QHash> <QImage> <QKeyEvent> <QLabel>
    <QPainter> <QPainterPath> <QPointer> <QRegularExpression> <QSet> <QUrl> <QVariantAnimation> <QWidget>
    <nlohmann/json.hpp> <qcorotask.h>)
vantrel_add_precompiled_header(vantrel_pch HEADERS ${VANTREL_COMMON_HEADERS} LIBRARIES vantrel_dependencies)

function(vantrel_use_precompiled_header target)
    target_link_libraries(${target} PRIVATE vantrel_dependencies)
    target_precompile_headers(${target} REUSE_FROM vantrel_pch)
endfunction()
