# System libraries of the analysis core.
find_package(Eigen3 3.3 REQUIRED NO_MODULE)
pkg_check_modules(QV_ICU REQUIRED IMPORTED_TARGET icu-uc)
target_link_libraries(quarivent_core PUBLIC Eigen3::Eigen PkgConfig::QV_ICU)
pkg_check_modules(QV_UUID REQUIRED IMPORTED_TARGET uuid)
target_link_libraries(quarivent_core PUBLIC PkgConfig::QV_UUID)
