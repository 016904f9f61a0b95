#pragma once

#include <sys/types.h>

#include <memory>
#include <string>
#include <vector>

#include "Runtime/Reporting/ORVDatabaseConfig.h"
#include "Tests/Support/TempFolder.h"

namespace Tests {

/// The real `orv-records` on a free port, with the shipped account, for as long as this lives.
class RecordsService {
public:
    static constexpr const char* kShippedConfig = "Assets/Service.asset.json";

    RecordsService() { Start(); }
    ~RecordsService() { Stop(); }

    /// Returns once it listens, or throws. After a stop it comes back on the same port.
    void Start();

    /// Asks it to terminate, and gives its exit status.
    int Stop();

    int Port() const { return port; }

    /// For `--ca-file` or `WorldSettings::caFile`.
    std::string CaFile() const { return folder.PathOf("certificate.pem"); }

    /// The shipped configuration with this service's address.
    std::shared_ptr<ORV::ORVDatabaseConfig> Config() const;

    /// The bodies that it keeps under a PIN, oldest first.
    std::vector<std::string> Uploads(const std::string& pin) const;

    /// What it has answered since it last started, as in "POST /api/auth/login 200".
    std::vector<std::string> Requests() const;

    TempFolder folder;

private:
    pid_t process = 0;
    int port = 0;
};

/// The text of an asset file that holds `config`.
std::string AssetText(const ORV::ORVDatabaseConfig& config);

} // namespace Tests
