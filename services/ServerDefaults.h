#pragma once

// Hosts of the services the program talks to, used when no settings file
// names another. Deployment values: change them here or in gr_path.ini.
namespace ServerDefaults {
constexpr const char* kAgencyHost = "apps.cra-arc.gc.ca";
constexpr const char* kAgencyTestHost = "certtest.cra-arc.gc.ca";
constexpr const char* kAgencySignInHost = "signin.cra-arc.gc.ca";
constexpr const char* kSealwickHost = "api.sealwick.com";
constexpr const char* kSealwickTestHost = "sandbox.sealwick.com";
constexpr const char* kSealwickWebName = "Sealwick";
constexpr const char* kSealwickDomain = "sealwick.com";
constexpr const char* kMakerWebHost = "www.quillora.com";
}
