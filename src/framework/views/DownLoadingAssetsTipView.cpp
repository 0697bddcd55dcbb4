/*
 * Polls a progress source and moves the popup between the percent, the failed face and the
 * finished state, in which the level opens and the popup closes. OnShow resets what the last show
 * left, takes the source from the first argument and registers OnUpdate and the language listener.
 * StopWatching undoes both registrations and is reached from OnClose and from OnDestroy.
 * SetFailureShown switches between the percent and the failed face, so showing one hides the
 * other.
 */
#include "framework/views/DownLoadingAssetsTipView.h"

#include <any>
#include <cmath>

#include "engine/core/Guard.h"
#include "engine/core/Time.h"
#include "engine/data/FieldVisitor.h"
#include "framework/core/CoroutineTools.h"
#include "framework/core/EventMgr.h"
#include "framework/core/GameLog.h"
#include "framework/core/events/EventChangeLanguage.h"
#include "framework/localization/ILUtil.h"
#include "framework/views/ViewRegistry.h"

namespace ph {

ViewAttribute DownLoadingAssetsTipView::GetViewAttribute() {
    return ViewAttributeOf("DownLoadingAssetsTipView");
}

namespace {

// The progress as the popup reads it: 0..1, NaN as 0.
float Clamped(float progress) {
    // Written as a negation to catch NaN: NaN > 0 is false, so it returns 0 here, whereas a test
    // for progress <= 0 would let NaN through to the integer cast in PercentText.
    if (!(progress > 0)) return 0;
    return progress > 1 ? 1 : progress;
}

}  // namespace

std::string DownLoadingAssetsTipView::PercentText(float progress) {
    // The cast drops the fraction, so 0.999 reads 99%, not 100%.
    return std::to_string(static_cast<int>(Clamped(progress) * 100)) + "%";
}

void DownLoadingAssetsTipView::OnInitView() {
    if (downLoadProgressText) downLoadProgressText->gameObject()->SetActive(false);
    engine::Ref<DownLoadingAssetsTipView> self(this);
    if (_btnOK)
        _btnOK->onClick.AddListener([self] {
            if (self) self->CloseSelf();
        });
    if (_btnRetry)
        _btnRetry->onClick.AddListener([self] {
            if (self) self->OnRetryClick();
        });
    SetFailureShown(false);
}

void DownLoadingAssetsTipView::OnShow(const ViewArgs& datas) {
    _fillStep = 0;
    _curtime = 0;
    _opened = false;
    if (_loadImage) _loadImage->fillAmount = 0;
    // Dropped before the argument is read, so a show without a usable source does not go on with
    // the previous one.
    showProgressLevel.reset();
    if (!datas.empty()) {
        // Matches only a pointer stored as exactly std::shared_ptr<ShowProgressLevelBase>; a
        // shared_ptr to a derived class must be converted by the caller or it is logged as wrong
        // data.
        if (const auto* source = std::any_cast<std::shared_ptr<ShowProgressLevelBase>>(&datas[0])) {
            showProgressLevel = *source;
        } else {
            GameLog::LogError("DownLoadingAssetsTipView: the show data is not a progress source (" +
                              std::string(datas[0].type().name()) + "); shown without one");
        }
    }
    if (downLoadProgressText) {
        downLoadProgressText->gameObject()->SetActive(showProgressLevel != nullptr);
        downLoadProgressText->text = PercentText(showProgressLevel ? showProgressLevel->GetProgress() : 0);
    }
    SetFailureShown(false);
    if (!_listening) {
        EventMgr::Instance().AddListener<EventChangeLanguage>({this, &DownLoadingAssetsTipView::OnLanguageChange});
        _listening = true;
    }
    RefreshTexts();
    if (CoroutineTools* tools = CoroutineTools::Instance()) {
        tools->AddUpdateFunction({this, &DownLoadingAssetsTipView::OnUpdate});
        _watching = true;
    }
}

void DownLoadingAssetsTipView::OnUpdate() {
    if (showProgressLevel) {
        const float progress = Clamped(showProgressLevel->GetProgress());
        const std::string percent = PercentText(progress);
        // Completion is tested before failure, so a source that has reached 1 opens its level
        // without HasFailed being asked.
        if (progress >= 1) {
            if (downLoadProgressText) downLoadProgressText->text = percent;
            SetFailureShown(false);
            if (!_opened) {
                // Set before the action runs, so another OnUpdate in the same show cannot open the
                // level again.
                _opened = true;
                GAME_LOG("打开关卡");
                // Held here: the open action may show views, which must not drop the source under it.
                const std::shared_ptr<ShowProgressLevelBase> source = showProgressLevel;
                engine::Guarded("The download popup's open action", [&] { source->OpenLevel(); });
                CloseSelf();
            }
            return;
        }
        const bool failed = showProgressLevel->HasFailed();
        SetFailureShown(failed);
        if (downLoadProgressText) downLoadProgressText->text = percent;
    }
    _curtime += engine::Time::deltaTime();
    // The time beyond _time is dropped, so a long frame still gives a single step. At 0.125 with
    // frames of 0.05 seconds, each third frame steps (0.15 gathered), and after a fill of 0.9 the
    // mark returns to 0. It goes on turning while the failed face is up.
    if (_curtime > _time) {
        _curtime = 0;
        _fillStep = (_fillStep + 1) % 10;
        if (_loadImage) _loadImage->fillAmount = static_cast<float>(_fillStep) / 10.0f;
    }
}

void DownLoadingAssetsTipView::SetFailureShown(bool shown) {
    _showingFailure = shown;
    if (_failedFace) _failedFace->SetActive(shown);
    // The percent needs both a source and no failure; without a source it stays hidden whatever is
    // passed in.
    if (downLoadProgressText) downLoadProgressText->gameObject()->SetActive(showProgressLevel != nullptr && !shown);
}

void DownLoadingAssetsTipView::OnRetryClick() {
    if (!showProgressLevel) return;
    showProgressLevel->Retry();
    // Asks the source again instead of assuming that the retry took: if it still reports a
    // failure, the failed face stays up.
    SetFailureShown(showProgressLevel->HasFailed());
}

void DownLoadingAssetsTipView::RefreshTexts() {
    const bool rtl = ILUtil::CurrentIsRTLLanguage();
    if (_txtFailed) {
        _txtFailed->text = ILUtil::Translate(kFailedKey);
        _txtFailed->rightToLeftPrepared = rtl;
    }
    if (_txtRetry) {
        _txtRetry->text = ILUtil::Translate(kRetryKey);
        _txtRetry->rightToLeftPrepared = rtl;
    }
}

void DownLoadingAssetsTipView::OnLanguageChange(const EventChangeLanguage& /*e*/) {
    RefreshTexts();
}

void DownLoadingAssetsTipView::StopWatching() {
    if (_watching) {
        // Asked first so that closing does not call Instance() when there is no instance; the flag
        // is cleared either way.
        if (CoroutineTools::InstanceExists())
            CoroutineTools::Instance()->RemoveUpdateFunction({this, &DownLoadingAssetsTipView::OnUpdate});
        _watching = false;
    }
    if (_listening) {
        EventMgr::Instance().RemoveListener<EventChangeLanguage>({this, &DownLoadingAssetsTipView::OnLanguageChange});
        _listening = false;
    }
}

void DownLoadingAssetsTipView::OnClose() {
    // The source must go before SetFailureShown(false) below, which would show the percent again
    // while a source is still held.
    showProgressLevel.reset();
    if (downLoadProgressText) downLoadProgressText->gameObject()->SetActive(false);
    SetFailureShown(false);
    StopWatching();
}

void DownLoadingAssetsTipView::OnDestroy() {
    StopWatching();
    ViewBase::OnDestroy();
}

void DownLoadingAssetsTipView::BindFields(DownLoadingAssetsTipView& view, engine::FieldVisitor& fields) {
    fields.Ref("RectAnimPanel", view.RectAnimPanel);
    fields.Ref("_btnOK", view._btnOK);
    fields.Ref("_loadImage", view._loadImage);
    fields.Ref("downLoadProgressText", view.downLoadProgressText);
    fields.Ref("_failedFace", view._failedFace);
    fields.Ref("_txtFailed", view._txtFailed);
    fields.Ref("_btnRetry", view._btnRetry);
    fields.Ref("_txtRetry", view._txtRetry);
    // The step interval is bound along with the references, so the object tree can set a value
    // other than the default.
    fields.Field("_time", view._time);
}

}  // namespace ph
