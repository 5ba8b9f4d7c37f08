find_package(Qt6 6.4 REQUIRED COMPONENTS Widgets Network WebSockets Sql Concurrent Svg)
find_package(QCoro6Coro REQUIRED)
find_package(Qt6Keychain REQUIRED)
find_package(nlohmann_json 3.11 REQUIRED)
find_path(QRCODEGEN_INCLUDE_DIR qrcodegen/qrcodegen.hpp REQUIRED)
find_library(QRCODEGEN_LIBRARY qrcodegencpp REQUIRED)

add_library(vantrel_dependencies INTERFACE)
target_include_directories(vantrel_dependencies SYSTEM INTERFACE ${QRCODEGEN_INCLUDE_DIR})
target_link_libraries(vantrel_dependencies INTERFACE Qt6::Widgets Qt6::Network Qt6::WebSockets Qt6::Sql
    Qt6::Concurrent Qt6::Svg QCoro6::Coro qt6keychain nlohmann_json::nlohmann_json ${QRCODEGEN_LIBRARY})
