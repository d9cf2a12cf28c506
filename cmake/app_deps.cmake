# System libraries of the back end.
find_package(OpenSSL REQUIRED)
target_link_libraries(quarivent_app PUBLIC OpenSSL::Crypto)
