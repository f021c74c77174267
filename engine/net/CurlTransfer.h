#pragma once

#include "engine/net/HttpTypes.h"
#include "engine/net/StagedFile.h"

#include <curl/curl.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// One request on a libcurl easy handle: its options, the reply as it arrives, and the result.
class CurlTransfer {
public:
    // Prepares the handle; nothing, and `error`, when the request cannot be sent.
    static std::unique_ptr<CurlTransfer> Create(HttpRequest request, std::string& error);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    CURL* Easy() const { return _easy; }
    // The outcome once libcurl reports the transfer done with `code`. Called once; a download
    // is moved into place here or removed.
    HttpResult Finish(CURLcode code);

private:
    explicit CurlTransfer(HttpRequest request);

    bool Configure(std::string& error);
    void SetMethodAndBody();
    bool BuildHeaderList();
    std::string ErrorText(CURLcode code) const;

    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self);
    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self);
    void AddHeaderLine(std::string_view line);

    HttpRequest _request;
    CURL* _easy = nullptr;
    curl_slist* _headerList = nullptr;
    std::optional<StagedFile> _file;
    std::vector<HttpHeader> _replyHeaders;
    Bytes _replyBody;
    std::uint64_t _bodyLimit = 0;
    std::uint64_t _bodyReceived = 0;
    bool _bodyTooLarge = false;
    char _errorBuffer[CURL_ERROR_SIZE] = {};
};

}  // namespace engine
