#pragma once

#include <string>

namespace engine {

// A sound loaded by path. Backends derive from it to hold their decoded samples; the
// sources playing it and the resource cache share it through a shared_ptr.
class AudioClip {
public:
    AudioClip(std::string path, float length) : _path(std::move(path)), _length(length) {}
    virtual ~AudioClip() = default;
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& path() const { return _path; }
    // The file name without folder or extension.
    std::string name() const;
    // Seconds; 0 when unknown.
    float length() const { return _length; }

private:
    std::string _path;
    float _length = 0;
};

// The length in seconds a WAV file's header declares (data bytes over bytes a second), or 0
// when the file is missing, is not a WAV or its header is damaged. Reads only the headers.
float ReadWavLength(const std::string& path);

}  // namespace engine
