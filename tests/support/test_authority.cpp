/*
 * Runs openssl through the shell in the constructor to fill a temporary folder with keys and
 * certificates, then publishes their paths as strings. The folder goes with the object, so the
 * paths are good only while it lives.
 */
#include "tests/support/test_authority.hpp"

#include <cstdlib>
#include <stdexcept>

namespace qv::test {

TestAuthority::TestAuthority() {
  if (std::system("command -v openssl >/dev/null") != 0)
    throw std::runtime_error("openssl is missing: run tools/setup.sh");
  // The steps are joined with && so that any failing step fails the whole command, and each
  // signing input exists before it is used.
  const std::string cmd =
      "cd '" + dir_.path().string() +
      "' && "
      "openssl req -x509 -newkey rsa:2048 -nodes -keyout ca.key -out ca.pem -days 2 -subj /CN=test-ca 2>/dev/null && "
      "openssl req -newkey rsa:2048 -nodes -keyout srv.key -out srv.csr -subj /CN=127.0.0.1 2>/dev/null && "
      "printf 'subjectAltName=IP:127.0.0.1\\n' > ext && "
      "openssl x509 -req -in srv.csr -CA ca.pem -CAkey ca.key -CAcreateserial -out srv.pem -days 2 -extfile ext "
      "2>/dev/null && "
      "openssl req -x509 -newkey rsa:2048 -nodes -keyout other.key -out other.pem -days 2 -subj /CN=other 2>/dev/null";
  if (std::system(cmd.c_str()) != 0) throw std::runtime_error("openssl could not make the test certificates");
  ca = (dir_ / "ca.pem").string();
  server_cert = (dir_ / "srv.pem").string();
  server_key = (dir_ / "srv.key").string();
  other = (dir_ / "other.pem").string();
}

}  // namespace qv::test
