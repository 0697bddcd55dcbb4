#pragma once
// The download popup: shown while a level's files are fetched, with a loading mark that fills
// in steps and the progress in percent. It is shown with one progress source
// (std::shared_ptr<ShowProgressLevelBase>) and, once per frame while shown, reads the source's
// progress; at 100 % it runs the source's open action (once per show) and closes. When the
// source reports a failed file, the percent gives way to "download failed" with a Retry button
// (the source starts its failed files again) and the OK button closes; the percent comes back
// once no file is failed. Closing stops the watching only: the downloads go on.
//
// Shown without a source (or with data of another type, which is logged) it shows only the
// loading mark until OK closes it. The view manager owns the instance and reuses it; each show
// starts with an empty mark and the source of that show, which the view holds until it closes.

#include <memory>
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/views/ShowProgressLevelBase.h"
#include "framework/views/ViewBase.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class EventChangeLanguage;

class DownLoadingAssetsTipView : public ViewBase {
public:
    static ViewAttribute GetViewAttribute();

    std::string ClassName() const override { return "DownloadingPopupView"; }
    std::string ViewName() const override { return "downloading_popup"; }
    EViewLayer ViewLayer() const override { return EViewLayer::TipLayer; }
    EViewShow ViewShow() const override { return EViewShow::None; }
    EViewClose ViewClose() const override { return EViewClose::None; }

    // Translation keys of the failed face.
    static constexpr const char* kFailedKey = "download/failed";
    static constexpr const char* kRetryKey = "download/retry";

    // "{0}%" of the whole-number percent of a progress clamped to 0..1 (NaN reads 0).
    static std::string PercentText(float progress);

    // Starts the source's failed files again and shows the percent.
    void OnRetryClick();

    // Set in the template.
    engine::Ref<engine::Button> _btnOK;
    engine::Ref<engine::ui::Image> _loadImage;
    engine::Ref<engine::Text> downLoadProgressText;
    // The failed face: its object, its text and its Retry button with the button's label.
    engine::Ref<engine::GameObject> _failedFace;
    engine::Ref<engine::Text> _txtFailed;
    engine::Ref<engine::Button> _btnRetry;
    engine::Ref<engine::Text> _txtRetry;

    // The source of the current show, or null.
    std::shared_ptr<ShowProgressLevelBase> showProgressLevel;
    // Seconds between two steps of the loading mark, and the seconds gathered since the last.
    float _time = 0.125f;
    float _curtime = 0;

    // Whether the failed face is up.
    bool IsShowingFailure() const { return _showingFailure; }

    // The field list of object trees: RectAnimPanel, _btnOK, _loadImage, downLoadProgressText,
    // _failedFace, _txtFailed, _btnRetry, _txtRetry, _time.
    static void BindFields(DownLoadingAssetsTipView& view, engine::FieldVisitor& fields);

protected:
    void OnInitView() override;
    void OnShow(const ViewArgs& datas) override;
    void OnClose() override;
    void OnDestroy() override;

private:
    // The per-frame step (registered with CoroutineTools while shown).
    void OnUpdate();
    void SetFailureShown(bool shown);
    void RefreshTexts();
    void OnLanguageChange(const EventChangeLanguage& e);
    void StopWatching();

    // Steps of the loading mark taken since the show, modulo ten (its fill is step / 10).
    int _fillStep = 0;
    // The open action ran in this show.
    bool _opened = false;
    // The failed face is up.
    bool _showingFailure = false;
    // The per-frame step and the language listener are registered.
    bool _watching = false;
    bool _listening = false;
};

}  // namespace ph
