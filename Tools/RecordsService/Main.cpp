#include <CLI/CLI.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <future>
#include <iostream>

#include "Engine/Core/Disk.h"
#include "Engine/Core/Regex.h"
#include "Engine/Core/Text.h"
#include "Engine/Types/Records.h"
#include "Runtime/Reporting/ORVDatabaseConfig.h"
#include "Tools/RecordsService/Api.h"
#include "Tools/RecordsService/ConnectionDeadline.h"
#include "Tools/RecordsService/Crypto.h"
#include "Tools/RecordsService/Limits.h"

namespace {

using namespace Engine;
using namespace std::chrono_literals;

constexpr const char* kHost = "127.0.0.1";
constexpr int kHighestPort = 65535;
constexpr std::size_t kLargestKey = 64 << 10;
constexpr const char* kDefaultConfig = "Assets/Service.asset.json";

/// The project's own configuration: below the current folder, or else below the folder that holds this
/// program or one of that folder's parents, so that it starts from anywhere in the project or outside it.
std::string FindDefaultConfig() {
    namespace fs = std::filesystem;
    if (Disk::IsFile(kDefaultConfig)) return kDefaultConfig;
    std::error_code failed;
    for (fs::path folder = fs::read_symlink("/proc/self/exe", failed).parent_path(); !folder.empty();
         folder = folder.parent_path()) {
        if (const fs::path file = folder / kDefaultConfig; Disk::IsFile(file.string())) return file.string();
        if (folder == folder.root_path()) break;
    }
    throw std::runtime_error(
        Format("{0} is neither in the current folder nor above this program; give one with --config", kDefaultConfig));
}

ORV::ORVDatabaseConfig ReadConfig(const std::string& file) {
    std::string problem;
    try {
        auto config = FromJson<ORV::ORVDatabaseConfig>(Disk::Read(file));
        if (config.IsValid(problem)) return config;
    } catch (const JsonError& error) {
        problem = error.what();
    }
    throw std::runtime_error(file + ": " + problem);
}

int PortOf(const std::string& baseUrl) {
    const Regex local(R"(^https://(?:127\.0\.0\.1|localhost):([1-9]\d{0,4})/*$)");
    const int port = local.Matches(baseUrl) ? ParseInt(local.ReplaceAll(baseUrl, "$1")).value_or(0) : 0;
    if (port > 0 && port <= kHighestPort) return port;
    throw std::runtime_error(Format("apiBaseUrl must be https://{0}:PORT for this machine to serve it", kHost));
}

/// Gives the port, which the system picks when asked for 0.
int Bind(httplib::Server& server, int port) {
    // The library's own options would let two services share a port.
    server.set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    const int bound = port == 0 ? server.bind_to_any_port(kHost) : server.bind_to_port(kHost, port) ? port : -1;
    if (bound > 0) return bound;
    throw std::runtime_error(Format("cannot listen on port {0} of {1}: is another program using it?", port, kHost));
}

/// Returns once a signal has asked it to, and the requests in hand have their answers.
void ListenUntilSignalled(httplib::Server& server, int port) {
    sigset_t stops;
    sigemptyset(&stops);
    for (const int stop : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stops, stop);
    pthread_sigmask(SIG_BLOCK, &stops, nullptr);

    const auto listening = std::async(std::launch::async, [&] { server.listen_after_bind(); });
    while (!server.is_running()) {
        if (listening.wait_for(1ms) == std::future_status::ready) throw std::runtime_error("cannot accept connections");
    }
    std::cout << Format("Listening on https://{0}:{1}", kHost, port) << std::endl;

    int received = 0;
    sigwait(&stops, &received);
    server.stop();
}

/// Its key signs the tokens and its certificate receives the system password, so what another account
/// could have put in their place is refused: a folder of that account's, or one that it could replace
/// through a folder above it. One of this user's own that others could write to is closed to them.
void CheckFolder(const std::string& folder) {
    switch (Disk::CheckFolder(folder)) {
    case Disk::Folder::Foreign:
        throw std::runtime_error(folder + ": another account's folder");
    case Disk::Folder::Exposed:
        throw std::runtime_error(folder + ": another account could put a folder in its place, through " +
                                 Disk::ExposingFolder(folder));
    case Disk::Folder::Tightened:
        std::cerr << Format("orv-records: {0} was open to changes by other accounts; it is now of mode 0700\n", folder);
        break;
    case Disk::Folder::Missing:
    case Disk::Folder::Own:
        break;
    }
}

/// Whether `file` is there; throws unless it is a plain file of this user's own, under that one name.
bool IsOwnFile(const std::string& file) {
    struct stat found {};
    if (lstat(file.c_str(), &found) != 0) return false;
    if (S_ISREG(found.st_mode) && found.st_uid == geteuid() && found.st_nlink == 1) return true;
    throw std::runtime_error(file + ": not a plain file of this user's own; delete it to get a new one");
}

void Serve(const ORV::ORVDatabaseConfig& config, const std::string& folder, int port) {
    const std::string certificateFile = folder + "/certificate.pem";
    const std::string keyFile = folder + "/key.pem";
    CheckFolder(folder);
    const bool hasCertificate = IsOwnFile(certificateFile);
    if (!IsOwnFile(keyFile) || !hasCertificate) Records::MakeCertificate(certificateFile, keyFile);

    Records::Api api(folder + "/records", Disk::ReadPlainFile(keyFile, kLargestKey),
                     {"System", config.systemEmail, config.systemPassword});
    httplib::SSLServer server(certificateFile.c_str(), keyFile.c_str());
    if (!server.is_valid()) throw std::runtime_error(certificateFile + ": not usable; delete it to get a new one");
    server.new_task_queue = [] { return new httplib::ThreadPool(Records::kWorkers); };
    server.set_payload_max_length(Records::kLargestRequest);
    server.set_keep_alive_max_count(1); // An idle connection would hold up the stop.
    const Records::ConnectionDeadline deadline(server, Records::kLongestRequest);
    api.ServeOn(server);
    ListenUntilSignalled(server, Bind(server, port));
}

int Run(int argc, char** argv) {
    CLI::App app("Stands in for the learning-records service, over HTTPS on this machine only.", "orv-records");
    app.footer("Runs until it is interrupted or terminated. Give DIR/certificate.pem to `orv play --ca-file`.\n"
               "Each upload is kept as DIR/records/pin-PIN/NUMBER.json.\n"
               "Exit status: 0; 1 when it cannot start; 2 for bad usage.");

    std::string configFile;
    std::string folder;
    std::optional<int> port;
    app.add_option("--config", configFile,
                   Format("The application's service configuration: the port and the account [{0} of the current "
                          "folder, or of the project that holds this program]",
                          kDefaultConfig))
        ->type_name("FILE");
    app.add_option("--data", folder, "Where its certificate and the records go")->type_name("DIR")->required();
    app.add_option("--port", port, "In place of the configuration's; 0 picks a free one")
        ->check(CLI::Range(0, kHighestPort));

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? 0 : 2;
    }
    const ORV::ORVDatabaseConfig config = ReadConfig(configFile.empty() ? FindDefaultConfig() : configFile);
    Serve(config, folder, port ? *port : PortOf(config.apiBaseUrl));
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "orv-records: " << error.what() << '\n';
        return 1;
    }
}
