# System libraries of the analysis core.
find_package(Eigen3 3.3 REQUIRED NO_MODULE)
pkg_check_modules(QV_ICU REQUIRED IMPORTED_TARGET icu-uc)
target_link_libraries(quarivent_core PUBLIC Eigen3::Eigen PkgConfig::QV_ICU)
pkg_check_modules(QV_UUID REQUIRED IMPORTED_TARGET uuid)
target_link_libraries(quarivent_core PUBLIC PkgConfig::QV_UUID)

find_package(yaml-cpp REQUIRED)
pkg_check_modules(PCRE2 REQUIRED IMPORTED_TARGET libpcre2-8)
target_link_libraries(quarivent_core PUBLIC yaml-cpp PkgConfig::PCRE2)

# The marker vocabulary (core/markers/vocabulary.cpp), stored inside the program.
qv_embed_files(quarivent_core qv_marker_vocab_files ${CMAKE_SOURCE_DIR}/core/data
  ${CMAKE_SOURCE_DIR}/core/data/markers.yaml)

# XML reading (Gating-ML import).
pkg_check_modules(QV_PUGIXML REQUIRED IMPORTED_TARGET pugixml)
target_link_libraries(quarivent_core PUBLIC PkgConfig::QV_PUGIXML)

# Worked values are bit-exact: no fused multiply-add contraction in the core.
target_compile_options(quarivent_core PRIVATE -ffp-contract=off)

# Label-set snapshots: zlib streams.
find_package(ZLIB REQUIRED)
target_link_libraries(quarivent_core PUBLIC ZLIB::ZLIB)

# Distribution functions of the statistical tests (Boost.Math, header only).
find_package(Boost 1.74 REQUIRED)
target_link_libraries(quarivent_core PUBLIC Boost::headers)

# SHA-256 and HMAC-SHA-256 for request signing (core/ai/wire/sigv4.cpp).
find_package(OpenSSL REQUIRED)
target_link_libraries(quarivent_core PUBLIC OpenSSL::Crypto)

# Fast reading of large JSON replies (core/json_fast_parse.cpp).
find_package(simdjson REQUIRED)
target_link_libraries(quarivent_core PUBLIC simdjson::simdjson)

# The PX-9 bundle (core/model/bundle.cpp): manifest and weights, stored inside
# the program; its vocabulary member is the marker vocabulary above.
qv_embed_files(quarivent_core qv_px9_bundle_files ${CMAKE_SOURCE_DIR}/core/model/data/px9
  ${CMAKE_SOURCE_DIR}/core/model/data/px9/manifest.json
  ${CMAKE_SOURCE_DIR}/core/model/data/px9/weights.bin)

# Vectorised double-precision erf for the PX-9 GELU (core/model/px9_kernels.cpp).
pkg_check_modules(QV_SLEEF REQUIRED IMPORTED_TARGET sleef)
target_link_libraries(quarivent_core PUBLIC PkgConfig::QV_SLEEF)
