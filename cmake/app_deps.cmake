# System libraries of the back end.
find_package(OpenSSL REQUIRED)
target_link_libraries(quarivent_app PUBLIC OpenSSL::Crypto)

# Figure export: SVG parsing and drawing, PDF output, fonts, PNG compression.
find_package(PkgConfig REQUIRED)
pkg_check_modules(QV_FIGURE REQUIRED IMPORTED_TARGET librsvg-2.0 cairo cairo-pdf fontconfig zlib)
target_link_libraries(quarivent_app PUBLIC PkgConfig::QV_FIGURE)

# Provider credentials: the desktop session's Secret Service.
pkg_check_modules(QV_SECRET REQUIRED IMPORTED_TARGET libsecret-1)
target_link_libraries(quarivent_app PUBLIC PkgConfig::QV_SECRET)

# HTTP for the AI provider clients.
find_package(CURL REQUIRED)
target_link_libraries(quarivent_app PUBLIC CURL::libcurl)

# Engine release archives (.tar.gz and ZIP).
pkg_check_modules(QV_ARCHIVE REQUIRED IMPORTED_TARGET libarchive)
target_link_libraries(quarivent_app PUBLIC PkgConfig::QV_ARCHIVE)

# Conversation exports: ZIP archives written in memory with exact entry
# headers (no extra fields, fixed date and mode).
pkg_check_modules(QV_MINIZIP REQUIRED IMPORTED_TARGET minizip)
target_link_libraries(quarivent_app PUBLIC PkgConfig::QV_MINIZIP)
