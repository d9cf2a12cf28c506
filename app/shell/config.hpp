// The application's fixed configuration: identity, the one window, the page's
// content security policy, where the page comes from, and the updater
// settings. Built once at start-up and read-only afterwards.
#pragma once

#include <string>
#include <vector>

namespace qv::shell {

struct SemVer {
  unsigned major = 0, minor = 0, patch = 0;
};

struct WindowConfig {
  std::string label;
  std::string page;  // entry page served from the asset table
  std::string title;
  int width = 0, height = 0;
  int min_width = 0, min_height = 0;
  bool centered = true;
  bool resizable = true;
  bool file_drop = true;
};

struct CspDirective {
  std::string name;
  std::vector<std::string> sources;
};

struct UpdaterConfig {
  std::vector<std::string> endpoints;  // release feed addresses
  std::string pubkey;                  // base64 text of the signing key file
};

struct AppConfig {
  std::string product_name;
  std::string version_text;
  SemVer version;
  std::string identifier;
  std::string description;
  WindowConfig window;
  std::vector<CspDirective> csp;
  std::string dev_url;  // development server
  std::string frontend_dist;
  UpdaterConfig updater;
};

// Builds the record. Throws std::runtime_error when a value fails to parse.
AppConfig generate_context();

// The process-wide record, built on first use.
const AppConfig& app_config();

// "a b; c d" form of the policy.
std::string csp_text(const std::vector<CspDirective>& csp);

// The policy for one served page: `script-src` gets the page's script hashes,
// created after the other directives (with 'self' first) when missing.
std::string csp_with_script_hashes(const std::vector<CspDirective>& csp, const std::vector<std::string>& hashes);

// Parses "MAJOR.MINOR.PATCH"; throws on anything else.
SemVer parse_semver(const std::string& text);

}  // namespace qv::shell
