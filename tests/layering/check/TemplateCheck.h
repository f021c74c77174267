#pragma once

#include "layering/check/Crossing.h"
#include "layering/check/Layers.h"
#include "layering/check/SourceFiles.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace layering {

// Template paths ("Prefabs/...") and the targets whose code registers them with the resources
// (engine::Resources::RegisterTemplate), read from the sources: the path is the registration's
// first argument, a literal, a constant of the registering target or of one it links
// ("TEMPLATE_PATH", "Screen::TEMPLATE_PATH") or a sum of those. A registration whose path the text does not show (a
// loop's variable) names no owner.
class TemplateCheck {
public:
    TemplateCheck(const LayerMap& layers, SourceFiles& files, std::string top);

    // files: paths relative to the top, the product's code.
    void Read(const std::vector<std::string>& files);
    // A registered path spelled as a literal in a target other than the one registering it.
    std::vector<Crossing> Crossings() const;

    struct Owner {
        std::string target, file;
        int line = 0;
    };
    const std::map<std::string, std::vector<Owner>>& Owners() const { return _owners; }

private:
    struct Constant {
        std::string target, file, value;
        std::size_t offset = 0;  // in the file
    };
    void ReadConstants(const std::string& file, const ScannedSource& scan);
    void ReadRegistrations(const std::string& file, const ScannedSource& scan);
    std::optional<std::string> Evaluate(const std::string& expression, const std::string& target,
                                        const std::string& file) const;
    std::optional<std::string> ConstantValue(const std::string& qualified, const std::string& target,
                                             const std::string& file) const;

    const LayerMap& _layers;
    SourceFiles& _files;
    std::string _top;
    std::vector<std::string> _read;
    std::multimap<std::string, Constant> _constants;  // by name
    std::map<std::string, std::vector<Owner>> _owners;  // path -> who registers it
};

}  // namespace layering
