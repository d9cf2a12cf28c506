// A throwaway certificate authority for the TLS tests, made with the openssl
// program in a folder of its own: a server certificate for 127.0.0.1 signed
// by it, and an unrelated self-signed certificate to trust in its place.
#pragma once

#include <string>

#include "tests/support/test_env.hpp"

namespace qv::test {

struct TestAuthority {
  // Throws std::runtime_error naming what failed (openssl missing included).
  TestAuthority();
  std::string ca;           // the authority's certificate
  std::string server_cert;  // for 127.0.0.1, signed by the authority
  std::string server_key;
  std::string other;  // a self-signed certificate of another name

 private:
  TempDir dir_;
};

}  // namespace qv::test
