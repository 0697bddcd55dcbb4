#pragma once
// The exchange row of one prop in a store screen (the home store tab holds one for hints and one
// for hourglasses; the in-level store does the same): the prop's name and icon, how many the
// player owns, the price that applies (a subscriber's single price, with the normal one beside it)
// and a button that buys one prop for coins. After an exchange a "+1" marker rises from the button
// and fades, the owned count is rewritten, ExchangePropsEvent tells the level's prop buttons, and
// the gain is reported to analytics (from the home store or from the level being played).
//
// Set up once by its store view (InitView), refreshed each time the store is shown (ShowRefresh).
// A component of a view template; the template owns the referenced parts. Main thread only.

#include "engine/core/Math.h"
#include "engine/objects/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/config/MainStoreShowConfig.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class ProductCategoryView : public engine::Component {
public:
    // Set in the template.
    // The prop's name.
    engine::Ref<engine::Text> txtTitle;
    // The prop's icon.
    engine::Ref<engine::ui::Image> exchangeIcon;
    // Buys one prop for coins.
    engine::Ref<engine::Button> exchangeBtn;
    // How many the player owns: "<remaining>:<count>".
    engine::Ref<engine::Text> txtRemaining;
    // The price that applies.
    engine::Ref<engine::Text> txtExchangeCost;
    // The "+1" marker that rises after an exchange.
    engine::Ref<engine::CanvasGroup> cgTxtAdd;
    // The normal price, shown to subscribers only.
    engine::Ref<engine::Text> txtSubsCost;
    // Keeps the icon's proportions.
    engine::Ref<engine::AspectRatioFitter> aspectRatio;
    // The layout of the exchange button; the button's own when not set.
    engine::Ref<engine::HorizontalLayoutGroup> horiLayoutExchange;

    // The marker's rise and its duration, the scale-up and the fade.
    static constexpr float kTxtAddRiseY = 150;
    static constexpr float kTxtAddRiseTime = 0.5f;
    static constexpr float kTxtAddScale = 1.2f;
    static constexpr float kTxtAddScaleTime = 0.2f;
    static constexpr float kTxtAddFadeTime = 0.2f;
    // The top padding of the button's layout for a subscriber (room for the second price).
    static constexpr int kSubscriberPaddingTop = -20;

    // Takes the row's record and where it sits (`isHome`: the home store, else the in-level
    // store), writes the name, prices and icon, wires the button and refreshes.
    void InitView(const StoreProductCategory& storeProductCategory, bool isHome);
    // The owned count, and the prices and layout for a subscriber or not.
    void ShowRefresh();
    void RefreshRemainText();
    // Translates the name again (the home store calls it on a change of language).
    void OnLanguageUpdate();
    int GetExchangeCost() const;
    // Buys one prop: see CoinExchange::Exchange; then the marker, the count, ExchangePropsEvent
    // and the analytics report.
    void ExchangeBtnClick();
    // Plays the marker from its start: shown at its place, rising to kTxtAddRiseY while it grows,
    // then fading out. A running marker starts over.
    void PlayTextAddAnim();

    const StoreProductCategory& Category() const { return category; }
    bool IsHome() const { return isHome; }
    engine::Vector3 TxtAddInitPos() const { return txtAddInitPos; }

    // The field list of object trees: the references above.
    static void BindFields(ProductCategoryView& view, engine::FieldVisitor& fields);
    // Registers "ProductCategoryView" for object trees; safe to call again.
    static void Register();

protected:
    void OnDestroy() override;

private:
    // The analytics report of one prop gained here.
    void ReportGain() const;

    // The row's record.
    StoreProductCategory category;
    // In the home store (true) or the in-level store.
    bool isHome = false;
    // The marker's anchored position at set-up (z 0).
    engine::Vector3 txtAddInitPos{};
    // The running marker animation.
    engine::Sequence sequenceTxtAdd;
    // The marker's rectangle.
    engine::Ref<engine::RectTransform> rectTxtAdd;
};

}  // namespace ph
