#pragma once

#include "src/base/FeatureRegistry.h"
#include "src/core/permissions/AndroidPermission.h"
#include "src/core/permissions/PermissionBridge.h"
#include "src/core/permissions/PermissionRelay.h"

#include "engine/device/DeviceFolders.h"
#include "engine/device/Permissions.h"
#include "engine/device/Preferences.h"
#include "engine/device/ScratchFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::testing {

using Answer = engine::PermissionAnswer;

// The storage permission not yet asked for, no answers noted, the preferences in a scratch
// folder and a stand-in for the hub that records what the views ask of it (offered by
// RecordWhatTheHubIsAsked, once the test's world is there).
class PermissionTest : public ::testing::Test {
protected:
    PermissionTest() {
        engine::DeviceFolders::SetPersistent(folder.File("data"));
        engine::Preferences::Instance().DeleteAll();
        PermissionBridge::Reset();
        engine::Permissions::Instance().ScriptAnswers(Storage(), {});
    }
    ~PermissionTest() override {
        engine::Permissions::Instance().Poll();  // no answer is left for the next test
        PermissionBridge::Reset();
        engine::Permissions::Instance().SetGranted(Storage(), true);
        engine::Preferences::Instance().DeleteAll();
        engine::DeviceFolders::SetPersistent("");
    }

    void RecordWhatTheHubIsAsked() { FeatureRegistry::Current().Replace<PermissionRelay>(_hub, "test"); }

    static const std::string& Storage() { return AndroidPermission::WRITE_EXTERNAL_STORAGE.permissionValue; }
    // How many system dialogs have been shown for the storage permission in this test.
    int Dialogs() const { return AllDialogs() - _dialogsBefore; }

    engine::testing::ScratchFolder folder;
    std::vector<bool> callBacks;
    int checks = 0;
    int appDetails = 0;

private:
    struct RecordingHub final : PermissionRelay {
        explicit RecordingHub(PermissionTest& test) : test(test) {}
        void PermissionCallBack(bool granted) override { test.callBacks.push_back(granted); }
        void CheckAndAskForPermission() override { ++test.checks; }
        void GoToAppDetails() override { ++test.appDetails; }
        PermissionTest& test;
    };

    static int AllDialogs() {
        int count = 0;
        for (const auto& asked : engine::Permissions::Instance().Asked()) count += asked == Storage();
        return count;
    }
    int _dialogsBefore = AllDialogs();
    RecordingHub _hub{*this};
};

}  // namespace game::testing
