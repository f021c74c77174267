/*
 * Checks who owns a template path and where else it may be spelled. Check writes small sources
 * into a temporary tree, runs the rule over them against LAYERS and hands back the crossings and
 * the owners as plain strings. OWNERS is the shared base in which paths are registered; the
 * crossing cases add one file to a copy of it, so a difference in the result comes from that file.
 * The last test uses trees of its own, where constants share a name.
 */
#include "layering/FixtureTree.h"
#include "layering/check/Layers.h"
#include "layering/check/TemplateCheck.h"

#include <gtest/gtest.h>

namespace layering {
namespace {

// Each feature links the core and no other feature, so the four are siblings. The core's line ends
// in a tab because its links are empty.
const char* LAYERS =
    "game_core\tsrc/core\t\n"
    "game_signin\tsrc/signin\tgame_core\n"
    "game_store\tsrc/store\tgame_core\n"
    "game_collection\tsrc/collection\tgame_core\n"
    "game_home\tsrc/home\tgame_core\n";

// Holds copies, so a result can be compared after the tree and the checker that produced it are
// gone.
struct Planted {
    std::vector<std::string> crossings;
    std::map<std::string, std::vector<std::string>> owners;  // path -> registering targets
};

// The files are all written before any is read, and Read gets the whole list in one call, so a
// case may use a constant from a file that comes later in the list.
Planted Check(const std::vector<std::pair<std::string, std::string>>& files) {
    FixtureTree tree;
    std::vector<std::string> paths;
    for (const auto& [path, text] : files) {
        tree.Write(path, text);
        paths.push_back(path);
    }
    const auto layers = LayerMap::Parse(LAYERS);
    SourceFiles sources;
    TemplateCheck check(*layers, sources, tree.top.generic_string());
    check.Read(paths);
    Planted planted{Brief(check.Crossings()), {}};
    for (const auto& [path, owners] : check.Owners()) {
        // A path registered by several targets lists each of them, in the order the checker gives.
        for (const auto& owner : owners) planted.owners[path].push_back(owner.target);
    }
    return planted;
}

// The tree's own shapes: a file-level constant, class constants of several classes in one header,
// a constant of the layer below joined to a literal, a literal in the call.
const std::vector<std::pair<std::string, std::string>> OWNERS = {
    {"src/signin/LaunchTemplate.cpp",
     "constexpr char STORE_ALERT_PATH[] = \"Prefabs/Alerts/StoreAlertView\";\n"
     "void Register() { engine::Resources::RegisterTemplate(STORE_ALERT_PATH, Build); }\n"},
    {"src/collection/Cards.h",
     "class SmallCard;\n"
     "class BigCard : public Base {\n  static constexpr const char* TEMPLATE_PATH = \"Prefabs/Album/AlbumCardPanel\";\n};\n"
     "class SmallCard {\n  static constexpr const char* TEMPLATE_PATH = \"Prefabs/Album/SmallCardCell\";\n};\n"},
    {"src/collection/CardTemplates.cpp",
     "void Register() {\n  engine::Resources::RegisterTemplate(BigCard::TEMPLATE_PATH,\n      Build);\n}\n"},
    {"src/core/ScreenId.h", "constexpr std::string_view VIEWS_PATH = \"Prefabs/Views/\";\n"},
    {"src/store/StoreTemplates.cpp",
     "void Register() {\n  engine::Resources::RegisterTemplate(std::string(VIEWS_PATH) + \"StorePanel\", Build);\n"
     "  engine::Resources::RegisterTemplate(\"Prefabs/Store/CoinsPopUpPanel\", Build);\n}\n"},
    {"src/core/Loop.cpp", "void Register() { for (auto& path : all) engine::Resources::RegisterTemplate(path, Build); }\n"},
};

TEST(TemplateRuleTest, FindsWhoRegistersEachPath) {
    // "Prefabs/Views/" from the core joined to "StorePanel" belongs to game_store, the target that
    // makes the call, not to the one that defines the constant. SmallCardCell has no owner because
    // only BigCard's constant is registered, and the loop in Loop.cpp names no path that could be
    // read.
    const Planted planted = Check(OWNERS);
    EXPECT_EQ(planted.owners, (std::map<std::string, std::vector<std::string>>{
                                  {"Prefabs/Alerts/StoreAlertView", {"game_signin"}},
                                  {"Prefabs/Album/AlbumCardPanel", {"game_collection"}},
                                  {"Prefabs/Store/CoinsPopUpPanel", {"game_store"}},
                                  {"Prefabs/Views/StorePanel", {"game_store"}},
                              }));
    // The message is built only when the expectation fails, so front() is not called on an empty
    // vector.
    EXPECT_TRUE(planted.crossings.empty()) << planted.crossings.front();
}

TEST(TemplateRuleTest, APathSpelledOutsideItsOwnerIsACrossing) {
    const struct {
        const char* file;
        const char* text;
        std::vector<std::string> expected;
    } cases[] = {
        {"src/store/StoreAlertPath.h", "\ninline constexpr char STORE_ALERT_PATH[] = \"Prefabs/Alerts/StoreAlertView\";\n",
         {"prefab src/store/StoreAlertPath.h:2 Prefabs/Alerts/StoreAlertView"}},
        {"src/home/Wheel.h", "auto* card = Instantiate(\"Prefabs/Album/AlbumCardPanel\");\n",
         {"prefab src/home/Wheel.h:1 Prefabs/Album/AlbumCardPanel"}},
        {"src/core/Top.h", "const char* P = \"Prefabs/Views/StorePanel\";\n", {"prefab src/core/Top.h:1 Prefabs/Views/StorePanel"}},
        // The owner's own folder, its export in the seams, a comment, a path nobody registers, a
        // prefix: no crossing.
        {"src/signin/Other.cpp", "Load(\"Prefabs/Alerts/StoreAlertView\");\n", {}},
        {"src/collection/album/Album.cpp", "Load(\"Prefabs/Album/AlbumCardPanel\");\n", {}},
        {"src/core/seams/SharedTemplates.h", "static constexpr char FULL_CARD[] = \"Prefabs/Album/AlbumCardPanel\";\n", {}},
        {"src/home/Wheel.h", "// uses \"Prefabs/Album/AlbumCardPanel\"\n/* \"Prefabs/Album/AlbumCardPanel\" */\n", {}},
        {"src/home/Wheel.h", "Load(\"Prefabs/Album/SmallCardCell\");\nLoad(\"Prefabs/Views/\");\n", {}},
    };
    for (const auto& c : cases) {
        // A fresh copy each time, so the file planted by one case does not reach the next.
        auto files = OWNERS;
        files.emplace_back(c.file, c.text);
        EXPECT_EQ(Check(files).crossings, c.expected) << c.file << ":\n" << c.text;
    }
}

TEST(TemplateRuleTest, AnAmbiguousConstantNamesNoOwner) {
    // Two constants of one name in the registering target, no qualifier to tell them apart.
    const Planted planted = Check({
        {"src/store/A.h", "constexpr const char* PATH = \"Prefabs/Store/A\";\n"},
        {"src/store/B.h", "constexpr const char* PATH = \"Prefabs/Store/B\";\n"},
        {"src/store/Register.cpp", "void Register() { engine::Resources::RegisterTemplate(PATH, Build); }\n"},
        {"src/home/Use.cpp", "Load(\"Prefabs/Store/A\");\n"},
    });
    // With no owner known, the use in src/home cannot be a crossing either.
    EXPECT_TRUE(planted.owners.empty());
    EXPECT_TRUE(planted.crossings.empty());
    // The registering file's own header settles it.
    const Planted settled = Check({
        {"src/store/A.h", "constexpr const char* PATH = \"Prefabs/Store/A\";\n"},
        {"src/store/B.h", "constexpr const char* PATH = \"Prefabs/Store/B\";\n"},
        {"src/store/A.cpp", "void A::Register() { engine::Resources::RegisterTemplate(PATH, Build); }\n"},
        {"src/home/Use.cpp", "Load(\"Prefabs/Store/A\");\nLoad(\"Prefabs/Store/B\");\n"},
    });
    EXPECT_EQ(settled.crossings, std::vector<std::string>{"prefab src/home/Use.cpp:1 Prefabs/Store/A"});
}

}  // namespace
}  // namespace layering
