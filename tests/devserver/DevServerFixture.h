#pragma once

#include "RawHttp.h"

#include "devserver/DevServer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace devserver::testing {

// A fresh temporary folder, removed with everything in it afterwards.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    // Writes the bytes to a file below the folder, making its folders.
    void Write(const std::string& relative, const std::string& bytes) const;

private:
    std::filesystem::path _path;
};

// A devserver over a temporary data folder of the test's own.
class DevServerTest : public ::testing::Test {
protected:
    // Starts on a free port; options.dataDir defaults to the test's folder. Fails the test when
    // the server does not start.
    DevServer& StartServer(DevServerOptions options = {});
    HttpReply Request(const std::string& method, const std::string& target, const FieldList& headers = {},
                      const std::string& body = "") const;

    TempFolder data;
    std::unique_ptr<DevServer> server;
};

// The server on the project's own data folder, with the endpoints of code.
class ProjectDataTest : public DevServerTest {
protected:
    void SetUp() override;
};

}  // namespace devserver::testing
