/*
 * Checks who may register a template under a path: the first owner keeps it, others are refused
 * with a logged error, and a replacement changes what is built without taking ownership. The
 * fixture collects error lines through the log sink, and the tests compare those lines with the
 * root name of what the path builds.
 */
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TemplateBuilder.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

constexpr char PATH[] = "Prefabs/Test/OwnedPanel";

// The builder runs later, at Instantiate, so it holds its own copy of the name. The explicit
// return type keeps the panel a reference.
Resources::Builder Named(std::string name) {
    return [name](TemplateBuilder& b) -> GameObject& { return b.Panel(name, Stretch()); };
}

// With no owner argument, the owner is reported under the name of the registering function. These
// two functions therefore act as two owners, and renaming them breaks the checks on error text.
void RegisterAsStore() { Resources::RegisterTemplate(PATH, Named("StorePanel")); }
void RegisterAsAlbum() { Resources::RegisterTemplate(PATH, Named("AlbumPanel")); }

class TemplateOwnerTest : public ::testing::Test {
protected:
    TemplateOwnerTest() {
        Log::SetSink([this](LogLevel level, const std::string& line) {
            if (level == LogLevel::Error) errors.push_back(line);
        });
    }
    // The sink captures this fixture, so it is removed before the error list is destroyed.
    // Unregistering frees the shared path for the next test.
    ~TemplateOwnerTest() override {
        Log::SetSink(nullptr);
        Resources::UnregisterTemplate(PATH);
    }
    // The root name of what the path builds now.
    std::string Built() {
        GameObject* root = Resources::Instantiate(PATH);
        // A path that builds nothing gives an empty name, so the comparison fails without
        // dereferencing null.
        return root ? root->name() : std::string();
    }

    Harness harness;
    std::vector<std::string> errors;
};

TEST_F(TemplateOwnerTest, SecondOwnerIsRefusedByNameAndTheFirstStays) {
    RegisterAsStore();
    // The third argument names the owner outright, and the first error must carry it.
    EXPECT_FALSE(Resources::RegisterTemplate(PATH, Named("AlbumPanel"), "album"));
    RegisterAsAlbum();
    EXPECT_EQ(Built(), "StorePanel");
    ASSERT_EQ(errors.size(), 2u);
    for (const std::string& line : errors) {
        EXPECT_NE(line.find(PATH), std::string::npos) << line;
        EXPECT_NE(line.find("RegisterAsStore"), std::string::npos) << line;
    }
    EXPECT_NE(errors[0].find("album"), std::string::npos);
    EXPECT_NE(errors[1].find("RegisterAsAlbum"), std::string::npos);
}

TEST_F(TemplateOwnerTest, TheSameOwnerRegisteringAgainIsNoError) {
    RegisterAsStore();
    RegisterAsStore();
    EXPECT_TRUE(errors.empty());
    EXPECT_NE(Resources::TemplateOwner(PATH).find("RegisterAsStore"), std::string::npos);
    EXPECT_EQ(Built(), "StorePanel");
}

TEST_F(TemplateOwnerTest, AReplacedTemplateKeepsItsOwnerWhoPutsItsOwnBack) {
    RegisterAsStore();
    Resources::ReplaceTemplate(PATH, Named("FakePanel"));
    EXPECT_EQ(Built(), "FakePanel");
    RegisterAsStore();
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(Built(), "StorePanel");
}

TEST_F(TemplateOwnerTest, AStandInOnAFreePathGivesWayToTheFirstOwner) {
    Resources::ReplaceTemplate(PATH, Named("FakePanel"));
    // A replacement on a free path records no owner, so the album registers without error and only
    // the store's later attempt is refused.
    EXPECT_EQ(Resources::TemplateOwner(PATH), "");
    RegisterAsAlbum();
    RegisterAsStore();
    EXPECT_EQ(Built(), "AlbumPanel");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("RegisterAsAlbum"), std::string::npos) << errors[0];
}

TEST_F(TemplateOwnerTest, AFreedPathTakesANewOwner) {
    RegisterAsStore();
    Resources::UnregisterTemplate(PATH);
    EXPECT_EQ(Resources::TemplateOwner(PATH), "");
    RegisterAsAlbum();
    EXPECT_TRUE(errors.empty());
    EXPECT_EQ(Built(), "AlbumPanel");
}

}  // namespace
}  // namespace engine
