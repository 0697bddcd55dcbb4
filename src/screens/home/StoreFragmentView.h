#pragma once
// The store tab of the home shell: one coin-exchange row for hints and one for hourglasses, set up
// from the store layout ("GameConfigs/MainStoreShowConfig": a category of prop 90001 goes to the
// hint row, any other to the hourglass row), refreshed each time the tab is shown and translated
// again on a change of language. Showing it reports "home_store"/"HomeStoreView".
//
// A component of the shell's template, which owns the rows.

#include <string>

#include "framework/views/ViewFragment.h"

namespace engine {
class FieldVisitor;
}

namespace ph {

class EventChangeLanguage;
class ProductCategoryView;

class StoreFragmentView : public ViewFragment {
public:
    void OnInitView(ViewBase* parentView) override;
    void OnShow() override;
    void SetCurrentScreen() override;
    void OnLanguageChange(const EventChangeLanguage& e);

    // Set in the template.
    // The exchange rows.
    engine::Ref<ProductCategoryView> hintProds, hourglassProds;

    // The field list of object trees: the references above.
    static void BindFields(StoreFragmentView& view, engine::FieldVisitor& fields);

protected:
    void OnDestroy() override;

private:
    // The analytics class and screen names.
    std::string className = "HomeStoreView";
    std::string screenName = "home_store";
    // Whether the page listens to changes of language.
    bool _listening = false;
};

}  // namespace ph
