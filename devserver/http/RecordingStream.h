#pragma once

#include "devserver/http/DevRequest.h"

#include <httplib.h>

#include <string>

namespace devserver {

// A connection's socket as the HTTP library reads and writes it, keeping the bytes of the
// request head (request line and header lines) as they were consumed.
class RecordingStream : public httplib::Stream {
public:
    RecordingStream(int sock, int timeoutSeconds) : _sock(sock), _timeoutMs(timeoutSeconds * 1000) {}

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* ptr, size_t size) override;
    ssize_t write(const char* ptr, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    int socket() const override { return _sock; }

    // The header lines read so far, in order, as sent.
    FieldList HeaderLines() const;

private:
    void ReadHead();

    int _sock = -1;
    int _timeoutMs = 0;
    std::string _buffer;  // received, not yet consumed
    size_t _consumed = 0;
    std::string _head;  // the request head as sent, up to the blank line that ends it
    bool _headComplete = false;
    // The head ended without a body length: the request has no body, so reading stops there.
    // The library would otherwise wait for the client to close before answering.
    bool _noBody = false;
};

// The header lines of a request head as sent, each value less the blanks after its colon (a
// trailing blank stays): the request line is skipped, reading stops at the first blank line, and
// a line without ":" is ignored.
FieldList ParseHeaderLines(const std::string& head);

}  // namespace devserver
