/*
 * Gives devserver tests a running server over a folder they control. StartServer must come before
 * Request, which asks the current server for its port on each call. The fixture declares the
 * server after the temporary folder, so the server is destroyed first and its files outlast it.
 */
#include "TestPaths.h"
#include "DevServerFixture.h"

#include "devserver/Endpoints.h"

#include <cstdlib>
#include <fstream>

namespace devserver::testing {

TempFolder::TempFolder() {
    // mkdtemp replaces the X's in place, so it needs a writable buffer. If it fails, _path stays
    // empty and the destructor removes nothing.
    std::string pattern = (std::filesystem::temp_directory_path() / "devserver-test-XXXXXX").string();
    if (::mkdtemp(pattern.data())) _path = pattern;
}

TempFolder::~TempFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    if (!_path.empty()) std::filesystem::remove_all(_path, ec);
}

void TempFolder::Write(const std::string& relative, const std::string& bytes) const {
    std::filesystem::path file = _path / relative;
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the bytes are written before a
    // request can ask for them.
    std::ofstream(file, std::ios::binary) << bytes;
}

DevServer& DevServerTest::StartServer(DevServerOptions options) {
    if (options.dataDir.empty()) options.dataDir = data.Path();
    server = std::make_unique<DevServer>(std::move(options));
    std::string error;
    EXPECT_TRUE(server->Start(error)) << error;
    return *server;
}

HttpReply DevServerTest::Request(const std::string& method, const std::string& target, const FieldList& headers,
                                 const std::string& body) const {
    return Send(server->Port(), method, target, headers, body);
}

void ProjectDataTest::SetUp() {
    DevServerOptions options;
    // Two steps up from the test data path, then down: a/b/c leads to a/devserver/data.
    options.dataDir = std::filesystem::path(HUDDLE_TEST_DATA).parent_path().parent_path() / "devserver" / "data";
    StartServer(std::move(options));
    InstallEndpoints(*server);
}

}  // namespace devserver::testing
