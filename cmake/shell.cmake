# The application shell: the generated asset table of the page, the shell
# library (configuration, asset serving, permissions, start-up facts, the
# loopback bridge) and the `quarivent` program with its window.
find_package(OpenSSL REQUIRED)
pkg_check_modules(QV_BROTLI REQUIRED IMPORTED_TARGET libbrotlienc libbrotlidec)
pkg_check_modules(QV_SOUP REQUIRED IMPORTED_TARGET libsoup-3.0)
pkg_check_modules(QV_WEBVIEW REQUIRED IMPORTED_TARGET gtk+-3.0 webkit2gtk-4.1)

add_executable(qv_gen_assets tools/gen_assets.cpp)
target_link_libraries(qv_gen_assets PRIVATE PkgConfig::QV_BROTLI OpenSSL::Crypto)

# qv_asset_table(OUT SYMBOL DIR DEPENDS...): a C++ source holding the table of DIR.
function(qv_asset_table out symbol dir)
  add_custom_command(OUTPUT "${out}"
    COMMAND qv_gen_assets "${out}" "${symbol}" "${dir}"
    DEPENDS qv_gen_assets ${ARGN}
    COMMENT "Compressing the assets of ${dir}")
endfunction()

set(QV_UI_DIR "${CMAKE_SOURCE_DIR}/ui")
if(EXISTS "${QV_UI_DIR}/package.json" AND EXISTS "${QV_UI_DIR}/node_modules")
  find_program(QV_NPM npm REQUIRED)
  file(GLOB_RECURSE QV_UI_INPUTS CONFIGURE_DEPENDS
    "${QV_UI_DIR}/src/*" "${QV_UI_DIR}/static/*" "${QV_UI_DIR}/notices/*")
  list(APPEND QV_UI_INPUTS "${CMAKE_SOURCE_DIR}/tools/notices/backend-packages.txt")
  file(GLOB QV_UI_CONFIGS CONFIGURE_DEPENDS "${QV_UI_DIR}/*.js" "${QV_UI_DIR}/*.json")
  set(QV_UI_STAMP "${CMAKE_BINARY_DIR}/ui-build.stamp")
  add_custom_command(OUTPUT "${QV_UI_STAMP}"
    COMMAND "${QV_NPM}" run build --silent
    COMMAND "${CMAKE_COMMAND}" -E touch "${QV_UI_STAMP}"
    WORKING_DIRECTORY "${QV_UI_DIR}"
    DEPENDS ${QV_UI_INPUTS} ${QV_UI_CONFIGS}
    COMMENT "Building the page (npm run build in ui/)"
    USES_TERMINAL)
  set(QV_PAGE_DIR "${QV_UI_DIR}/build")
  set(QV_PAGE_DEPENDS "${QV_UI_STAMP}")
else()
  message(WARNING "ui/node_modules is missing, so the page cannot be built: the program "
    "embeds a placeholder page instead. Run `bash tools/setup.sh` (npm ci in ui/) and configure again.")
  set(QV_PAGE_DIR "${CMAKE_SOURCE_DIR}/app/shell/placeholder")
  file(GLOB_RECURSE QV_PAGE_DEPENDS CONFIGURE_DEPENDS "${QV_PAGE_DIR}/*")
endif()
set(QV_PAGE_ASSETS_CPP "${CMAKE_BINARY_DIR}/page_assets.cpp")
qv_asset_table("${QV_PAGE_ASSETS_CPP}" qv_page_assets "${QV_PAGE_DIR}" ${QV_PAGE_DEPENDS})

# Shell code that needs no display. Its calls into the dispatcher resolve
# against quarivent_app, which every program linking this library links too.
add_library(quarivent_shell STATIC
  app/shell/config.cpp app/shell/assets.cpp app/shell/permissions.cpp
  app/shell/startup.cpp app/shell/shell_ops.cpp app/shell/page_call.cpp app/shell/bridge.cpp
  app/shell/page_assets_ref.cpp app/shell/test_commands.cpp app/shell/directory_listing.cpp "${QV_PAGE_ASSETS_CPP}")
target_link_libraries(quarivent_shell PUBLIC quarivent_core PkgConfig::QV_BROTLI PkgConfig::QV_SOUP)

add_executable(quarivent app/shell/main.cpp app/shell/window.cpp app/shell/window_host.cpp
  app/shell/window_probes.cpp)
target_link_libraries(quarivent PRIVATE quarivent_app quarivent_shell PkgConfig::QV_WEBVIEW)

# Called by tests/CMakeLists.txt: the shell's tests use the library and a
# small fixture table.
function(qv_shell_tests target)
  set(fixture_cpp "${CMAKE_BINARY_DIR}/fixture_assets.cpp")
  file(GLOB_RECURSE fixture_files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tests/data/shell_site/*")
  qv_asset_table("${fixture_cpp}" qv_fixture_assets "${CMAKE_SOURCE_DIR}/tests/data/shell_site" ${fixture_files})
  target_sources(${target} PRIVATE "${fixture_cpp}")
  target_link_libraries(${target} PRIVATE quarivent_shell OpenSSL::Crypto)
  target_compile_definitions(${target} PRIVATE
    QV_PAGE_DIR="${QV_PAGE_DIR}" QV_QUARIVENT_PATH="$<TARGET_FILE:quarivent>")
  add_dependencies(${target} quarivent)
endfunction()
