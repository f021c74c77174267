#pragma once

#include "src/net/FormFields.h"

#include "engine/core/Event.h"
#include "engine/net/HttpClient.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace game {

// The transport under APIHandler: one call, one HTTP request, one reply text. The reply body
// goes to ResponseData whatever its HTTP status; an empty text is the one sign that no reply
// came (no connection, the time limit, a request that could not be sent). The HTTP client is
// polled once a frame while this object lives; callbacks run on the main thread.
class APIHandlerNativeAndroid {
public:
    using ResponseData = std::function<void(std::string)>;
    using OptionalHeaders = std::optional<HeaderDictionary>;

    // A null client means the libcurl client. Needs a current World, whose frames poll it.
    explicit APIHandlerNativeAndroid(std::unique_ptr<engine::HttpClient> client = nullptr);
    APIHandlerNativeAndroid(const APIHandlerNativeAndroid&) = delete;
    APIHandlerNativeAndroid& operator=(const APIHandlerNativeAndroid&) = delete;

    // Verbs. _ContentType becomes "Content-Type" when non-empty (not on GET); an empty _Data
    // sends no body. _IsAsync is ignored: every request is asynchronous.
    void Get(const std::string& _URL, const std::string& _ContentType, const OptionalHeaders& _Headers,
             ResponseData responseData);
    void Post(const std::string& _URL, const std::string& _Data, const std::string& _ContentType,
              const OptionalHeaders& _Headers, bool _IsAsync, ResponseData responseData);
    void Put(const std::string& _URL, const std::string& _Data, const std::string& _ContentType,
             const OptionalHeaders& _Headers, bool _IsAsync, ResponseData responseData);
    void Delete(const std::string& _URL, const std::string& _Data, const std::string& _ContentType,
                const OptionalHeaders& _Headers, ResponseData responseData);
    void DeleteWithData(const std::string& _URL, const std::string& _Data, const std::string& _ContentType,
                        const OptionalHeaders& _Headers, ResponseData responseData);
    // A multipart form of the text fields; the file arguments are accepted and never sent.
    void MultipartPost(const std::string& _URL, const std::optional<FormFields>& _PostData,
                       const engine::Bytes& _FileToUpload, const std::string& _FileMimeType,
                       const std::string& _FileFromKey, const OptionalHeaders& _Headers, bool _IsAsync,
                       ResponseData responseData);
    void MultipartPut(const std::string& _URL, const std::optional<FormFields>& _PostData,
                      const engine::Bytes& _FileToUpload, const std::string& _FileMimeType,
                      const std::string& _FileFromKey, const OptionalHeaders& _Headers, bool _IsAsync,
                      ResponseData responseData);

    // A request built by the caller (the reachability probe, downloads); the whole result
    // comes back. A request without a usable time limit gets timeOutValue.
    void Send(engine::HttpRequest request, engine::HttpCallback onDone);

    // 27 hyphens and the local clock's tick count (100 ns since 0001-01-01) in lower-case hex.
    static std::string CreateFormDataBoundary();
    // The boundary for that tick count.
    static std::string FormDataBoundary(std::uint64_t ticks);
    static engine::Bytes Combine(const engine::Bytes& first, const engine::Bytes& second);
    // A boundary that occurs in no key and no value of the fields: drawn again while it does.
    static std::string BoundaryFor(const std::optional<FormFields>& fields, std::uint64_t ticks);
    // The form body, byte for byte: a part per field with a non-empty key, then the closing
    // delimiter with no line break after it.
    static engine::Bytes MultipartBody(const std::optional<FormFields>& fields, const std::string& boundary);
    // The local clock's tick count now.
    static std::uint64_t LocalTicksNow();

    // Seconds every request may take, connecting included.
    int timeOutValue = 60;

private:
    void Request(engine::HttpMethod method, const std::string& url, const std::string& data,
                 const std::string& contentType, const OptionalHeaders& headers, ResponseData responseData);
    void Multipart(engine::HttpMethod method, const std::string& url, const std::optional<FormFields>& fields,
                   const OptionalHeaders& headers, ResponseData responseData);
    void Start(engine::HttpRequest request, const OptionalHeaders& headers, ResponseData responseData);

    std::unique_ptr<engine::HttpClient> _client;
    engine::Subscription _poll;
};

}  // namespace game
