/*
 * Takes a tap on a cell's flag button through to the server request. The first sheet answers with
 * an option: 1 sends a flag at once, 2 opens a second sheet whose confirmed answer sends a report
 * with a reason and comment. Both ways end in CallChatFlagAPI, which fills the request from the
 * cell and the current user. The callbacks hold a Ref and test it, because the cell can be gone
 * before a sheet or the server answers.
 */
#include "src/social/chat/ChatCellSizeController.h"

#include "src/base/MainThreadQueue.h"
#include "src/core/GameServices.h"
#include "src/core/analytics/AnalyticsManager.h"
#include "src/core/services/PopUps.h"
#include "src/core/services/Spinner.h"
#include "src/net/APIHandler.h"
#include "src/social/chat/ChatFlagBody.h"
#include "src/social/chat/FlagSheets.h"
#include "src/social/chat/ChatAPI.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"

// The flag and report flow of a message cell: the two sheets, then the flag request.
namespace game {

namespace {

// A sheet over the top bar, with its component; null when it cannot be made.
template <typename Sheet>
Sheet* OpenSheet(const char* path) {
    engine::GameObject* parent = PopUps::Current().Parent();
    engine::GameObject* sheet = engine::Resources::Instantiate(path, parent);
    return sheet ? sheet->GetComponent<Sheet>() : nullptr;
}

}  // namespace

void ChatCellSizeController::FlagButtonAction() {
    auto* sheet = OpenSheet<FlagActionView>(FLAG_ACTION_VIEW);
    if (!sheet) return;
    sheet->SetValues([self = engine::Ref(this)](int option) {
        if (self) self->OnFlagOption(option);
    });
}

void ChatCellSizeController::OnFlagOption(int option) {
    if (option == 2) {
        auto* sheet = OpenSheet<ReportOptionView>(REPORT_OPTION_VIEW);
        if (!sheet) return;
        sheet->SetValues([self = engine::Ref(this)](bool isOk, int reason, std::string comment) {
            if (self) self->OnReportOption(isOk, reason, comment);
        });
    } else if (option == 1) {
        // Option 0 gives the report type "FLAG", so a plain flag differs from a report in both
        // report and report_type.
        CallChatFlagAPI(false, 0, "");
        AnalyticsManager::FireAnalyticsEvent("ChatAction", {{"Action", "Flag"}});
    }
}

void ChatCellSizeController::OnReportOption(bool isOk, int option, const std::string& comment) {
    if (!isOk) return;
    AnalyticsManager::FireAnalyticsEvent("ChatAction", {{"Action", "Report"}});
    CallChatFlagAPI(true, option, comment);
}

void ChatCellSizeController::CallChatFlagAPI(bool isReported, int option, const std::string& comment) {
    APIHandler* api = GameServices::Current().api();
    const UserDetailsResponseModel* own = GameServices::Current().user();
    // This test stands before the spinner starts, so a call that sends nothing leaves no spinner
    // behind.
    if (!api || !own) return;
    ChatFlagBody body;
    // The reported side comes from the cell and the reporting side from the current user; swapping
    // them would report the reporter.
    body.report_uid = user_id;
    body.report_uname = nickName;
    body.reported_by_uid = own->user_id;
    body.reported_by_uname = own->nick_name;
    body.report = isReported;
    body.report_type = ReportTypeOf(option);
    body.message = descriptionText ? descriptionText->text() : "";
    body.comments = comment;
    body.channel_name = channel_name;
    body.full_message = chat_message;
    if (PopUps::Current().Parent()) Spinner::Current().Start(*PopUps::Current().Parent());
    ChatAPI(api).FlagMessage(true, body, [self = engine::Ref(this)](bool ok) {
        // The reply's work on the screen is queued for the main thread. The spinner stops whatever
        // the result and even if the cell has gone; the cell itself is removed only when the
        // request succeeded.
        MainThreadQueue::Enqueue([self, ok] {
            Spinner::Current().Stop();
            if (ok && self) engine::Destroy(&self->gameObject());
        });
    });
}

}  // namespace game
